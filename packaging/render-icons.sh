#!/usr/bin/env bash
# Redraws the committed PNG icons from the SVG, and the window icon's small sizes from those PNGs
# as raw RGBA pixels (icons/window/<size>.rgba, which the program takes without a PNG decoder).
# Run by hand after editing the SVG, then commit both: the build and the tests use the committed
# files and need no SVG renderer; a test checks that the raw pixels are the PNGs'.
# Needs rsvg-convert (Debian: librsvg2-bin) and convert (imagemagick).
set -euo pipefail
cd "$(dirname "$0")/icons/hicolor"
id=io.github.korvane.Korvane
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found: apt-get install librsvg2-bin" >&2; exit 1; }
command -v convert >/dev/null || { echo "convert not found: apt-get install imagemagick" >&2; exit 1; }
for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "${size}x${size}/apps/$id.png" "scalable/apps/$id.svg"
done
mkdir -p ../window
for size in 16 32 48 64; do
  convert "${size}x${size}/apps/$id.png" -depth 8 "RGBA:../window/$size.rgba"
done
