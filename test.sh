#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test headless.
# QV_SANITIZE=1 ./test.sh builds and runs the suite under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests
dir=build/test
flags=(-DCMAKE_BUILD_TYPE=Debug -DQV_WERROR=ON)
if [ "${QV_SANITIZE:-0}" = 1 ]; then
  dir=build/asan
  flags+=(-DQV_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=0
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}"
cmake --build "$dir" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
