#!/usr/bin/env bash
# Prints how the model compares with the standard library, and the integer back-end with the x87
# unit, as ratios with their spread. All figures come from one invocation: the benchmarks run
# their repetitions randomly interleaved, so a slow spell of a shared machine hits both sides of
# a ratio, and each ratio is taken repetition by repetition (median, then the lowest and highest).
#   bench/ratios.sh [path/to/korvane_bench] [extra benchmark flags...]
# KORVANE_BENCH_REPETITIONS sets the repetitions (default 9). Build in Release or RelWithDebInfo.
# Beside the benchmarks, bench/backend/extended_backend_timing (built where MPFR is found, from the
# probe's copies of the model) gives the per-operation and per-Step cost of each back-end; it runs
# as many times, one back-end after the other in each run.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-${KORVANE_BUILD_DIR:-build}/bench/korvane_bench}"
[ $# -gt 0 ] && shift
if [ ! -x "$bin" ]; then
  echo "no benchmark program at $bin (build with KORVANE_BUILD_BENCHMARKS=ON)" >&2
  exit 1
fi
repetitions="${KORVANE_BENCH_REPETITIONS:-9}"
timing="$(dirname "$bin")/backend/extended_backend_timing"
json=$(mktemp)
log=$(mktemp)
backends=$(mktemp)
trap 'rm -f "$json" "$log" "$backends"' EXIT
if ! "$bin" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_out_format=json --benchmark_out="$json" "$@" >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
if [ -x "$timing" ]; then
  for _ in $(seq "$repetitions"); do "$timing" >>"$backends"; done
fi

python3 - "$json" "$backends" <<'PY'
import json
import re
import statistics
import sys

with open(sys.argv[1]) as f:
    report = json.load(f)
# Per-item nanoseconds of every repetition: each number-text benchmark converts a whole input set
# per iteration.
runs = {}
for b in report["benchmarks"]:
    if b.get("error_occurred"):
        sys.exit(f"{b['name']}: {b.get('error_message')}")
    if b.get("run_type") != "iteration":
        continue
    ns = b["cpu_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    items = b.get("items_per_second")
    runs.setdefault(b["run_name"], []).append(1e9 / items if items else ns)

def spread(values, fmt):
    return (f"{fmt.format(statistics.median(values))} "
            f"[{fmt.format(min(values))}..{fmt.format(max(values))}]")

def ratio(model, reference, label):
    if not (model and reference):
        return
    ratios = [m / r for m, r in zip(model, reference)]
    # The fastest repetitions are the least disturbed by the other work of a shared machine.
    print(f"{label} = {spread(ratios, '{:.2f}')}, fastest {min(model) / min(reference):.2f}   "
          f"({spread(model, '{:.0f}')} ns vs {spread(reference, '{:.0f}')} ns)")

def show(model, reference, label):
    for inputs in ("run_texts", "wide_range"):
        ratio(runs.get(f"BM_{model}/{inputs}"), runs.get(f"BM_{reference}/{inputs}"),
              f"{label}, {inputs}")

print("ratio = median [lowest..highest] over the repetitions, the fastest repetitions' ratio, "
      "then the times per number")
show("FloatToStr", "ToChars", "FloatToStr / to_chars")
# FloatToStr returns a std::string; this line puts that allocation on both sides.
show("FloatToStr", "ToCharsString", "FloatToStr / (to_chars + std::string)")
# Both writing into a buffer: like for like.
show("FloatToStrBuffer", "ToChars", "FloatToStr into a buffer / to_chars")
show("StrToFloat", "Strtold", "StrToFloat / strtold")
for name, label in (("BM_StepApart", "Step without impact"), ("BM_StepImpact", "Step with impact"),
                    ("BM_ToPixels", "ToPixels")):
    if name in runs:
        print(f"{label}: {spread(runs[name], '{:.1f}')} ns")

# The back-ends side by side: "<name>  Step <ns> ns  Step with impact <ns> ns ..." and
# "<name>  Add/Mul/Div <ns> ns per operation; Add <ns>, Mul <ns>, Div <ns>".
with open(sys.argv[2]) as f:
    lines = f.read().splitlines()
cost = {}
for line in lines:
    name = line.split()[0] if line.strip() else ""
    for key, pattern in (("Step", r"Step +([\d.]+) ns"), ("Step with impact", r"impact +([\d.]+)"),
                         ("Add/Mul/Div", r"Add/Mul/Div +([\d.]+)"), ("Add", r"; Add +([\d.]+)"),
                         ("Mul", r"Mul +([\d.]+),"), ("Div", r"Div +([\d.]+) \(")):
        m = re.search(pattern, line)
        if m:
            cost.setdefault((name, key), []).append(float(m.group(1)))
for key in ("Step", "Step with impact", "Add/Mul/Div", "Add", "Mul", "Div"):
    ratio(cost.get(("int", key)), cost.get(("x87", key)), f"integer / x87 back-end, {key}")
PY
