#!/usr/bin/env bash
# The small-screen test on a real X server: a 1920 x 1080 display at scale 2,
# whose available area is 960 x 540.
# Usage: kleiner_bildschirm_xvfb.sh TEST_PROGRAM
set -euo pipefail
if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null; then
  echo "SKIP: xvfb-run or xauth is missing (scripts/setup.sh installs them)"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$1"
