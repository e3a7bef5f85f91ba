#!/usr/bin/env python3
"""Times the program's start-up against a bare Qt window, side by side, offscreen.

Usage: startup_compare.py BIN_DIR [RUNS]
Each run starts a process and waits for it to exit; both probes quit as soon as their window
has been shown. Reports the median wall time and the median peak resident memory of each,
and their ratios (program / bare window).
"""
import os
import statistics
import subprocess
import sys
import time


def run(path):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    start = time.perf_counter()
    proc = subprocess.Popen([path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{path} failed with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


def main():
    bin_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    probes = {"program": os.path.join(bin_dir, "startup_probe"),
              "bare window": os.path.join(bin_dir, "bare_window_probe")}
    results = {name: ([], []) for name in probes}
    run(probes["program"]), run(probes["bare window"])  # warm the file cache
    for _ in range(runs):
        for name, path in probes.items():  # interleaved, so both see the same machine
            ms, mib = run(path)
            results[name][0].append(ms)
            results[name][1].append(mib)
    med = {name: (statistics.median(t), statistics.median(m)) for name, (t, m) in results.items()}
    for name, (ms, mib) in med.items():
        print(f"{name:12s} start-up {ms:7.1f} ms   peak memory {mib:6.1f} MiB   (median of {runs})")
    ratio_t = med["program"][0] / med["bare window"][0]
    ratio_m = med["program"][1] / med["bare window"][1]
    print(f"ratio        start-up {ratio_t:.2f}x      peak memory {ratio_m:.2f}x   (goal: at most 1.25x)")


if __name__ == "__main__":
    main()
