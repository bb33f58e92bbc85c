#!/usr/bin/env bash
# Writes docs/screenshot.png: the window on a virtual X server, a moment after Start, cropped to
# the window. Needs Debian's xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || {
    echo "$tool not found: apt-get install xvfb xdotool imagemagick" >&2
    exit 1
  }
done

build="${KORVANE_BUILD_DIR:-build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target korvane

source tools/lib/virtual-display.sh
start_virtual_display 1024x768x24

# The default texts are written with a decimal comma.
env -u LC_ALL LC_NUMERIC=fr_FR.UTF-8 "$build/app/korvane" &
pids+=($!)
window="$(timeout 10 xdotool search --sync --onlyvisible --name '^Korvane \(II\)$' | head -n1)"
sleep 0.3  # the first paint
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+s
sleep 0.2  # about twenty ticks: the balls are on their way, just before the impact
import -window root "$work/root.png"

eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p docs
# No metadata, so that the same picture gives the same file.
convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip \
  -define png:exclude-chunks=date,time docs/screenshot.png
echo "docs/screenshot.png: ${WIDTH}x${HEIGHT}"
