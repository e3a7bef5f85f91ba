#!/usr/bin/env python3
"""Start-up figures, offscreen.

Usage: startup_compare.py BIN_DIR [RUNS]

1. The program's start-up against a bare Qt window, side by side: each probe quits as soon as
   its window has been shown. Median wall time and median peak resident memory of each, and
   their ratios (program / bare window).
2. The spelling dictionary at start-up: the program left idle for a second after its window
   is shown, then quitting, with the dictionary installed and with none to be found. Peak
   resident memory is read when the process ends, after the idle second.
3. The user's first edit of a spell-checked area (first_edit_probe): the longest the window
   is blocked while the dictionary is read and the words marked, the time until the marks are
   on show, and the resident memory the dictionary adds (read before the click and once the
   marks are drawn).
"""
import json
import os
import statistics
import subprocess
import sys
import time

ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def run(command):
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{command} failed with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


def compare(probes, runs):
    """Runs the probes interleaved, so that all see the same machine; medians of each."""
    results = {name: ([], []) for name in probes}
    for command in probes.values():
        run(command)  # warm the file cache
    for _ in range(runs):
        for name, command in probes.items():
            ms, mib = run(command)
            results[name][0].append(ms)
            results[name][1].append(mib)
    return {name: (statistics.median(t), statistics.median(m)) for name, (t, m) in results.items()}


def main():
    bin_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    program = os.path.join(bin_dir, "startup_probe")

    med = compare({"program": [program],
                   "bare window": [os.path.join(bin_dir, "bare_window_probe")]}, runs)
    for name, (ms, mib) in med.items():
        print(f"{name:12s} start-up {ms:7.1f} ms   peak memory {mib:6.1f} MiB   (median of {runs})")
    ratio_t = med["program"][0] / med["bare window"][0]
    ratio_m = med["program"][1] / med["bare window"][1]
    print(f"ratio        start-up {ratio_t:.2f}x      peak memory {ratio_m:.2f}x   (goal: at most 1.25x)")

    idle_runs = max(5, runs // 3)
    med = compare({"dictionary": [program, "--idle-ms", "1000"],
                   "none": [program, "--idle-ms", "1000", "--no-dictionary"]}, idle_runs)
    print(f"idle 1 s, dictionary installed  peak memory {med['dictionary'][1]:6.1f} MiB")
    print(f"idle 1 s, no dictionary         peak memory {med['none'][1]:6.1f} MiB")
    print(f"ratio                                       {med['dictionary'][1] / med['none'][1]:.2f}x"
          f"   (goal: at most 1.03x; median of {idle_runs})")

    edits = []
    for _ in range(idle_runs):
        out = subprocess.run([os.path.join(bin_dir, "first_edit_probe")], env=ENV,
                             capture_output=True, text=True, check=True).stdout
        edits.append(json.loads(out.strip().splitlines()[-1]))
    def median(key):
        return statistics.median(e[key] for e in edits)
    print(f"first edit   longest block {median('longest_block_ms'):.1f} ms   marks on show after "
          f"{median('marks_ms'):.0f} ms   dictionary adds {median('rss_added_mib'):.1f} MiB"
          f"   (median of {idle_runs})")


if __name__ == "__main__":
    main()
