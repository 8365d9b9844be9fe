#!/usr/bin/env bash
# Looks inside a built Quorvane package: the program, its resources, the menu entry, the
# icons, the file types, the software-centre entry, the copyright file, the changelog and the
# manual page are in it, the manual page tells of every option of --help, and its dependencies
# were computed from the libraries the program links (Qt) as well as named for what it loads by
# name.
#   scripts/check-deb.sh quorvane_VERSION_ARCH.deb
#   scripts/check-deb.sh --build BUILD_DIR   makes the package of that build in a temporary
#                                            folder first, and checks that one
set -euo pipefail
if [ "$1" = --build ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  (cd "$out" && cpack -G DEB --config "$(cd "$2" && pwd)/CPackConfig.cmake" -B "$out" >/dev/null)
  set -- "$out"/quorvane_*.deb
fi
deb=$1
fail() { echo "check-deb: $*" >&2; exit 1; }
info=$(dpkg-deb -I "$deb")
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
grep -q '^ Package: quorvane$' <<<"$info" || fail "the package is not named quorvane"
# A line of the long description that begins with two spaces is shown as it stands, breaking
# the paragraph in a package manager's window.
description=$(dpkg-deb -f "$deb" Description)
if tail -n +2 <<<"$description" | grep -q '^  '; then
  fail "a line of the description would be shown as it stands: $(tail -n +2 <<<"$description" | grep '^  ' | head -n 1)"
fi
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for dep in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libc6 libstdc++6 libsqlcipher0 libssl3 \
           qt6-qpa-plugins fonts-liberation fonts-wqy-microhei qt6-translations-l10n; do
  grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
for f in ./usr/bin/quorvane ./usr/share/applications/org.example.Quorvane.desktop \
         ./usr/share/mime/packages/org.example.Quorvane.xml ./usr/share/metainfo/org.example.Quorvane.metainfo.xml \
         ./usr/share/thumbnailers/org.example.Quorvane.thumbnailer \
         ./usr/share/icons/hicolor/scalable/apps/org.example.Quorvane.svg \
         ./usr/share/icons/hicolor/scalable/mimetypes/application-x-quorvane-shape.svg \
         ./usr/share/quorvane/Rurodezo.pdf ./usr/share/quorvane/dictionaries/Dictionary_English_Crypto.sqlite \
         ./usr/share/quorvane/translations/quorvane_de.qm ./usr/share/quorvane/translations/interface-languages.txt ./usr/share/doc/quorvane/copyright \
         ./usr/share/doc/quorvane/changelog.gz ./usr/share/man/man1/quorvane.1.gz; do
  grep -qxF "$f" <<<"$files" || fail "$f is not in the package"
done
for size in 16 22 24 32 48 64 128 256 512; do
  grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/org.example.Quorvane.png" <<<"$files" ||
    fail "the ${size}px icon is not in the package"
done
# Nothing outside /usr: removing the package leaves only the user's own files.
if grep -v '^\./usr\(/\|$\)' <<<"$files" | grep -qvx '\./'; then
  fail "files outside /usr: $(grep -v '^\./usr\(/\|$\)' <<<"$files" | grep -vx '\./' | head -3)"
fi
# The manual page is made from the program's --help: every option the help lists is in it.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked" ${out:+"$out"}' EXIT
dpkg-deb -x "$deb" "$unpacked"
page=$(zcat "$unpacked/usr/share/man/man1/quorvane.1.gz" | sed 's/\\-/-/g')
options=$("$unpacked/usr/bin/quorvane" --help | grep -oE '^ +--[a-z-]+' | tr -d ' ')
[ -n "$options" ] || fail "quorvane --help lists no option"
for option in $options; do
  grep -qF -- "$option" <<<"$page" || fail "the manual page does not tell of $option"
done
echo "check-deb: $(basename "$deb") holds the program, its resources and desktop files; Depends: $depends"
