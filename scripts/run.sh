#!/usr/bin/env bash
# Installs what is missing, builds the program and starts its window.
# Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) it starts the
# program on a virtual X display instead, saves a screenshot of the window
# to the file given as the first argument (default build/default/strangwerk.png)
# and ends the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build build/default --target strangwerk
program="$PWD/build/default/app/strangwerk"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

screenshot="$(realpath -m "${1:-build/default/strangwerk.png}")"
echo "No display found: starting Strangwerk on a virtual X display (Xvfb)."
xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$program" "$screenshot" <<'ON_XVFB'
set -euo pipefail
program=$1 screenshot=$2
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Strangwerk ' | head -n 1) || true
if [ -z "$window" ]; then
  echo "The Strangwerk window did not appear within 30 seconds." >&2
  exit 1
fi
sleep 1  # the first paint follows the mapping
import -window "$window" "$screenshot"
ON_XVFB
echo "Screenshot of the window saved to $screenshot; the program has ended."
