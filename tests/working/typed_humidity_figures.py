#!/usr/bin/env python3
"""Works out, independently of the program, where a relative humidity or a dew point typed on
a stream's label puts the stream's wet-bulb slider: every allowed position's value from the
published formulas (exact fractions, the extended and double roundings of plenova_figures),
then the nearest to the target by a walk over all of them, an exact tie the lower position.
A target further than 0.05 beyond the values within reach is refused with the range.

    python3 tests/working/typed_humidity_figures.py     # the rows of TypedHumidityTable

Prints C++ table rows: label, setting, text, separator, then the position or the message.
"""
import os
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from plenova_figures import (coefficient, dbl, dew, ext, fixed, pressure, rel_hum, sat,  # noqa
                             vapour)

MINUS = "\u2212"

# The start positions of every slider involved.
START = dict(MAalt=0, MARAdb=355, MARAwb=283, MAOAdb=450, MAOAwb=352, mAlt=0, RAdb=255,
             RAwb=183, SAdb=127, SAwb=123, Heatalt=0, HeatRAdb=227, HeatRAwb=223)


def mixing_t(p):
    return dbl(ext(ext(F(p) / 10) - 10))


def cooling_t(p):
    return dbl(ext(F(p) / 10))


def heating_t(p):
    return dbl(ext(ext(F(p) - 100) / 10))


# label: (quantity, temperature scale, dry-bulb key, wet-bulb key, altitude key, lowest, highest)
def stream(label, s):
    rh = "rh" in label
    if label.startswith("LabelMARA"):
        return rh, mixing_t, s["MARAdb"], s["MAalt"], 0, s["MARAdb"], None, 100
    if label.startswith("LabelMAOA"):
        return rh, mixing_t, s["MAOAdb"], s["MAalt"], 0, s["MAOAdb"], None, 100
    if label.startswith("RA"):
        return rh, cooling_t, s["RAdb"], s["mAlt"], s["SAwb"], s["RAdb"], None, 0
    if label.startswith("SA"):
        A = dbl(coefficient(cooling_t(s["RAwb"])))
        return rh, cooling_t, s["SAdb"], s["mAlt"], 0, min(s["SAdb"], s["RAwb"]), A, 0
    return rh, heating_t, s["HeatRAdb"], s["Heatalt"], 0, s["HeatRAdb"], None, 100


def value(rh, t, db_pos, alt, wb_pos, A):
    db, wb = t(db_pos), t(wb_pos)
    P = dbl(pressure(F(alt)))
    if A is None:
        A = dbl(coefficient(wb))
    psd, psw = dbl(sat(db)), dbl(sat(wb))
    pw = dbl(vapour(psw, A, P, db, wb))
    if rh:
        return max(dbl(rel_hum(pw, psd)), F(0))
    d = dew(pw)
    return None if d is None else dbl(d)


def figure(v, sep):
    text = fixed(v, 1).replace(".", sep)
    return MINUS + text[1:] if text.startswith("-") else text


def parse(text, sep, rh):
    t = text.strip().replace(sep, ".")
    unit = "%" if rh else "°C"
    if t.endswith(unit):
        t = t[: -len(unit)].strip()
    try:
        return F(t)
    except ValueError:
        return None


def expect(label, s, text, sep):
    rh, t, db_pos, alt, lo, hi, A, offset = stream(label, s)
    values = [(p, value(rh, t, db_pos, alt, p, A)) for p in range(lo, hi + 1)]
    values = [(p, v) for p, v in values if v is not None]
    dry = figure(dbl(ext(F(db_pos - offset) / 10)), sep) + " °C"
    rng = "At %s: %s to %s %s" % (dry, figure(values[0][1], sep), figure(values[-1][1], sep),
                                   "%" if rh else "°C")
    target = parse(text, sep, rh)
    if target is None:
        return "Not a reading: " + rng
    if target < values[0][1] - F(1, 20) or target > values[-1][1] + F(1, 20):
        return "Out of range: " + rng
    best = min(values, key=lambda pv: (abs(pv[1] - target), pv[0]))
    return best[0]


def exact_decimal(q):
    """The finite decimal form of a dyadic fraction."""
    sign = "-" if q < 0 else ""
    q = abs(q)
    digits = 0
    while (q * 10 ** digits).denominator != 1:
        digits += 1
    n = int(q * 10 ** digits)
    whole, part = divmod(n, 10 ** digits)
    return sign + str(whole) + ("." + str(part).zfill(digits) if digits else "")


def reach(label, s):
    rh, t, db_pos, alt, lo, hi, A, _ = stream(label, s)
    values = [(p, value(rh, t, db_pos, alt, p, A)) for p in range(lo, hi + 1)]
    return [(p, v) for p, v in values if v is not None]


def tie(label, s):
    """A target exactly midway between two neighbouring values in the middle of the reach."""
    values = reach(label, s)
    steps = [i for i in range(len(values) - 1) if values[i][1] != values[i + 1][1]]
    i = steps[len(steps) // 2]
    return exact_decimal((values[i][1] + values[i + 1][1]) / 2)


LABELS = ["LabelMARArh", "LabelMARAdp", "LabelMAOArh", "LabelMAOAdp", "RArhLabel", "RAdpLabel",
          "SArhLabel", "SAdpLabel", "LabelHeatRArh", "LabelHeatRAdp"]

if __name__ == "__main__":
    for label in LABELS:
        rh = "rh" in label
        unit = " %" if rh else " °C"
        values = reach(label, START)
        bottom, top = values[0][1], values[-1][1]
        texts = [("BottomEnd", exact_decimal(bottom), "."),
                 ("TopEnd", exact_decimal(top), "."),
                 ("WithinBelow", exact_decimal(bottom - F(49, 1000)), "."),
                 ("WithinAbove", exact_decimal(top + F(49, 1000)) + unit, "."),
                 ("OutOfReachBelow", exact_decimal(bottom - F(51, 1000)), "."),
                 ("OutOfReachAbove", exact_decimal(top + F(51, 1000)), "."),
                 ("Tie", tie(label, START), "."),
                 ("Middle", ("45" if rh else "8") + unit, "."),
                 ("Comma", ("45,0" if rh else "8,0") + unit, ","),
                 ("NotANumber", "damp", "."),
                 ("NotANumberComma", "damp", ",")]
        for case, text, sep in texts:
            result = expect(label, START, text, sep)
            print('    Row{"%s_%s", "%s", "%s", \'%s\', %s},' % (
                label, case, label, text, sep,
                result if isinstance(result, int) else '"%s"' % result))
