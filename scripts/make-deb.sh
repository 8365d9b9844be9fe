#!/usr/bin/env bash
# Builds Quorvane in Release and makes its Debian package, quorvane_VERSION_ARCH.deb, in
# build/deb/, then checks what is inside it and what Debian's lintian says of it. Install it
# with: apt-get install ./build/deb/quorvane_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
dir=build/deb
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF
cmake --build "$dir" -j "$(nproc)"
(cd "$dir" && cpack -G DEB)
scripts/check-deb.sh "$dir"/quorvane_*.deb
scripts/check-lintian.sh "$dir"/quorvane_*.deb
