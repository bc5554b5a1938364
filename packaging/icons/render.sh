#!/usr/bin/env bash
# Renders the committed PNG icons from the two SVG drawings beside this file.
# Run it after changing a drawing; the build itself only copies the PNGs, so
# building needs no SVG renderer. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
id=org.strangwerk.Strangwerk
for size in 16 24 32 48 64 128 256; do
  source_svg=$id.svg
  [ "$size" -eq 16 ] && source_svg=$id-16.svg
  mkdir -p "${size}x${size}"
  rsvg-convert --width "$size" --height "$size" "$source_svg" --output "${size}x${size}/$id.png"
done
