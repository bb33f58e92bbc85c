#!/usr/bin/env bash
# Runs the window benchmarks and prints their figures: the tick cost offscreen, then the tick rate,
# CPU use and start-up time on a virtual X display. Needs a build (tools/test.sh) and Xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${KORVANE_BUILD_DIR:-build}/bench/window"
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)"; exit 1; }

echo "== one tick through the window, offscreen (median of 5 repetitions)"
QT_QPA_PLATFORM=offscreen "$build/window_tick_bench" --benchmark_filter='.*_median' 2>/dev/null |
  grep -E '^BM_' || QT_QPA_PLATFORM=offscreen "$build/window_tick_bench" 2>/dev/null | grep median

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb

echo "== a real run of 5 s under Xvfb"
"$build/tick_rate" 5 2>/dev/null

echo "== start-up to the first painted window (20 runs each)"
time_runs() {
  local start end
  start=$(date +%s%N)
  for _ in $(seq 20); do "$build/startup_probe" "$@" 2>/dev/null; done
  end=$(date +%s%N)
  echo $(((end - start) / 20000))  # microseconds per run
}
"$build/startup_probe" >/dev/null 2>&1 || true  # warm the caches
program=$(time_runs)
bare=$(time_runs bare)
python3 -c "print(f'korvane {$program/1000:.1f} ms, bare Qt window {$bare/1000:.1f} ms, ratio {$program/$bare:.2f}')"
