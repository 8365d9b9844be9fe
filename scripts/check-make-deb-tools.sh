#!/usr/bin/env bash
# Runs scripts/make-deb.sh as on a fresh machine that has none of the packages it asks for, up
# to its build: stand-ins for dpkg-query (nothing is installed), apt-get and sudo note what it
# would install, and a stand-in for cmake ends the run there. The packages that hold the tools
# the package is made with (dpkg-shlibdeps, and `file`, which CPack runs on every installed file
# and stops without) must be among those it installs.
#   scripts/check-make-deb-tools.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "check-make-deb-tools: $*" >&2; exit 1; }

mkdir "$dir/bin"
printf '#!/bin/sh\nexit 1\n' >"$dir/bin/dpkg-query"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$dir/asked" >"$dir/bin/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$dir/bin/sudo"
printf '#!/bin/sh\ntouch "%s"\nexit 3\n' "$dir/built" >"$dir/bin/cmake"
chmod +x "$dir/bin/"*

PATH="$dir/bin:$PATH" "$root/scripts/make-deb.sh" >"$dir/out" 2>&1 || true
[ -e "$dir/built" ] || fail "make-deb.sh stopped before its build: $(tail -n 3 "$dir/out")"

for tool in dpkg-shlibdeps file; do
  path=$(command -v "$tool") || fail "$tool is not installed on this machine"
  owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | grep -v '^diversion' | head -n 1 | cut -d: -f1)
  [ -n "$owner" ] || fail "no package holds $path"
  grep -qxF "$owner" "$dir/asked" 2>/dev/null ||
    fail "make-deb.sh does not install $owner, which holds $tool: it asked for $(tr '\n' ' ' <"$dir/asked" 2>/dev/null)"
done
echo "check-make-deb-tools: make-deb.sh installs the packages of dpkg-shlibdeps and file"
