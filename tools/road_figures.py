#!/usr/bin/env python3
"""The CPU time per frame of the road of one pot, outside drawing.

Plays the road on the game binary (offscreen, fixed frames of 0.02 s, a fresh
data folder) with --frame-stats, lingering in the three phases measured:
the main menu (idle), throwing (a finger shaping the wall all the time) and
painting (a finger brushing a colour all the time). For each phase it prints
the median and the 99th percentile of frameMs - drawMs - renderWaitMs (the
frame's CPU time outside issuing and waiting for the drawing), the median of
drawMs, the mesh uploads a frame and the vertices they sent (mean), and the
time from the start of the run to its first drawn frame.

    tools/road_figures.py [--binary build/clayspin] [--size 540x960] [--runs 1]
    tools/road_figures.py --stats stats.json --phase menu=2:6 ...   # an existing file
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

DT = 0.02


def percentile(values, p):
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    k = (len(ordered) - 1) * p / 100.0
    lo, hi = int(k), min(int(k) + 1, len(ordered) - 1)
    return ordered[lo] + (ordered[hi] - ordered[lo]) * (k - lo)


def cpu_ms(frame):
    return frame["frameMs"] - frame["drawMs"] - frame["renderWaitMs"]


def phase_figures(frames, start, end):
    # Frame n (from 1) ends at game time n * DT.
    chosen = [f for f in frames if start < f["frame"] * DT <= end]
    cpu = [cpu_ms(f) for f in chosen]
    draw = statistics.median(f["drawMs"] for f in chosen)
    uploads = statistics.mean(f.get("meshUploads", 0) for f in chosen)
    vertices = statistics.mean(f.get("meshUploadVertices", 0) for f in chosen)
    return len(chosen), statistics.median(cpu), percentile(cpu, 99), draw, uploads, vertices


def road_script(scale):
    """The road with long stays in the measured phases; returns (lines, phases)."""
    lines, phases = [], {}

    def at(t, **event):
        event["t"] = round(t, 3)
        lines.append(json.dumps(event))

    def px(x, y):
        return [round(x * scale, 1), round(y * scale, 1)]

    at(0.5, tap="AcceptButton")
    phases["main menu"] = (2.0, 6.0)  # idle, the effects and the dust going on
    at(6.1, tap="NewPotButton")
    t = 7.2
    shaping_start = t
    # Strokes on both walls, out and in, one after another, for 6 s.
    strokes = [((205, 560), (170, 540)), ((335, 560), (370, 540)),
               ((170, 520), (200, 500)), ((370, 520), (340, 500))]
    k = 0
    while t < shaping_start + 6.0:
        (x0, y0), (x1, y1) = strokes[k % len(strokes)]
        at(t, drag={"from": px(x0, y0), "to": px(x1, y1), "seconds": 0.7})
        t += 0.75
        k += 1
    phases["throwing (shaping)"] = (shaping_start + 0.1, t - 0.05)
    at(t + 0.2, tap="FireButton")
    t += 7.0
    at(t, tap="ColorsTab")
    t += 1.0
    brushing_start = t
    # One long stroke, the brush re-tinting its band while the finger is held.
    at(t, drag={"from": px(270, 560), "to": px(271, 500), "seconds": 6.0})
    t += 6.0
    phases["painting (brushing)"] = (brushing_start + 0.1, t - 0.05)
    at(t + 0.3, tap="CameraButton")
    at(t + 1.3, tap="SaveButton")
    at(t + 1.9, tap="PotNameField")
    at(t + 2.0, text="Figures")
    at(t + 2.1, tap="SaveToLibraryButton")
    at(t + 4.0, quit=True)
    return lines, phases


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default="build/clayspin")
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--runs", type=int, default=1, help="runs; figures of each")
    parser.add_argument("--stats", help="read this --frame-stats file instead of playing")
    parser.add_argument("--phase", action="append", default=[],
                        help="NAME=FROM:TO in seconds of game time (with --stats)")
    args = parser.parse_args()

    if args.stats:
        with open(args.stats) as f:
            stats = json.load(f)
        phases = {}
        for p in args.phase:
            name, span = p.split("=", 1)
            a, b = span.split(":")
            phases[name] = (float(a), float(b))
        report(stats, phases)
        return 0

    scale = int(args.size.split("x")[0]) / 540.0
    lines, phases = road_script(scale)
    for run in range(args.runs):
        with tempfile.TemporaryDirectory(prefix="clayspin-figures-") as folder:
            script = os.path.join(folder, "road.jsonl")
            with open(script, "w") as f:
                f.write("\n".join(lines) + "\n")
            stats_file = os.path.join(folder, "stats.json")
            command = [args.binary, "--offscreen", "--size", args.size, "--fixed-dt", str(DT),
                       "--data-dir", os.path.join(folder, "data"), "--script", script,
                       "--frame-stats", stats_file]
            done = subprocess.run(command, stderr=subprocess.PIPE, text=True)
            if done.returncode != 0:
                sys.stderr.write(done.stderr)
                return done.returncode
            with open(stats_file) as f:
                stats = json.load(f)
        if args.runs > 1:
            print(f"run {run + 1}")
        report(stats, phases)
    return 0


def report(stats, phases):
    frames = stats["frames"]
    print(f"start to first drawn frame: {stats.get('startToFirstFrameMs', float('nan')):.1f} ms")
    print(f"{'phase':24} {'frames':>6} {'median ms':>10} {'p99 ms':>8} {'draw ms':>8} "
          f"{'uploads':>8} {'vertices':>9}")
    for name, (a, b) in phases.items():
        n, median, p99, draw, uploads, vertices = phase_figures(frames, a, b)
        print(f"{name:24} {n:6d} {median:10.3f} {p99:8.3f} {draw:8.3f} {uploads:8.2f} "
              f"{vertices:9.0f}")
    every = [cpu_ms(f) for f in frames]
    print(f"{'whole run':24} {len(every):6d} {statistics.median(every):10.3f} "
          f"{percentile(every, 99):8.3f}")
    worst = max(frames, key=cpu_ms)
    print(f"slowest frame: {worst['frame']} at {worst['frame'] * DT:.2f} s, {cpu_ms(worst):.1f} ms "
          f"(update {worst['updateMs']:.1f}, sequences {worst['sequencesMs']:.1f}, "
          f"late update {worst['lateUpdateMs']:.1f}, fixed {worst['fixedMs']:.1f})")


if __name__ == "__main__":
    sys.exit(main())
