#!/usr/bin/env bash
# Runs the start figure once against an empty Qt window on a virtual display
# and checks that every figure came out. Times are not judged here.
# Usage: start_figure_smoke.sh START_FIGURE QT_FLOOR
set -euo pipefail

if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null; then
  echo "SKIP: xvfb-run or xauth is missing (scripts/setup.sh installs them)"
  exit 77
fi
figure=$1 floor=$2
export QT_QPA_PLATFORM=xcb  # ctest's environment may ask for offscreen
line=$(xvfb-run -a -s "-screen 0 640x480x24" "$figure" --quiet 100 --timeout 30 -- "$floor" empty 200 100)
echo "$line"
for key in map first_frame complete peak_kib; do
  grep -Eq "(^| )$key=[0-9.]+( |$)" <<<"$line" || { echo "FAIL: no $key in: $line"; exit 1; }
done
grep -q ' size=200x100 ' <<<"$line" || { echo "FAIL: the window's size is not 200x100: $line"; exit 1; }

# The click floor with two clicks: the first click's figures, the later
# click's, and the memory before the clicks.
line=$(xvfb-run -a -s "-screen 0 640x480x24" "$figure" --quiet 100 --timeout 30 --click 50,20 --click 150,20 \
  -- "$floor" click 300 200 0,0,100,40 100,0,100,40 0,50,140,140 150,50,140,140)
echo "$line"
for key in start_kib click_first click_last later_last peak_kib; do
  grep -Eq "(^| )$key=[0-9.]+( |$)" <<<"$line" || { echo "FAIL: no $key in: $line"; exit 1; }
done
