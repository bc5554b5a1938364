#!/usr/bin/env bash
# Saves a screenshot of the page "Rechenweg" after the example task
# "Aufgabe: 1", taken on a virtual X display.
# Usage: scripts/screenshot_rechenweg.sh [PNG] [SCALE]   (default docs/rechenweg.png, 1)
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/default/app/strangwerk
[ -x "$program" ] || { echo "build the program first: cmake --build --preset default --target strangwerk"; exit 1; }
png="$(realpath -m "${1:-docs/rechenweg.png}")"
scale=${2:-1}

xvfb-run -a -s "-screen 0 2000x1400x24" bash -s "$program" "$png" "$scale" <<'ON_XVFB'
set -euo pipefail
program=$1 png=$2 scale=$3
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Strangwerk   EMail:' | head -n 1)
sleep 1
# "Aufgabe: 1": page at 4,31, group box at 136,152, scroll box at 8,24, button at 0,8 (89 x 25).
xdotool mousemove --window "$window" $((192 * scale)) $((227 * scale)) click 1
sleep 0.7
# The focus is on the button inside the notebook: Ctrl+Tab shows the next page.
xdotool key ctrl+Tab
sleep 0.7
import -window "$window" "$png"
ON_XVFB
echo "Screenshot of the page \"Rechenweg\" saved to $png"
