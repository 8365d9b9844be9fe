#!/usr/bin/env bash
# Installs a build into a fresh temporary prefix and checks the installed program from there:
# the files land where the desktop looks for them, the program finds its resources beside
# itself (no folder of the build is written into it), answers --version and prints a word list
# to PDF with no display.
#   scripts/check-install.sh BUILD_DIR SAMPLE_WORDLIST
set -euo pipefail
build=$1
words=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
# Stripped as the package is: what is left is what the program itself holds.
cmake --install "$build" --prefix "$prefix/usr" --strip >/dev/null

fail() { echo "check-install: $*" >&2; exit 1; }
for f in bin/quorvane share/applications/org.example.Quorvane.desktop \
         share/metainfo/org.example.Quorvane.metainfo.xml share/mime/packages/org.example.Quorvane.xml \
         share/icons/hicolor/scalable/apps/org.example.Quorvane.svg \
         share/icons/hicolor/16x16/apps/org.example.Quorvane.png share/icons/hicolor/512x512/apps/org.example.Quorvane.png \
         share/icons/hicolor/48x48/mimetypes/application-x-quorvane-puzzle.png \
         share/thumbnailers/org.example.Quorvane.thumbnailer \
         share/quorvane/Rurodezo.pdf share/quorvane/QVXSamples.pdf share/quorvane/translations/quorvane_fr.qm share/quorvane/translations/interface-languages.txt \
         share/quorvane/dictionaries/Dictionary_English_Crypto.sqlite share/quorvane/pictures/AutoIcon.png; do
  [ -e "$prefix/usr/$f" ] || fail "$f was not installed"
done

# Moved away from where it was installed, the program still finds its resources beside it.
mv "$prefix/usr" "$prefix/moved"
program=$prefix/moved/bin/quorvane
if grep -q -a -F "$(cd "$build" && pwd)" "$program"; then  # a path the program would look in
  fail "the installed program holds the build folder's path"
fi
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)
[ "$version" = "Quorvane $(sed -n 's/^project(Quorvane VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")" ] ||
  fail "--version said: $version"

home=$prefix/home
mkdir -p "$home"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  "$program" --pdf "$prefix/out.pdf" --kind find-a-word --paper a4 --title "Installed Print" "$words"
# Letters only, upper-cased: the sheet spaces and wraps its words as it likes.
text=$(pdftotext "$prefix/out.pdf" - | tr -cd '[:alpha:]' | tr '[:lower:]' '[:upper:]')
grep -q "INSTALLEDPRINT" <<<"$text" || fail "the printed sheet has no title"
first=$(head -n 1 "$words" | cut -f1 | cut -d: -f1 | tr '[:lower:]' '[:upper:]')
grep -q "$first" <<<"$text" || fail "the printed sheet does not list $first"

# The file manager's thumbnailer, run as the file manager runs it: its Exec line with the size,
# the puzzle file and the picture filled in, the installed program first on the path.
thumbnailer=$prefix/moved/share/thumbnailers/org.example.Quorvane.thumbnailer
exec_line=$(sed -n 's/^Exec=//p' "$thumbnailer")
puzzle=$(cd "$(dirname "$0")/.." && pwd)/tests/data/documents/small.qvxtext
command=${exec_line//%s/128}
command=${command//%i/\"$puzzle\"}
command=${command//%o/\"$prefix/thumb.png\"}
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$prefix/moved/bin:$PATH" HOME="$home" sh -c "$command" ||
  fail "the thumbnailer's command failed: $command"
# The PNG's header gives its width and height, of which the longer is the size asked for.
[ "$(head -c 8 "$prefix/thumb.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] ||
  fail "the thumbnail is not a PNG picture"
side() { od -An -tu1 -j"$1" -N4 "$prefix/thumb.png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}'; }
width=$(side 16)
height=$(side 20)
[ "$(( width > height ? width : height ))" = 128 ] || fail "the thumbnail is $width by $height, not 128 on its longer side"
echo "check-install: installed, --version, a batch print and the thumbnailer from $prefix/moved all work"
