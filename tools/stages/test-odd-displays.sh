#!/usr/bin/env bash
# The program on displays that the offscreen tests cannot make, each a virtual X display without
# a window manager: an 8-bit screen, which Qt cannot draw on (one line, status 1, no crash);
# screens smaller than the window (as much of it on the screen as fits, its top-left corner
# first); and a system with no font at all (said once), against one with its fonts (nothing said).
#   tools/stages/test-odd-displays.sh   (the program from $KORVANE_BUILD_DIR, default build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh window_frame

source tools/lib/virtual-display.sh
built_program
# Qt warns on standard error when XDG_RUNTIME_DIR is unset: a folder of its own keeps it quiet.
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
check() {  # check <what> <got> <expected>
  if [ "$2" = "$3" ]; then
    echo "ok $1"
  else
    echo "FAILED $1: got '$2', expected '$3'"
    failures=$((failures + 1))
  fi
}

# Starts the program in the background on the current display, its standard error in $work/err,
# and waits for its window: $window is its id, or empty when none appeared.
start_program() {
  env -u LC_ALL LC_NUMERIC=fr_FR.UTF-8 "$program" >/dev/null 2>"$work/err" &
  pids+=($!)
  window="$(timeout 10 xdotool search --sync --onlyvisible --name '^Korvane \(II\)$' \
    2>/dev/null | head -n 1 || true)"
}
# Stops the last process started (the program, or the display).
stop_last() {
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
  unset 'pids[-1]'
}
# An 8-bit screen: the window is never shown, the program says why in one line and ends.
start_virtual_display 1024x768x8
status=0
timeout 20 "$program" >"$work/out" 2>"$work/err" || status=$?
check "8-bit screen: exit status" "$status" 1
said="^korvane: cannot draw on the display: its screen has 8 bits per pixel, .*"
said+="\(DISPLAY=:[0-9]+, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=xcb\)$"
check "8-bit screen: one line on standard error" \
  "$(grep -c -E "$said" "$work/err")/$(wc -l <"$work/err")" "1/1"
check "8-bit screen: standard output" "$(wc -c <"$work/out")" 0
stop_last

# Screens smaller than the window, 719 x 268 at 192, 107 by design (no frame without a window
# manager): the window's top-left corner as the X server has it.
for row in "1280x800 192,107" "800x600 81,107" "1024x300 192,32" "320x240 0,0"; do
  screen="${row% *}"
  start_virtual_display "${screen}x24"
  start_program
  place="none"
  if [ -n "$window" ]; then
    place="$(xwininfo -id "$window" |
      awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x "," y}')"
  fi
  check "window's place on a $screen screen" "$place" "${row#* }"
  [ "$screen" != 1280x800 ] || check "with its fonts, nothing said" "$(cat "$work/err")" ""
  stop_last
  stop_last
done

# No font at all: an empty fontconfig, whose cache goes to the scratch folder.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$work/fontconfig</cachedir></fontconfig>
CONF
start_virtual_display 1024x768x24
FONTCONFIG_FILE="$work/fonts.conf" start_program
check "no font: the window opens" "$([ -n "$window" ] && echo yes)" yes
check "no font: said once" \
  "$(grep -c "^korvane: the window's font is missing: " "$work/err")/$(wc -l <"$work/err")" "1/1"
stop_last
stop_last

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed"
