#!/usr/bin/env bash
# Installs the Debian packages Quorvane needs to build and run, if any is missing.
#   scripts/install-deps.sh           what the program needs (./run.sh)
#   scripts/install-deps.sh --tests   that and the test tools: GoogleTest, Google Benchmark,
#                                     the desktop's validators, poppler's PDF readers, the
#                                     package tools, Chromium for the web pages (./test.sh)
set -euo pipefail
tests=0
for arg in "$@"; do
  case "$arg" in
    --tests) tests=1 ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
  esac
done

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6printsupport6 qt6-qpa-plugins libgl-dev
  libsqlcipher-dev libssl-dev zlib1g-dev
  wordnet-base dict-freedict-fra-eng dict-freedict-deu-eng dict-freedict-spa-eng dict-freedict-ita-eng
  dict-freedict-nld-eng dict-freedict-por-eng dict-freedict-swe-eng dict-freedict-pol-eng dict-freedict-tur-eng
  fonts-liberation
)
# The sqlcipher tool reads the dictionaries by hand, to compare the program's load against.
[ "$tests" = 1 ] && packages+=(libgtest-dev libgmock-dev libbenchmark-dev sqlcipher)
# The menu entry, the software-centre entry and the file types are checked with the desktop's
# own tools; printed sheets are read back with poppler's; the package is made with dpkg's.
[ "$tests" = 1 ] && packages+=(desktop-file-utils appstream shared-mime-info poppler-utils dpkg-dev)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "$tests" = 1 ] || exit 0

# The web export's pages are tried in headless Chromium. Without it those tests are skipped
# (and say so), so a machine that cannot install it still builds and tests everything else;
# under CI (CI=true) they fail instead.
if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing: chromium"
  if ! { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends chromium; }; then
    echo "chromium could not be installed: the browser tests of the web pages will be skipped." >&2
  fi
fi
