#!/usr/bin/env bash
# Installs the Debian packages Quorvane needs to build and run, if any is missing.
#   scripts/install-deps.sh           what the program needs (./run.sh)
#   scripts/install-deps.sh --tests   that and the test tools: GoogleTest, Google Benchmark,
#                                     Chromium, Node and the npm packages that drive it and
#                                     check the web pages (./test.sh)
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
# Node runs the browser tests' driver (puppeteer-core) and page checker (axe-core).
[ "$tests" = 1 ] && ! command -v node >/dev/null && packages+=(nodejs)
[ "$tests" = 1 ] && ! command -v npm >/dev/null && packages+=(npm)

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

# The npm packages of the browser tests, at the versions the lock file names, go into the
# build folder (build/node), never system-wide. Without them the browser tests are skipped
# (and say so); under CI they fail.
root="$(cd "$(dirname "$0")/.." && pwd)"
node_dir="$root/build/node"
lock="$root/tests/webexport/browser/package-lock.json"
if ! cmp -s "$lock" "$node_dir/package-lock.json" || [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  echo "Installing the browser tests' npm packages into $node_dir"
  mkdir -p "$node_dir"
  cp "$root/tests/webexport/browser/package.json" "$lock" "$node_dir/"
  if ! (cd "$node_dir" && npm ci --no-audit --no-fund --loglevel=error); then
    rm -f "$node_dir/package-lock.json"
    echo "the npm packages could not be installed: the browser tests of the web pages will be skipped." >&2
  fi
fi
