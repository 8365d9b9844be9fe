#!/usr/bin/env bash
# Compiles the file type definitions with shared-mime-info's own tool, as a package install
# does, checks that every ending made it into the database, and asks GLib's own look-up (as a
# file manager does) which files the desktop hands to the program.
#   scripts/check-mime.sh DEFINITIONS.xml SAMPLE_DOCUMENTS_DIR GIO
set -euo pipefail
xml=$1
samples=$2
gio=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/mime/packages"
cp "$xml" "$dir/mime/packages/"
# The tool warns on standard error about anything it does not understand; that is a failure.
warnings=$(XDG_DATA_DIRS="$dir" update-mime-database "$dir/mime" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "check-mime: $warnings" >&2; exit 1; }
fail() { echo "check-mime: $*" >&2; exit 1; }
for t in quorvane-puzzle:qvxtext quorvane-puzzle:qvx quorvane-puzzle:qv6 quorvane-puzzle:qv5 quorvane-player:qvytext \
         quorvane-player:qvy quorvane-shape:sqvtext quorvane-shape:qvs quorvane-shape:sqv ipuz:ipuz crossword:puz; do
  grep -q "application/x-${t%%:*}:\*\.${t#*:}$" "$dir/mime/globs2" || fail "no glob *.${t#*:} for ${t%%:*}"
done
grep -q '^application/x-quorvane-puzzle:application-x-quorvane-puzzle$' "$dir/mime/icons" || fail "the puzzle type has no icon"

# The type a file manager gives a file: our database in the user's data folder, the system's
# own types beneath it.
typeOf() {
  XDG_DATA_HOME="$dir" XDG_DATA_DIRS=/usr/local/share:/usr/share GIO_USE_VFS=local \
    "$gio" info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
files=$dir/files
mkdir -p "$files"
printf '25\n20\n' >"$files/shape-lines"
for i in $(seq 1 500); do printf '0\n' >>"$files/shape-lines"; done
# A file named with one of the program's endings is the program's, whatever it holds.
cp "$samples/small.qvxtext" "$files/lesson.qvxtext"
cp "$samples/small.qvytext" "$files/lesson.qvytext"
cp "$files/shape-lines" "$files/grid.sqvtext"
# Other programs' crosswords, which the window opens too, are typed as theirs, so a file
# manager offers the program for them.
cp "$samples/../seeds/openformats/mini.ipuz" "$files/weekly.ipuz"
cp "$samples/../seeds/openformats/small.puz" "$files/weekly.puz"
for t in quorvane-puzzle:lesson.qvxtext quorvane-player:lesson.qvytext quorvane-shape:grid.sqvtext ipuz:weekly.ipuz \
         crossword:weekly.puz; do
  type=$(typeOf "$files/${t#*:}")
  [ "$type" = "application/x-${t%%:*}" ] || fail "${t#*:} is typed as $type, not application/x-${t%%:*}"
done
# The menu entry offers the program for every type of the definitions.
entry=$(dirname "$xml")/org.example.Quorvane.desktop
for type in $(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$xml"); do
  grep -q "^MimeType=.*$type;" "$entry" || fail "the menu entry does not offer the program for $type"
done
# The program opens a file by the ending of its name alone and refuses any other with "not the
# right format": a puzzle or a shape under another name must not be handed to it.
cp "$samples/small.qvxtext" "$files/lesson"
cp "$samples/small.qv5" "$files/lesson.bak"
cp "$files/shape-lines" "$files/grid"
for f in lesson lesson.bak grid; do
  type=$(typeOf "$files/$f")
  case "$type" in
    application/x-quorvane-*) fail "$f, a name the program refuses, is typed as $type" ;;
  esac
done
echo "check-mime: every ending and icon is in the compiled database, only the program's endings are typed as its files, and the menu entry offers it for every type"
