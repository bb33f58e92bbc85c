#!/usr/bin/env bash
# The window's outer size and place under a real window manager, which the offscreen window tests
# cannot see (nothing draws a frame there): the program on a virtual X display with openbox, its
# frame read back as the window manager reports it. It must be 719 x 268 at 192, 107.
#   tools/stages/test-window-frame.sh   (the program from $KORVANE_BUILD_DIR, default build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh window_frame

source tools/lib/virtual-display.sh
built_program
start_virtual_display 1280x800x24
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
pids+=($!)

# The client area's place and size, and the frame's extents (left, right, top, bottom).
outer() {
  local id info left right top bottom
  id="$(xdotool search --name '^Korvane \(II\)$' 2>/dev/null | head -n 1)" || return 1
  [ -n "$id" ] || return 1
  info="$(xwininfo -id "$id")"
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | tr -d ',' |
    awk '/=/ {print $3, $4, $5, $6}')
  [ -n "$bottom" ] || return 1
  awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" '
    /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2}
    END {print x - l, y - t, w + l + r, h + t + b}' <<<"$info"
}

# The size is fitted once the frame is known, a moment after the window opens.
expected="192 107 719 268"
got=""
for _ in $(seq 100); do
  got="$(outer || true)"
  [ "$got" = "$expected" ] && break
  sleep 0.1
done
echo "window frame under openbox: left, top, width, height = ${got:-none} (expected $expected)"
[ "$got" = "$expected" ]
