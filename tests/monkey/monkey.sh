#!/usr/bin/env bash
# A long seeded monkey run on the real window, offscreen: tests/monkey/monkey.sh [SEED [EVENTS]]
# (a random seed and 100,000 events by default; the seed is printed first). A run that breaks
# one of the window's rules is cut down to the fewest events that still break it, and printed.
# A crash is run again with every event traced, and the last ones before it are shown.
# Builds in $KORVANE_BUILD_DIR (default build/, configured with tests on).
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${KORVANE_BUILD_DIR:-build}"
seed="${1:-$(((RANDOM << 15) | RANDOM))}"
events="${2:-100000}"

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target monkey_tests

export QT_QPA_PLATFORM=offscreen KORVANE_MONKEY_SEED="$seed" KORVANE_MONKEY_EVENTS="$events"
run() {
  # Qt's offscreen platform warns at every error box that it cannot pass on size hints.
  "$build/tests/monkey/monkey_tests" --gtest_filter=MonkeyTest.RandomEventsKeepEveryRule 2>&1 |
    grep -v 'does not support propagateSizeHints'
  return "${PIPESTATUS[0]}"
}

echo "monkey: seed $seed, $events events"
start=$SECONDS
status=0
KORVANE_MONKEY_MINIMISE=1 run || status=$?
echo "monkey: seed $seed, $events events, $((SECONDS - start)) s, exit status $status"
if ((status > 128)); then
  echo "monkey: crashed; the events before the crash:"
  KORVANE_MONKEY_TRACE=1 run | grep '^monkey event ' | tail -n 20 || true
fi
exit "$status"
