#!/usr/bin/env bash
# Renders the program's and its file types' icons from their drawings (desktop/icons/*.svg)
# into the hicolor sizes that are kept under desktop/icons/hicolor/ and installed from there.
# Needs rsvg-convert (Debian librsvg2-bin); run it after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
rm -rf hicolor
for svg in *.svg; do
  name=${svg%.svg}
  case "$name" in application-*) context=mimetypes ;; *) context=apps ;; esac
  mkdir -p "hicolor/scalable/$context"
  cp "$svg" "hicolor/scalable/$context/$svg"
  for size in 16 22 24 32 48 64 128 256 512; do
    mkdir -p "hicolor/${size}x${size}/$context"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "hicolor/${size}x${size}/$context/$name.png"
  done
done
