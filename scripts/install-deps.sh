#!/usr/bin/env bash
# Installs the Debian packages Quorvane needs to build and run, if any is missing.
#   scripts/install-deps.sh           what the program needs (./run.sh)
#   scripts/install-deps.sh --package that and the tools that make its Debian package and
#                                     check it (scripts/make-deb.sh)
#   scripts/install-deps.sh --tests   that and the test tools: GoogleTest, Google Benchmark,
#                                     the desktop's validators, poppler's PDF readers, a virtual
#                                     desktop with its accessibility bus, Chromium,
#                                     Node and the npm packages that drive it and check the web
#                                     pages, and other programs' readers of the ipuz and .puz
#                                     files (./test.sh; the suite makes a package too)
set -euo pipefail
tests=0
package=0
for arg in "$@"; do
  case "$arg" in
    --package) package=1 ;;
    --tests) tests=1; package=1 ;;
    *) echo "usage: $0 [--package | --tests]" >&2; exit 2 ;;
  esac
done

# DejaVu carries the Hebrew and Arabic letters that right-to-left word lists print in;
# WenQuanYi carries the Chinese and Japanese letters of the Chinese dictionary's words and of
# instructions typed in those scripts (without it they print as empty boxes).
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6printsupport6 qt6-qpa-plugins libgl-dev qt6-svg-dev
  libsqlcipher-dev libssl-dev zlib1g-dev
  wordnet-base dict-freedict-fra-eng dict-freedict-deu-eng dict-freedict-spa-eng dict-freedict-ita-eng
  dict-freedict-nld-eng dict-freedict-por-eng dict-freedict-swe-eng dict-freedict-pol-eng dict-freedict-tur-eng
  fonts-liberation fonts-dejavu-core fonts-wqy-microhei
  qt6-l10n-tools qt6-translations-l10n
)
# Qt's lrelease compiles the translators' files into the program's tables; Qt's own
# translations turn its dialogs and buttons to the interface language.
# The sqlcipher tool reads the dictionaries by hand, to compare the program's load against;
# poppler's pdftotext reads the printed PDF sheets back as a person sees them, and librsvg's
# rsvg-convert draws the SVG sheets as another program shows them.
[ "$tests" = 1 ] && packages+=(libgtest-dev libgmock-dev libbenchmark-dev sqlcipher poppler-utils librsvg2-bin)
# The Debian package is made by CPack, which has dpkg-shlibdeps work out the dependencies and
# runs `file` on every installed file to find the programs to hand it; without `file` (not on
# a minimal system) it stops. help2man makes the manual page from --help, and lintian checks
# the package against Debian's policy.
[ "$package" = 1 ] && packages+=(dpkg-dev file help2man lintian)
# The menu entry, the software-centre entry and the file types are checked with the desktop's
# own tools (GLib's gio types files as a file manager does).
[ "$tests" = 1 ] && packages+=(desktop-file-utils appstream shared-mime-info libglib2.0-bin)
# The keyboard-only walk and the screen-reader check run the program on a desktop of its own:
# a virtual screen, a window manager, keys sent through the X server, and the accessibility bus
# read as a screen reader reads it.
[ "$tests" = 1 ] && packages+=(xvfb openbox xdotool dbus-daemon at-spi2-core python3-pyatspi)
# Node runs the browser tests' driver (puppeteer-core), the page checker (axe-core) and the
# other programs' readers of the exported crosswords.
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

# The ipuz and .puz exports are read back by other programs' readers (tests/readers/): they are
# installed from the npm registry into build/readers, never system-wide. Without them those
# tests are skipped, saying so; under CI they fail instead.
root="$(cd "$(dirname "$0")/.." && pwd)"
readers="$root/build/readers"
if ! command -v npm >/dev/null 2>&1; then
  echo "Installing: npm"
  $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends npm || true
fi
stamp="$readers/installed-from"
if command -v npm >/dev/null 2>&1 && ! cmp -s "$root/tests/readers/package.json" "$stamp"; then
  echo "Installing the format readers into $readers"
  mkdir -p "$readers"
  cp "$root/tests/readers/package.json" "$readers/package.json"
  if (cd "$readers" && npm install --no-audit --no-fund --ignore-scripts --no-package-lock --loglevel=error) &&
     # puzjs is only its one file: its package also lists a build tool it does not need to run.
     (cd "$readers" && rm -rf pack && mkdir pack && npm pack --silent --pack-destination pack puzjs@1.0.2 >/dev/null &&
      mkdir -p node_modules/puzjs && tar -xzf pack/puzjs-1.0.2.tgz -C node_modules/puzjs --strip-components=1 package/puz.js package/package.json &&
      rm -rf pack); then
    cp "$root/tests/readers/package.json" "$stamp"
  else
    echo "The format readers could not be installed: their tests will be skipped." >&2
  fi
fi

# The npm packages of the browser tests, at the versions the lock file names, go into the
# build folder (build/node), never system-wide. Without them the browser tests are skipped
# (and say so); under CI they fail.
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
