#!/usr/bin/env bash
# Runs the real program on a virtual X display: finds its window by the
# title, checks the window's size and place, clicks into the input grid,
# types a value, and checks on screenshots that the window shows something
# and that the typed value appeared in the clicked cell.
# Usage: strangwerk_xvfb_test.sh PROGRAM WORKDIR
set -euo pipefail

for tool in xvfb-run xauth xdotool import compare identify; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (scripts/setup.sh installs it)"
    exit 77
  fi
done

program=$1 workdir=$2
mkdir -p "$workdir"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$program" "$workdir" <<'ON_XVFB'
set -euo pipefail
program=$1 workdir=$2
fail() { echo "FAIL: $*"; exit 1; }
export QT_QPA_PLATFORM=xcb  # ctest's environment asks for offscreen

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Strangwerk   EMail:' | head -n 1) || true
[ -n "$window" ] || fail "no window titled Strangwerk"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The 882 x 594 client area between a menu bar and a status bar of a few
# dozen pixels together.
bars=$((HEIGHT - 594))
[ "$WIDTH" = 882 ] && [ "$bars" -gt 20 ] && [ "$bars" -lt 100 ] \
  || fail "window is ${WIDTH}x${HEIGHT}, not 882 x 594 plus the bars"
centre_y=$(((1024 - HEIGHT) / 2))
[ "$X" = 199 ] && [ "$Y" = "$centre_y" ] || fail "window at $X,$Y, not centred on 1280x1024 (199,$centre_y)"
sleep 1  # the first paint follows the mapping

# Cell (1, 1) of the input grid: page at 4,31, grid at 584,72 on it, behind
# the 64 px label column and the 24 px header row; below the menu bar, taken
# as half the bars (the cell is 24 px high, the bars differ by a few).
menu=$((bars / 2))
cell_x=685 cell_y=$((140 + menu)) cell_area=60x20+655+$((130 + menu))
xdotool mousemove --window "$window" "$cell_x" "$cell_y" click 1
sleep 0.5
import -window "$window" "$workdir/before.png"
xdotool type --delay 50 '12,5'
xdotool key Return
sleep 0.5
import -window "$window" "$workdir/after.png"

kill -0 "$pid" 2>/dev/null || fail "the program ended while in use"
colours=$(identify -format '%k' "$workdir/after.png")
[ "$colours" -gt 16 ] || fail "screenshot is blank ($colours colours)"
changed=$(compare -metric AE -extract "$cell_area" "$workdir/before.png" "$workdir/after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 20 ] || fail "typed value did not appear in the grid cell ($changed pixels changed)"
echo "window ${WIDTH}x${HEIGHT} at $X,$Y; screenshot with $colours colours; $changed pixels of the cell changed"
ON_XVFB
