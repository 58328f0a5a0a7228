#!/usr/bin/env python3
"""The installed program's command-line exports, run with no display at all: each export
writes its file and exits 0 printing nothing; each failure prints one line on standard error
naming the file and the reason, exits 1 and writes nothing.

    command_line_test.py PLENOVA_EXECUTABLE
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

EXECUTABLE = None

START_SLIDERS = {
    "ScrollBarMAVol": 1837, "ScrollBarMAmAltitude": 0, "ScrollBarMApercent": 0,
    "ScrollBarMARAdb": 355, "ScrollBarMARAwb": 283, "ScrollBarMAOAdb": 450,
    "ScrollBarMAOAwb": 352, "RAvolScrollBar": 1837, "mAltScrollBar": 0, "RAdbScrollBar": 255,
    "RAwbScrollBar": 183, "SAdbScrollBar": 127, "SAwbScrollBar": 123,
    "ScrollBarHeatRAvolume": 1755, "ScrollBarHeatMetersAltitude": 0,
    "ScrollBarHeatReturnAirDryBulb": 227, "ScrollBarHeatReturnAirWetBulb": 223,
    "ScrollBarHeatSupplyAirDryBulb": 250,
}


def plenova(*arguments, without=()):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", *without)}
    env["LC_ALL"] = "C.UTF-8"
    return subprocess.run([EXECUTABLE, *arguments], env=env, capture_output=True, text=True,
                          timeout=120)


class Exports(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def readings(self, name, title, **sliders):
        document = {"format": "Kelvaro Plenova readings", "version": 1,
                    "sliders": dict(START_SLIDERS, **sliders), "reportTitle": title,
                    "reheatCoolingDuties": {"Sload": 2.754, "Lload": 0.763}, "MAMAwb": 18.3}
        path = self.path(name)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(document, f)
        return path

    def assertWritten(self, run, path, magic):
        self.assertEqual((run.returncode, run.stdout, run.stderr), (0, "", ""))
        with open(path, "rb") as f:
            self.assertTrue(f.read().startswith(magic), path)

    def assertFailed(self, run, *words):
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertEqual(run.stdout, "")
        lines = run.stderr.splitlines()
        self.assertEqual(len(lines), 1, run.stderr)
        self.assertTrue(lines[0].startswith("plenova: "), lines[0])
        for word in words:
            self.assertIn(word, lines[0])

    def test_values_at_the_start_readings(self):
        out = self.path("start.csv")
        self.assertWritten(plenova("--export-values", out), out, b"\xef\xbb\xbf\"page\"")
        with open(out, encoding="utf-8-sig", newline="") as f:
            text = f.read()
        self.assertIn('"Cooling","Cooling Results","Tons","1.00 Ton","1.00","Ton"\r\n', text)
        self.assertTrue(text.endswith('"Print","","Page Title","Plenova Results","",""\r\n'))

    def test_values_of_a_readings_file(self):
        unit = self.readings("unit 7.plenova", "AHU 7", RAdbScrollBar=300, mAltScrollBar=2000,
                             ScrollBarMAmAltitude=2000, ScrollBarHeatMetersAltitude=2000)
        out = self.path("unit 7.csv")
        self.assertWritten(plenova("--export-values", out, unit), out, b"\xef\xbb\xbf")
        with open(out, encoding="utf-8-sig", newline="") as f:
            text = f.read()
        # Return air at 30.0 °C and 2000 m (its pressure 79.961 kPa) from the file.
        self.assertIn('"Cooling","(Mixed) Return Air","Dry Bulb","30 °C","30","°C"', text)
        self.assertIn('"Cooling","(Mixed) Return Air","Pressure","79.961kPa","79.961","kPa"',
                      text)
        self.assertTrue(text.endswith('"Print","","Page Title","AHU 7","",""\r\n'))

    def test_report_and_every_chart_format(self):
        report = self.path("report.pdf")
        self.assertWritten(plenova("--export-report", report), report, b"%PDF-")
        text = subprocess.run(["pdftotext", report, "-"], capture_output=True,
                              text=True).stdout
        self.assertIn("Plenova Results", text)
        self.assertIn("3.518 kW", text)
        for name, magic in (("chart.svg", b"<?xml"), ("chart.png", b"\x89PNG"),
                            ("chart.PDF", b"%PDF-")):
            out = self.path(name)
            self.assertWritten(plenova("--export-chart", out), out, magic)

    def test_report_with_the_chart_as_its_second_page(self):
        report = self.path("with chart.pdf")
        self.assertWritten(plenova("--export-report", report, "--with-chart"), report, b"%PDF-")
        info = subprocess.run(["pdfinfo", report], capture_output=True, text=True).stdout
        self.assertIn("Pages:           2", info)
        first = subprocess.run(["pdftotext", "-f", "1", "-l", "1", report, "-"],
                               capture_output=True, text=True).stdout
        second = subprocess.run(["pdftotext", "-f", "2", "-l", "2", report, "-"],
                                capture_output=True, text=True).stdout
        self.assertIn("3.518 kW", first)
        self.assertIn("Psychrometric chart", second)
        self.assertIn("Plenova Results", second)  # the page title above the plot
        run = plenova("--with-chart", "--export-values", self.path("v.csv"))
        self.assertFailed(run, "--with-chart goes with --export-report")
        self.assertFalse(os.path.exists(self.path("v.csv")))

    def test_several_exports_in_one_run(self):
        values, report = self.path("v.csv"), self.path("r.pdf")
        run = plenova("--export-values", values, "--export-report", report)
        self.assertWritten(run, values, b"\xef\xbb\xbf")
        self.assertWritten(run, report, b"%PDF-")

    def test_a_bad_readings_file_writes_nothing(self):
        bad = self.path("bad.plenova")
        with open(bad, "w") as f:
            f.write("{not json")
        out = self.path("out.csv")
        self.assertFailed(plenova("--export-values", out, bad), bad)
        self.assertFalse(os.path.exists(out))
        self.assertFailed(plenova("--export-values", out, self.path("missing.plenova")),
                          "missing.plenova")
        self.assertFalse(os.path.exists(out))

    def test_an_unwritable_path_is_named(self):
        out = os.path.join(self.dir, "no such folder", "out.csv")
        self.assertFailed(plenova("--export-values", out), out)
        out = os.path.join(self.dir, "no such folder", "out.pdf")
        self.assertFailed(plenova("--export-report", out), out)
        out = os.path.join(self.dir, "no such folder", "out.svg")
        self.assertFailed(plenova("--export-chart", out), out)

    def test_an_unknown_extension_writes_nothing(self):
        earlier = self.path("values.csv")
        with open(earlier, "wb") as f:
            f.write(b"earlier")
        for option, name, kind in (("--export-chart", "chart.jpg", ".png, .svg or .pdf"),
                                   ("--export-report", "report.doc", ".pdf"),
                                   ("--export-values", "values.txt", ".csv")):
            out = self.path(name)
            # A misnamed second export stops the first one too.
            run = plenova("--export-values", earlier, option, out)
            self.assertFailed(run, out, kind)
            self.assertFalse(os.path.exists(out))
            with open(earlier, "rb") as f:
                self.assertEqual(f.read(), b"earlier")

    def test_help_version_and_misuse(self):
        run = plenova("--help")
        self.assertEqual(run.returncode, 0)
        for option in ("--export-values", "--export-report", "--export-chart", "--version"):
            self.assertIn(option, run.stdout)
        run = plenova("--version")
        self.assertEqual((run.returncode, run.stdout.strip()), (0, "Kelvaro Plenova 3.0.0.0"))
        run = plenova("--export-values")
        self.assertEqual(run.returncode, 1)
        self.assertIn("export-values", run.stderr)
        run = plenova("--no-such-option")
        self.assertEqual(run.returncode, 1)
        self.assertIn("no-such-option", run.stderr)
        run = plenova("--export-values", self.path("x.csv"), "a.plenova", "b.plenova")
        self.assertFailed(run, "one readings file")
        self.assertFalse(os.path.exists(self.path("x.csv")))

    def test_an_option_given_twice_is_refused_and_writes_nothing(self):
        for option, first, second in (("--export-chart", "a.svg", "b.png"),
                                      ("--export-values", "a.csv", "b.csv"),
                                      ("--export-report", "a.pdf", "b.pdf")):
            first, second = self.path(first), self.path(second)
            run = plenova(option, first, option, second)
            self.assertFailed(run, option, "given 2 times", first, second)
            self.assertFalse(os.path.exists(first))
            self.assertFalse(os.path.exists(second))
        run = plenova("--units", "ip", "--units", "si", "--export-values", self.path("u.csv"))
        self.assertFailed(run, "--units", "given 2 times")
        self.assertFalse(os.path.exists(self.path("u.csv")))
        run = plenova("--help")
        self.assertIn("given twice", run.stdout)

    def test_a_misused_option_prints_its_one_line_and_nothing_else(self):
        # No runtime folder and no display: the toolkit must not start and speak before the
        # program's own line.
        for arguments, words in ((["--with-chart"], ["--with-chart goes with --export-report"]),
                                 (["--with-chart", "unit.plenova"], ["--with-chart"]),
                                 (["--units", "metric"], ["--units takes si or ip"]),
                                 (["a.plenova", "b.plenova"], ["one readings file"])):
            run = plenova(*arguments, without=("XDG_RUNTIME_DIR",))
            self.assertFailed(run, *words)
            self.assertTrue(run.stderr.startswith("plenova: "), run.stderr)


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
