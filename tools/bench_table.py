#!/usr/bin/env python3
"""Writes the table of benchmark figures from Google Benchmark's JSON output.

    tools/bench_table.py RESULTS.json [--output docs/benchmarks.md]
                         [--command "build/clayspin_bench ..."] [--build-type Release]
                         [--sources bench]

RESULTS.json is what a benchmark program writes with --benchmark_out=FILE
--benchmark_out_format=json (or prints with --benchmark_format=json). The
page lists every run in the order the program ran them: its name, the source
file in --sources that registers it, the time of one iteration with its unit,
the CPU time of the benchmark's thread, the iterations, and the rates and
counters the benchmark reported. Above the table: the command that produced
the figures (--command; else the program's path from the JSON), the build
type when given, and the machine from the JSON's context: the date of the
run, the CPU count and clock, whether CPU frequency scaling was on, and the
load average when the program recorded it.

`./run bench-table [filter]` runs the benchmarks and writes docs/benchmarks.md
with this script. Nothing in the page is typed by hand, so figures quoted
anywhere else go stale: point at the page instead.

Exit 0 when the page was written, 1 when the input cannot be read or holds no
benchmark (a filter that matches none), 2 for a bad command line. The output
file is replaced whole or not at all. Standard library only.
"""

import argparse
import json
import math
import os
import re
import sys
import tempfile

UNITS = {"ns": "ns", "us": "µs", "ms": "ms", "s": "s"}

# Members of a run that the table shows in their own columns or leaves out;
# every other numeric member is a counter the benchmark set itself.
STANDARD_FIELDS = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type",
    "repetitions", "repetition_index", "threads", "iterations", "real_time", "cpu_time",
    "time_unit", "bytes_per_second", "items_per_second", "label", "error_occurred",
    "error_message", "aggregate_name", "aggregate_unit", "big_o", "rms", "complexity_n",
}

REGISTRATION = re.compile(r"\bBENCHMARK(?:_TEMPLATE|_CAPTURE)?\s*\(\s*([A-Za-z_][A-Za-z0-9_]*)")


class InputError(Exception):
    pass


def number(value):
    """Three significant figures (0.670, 12.6, 184), whole numbers from 100 on."""
    value = float(value)
    if value != value or value in (float("inf"), float("-inf")):
        return str(value)
    if value.is_integer() and abs(value) < 1e15:
        return f"{value:.0f}"
    rounded = float(f"{value:.3g}")  # 99.96 becomes 100 before the decimals are chosen
    magnitude = abs(rounded)
    if magnitude >= 100:
        return f"{value:.0f}"
    if magnitude < 0.001:
        return f"{value:.2e}"
    decimals = 2 - math.floor(math.log10(magnitude))
    return f"{rounded:.{decimals}f}"


def rate(value, unit):
    """A rate with a binary prefix for bytes (2.11 GiB/s), a decimal one for items (154 M/s)."""
    step, prefixes = (1024.0, ["", "Ki", "Mi", "Gi", "Ti"]) if unit == "B" else (
        1000.0, ["", "k", "M", "G", "T"])
    suffix = unit if unit == "B" else ""
    value = float(value)
    index = 0
    while abs(value) >= step and index < len(prefixes) - 1:
        value /= step
        index += 1
    unit_text = prefixes[index] + suffix
    return f"{number(value)} {unit_text}/s" if unit_text else f"{number(value)}/s"


def family(name):
    """The registered function of a run: the name up to its first argument or aggregate."""
    return name.split("/", 1)[0]


def registrations(folder):
    """Each registered benchmark function of the folder's sources, with its file."""
    found = {}
    if not folder or not os.path.isdir(folder):
        return found
    shown = os.path.basename(os.path.normpath(folder))
    for entry in sorted(os.listdir(folder)):
        if not entry.endswith((".cpp", ".cc", ".h")):
            continue
        with open(os.path.join(folder, entry), encoding="utf-8", errors="replace") as source:
            for match in REGISTRATION.finditer(source.read()):
                found.setdefault(match.group(1), f"{shown}/{entry}")
    return found


def counters(run):
    shown = []
    if "bytes_per_second" in run:
        shown.append(rate(run["bytes_per_second"], "B"))
    if "items_per_second" in run:
        shown.append(rate(run["items_per_second"], "items"))
    for key in sorted(run):
        value = run[key]
        if key in STANDARD_FIELDS or isinstance(value, bool):
            continue
        if isinstance(value, (int, float)):
            shown.append(f"{key} {number(value)}")
    if run.get("label"):
        shown.append(str(run["label"]))
    return ", ".join(shown)


def cell(text):
    """Table cells must not break the row: pipes escaped, lines joined."""
    return str(text).replace("|", "\\|").replace("\n", " ")


def row(run, sources):
    name = run.get("name", "?")
    source = sources.get(family(name), "")
    source = f"`{source}`" if source else ""
    iterations = run.get("iterations", "")
    if run.get("error_occurred"):
        message = run.get("error_message", "no message")
        return [f"`{cell(name)}`", source, f"error: {cell(message)}", "", str(iterations), ""]
    unit = UNITS.get(run.get("time_unit", "ns"), run.get("time_unit", ""))
    if run.get("run_type") == "aggregate" and run.get("aggregate_unit") == "percentage":
        real = f"{number(float(run.get('real_time', 0)) * 100)} %"
        cpu = f"{number(float(run.get('cpu_time', 0)) * 100)} %"
    else:
        real = f"{number(run.get('real_time', 0))} {unit}"
        cpu = f"{number(run.get('cpu_time', 0))} {unit}"
    return [f"`{cell(name)}`", source, real, cpu, str(iterations), cell(counters(run))]


def machine(context):
    parts = []
    if "num_cpus" in context:
        cpus = f"{context['num_cpus']} CPUs"
        if context.get("mhz_per_cpu"):
            cpus += f" at {context['mhz_per_cpu']} MHz"
        parts.append(cpus)
    if "cpu_scaling_enabled" in context:
        parts.append("CPU frequency scaling " + ("on" if context["cpu_scaling_enabled"] else "off"))
    load = context.get("load_avg")
    if isinstance(load, list) and load:
        parts.append("load average " + " / ".join(number(value) for value in load))
    return ", ".join(parts) if parts else "not recorded"


def page(results, command, build_type, sources):
    context = results.get("context", {})
    runs = results.get("benchmarks")
    if not isinstance(runs, list):
        raise InputError("the JSON holds no \"benchmarks\" list")
    if not runs:
        raise InputError("no benchmark ran (does the filter match any?)")
    command = command or context.get("executable", "the benchmark program")
    lines = [
        "# Benchmarks",
        "",
        "Written by `tools/bench_table.py` from Google Benchmark's JSON output; do not",
        "edit it by hand. `./run bench-table` runs every benchmark and writes it anew",
        "(`./run bench-table FILTER` only those matching FILTER). Time is wall-clock",
        "time per iteration; CPU is the benchmark thread's CPU time (the rest is other",
        "threads, such as the software renderer's, the disk, or waiting).",
        "",
        f"- Command: `{command}`",
    ]
    if build_type:
        lines.append(f"- Build: {build_type}")
    lines += [
        f"- Date: {context.get('date', 'not recorded')}",
        f"- Machine: {machine(context)}",
        "",
        "| benchmark | source | time | CPU | iterations | rates and counters |",
        "|---|---|--:|--:|--:|---|",
    ]
    for run in runs:
        if not isinstance(run, dict):
            raise InputError("a benchmark entry is not a JSON object")
        lines.append("| " + " | ".join(row(run, sources)) + " |")
    return "\n".join(lines) + "\n"


def read_results(path):
    try:
        if path == "-":
            text = sys.stdin.read()
        else:
            with open(path, encoding="utf-8") as source:
                text = source.read()
    except OSError as error:
        raise InputError(f"cannot read {path}: {error.strerror}") from error
    try:
        results = json.loads(text)
    except json.JSONDecodeError as error:
        raise InputError(f"{path} is not JSON: {error}") from error
    if not isinstance(results, dict):
        raise InputError(f"{path} does not hold a JSON object")
    return results


def write_whole(path, text):
    folder = os.path.dirname(os.path.abspath(path))
    handle, temporary = tempfile.mkstemp(prefix=".bench-table-", dir=folder)
    try:
        with os.fdopen(handle, "w", encoding="utf-8") as out:
            out.write(text)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Markdown table of Google Benchmark's JSON output.")
    parser.add_argument("results", help="the JSON file (--benchmark_out), or - for standard input")
    parser.add_argument("--output", "-o", default="-", help="the page to write (default: standard output)")
    parser.add_argument("--command", help="the command that ran the benchmarks, shown on the page")
    parser.add_argument("--build-type", help="the build's type, shown on the page (Release)")
    parser.add_argument("--sources", default=os.path.join(os.path.dirname(here), "bench"),
                        help="the folder of the benchmarks' sources (default: bench/)")
    options = parser.parse_args(argv)
    try:
        text = page(read_results(options.results), options.command, options.build_type,
                    registrations(options.sources))
    except InputError as error:
        print(f"bench_table: {error}", file=sys.stderr)
        return 1
    if options.output == "-":
        sys.stdout.write(text)
    else:
        try:
            write_whole(options.output, text)
        except OSError as error:
            print(f"bench_table: cannot write {options.output}: {error.strerror}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
