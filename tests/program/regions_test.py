#!/usr/bin/env python3
"""The real program in four regions: the installed executable exports its values under
de_DE, fr_FR (decimal comma), en_GB and C (full stop), at the start readings and in saved
sessions, and every exported text equals the independent working at that region's separator.

    regions_test.py PLENOVA_EXECUTABLE

The regions must exist on the machine (scripts/install-deps generates them): where one is
missing the C library falls back to "C" and a comma fault would pass unseen, so the test fails.
"""
import csv
import io
import json
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "working"))
import plenova_figures as working  # noqa: E402
import comfort_page_figures as comfort_working  # noqa: E402

REGIONS = [("de_DE.UTF-8", ","), ("fr_FR.UTF-8", ","), ("en_GB.UTF-8", "."), ("C", ".")]

# The value labels of each page in the export's order: group box by group box, line by line
# from the left, as the pages are laid out.
SCREEN_ORDER = {
    "Mixing": [
        "LabelMAvol", "LabelMAmAltitude", "LabelMAvolPerHr", "LabelMAkPa", "LabelMARAvolPercent",
        "LabelMAOAvolPercent", "LabelMARAdb", "LabelMARAwb", "LabelMARAvol", "LabelMARAmf",
        "LabelMARAdp", "LabelMARArh", "LabelMAOAdb", "LabelMAOAwb", "LabelMAOAvol", "LabelMAOAmf",
        "LabelMAOAdp", "LabelMAOArh", "LabelMAMAdb", "LabelMAMAdp", "LabelMAMAwb", "LabelMAMAx",
        "LabelMAMArh", "LabelMAMAtotalh", "LabelMAMAd"],
    "Cooling": [
        "RAvolLabel", "mAltLabel", "RAvolmcubedPhLabel", "kPaLabel", "RAdbLabel", "RArhLabel",
        "RAdpLabel", "RAkgPkgLabel", "RAwbLabel", "RAhtotLabel", "RAdLabel", "LabelCoolSAvol",
        "SAdbLabel", "SArhLabel", "LabelSAvolPerHr", "SAdpLabel", "SAkgPkgLabel", "SAwbLabel",
        "SAhtotLabel", "SAdLabel", "kWLabel", "TonsLabel", "SloadLabel", "AMFLabel", "LloadLabel",
        "CondensateLabel", "SHFLabel", "CondensateLpHLabel"],
    "Heating": [
        "LabelHeatRAvolume", "LabelHeatMetersAltitude", "LabelHeatRAvolPerHr", "LabelHeatkPa",
        "LabelHeatReturnAirDryBulb", "LabelHeatRArh", "LabelHeatRAdp", "LabelHeatReturnAirX",
        "LabelHeatReturnAirWetBulb", "LabelHeatRAtotalEnthalpy", "LabelHeatRAdensity",
        "LabelHeatSAvol", "LabelHeatSupplyAirDryBulb", "LabelHeatSupplyAirRH",
        "LabelHeatSAvolPerHr", "LabelHeatSAdp", "LabelHeatSupplyAirX",
        "LabelHeatSAtotalEnthalpy", "LabelHeatSAdensity", "LabelHeatkW", "LabelHeatAirMassFlow",
        "LabelReHeatkW", "LabelReHeatSensible", "LabelReHeatLatent", "LabelReHeatSHF"],
    "Comfort": [
        "LabelComfortAirDb", "LabelComfortAirRh", "LabelComfortRadiant", "LabelComfortAirSpeed",
        "LabelComfortMet", "LabelComfortClo", "LabelComfortOperative", "LabelComfortPMV",
        "LabelComfortPPD", "LabelComfortCategory", "LabelComfortVerdict"],
}

START = {
    "mixing": dict(vol=1837, alt=0, share=0, radb=355, rawb=283, oadb=450, oawb=352),
    "cooling": dict(vol=1837, alt=0, radb=255, rawb=183, sadb=127, sawb=123),
    "heating": dict(vol=1755, alt=0, radb=227, rawb=223, sadb=250),
    "title": "Plenova Results",
}

MARK = "\u00a7"  # stands for the echo separator until the region is known


def random_session(rng):
    alt = rng.randint(0, 2000)
    mradb, moadb = rng.randint(0, 600), rng.randint(0, 600)
    cradb = rng.randint(0, 500)
    crawb, csadb = rng.randint(0, cradb), rng.randint(0, cradb)
    hradb = rng.randint(0, 600)
    return {
        "mixing": dict(vol=rng.randint(1, 200000), alt=alt, share=rng.randint(0, 100),
                       radb=mradb, rawb=rng.randint(0, mradb), oadb=moadb,
                       oawb=rng.randint(0, moadb)),
        "cooling": dict(vol=rng.randint(0, 200000), alt=alt, radb=cradb, rawb=crawb,
                        sadb=csadb, sawb=rng.randint(0, min(csadb, crawb))),
        "heating": dict(vol=rng.randint(0, 200000), alt=alt, radb=hradb,
                        rawb=rng.randint(0, hradb), sadb=rng.randint(hradb, 600)),
        "title": "Unit %d, \"roof\"; =1+1" % rng.randint(1, 99),
    }


def readings_document(session, loads):
    m, c, h = session["mixing"], session["cooling"], session["heating"]
    sliders = {
        "ScrollBarMAVol": m["vol"], "ScrollBarMAmAltitude": m["alt"],
        "ScrollBarMApercent": m["share"], "ScrollBarMARAdb": m["radb"],
        "ScrollBarMARAwb": m["rawb"], "ScrollBarMAOAdb": m["oadb"], "ScrollBarMAOAwb": m["oawb"],
        "RAvolScrollBar": c["vol"], "mAltScrollBar": c["alt"], "RAdbScrollBar": c["radb"],
        "RAwbScrollBar": c["rawb"], "SAdbScrollBar": c["sadb"], "SAwbScrollBar": c["sawb"],
        "ScrollBarHeatRAvolume": h["vol"], "ScrollBarHeatMetersAltitude": h["alt"],
        "ScrollBarHeatReturnAirDryBulb": h["radb"], "ScrollBarHeatReturnAirWetBulb": h["rawb"],
        "ScrollBarHeatSupplyAirDryBulb": h["sadb"],
    }
    # The reheat figures rest on the cooling duties of the session's last heating
    # recalculation: here, those of the cooling page as it stands. The kept mixed wet bulb is
    # shown nowhere: a mixed humidity that is not negative replaces it.
    return {"format": "Kelvaro Plenova readings", "version": 1, "sliders": sliders,
            "reportTitle": session["title"],
            "reheatCoolingDuties": {"Sload": float(loads["Sload"]),
                                    "Lload": float(loads["Lload"])},
            "MAMAwb": 18.3}


def expected_texts(session):
    """Every label's text with MARK where the echo separator stands, and the cooling loads."""
    working.ECHO_SEPARATOR = MARK
    texts = dict(working.mixing(**session["mixing"]))
    cooling_texts, loads = working.cooling(**session["cooling"])
    texts.update(cooling_texts)
    texts.update(working.heating(loads, **session["heating"]))
    # A version 1 file: the Comfort page at its start readings, judging the mixing return air.
    m = session["mixing"]
    texts.update(comfort_working.page(sep=MARK, radb=m["radb"], rawb=m["rawb"], alt=m["alt"]))
    return texts, loads


NUMBER = re.compile(r"^(-?\d+(?:[.,]\d+)?(?:E-?\d+)?)\s*(.*)$")


def expected_value_and_unit(text):
    if text.startswith("~"):
        return "", text.lstrip("~ ")
    match = NUMBER.match(text)
    if match is None:  # a text without a number, such as "(divides by zero)"
        return "", text
    return match.group(1).replace(",", "."), match.group(2)


def export(executable, region, readings, out):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("LANGUAGE", None)
    for name in list(env):
        if name.startswith("LC_"):
            del env[name]
    env["LC_ALL"] = region
    env["LANG"] = region
    arguments = [executable, "--export-values", out] + ([readings] if readings else [])
    run = subprocess.run(arguments, env=env, capture_output=True, text=True, timeout=120)
    if run.returncode != 0 or run.stderr:
        raise AssertionError("%s under %s: status %d, stderr %r"
                             % (" ".join(arguments), region, run.returncode, run.stderr))
    with open(out, encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(io.StringIO(f.read())))


def check_regions_exist():
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower()
    have = set(have.replace("utf-8", "utf8").split())
    missing = [r for r, _ in REGIONS
               if r != "C" and r.lower().replace("utf-8", "utf8") not in have]
    if missing:
        raise AssertionError("regions not generated on this machine: %s (scripts/install-deps "
                             "generates them)" % ", ".join(missing))


def main():
    executable = sys.argv[1]
    check_regions_exist()
    rng = random.Random(int(os.environ.get("PLENOVA_SEED", "20261212")))
    sessions = [("start", START, None)] + [
        ("session %d" % i, random_session(rng), True) for i in range(1, 6)]
    failures = 0
    checked = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, session, saved in sessions:
            texts, loads = expected_texts(session)
            readings = None
            if saved:
                readings = os.path.join(folder, name.replace(" ", "_") + ".plenova")
                with open(readings, "w", encoding="utf-8") as f:
                    json.dump(readings_document(session, loads), f, ensure_ascii=False)
            order = [(page, label) for page in ("Mixing", "Cooling", "Heating", "Comfort")
                     for label in SCREEN_ORDER[page]]
            for region, separator in REGIONS:
                rows = export(executable, region, readings, os.path.join(folder, "values.csv"))
                where = "%s, %s" % (name, region)
                if rows[0] != ["page", "group", "caption", "text", "value", "unit"]:
                    raise AssertionError("%s: header %r" % (where, rows[0]))
                body = rows[1:]
                if len(body) != len(order) + 1:
                    raise AssertionError("%s: %d rows" % (where, len(body)))
                for (page, label), row in zip(order, body):
                    want = texts[label].replace(MARK, separator)
                    value, unit = expected_value_and_unit(want)
                    got = (row[0], row[3], row[4], row[5])
                    checked += 1
                    if got != (page, want, value, unit):
                        failures += 1
                        print("%s: %s shows %r, the working %r" % (where, label, got,
                                                                   (page, want, value, unit)))
                title = body[-1]
                want_title = session["title"]
                if title[3] != want_title:
                    failures += 1
                    print("%s: title %r, wanted %r" % (where, title[3], want_title))
    print("%d texts compared in %d regions, %d differ" % (checked, len(REGIONS), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
