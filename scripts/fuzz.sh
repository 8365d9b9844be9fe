#!/usr/bin/env bash
# Builds the puzzle file fuzz target with clang (libFuzzer, ASan, UBSan) and runs it.
#   scripts/fuzz.sh [seconds]      default 120
# The corpus grows in build/fuzz/corpus, seeded from the files in tests/data/documents.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
dir=build/fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQV_FUZZ=ON -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF
cmake --build "$dir" --target puzzle_reader_fuzz -j "$(nproc)"
mkdir -p "$dir/corpus"
cp -n tests/data/documents/* "$dir/corpus/" 2>/dev/null || true
export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
"$dir/bin/puzzle_reader_fuzz" -max_total_time="${1:-120}" -max_len=65536 -timeout=10 \
  -dict=fuzz/puzzle.dict -print_final_stats=1 "$dir/corpus"
