#!/usr/bin/env bash
# Writes scripts/startup-order.txt: the sections of the program's functions that run from its
# launch until it idles with its window shown, in the form the Release link lays out first and
# side by side (QV_STARTUP_ORDER in CMakeLists.txt). Scattered over the whole program, those few
# functions would bring most of its code into memory at every start.
#
#   scripts/startup-order.sh [path/to/quorvane]      (default build/release/bin/quorvane)
#
# Run it on a Release build after changing what the start-up does; it needs valgrind. A list
# that has fallen behind the code costs only memory: sections it names that no longer exist
# are passed over, and functions it misses are laid out as they would be without it.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=$(readlink -f "${1:-build/release/bin/quorvane}")
out=scripts/startup-order.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A first start on its own configuration, stopped once idle; the profile is written on the stop.
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" HOME="$work" \
  timeout -s TERM 30 valgrind --tool=callgrind --demangle=no --dump-instr=no --compress-strings=no \
  --compress-pos=no --callgrind-out-file="$work/profile" "$exe" >/dev/null 2>&1 || true
[ -s "$work/profile" ] || { echo "no profile was written for $exe" >&2; exit 1; }

# Every function of the program itself that ran, once each. Constructors and destructors run
# under one name but sit in the section of another, so both are named. The static
# initialisers sit among the start-up sections.
awk -v exe="$exe" '
  /^ob=/ { ours = (substr($0, 4) == exe); next }
  /^fn=/ && ours {
    name = substr($0, 4)
    if (name in seen || name ~ /^0x/ || name ~ /^\(/) next
    seen[name] = 1
    if (name ~ /^_GLOBAL__sub_I_/ || name == "main") { print ".text.startup." name; next }
    print ".text." name
    alias = name
    if (sub(/C1E/, "C2E", alias) || sub(/C1I/, "C2I", alias) || sub(/D[01]E/, "D2E", alias))
      if (!(alias in seen)) { seen[alias] = 1; print ".text." alias }
  }' "$work/profile" > "$out.new"
mv "$out.new" "$out"
echo "$(wc -l < "$out") sections written to $out"
