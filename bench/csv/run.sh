#!/usr/bin/env bash
# Times `korvane --csv` against its yardstick, bench/csv/reference_csv (the same rows of the same
# values with printf's "%.15g"), in one invocation: the two run in turn, round after round, each
# round's order swapped, standard output to /dev/null. Two runs: the design run (99 rows, where
# starting the process is most of the time, so `korvane --version` is timed beside it as that
# floor) and a slow one (both balls at 0,00002 m per tick: 418,109 rows). Prints each side's CPU
# and wall time, rows per second, and the ratio korvane / reference pair by pair.
#   bench/csv/run.sh [rounds]        (KORVANE_BUILD_DIR: the build, default build; 11 rounds)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${KORVANE_BUILD_DIR:-build}"
for program in "$build/app/korvane" "$build/bench/csv/reference_csv"; do
  [ -x "$program" ] || { echo "no $program (build with -DKORVANE_BUILD_BENCHMARKS=ON)" >&2; exit 1; }
done
exec python3 - "$build" "${1:-11}" <<'PY'
import os
import statistics
import subprocess
import sys
import time

build, rounds = sys.argv[1], int(sys.argv[2])
korvane = f"{build}/app/korvane"
reference = f"{build}/bench/csv/reference_csv"
# The program with the decimal comma it gives a user who chose no locale for numbers; the
# reference reads and writes points (it never calls setlocale).
env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_NUMERIC", "DISPLAY",
                                                        "WAYLAND_DISPLAY")}
runs = {
    "design run": ([korvane, "--csv"], [reference, "1", "5", "0.1", "5", "8", "-0.03", "100000"]),
    "slow run": ([korvane, "--csv", "--v1=0,00002", "--v2=-0,00002", "--ticks=1000000"],
                 [reference, "1", "5", "0.00002", "5", "8", "-0.00002", "1000000"]),
}


def rows_and_impacts(command, separator):
    out = subprocess.run(command, env=env, check=True, capture_output=True, text=True).stdout
    lines = out.splitlines()[1:]
    return len(lines), [line.split(separator)[0] for line in lines if line.split(separator)[6]]


def timed(command):
    """CPU (user + system) and wall seconds of one run."""
    with open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        child = subprocess.Popen(command, env=env, stdout=sink)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{command[0]} ended with status {status}")
    return usage.ru_utime + usage.ru_stime, wall


def spread(values, scale=1e3, digits=2, unit=" ms"):
    return (f"{statistics.median(values) * scale:.{digits}f}{unit} "
            f"[{min(values) * scale:.{digits}f}..{max(values) * scale:.{digits}f}]")


print(f"median [lowest..highest] over {rounds} rounds, load average {os.getloadavg()[0]:.1f}")
for name, (ours, theirs) in runs.items():
    rows, impacts = rows_and_impacts(ours, ";")
    if (rows, impacts) != rows_and_impacts(theirs, ","):
        sys.exit(f"{name}: the reference does not write the same rows")
    times = {"korvane": [], "reference": [], "start": []}
    for round_ in range(rounds):
        pair = [("korvane", ours), ("reference", theirs)]
        for side, command in pair if round_ % 2 == 0 else reversed(pair):
            times[side].append(timed(command))
        if name == "design run":
            times["start"].append(timed([korvane, "--version"]))
    print(f"== {name}: {rows} rows, the impact on tick {', '.join(impacts)}")
    for side in ("korvane", "reference"):
        cpu = [c for c, _ in times[side]]
        wall = [w for _, w in times[side]]
        print(f"  {side:9}  CPU {spread(cpu)}, wall {spread(wall)}, "
              f"{rows / statistics.median(wall):,.0f} rows per second (wall)")
    if times["start"]:
        print(f"  korvane --version, the process's start alone: CPU "
              f"{spread([c for c, _ in times['start']])}, "
              f"wall {spread([w for _, w in times['start']])}")
    for i, what in ((0, "CPU"), (1, "wall")):
        pairs = [a[i] / b[i] for a, b in zip(times["korvane"], times["reference"])]
        verdict = "within" if statistics.median(pairs) <= 1.0 else "ABOVE"
        print(f"  korvane / reference, {what}: {spread(pairs, 1, 2, '')} ({verdict} the 1.0 target)")
PY
