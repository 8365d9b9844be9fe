#!/usr/bin/env bash
# Prints a word list as each kind of puzzle through the command line, with the settings of a
# first start, and keeps a small picture of each first sheet for the README (desktop/sheets/).
# Needs poppler-utils.   scripts/sheet-pictures.sh [PROGRAM]   (default build/release/bin/quorvane)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/bin/quorvane}
out=desktop/sheets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
for kind in crossword no-peeky communicative clue-less find-a-word clue-find-a-word circle word-jumble clue-jumble \
            word-match code-words definitions; do
  HOME=$work "$program" --pdf "$work/$kind.pdf" --kind "$kind" --default-settings desktop/screenshots/animals-clues.txt
  pdftoppm -png -r 24 -f 1 -l 1 -singlefile "$work/$kind.pdf" "$out/$kind"
done
