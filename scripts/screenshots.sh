#!/usr/bin/env bash
# Takes the pictures of the real program that the README and the software-centre entry show:
# the program runs on a virtual screen (Xvfb) and is driven with xdotool as a person would
# click, and each picture is the whole screen. Needs xvfb, xdotool and imagemagick.
#   scripts/screenshots.sh [PROGRAM]      (default build/release/bin/quorvane)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/bin/quorvane}
out=desktop/screenshots
display=:${QV_SCREEN:-47}
home=$(mktemp -d)
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$home"' EXIT
sleep 2
export DISPLAY=$display
shot() { sleep "${2:-4}"; import -window root "$out/$1.png"; }
HOME=$home QT_QPA_PLATFORM=xcb "$program" "$out/animals.txt" &
app=$!
shot main-window 6
# The puzzle kind chooser from the toolbar, with the find-a-word picked.
xdotool mousemove 770 50 click 1
sleep 4
xdotool mousemove 161 263 click 1
shot puzzle-kinds 3
# Continue, Use Current: the find-a-word's print options.
xdotool mousemove 836 534 click 1
sleep 4
xdotool mousemove 674 349 click 1
shot print-options
kill "$app"
