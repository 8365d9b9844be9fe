#!/usr/bin/env bash
# Builds every fuzz target in fuzz/ with clang (libFuzzer, ASan, UBSan) and runs each in turn.
#   scripts/fuzz.sh [seconds] [target...]     default 120 seconds each, every target
# Each target's corpus grows in build/fuzz/corpus/<target>, seeded from tests/data; its
# output goes to build/fuzz/logs/<target>.log, and any input that
# breaks it to build/fuzz/findings/<target>/. Exits non-zero when any target finds something.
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

seconds="${1:-120}"
shift || true
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# Where each target's first inputs come from.
seeds_of() {
  case "$1" in
    puzzle_reader_fuzz) echo tests/data/documents ;;
    shape_file_fuzz) echo tests/data/seeds/shape ;;
    preferences_fuzz) echo tests/data/seeds/preferences ;;
    word_list_fuzz | import_preview_fuzz) echo tests/data/seeds/lists tests/data/crossword_clues.txt ;;
    enciphered_list_fuzz) echo tests/data/seeds/enciphered tests/data/seeds/lists ;;
    rtf_fuzz) echo tests/data/seeds/lists ;;
    search_pattern_fuzz) echo tests/data/seeds/patterns ;;
    command_line_fuzz) echo tests/data/seeds/commandline ;;
    dictionary_database_fuzz) echo tests/data/seeds/dictionary ;;
    ipuz_reader_fuzz | puz_reader_fuzz) echo tests/data/seeds/openformats tests/data/openformats ;;
    picture_fuzz) echo tests/data/pictures ;;
    recovery_info_fuzz) echo tests/data/seeds/recovery ;;
    text_tables_fuzz) echo tests/data/seeds/translations tests/data/documents/oldpuzzle.qvx ;;
    *) echo tests/data/seeds ;;
  esac
}

dir=build/fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQV_FUZZ=ON -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF
# The instrumented build is heavy: three jobs at most.
cmake --build "$dir" --target "${targets[@]}" -j 3

export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
mkdir -p "$dir/logs"
failed=()
for t in "${targets[@]}"; do
  corpus="$dir/corpus/$t"
  findings="$dir/findings/$t"
  mkdir -p "$corpus" "$findings"
  for s in $(seeds_of "$t"); do
    if [ -d "$s" ]; then cp -n "$s"/* "$corpus/" 2>/dev/null || true; else cp -n "$s" "$corpus/"; fi
  done
  args=(-max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$findings/")
  [ -f "fuzz/${t%_fuzz}.dict" ] && args+=(-dict="fuzz/${t%_fuzz}.dict")
  echo "== $t ($seconds s)"
  if "$dir/bin/$t" "${args[@]}" "$corpus" >"$dir/logs/$t.log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^Done" "$dir/logs/$t.log" || true
  else
    echo "!! $t found a fault: see $dir/logs/$t.log and $findings/"
    tail -n 30 "$dir/logs/$t.log"
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets with findings: ${failed[*]}"
  exit 1
fi
