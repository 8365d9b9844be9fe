#!/usr/bin/env bash
# Runs a command on a desktop of its own, as a teacher's desktop gives the program one: a virtual
# screen (Xvfb, on a display number of its own) with a window manager (openbox), on a private
# D-Bus session carrying the accessibility bus (AT-SPI) that screen readers read. The program
# started inside runs on that screen with its screen-reader support on.
#   scripts/desktop-session.sh COMMAND [ARGS...]
# Exits 77 (skipped) when a part of that desktop is missing or cannot start, saying which;
# under CI (CI=true) that is a failure instead. Needs xvfb, openbox, xdotool, dbus-daemon,
# at-spi2-core and python3-pyatspi (scripts/install-deps.sh --tests).
set -uo pipefail

skip() {
  echo "desktop session: $*" >&2
  if [ "${CI:-}" = true ]; then
    exit 1
  fi
  echo "skipped: the keyboard and screen-reader checks need a desktop session" >&2
  exit 77
}

if [ "${1:-}" != --inside ]; then
  for tool in Xvfb openbox xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
  exec dbus-run-session -- "$0" --inside "$@"
fi
shift

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
  done
  wait 2>/dev/null
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it listens.
displayfile=$(mktemp)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$displayfile" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$displayfile" ] && break
  sleep 0.1
done
display=$(head -n1 "$displayfile")
rm -f "$displayfile"
[ -n "$display" ] || skip "Xvfb did not start"
export DISPLAY=":$display"

openbox >/dev/null 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
sleep 1

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
