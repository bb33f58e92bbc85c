#!/usr/bin/env bash
# Redraws the committed PNG icons from the SVG. Run by hand after editing the SVG, then commit the
# PNGs: the build and the tests use the committed files and need no SVG renderer.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/icons/hicolor"
id=io.github.korvane.Korvane
command -v rsvg-convert >/dev/null || { echo "rsvg-convert not found: apt-get install librsvg2-bin" >&2; exit 1; }
for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "${size}x${size}/apps/$id.png" "scalable/apps/$id.svg"
done
