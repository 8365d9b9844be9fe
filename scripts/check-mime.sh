#!/usr/bin/env bash
# Compiles the file type definitions with shared-mime-info's own tool, as a package install
# does, and checks that every ending and first-line signature made it into the database.
#   scripts/check-mime.sh DEFINITIONS.xml SAMPLE_DOCUMENTS_DIR
set -euo pipefail
xml=$1
samples=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/mime/packages"
cp "$xml" "$dir/mime/packages/"
# The tool warns on standard error about anything it does not understand; that is a failure.
warnings=$(XDG_DATA_DIRS="$dir" update-mime-database "$dir/mime" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "check-mime: $warnings" >&2; exit 1; }
fail() { echo "check-mime: $*" >&2; exit 1; }
for t in puzzle:qvxtext puzzle:qvx puzzle:qv6 puzzle:qv5 player:qvytext player:qvy shape:sqvtext shape:qvs shape:sqv; do
  grep -q "application/x-quorvane-${t%%:*}:\*\.${t#*:}$" "$dir/mime/globs2" || fail "no glob *.${t#*:} for ${t%%:*}"
done
grep -q '^application/x-quorvane-puzzle:application-x-quorvane-puzzle$' "$dir/mime/icons" || fail "the puzzle type has no icon"
grep -a -q 'application/x-quorvane-shape' "$dir/mime/magic" || fail "the shape type has no signature"
grep -a -q 'application/x-quorvane-puzzle' "$dir/mime/magic" || fail "the puzzle type has no signature"
# The signatures are the first lines the program writes.
head -c 6 "$samples/small.qvxtext" | grep -q -x -F '6' || fail "a version 6 puzzle does not start with its version line"
echo "check-mime: every ending, icon and signature is in the compiled database"
