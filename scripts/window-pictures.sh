#!/usr/bin/env bash
# Pictures of every window of the program for looking at, each the whole screen as it shows the
# window: on a virtual X screen (Xvfb) with a window manager (openbox) drawing real title bars,
# the widget tests that open every window run once per screen and keep a PNG of each window.
#   scripts/window-pictures.sh [BUILD] [FOLDER]   (default build/test and build/window-pictures)
# Screens: a netbook's 1024 x 600 and 800 x 600, 1920 x 1080 at 200 %, and a dark and a
# high-contrast desktop on 1280 x 1024. Needs xvfb and openbox. QV_SCREEN picks the display
# number (default 48). Exits non-zero when a check fails on any screen.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
out=$(realpath -m "${2:-build/window-pictures}")
tests="$build/tests/quorvane_ui_tests"
display=:${QV_SCREEN:-48}
mkdir -p "$out"
status=0

# One screen: width, height, scale factor, the tests to run.
screen() {
  Xvfb "$display" -screen 0 "${1}x${2}x24" -nolisten tcp &
  local xvfb=$!
  sleep 2
  DISPLAY=$display openbox &
  local wm=$!
  sleep 2
  DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$3 QV_WINDOW_PICTURES=$out "$tests" --gtest_filter="$4" ||
    status=1
  kill "$wm" "$xvfb"
  wait "$wm" "$xvfb" 2>/dev/null || true
}

screen 1024 600 1 '*WindowFit.*/Screen'
screen 800 600 1 '*WindowFit.*/Screen'
screen 1920 1080 2 '*WindowFit.*/Screen'
screen 1280 1024 1 '*WindowContrast.*'
echo "Pictures in $out"
exit "$status"
