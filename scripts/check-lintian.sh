#!/usr/bin/env bash
# Checks a built Quorvane package against Debian's policy with lintian, pedantic and
# informational tags included, and prints all that lintian says. An error or a warning fails,
# and so does any hardening tag: the program is linked with relro and bindnow and built
# position-independent. Only an unoptimised (Debug) build cannot check buffer sizes at run time,
# so for its package alone the fortify tag is accepted.
#   scripts/check-lintian.sh [--unoptimised] quorvane_VERSION_ARCH.deb
# Ends with the status 77 (a skipped test) where lintian is not installed.
set -euo pipefail
unoptimised=0
if [ "${1:-}" = --unoptimised ]; then
  unoptimised=1
  shift
fi
deb=$1
if ! command -v lintian >/dev/null 2>&1; then
  echo "check-lintian: lintian is not installed, so the package was not checked against Debian's policy" \
       "(scripts/install-deps.sh --package installs it)" >&2
  exit 77
fi
# Lintian's own remark on running as root is no finding about the package.
report=$(lintian --pedantic --display-info --display-experimental --show-overrides --tag-display-limit 0 "$deb" 2>&1 |
         grep -v 'running with root privileges is not recommended' || true)
echo "lintian --pedantic $(basename "$deb"):"
if [ -n "$report" ]; then echo "$report"; else echo "(no tags)"; fi
fail() { echo "check-lintian: $*" >&2; exit 1; }
found=$(grep -E '^[EW]: ' <<<"$report" || true)
[ -z "$found" ] || fail "lintian reports errors or warnings: $(head -n 3 <<<"$found")"
hardening=$(grep -E '^[EWIPX]: .* hardening-' <<<"$report" || true)
[ "$unoptimised" = 0 ] || hardening=$(grep -v 'hardening-no-fortify-functions' <<<"$hardening" || true)
[ -z "$hardening" ] || fail "the program is not fully hardened: $(head -n 3 <<<"$hardening")"
echo "check-lintian: $(basename "$deb") has no errors, no warnings and full hardening"
