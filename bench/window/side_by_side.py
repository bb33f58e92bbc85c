#!/usr/bin/env python3
"""Runs the program and its yardsticks alternately on the display in $DISPLAY and prints each
figure as a median with its spread (lowest to highest), and the ratios the window is held to.

side_by_side.py BENCH_DIR [ROUNDS] [SECONDS] [STARTS]
"""
import re
import statistics
import subprocess
import sys
import time

bench, rounds, seconds, starts = sys.argv[1], 5, 10, 20
if len(sys.argv) > 2:
    rounds = int(sys.argv[2])
if len(sys.argv) > 3:
    seconds = float(sys.argv[3])
if len(sys.argv) > 4:
    starts = int(sys.argv[4])


def run(*command):
    out = subprocess.run([f"{bench}/{command[0]}", *command[1:]], check=True,
                         capture_output=True, text=True).stdout
    return {name: float(re.search(pattern, out).group(1)) for name, pattern in {
        "cpu": r"CPU time: ([\d.]+) s",
        "ticks": r"= ([\d.]+) per second",
        "rss": r"peak RSS: (\d+) kB",
    }.items() if re.search(pattern, out)}


def spread(values, unit="", digits=1):
    return (f"{statistics.median(values):.{digits}f}{unit} "
            f"({min(values):.{digits}f} to {max(values):.{digits}f})")


def ratio(name, ours, theirs, limit):
    pairs = [a / b for a, b in zip(ours, theirs)]
    median = statistics.median(ours) / statistics.median(theirs)
    verdict = "within" if median <= limit else "ABOVE"
    print(f"  {name}: {median:.2f} (pairs {min(pairs):.2f} to {max(pairs):.2f}), "
          f"{verdict} the {limit:.2f} target")


print(f"== a real run of {seconds:g} s, program and reference interleaved ({rounds} rounds)")
program, reference = [], []
for _ in range(rounds):
    program.append(run("tick_rate", str(seconds)))
    reference.append(run("reference_window", str(seconds)))
for name, runs in (("korvane", program), ("reference", reference)):
    print(f"  {name}: CPU {spread([r['cpu'] for r in runs], ' s', 3)}, "
          f"ticks {spread([r['ticks'] for r in runs], '/s')}, "
          f"peak RSS {spread([r['rss'] for r in runs], ' kB', 0)}")
ratio("CPU korvane / reference", [r["cpu"] for r in program], [r["cpu"] for r in reference], 0.9)

print(f"== start-up to the first painted window, interleaved ({starts} runs each)")
run("startup_probe")  # warm the caches
timings = {"korvane": [], "bare": [], "text": []}
memory = {"korvane": [], "bare": [], "text": []}
for _ in range(starts):
    # "text": the empty window with one label, one field and one button, the least a window with
    # text costs.
    for name, args in (("korvane", []), ("bare", ["bare"]), ("text", ["text"])):
        start = time.perf_counter()
        figures = run("startup_probe", *args)
        timings[name].append((time.perf_counter() - start) * 1000)
        memory[name].append(figures["rss"])
for name in timings:
    print(f"  {name}: {spread(timings[name], ' ms')}, peak RSS {spread(memory[name], ' kB', 0)}")
ratio("start-up korvane / empty window", timings["korvane"], timings["bare"], 1.2)
ratio("peak RSS at first paint, korvane / empty window", memory["korvane"], memory["bare"], 1.15)
ratio("peak RSS at first paint, one label, field and button / empty window", memory["text"],
      memory["bare"], 1.15)
ratio("peak RSS after the run, korvane / empty window", [r["rss"] for r in program],
      memory["bare"][:rounds], 1.15)
