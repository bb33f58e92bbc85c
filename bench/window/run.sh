#!/usr/bin/env bash
# Runs the window benchmarks and prints their figures: the tick cost offscreen, then, on a virtual
# X display, the program side by side with its yardsticks: CPU over a real run against a reference
# Qt program doing the same work per tick, start-up and peak memory against an empty Qt window.
# Needs a build (tools/test.sh) and Xvfb. bench/window/run.sh [rounds [seconds [starts]]]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${KORVANE_BUILD_DIR:-build}/bench/window"
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)"; exit 1; }

echo "== one tick through the window, offscreen (median of 5 repetitions)"
QT_QPA_PLATFORM=offscreen "$build/window_tick_bench" 2>/dev/null | grep -E '_(median|cv) '

source tools/lib/virtual-display.sh
start_virtual_display 1280x800x24
export QT_QPA_PLATFORM=xcb

python3 bench/window/side_by_side.py "$build" "$@"
