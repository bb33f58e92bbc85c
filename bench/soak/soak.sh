#!/usr/bin/env bash
# Soak: ticks the real window offscreen a million times (or $1 times) in one endless run and
# checks that its memory stays flat. Prints peak (VmHWM) and current (VmRSS) memory after the
# first 10,000 ticks and at the end, and the time taken; exits non-zero when either end figure
# exceeds its warm-up figure by more than 1 MiB (allocator and page noise stay well under it).
# Builds the soak program in $KORVANE_BUILD_DIR (default build/, with the benchmarks on).
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${KORVANE_BUILD_DIR:-build}"
ticks="${1:-1000000}"
noise_kb=1024

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)" --target korvane_soak

export QT_QPA_PLATFORM=offscreen
start=$SECONDS
status=0
out="$("$build/bench/soak/korvane_soak" "$ticks")" || status=$?
elapsed=$((SECONDS - start))
echo "$out"
if ((status != 0)); then
  echo "soak: the soak program failed (exit status $status)" >&2
  exit "$status"
fi

# "after N ticks: VmHWM A kB, VmRSS B kB": the first line is the warm-up, the last the end.
figures() { grep '^after ' <<<"$out" | sed -n "$1" | awk '{print $5, $8}'; }
read -r hwm0 rss0 < <(figures 1p)
read -r hwm1 rss1 < <(figures "\$p")
echo "soak: $ticks ticks in ${elapsed} s; VmHWM ${hwm0} -> ${hwm1} kB ($((hwm1 - hwm0)) kB)," \
  "VmRSS ${rss0} -> ${rss1} kB ($((rss1 - rss0)) kB)"
if ((hwm1 - hwm0 > noise_kb || rss1 - rss0 > noise_kb)); then
  echo "soak: memory grew by more than $noise_kb kB after the warm-up" >&2
  exit 1
fi
