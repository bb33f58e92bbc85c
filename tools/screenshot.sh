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

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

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
