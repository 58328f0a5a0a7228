#!/usr/bin/env python3
"""The installed program's choice of units: IP where the region measures in US customary units
(en_US), SI elsewhere (en_GB, C), --units over both, and a readings file in its own units. The
window itself is run (offscreen, its developer screenshot mode writes what its widgets show)
as well as the exports, and no SI unit may remain in any IP output.

    units_test.py PLENOVA_EXECUTABLE
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

EXECUTABLE = None

# What SI writes and IP never may: a unit of SI after a number or a placeholder.
SI_UNIT = re.compile(r"°C|kg/|kJ/|m³|kPa|kW|litres|\d m\b|\d m\"")

# The start readings on the IP grids, worked by hand: 25.5 °C = 77.9 °F exactly; 18.3 °C =
# 64.94 °F, nearest 64.9; 1837 x 0.0001 m³/s = 389.24 cfm, nearest 389; and so on.
IP_START = {
    "ScrollBarMAVol": 389, "ScrollBarMAmAltitude": 0, "ScrollBarMApercent": 0,
    "ScrollBarMARAdb": 779, "ScrollBarMARAwb": 649, "ScrollBarMAOAdb": 950,
    "ScrollBarMAOAwb": 774, "RAvolScrollBar": 389, "mAltScrollBar": 0, "RAdbScrollBar": 779,
    "RAwbScrollBar": 649, "SAdbScrollBar": 549, "SAwbScrollBar": 541,
    "ScrollBarHeatRAvolume": 372, "ScrollBarHeatMetersAltitude": 0,
    "ScrollBarHeatReturnAirDryBulb": 549, "ScrollBarHeatReturnAirWetBulb": 541,
    "ScrollBarHeatSupplyAirDryBulb": 590,
}


def plenova(region, *arguments, window_texts=None):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["LC_ALL"] = region
    env["QT_QPA_PLATFORM"] = "offscreen"
    if window_texts is not None:
        env["PLENOVA_SCREENSHOT_DIR"] = window_texts
    return subprocess.run([EXECUTABLE, *arguments], env=env, capture_output=True, text=True,
                          timeout=120)


class Units(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def window(self, region, *arguments):
        """The window's value labels and sliders as its widgets show them after start-up."""
        shots = os.path.join(self.dir, "shots")
        run = plenova(region, *arguments, window_texts=shots)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(os.path.join(shots, "window.txt"), encoding="utf-8") as f:
            return dict(line.split("=", 1) for line in f.read().splitlines())

    def values(self, region, *arguments):
        out = os.path.join(self.dir, "values.csv")
        run = plenova(region, "--export-values", out, *arguments)
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        with open(out, encoding="utf-8-sig") as f:
            return f.read()

    def assertIp(self, texts):
        self.assertEqual(texts["RAdbLabel"], "77.9 °F")
        self.assertEqual(texts["kPaLabel"], "14.696 psia")
        self.assertEqual(texts["RAvolLabel"], "389 cfm")
        self.assertEqual(texts["mAltLabel"], "0 ft")
        self.assertEqual(texts["RAdbScrollBar"], "320..1220@779")
        self.assertEqual(texts["ScrollBarMAVol"], "1..42377@389")
        self.assertEqual(texts["ScrollBarMARAdb"], "140..1220@779")
        self.assertEqual(texts["ScrollBarHeatRAvolume"], "0..42377@372")
        self.assertEqual(texts["mAltScrollBar"], "0..6561@0")
        leftovers = [f"{name}={text}" for name, text in texts.items() if SI_UNIT.search(text)]
        self.assertEqual(leftovers, [])

    def assertSi(self, texts):
        self.assertEqual(texts["RAdbLabel"], "25.5 °C")
        self.assertEqual(texts["kPaLabel"], "101.325kPa")
        self.assertEqual(texts["RAdbScrollBar"], "0..500@255")
        self.assertEqual(texts["ScrollBarMAVol"], "1..200000@1837")

    def test_the_window_starts_in_ip_in_a_us_region(self):
        self.assertIp(self.window("en_US.UTF-8"))

    def test_the_window_starts_in_si_elsewhere(self):
        self.assertSi(self.window("en_GB.UTF-8"))
        self.assertSi(self.window("C.UTF-8"))

    def test_the_units_option_overrides_the_region(self):
        self.assertSi(self.window("en_US.UTF-8", "--units", "si"))
        self.assertIp(self.window("en_GB.UTF-8", "--units", "ip"))
        run = plenova("en_GB.UTF-8", "--units", "us", "--export-values",
                      os.path.join(self.dir, "v.csv"))
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr, 'plenova: --units takes si or ip, not "us"\n')
        self.assertFalse(os.path.exists(os.path.join(self.dir, "v.csv")))

    def test_a_readings_file_opens_in_its_own_units(self):
        ip = os.path.join(self.dir, "ip.plenova")
        with open(ip, "w", encoding="utf-8") as f:
            json.dump({"format": "Kelvaro Plenova readings", "version": 2, "units": "ip",
                       "sliders": dict(IP_START, RAdbScrollBar=1000, RAwbScrollBar=650),
                       "reportTitle": "AHU 7",
                       "reheatCoolingDuties": {"Sload": 2.754, "Lload": 0.763},
                       "MAMAwb": 18.3}, f)
        for units in ("si", "ip"):
            texts = self.window("en_GB.UTF-8", "--units", units, ip)
            self.assertEqual((texts["RAdbLabel"], texts["RAwbLabel"]), ("100 °F", "65 °F"))
            self.assertEqual(texts["RAdbScrollBar"], "320..1220@1000")
        csv = self.values("en_GB.UTF-8", ip)
        self.assertIn('"Cooling","(Mixed) Return Air","Dry Bulb","100 °F","100","°F"', csv)
        # A first-version file has no units: it was saved in SI, and opens so in a US region.
        si = os.path.join(self.dir, "si.plenova")
        start_si = {"ScrollBarMAVol": 1837, "ScrollBarMAmAltitude": 0, "ScrollBarMApercent": 0,
                    "ScrollBarMARAdb": 355, "ScrollBarMARAwb": 283, "ScrollBarMAOAdb": 450,
                    "ScrollBarMAOAwb": 352, "RAvolScrollBar": 1837, "mAltScrollBar": 0,
                    "RAdbScrollBar": 300, "RAwbScrollBar": 183, "SAdbScrollBar": 127,
                    "SAwbScrollBar": 123, "ScrollBarHeatRAvolume": 1755,
                    "ScrollBarHeatMetersAltitude": 0, "ScrollBarHeatReturnAirDryBulb": 227,
                    "ScrollBarHeatReturnAirWetBulb": 223, "ScrollBarHeatSupplyAirDryBulb": 250}
        with open(si, "w", encoding="utf-8") as f:
            json.dump({"format": "Kelvaro Plenova readings", "version": 1, "sliders": start_si,
                       "reportTitle": "AHU 8",
                       "reheatCoolingDuties": {"Sload": 2.754, "Lload": 0.763},
                       "MAMAwb": 18.3}, f)
        texts = self.window("en_US.UTF-8", si)
        self.assertEqual(texts["RAdbLabel"], "30 °C")

    def test_no_si_unit_in_any_ip_export(self):
        csv = self.values("en_US.UTF-8")
        self.assertIn('"Cooling","(Mixed) Return Air","Dry Bulb","77.9 °F","77.9","°F"', csv)
        self.assertIn('"Cooling","(Mixed) Return Air","Pressure","14.696 psia","14.696","psia"',
                      csv)
        self.assertEqual([line for line in csv.splitlines() if SI_UNIT.search(line)], [])
        report = os.path.join(self.dir, "report.pdf")
        run = plenova("en_US.UTF-8", "--export-report", report, "--with-chart")
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        text = subprocess.run(["pdftotext", "-layout", report, "-"], capture_output=True,
                              text=True).stdout
        self.assertIn("Total Btu/h:", text)
        self.assertIn("77.9 °F", text)
        self.assertEqual([line for line in text.splitlines() if SI_UNIT.search(line)], [])


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
