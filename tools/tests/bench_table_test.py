#!/usr/bin/env python3
"""The benchmark table's script (tools/bench_table.py) on a fixed JSON output.

bench_results.json beside this file is a small output of Google Benchmark
1.7 (--benchmark_out_format=json) with a run in each time unit, rates, a
counter of the benchmark's own, a label holding a pipe, two aggregates and a
run that failed. CTest runs this file (bench_table_script).
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(os.path.dirname(HERE), "bench_table.py")
FIXTURE = os.path.join(HERE, "bench_results.json")


def run_script(*arguments, stdin=None):
    return subprocess.run([sys.executable, SCRIPT, *arguments], input=stdin,
                          capture_output=True, text=True, check=False)


class BenchTableTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        # Benchmark sources of our own, so the test does not follow bench/.
        self.sources = os.path.join(self.folder.name, "bench")
        os.mkdir(self.sources)
        with open(os.path.join(self.sources, "bench_wheel.cpp"), "w") as out:
            out.write("void BM_FlareUp(benchmark::State& state) {}\n"
                      "BENCHMARK(BM_FlareUp)->Arg(20000)->Unit(benchmark::kMicrosecond);\n")
        with open(os.path.join(self.sources, "bench_codec.cpp"), "w") as out:
            out.write("BENCHMARK( BM_PngEncode )->Unit(benchmark::kMillisecond);\n"
                      "// BM_GetCostElement is only named here, never registered.\n")
        self.page = os.path.join(self.folder.name, "benchmarks.md")

    def write_page(self, *extra):
        result = run_script(FIXTURE, "--output", self.page, "--sources", self.sources, *extra)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(self.page, encoding="utf-8") as page:
            return page.read()

    def rows(self, text):
        """The table's rows by benchmark name, each as its list of cells."""
        rows = {}
        for line in text.splitlines():
            if line.startswith("| `"):
                cells = [cell.strip() for cell in line.strip("|").split(" | ")]
                rows[cells[0].strip("`")] = cells
        return rows

    def test_each_run_shows_its_time_with_unit_cpu_iterations_and_source(self):
        rows = self.rows(self.write_page())
        self.assertEqual(
            rows["BM_FlareUp/20000"],
            ["`BM_FlareUp/20000`", "`bench/bench_wheel.cpp`", "12.6 µs", "12.6 µs", "56039",
             "1.59 G/s"])
        self.assertEqual(
            rows["BM_PngEncode"],
            ["`BM_PngEncode`", "`bench/bench_codec.cpp`", "18.7 ms", "18.6 ms", "37",
             "4 MiB/s, file_bytes 75012"])
        # A name only mentioned in a comment gives no source.
        self.assertEqual(rows["BM_GetCostElement"][1:5], ["", "26.7 ns", "26.6 ns", "25773425"])

    def test_the_page_names_the_command_build_date_and_machine(self):
        text = self.write_page("--command", "build/clayspin_bench --benchmark_out=x.json",
                               "--build-type", "Release")
        self.assertIn("- Command: `build/clayspin_bench --benchmark_out=x.json`\n", text)
        self.assertIn("- Build: Release\n", text)
        self.assertIn("- Date: 2030-01-01T12:00:00+00:00\n", text)
        self.assertIn("- Machine: 8 CPUs at 3000 MHz, CPU frequency scaling off, "
                      "load average 1.50 / 0.750 / 0.250\n", text)

    def test_without_a_command_the_page_names_the_program_of_the_run(self):
        text = self.write_page()
        self.assertIn("- Command: `build/clayspin_bench`\n", text)
        self.assertNotIn("- Build:", text)

    def test_rows_keep_the_runs_order_and_a_pipe_cannot_break_a_row(self):
        text = self.write_page()
        names = list(self.rows(text))
        self.assertEqual(names, ["BM_FlareUp/20000", "BM_PngEncode", "BM_GetCostElement",
                                 "BM_ShapeNumber_median", "BM_ShapeNumber_cv",
                                 "BM_DrawOffscreenFrame/samples:4"])
        for line in text.splitlines():
            if line.startswith("| `"):
                self.assertEqual(line.replace("\\|", "").count("|"), 7, line)
        self.assertIn("elements 60, 60 elements \\| 10 groups", text)

    def test_aggregates_and_failed_runs(self):
        rows = self.rows(self.write_page())
        self.assertEqual(rows["BM_ShapeNumber_median"][2:5], ["184 ns", "184 ns", "5"])
        # The coefficient of variation is a share, not a time.
        self.assertEqual(rows["BM_ShapeNumber_cv"][2:4], ["2.13 %", "2.08 %"])
        self.assertEqual(rows["BM_DrawOffscreenFrame/samples:4"][2],
                         "error: no OpenGL ES 3.0 context")

    def test_the_same_input_writes_the_same_page(self):
        first = self.write_page("--build-type", "Release")
        self.assertEqual(self.write_page("--build-type", "Release"), first)
        with open(FIXTURE, encoding="utf-8") as fixture:
            result = run_script("-", "--sources", self.sources, "--build-type", "Release",
                                stdin=fixture.read())
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, first)

    def test_input_that_cannot_be_used_fails_and_leaves_the_page_as_it_was(self):
        with open(self.page, "w", encoding="utf-8") as page:
            page.write("the figures of an earlier run\n")
        empty = {"context": {"date": "2030-01-01T12:00:00+00:00"}, "benchmarks": []}
        cases = [
            ("not JSON", "{\"context\": ", "is not JSON"),
            ("not an object", "[1, 2]", "does not hold a JSON object"),
            ("no list", json.dumps({"context": {}}), "no \"benchmarks\" list"),
            ("no run", json.dumps(empty), "no benchmark ran"),
        ]
        for label, text, message in cases:
            with self.subTest(label):
                path = os.path.join(self.folder.name, "input.json")
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
                result = run_script(path, "--output", self.page)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                with open(self.page, encoding="utf-8") as page:
                    self.assertEqual(page.read(), "the figures of an earlier run\n")
        missing = run_script(os.path.join(self.folder.name, "absent.json"))
        self.assertEqual(missing.returncode, 1)
        self.assertIn("cannot read", missing.stderr)
        self.assertEqual(run_script().returncode, 2)


if __name__ == "__main__":
    unittest.main()
