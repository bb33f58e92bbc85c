#!/usr/bin/env bash
# Runs the benchmarks and prints how the model compares with the standard library: the median
# time of each model benchmark over the median of its counterpart on the same inputs (at most 1.0
# means the model is no slower), then the time of one tick.
#   bench/ratios.sh [path/to/korvane_bench] [extra benchmark flags...]
# KORVANE_BENCH_REPETITIONS sets the repetitions (default 9). Build in Release or RelWithDebInfo.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-${KORVANE_BUILD_DIR:-build}/bench/korvane_bench}"
[ $# -gt 0 ] && shift
if [ ! -x "$bin" ]; then
  echo "no benchmark program at $bin (build with KORVANE_BUILD_BENCHMARKS=ON)" >&2
  exit 1
fi
json=$(mktemp)
log=$(mktemp)
trap 'rm -f "$json" "$log"' EXIT
# Interleaved repetitions: a slow spell of a shared machine then hits both sides of a ratio.
if ! "$bin" --benchmark_repetitions="${KORVANE_BENCH_REPETITIONS:-9}" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out_format=json --benchmark_out="$json" "$@" >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi

python3 - "$json" <<'PY'
import json
import sys

with open(sys.argv[1]) as f:
    report = json.load(f)
# Per-item nanoseconds: each number-text benchmark converts a whole input set per iteration.
median = {}
for b in report["benchmarks"]:
    if b.get("error_occurred"):
        sys.exit(f"{b['name']}: {b.get('error_message')}")
    if b.get("aggregate_name") != "median":
        continue
    ns = b["cpu_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    items = b.get("items_per_second")
    median[b["run_name"]] = 1e9 / items if items else ns

def show(model, reference, label):
    for inputs in ("run_texts", "wide_range"):
        m, r = median.get(f"BM_{model}/{inputs}"), median.get(f"BM_{reference}/{inputs}")
        if m and r:
            print(f"{label} = {m / r:.2f}   ({inputs}: {m:.0f} ns vs {r:.0f} ns per number)")

show("FloatToStr", "ToChars", "FloatToStr / to_chars")
# FloatToStr returns a std::string; this line leaves that allocation out of the comparison.
show("FloatToStr", "ToCharsString", "FloatToStr / (to_chars + std::string)")
# Both writing into a buffer: like for like.
show("FloatToStrBuffer", "ToChars", "FloatToStr into a buffer / to_chars")
show("StrToFloat", "Strtold", "StrToFloat / strtold")
for name, label in (("BM_StepApart", "Step without impact"), ("BM_StepImpact", "Step with impact"),
                    ("BM_ToPixels", "ToPixels")):
    if name in median:
        print(f"{label}: {median[name]:.0f} ns")
PY
