#!/usr/bin/env python3
"""Works out, independently of the program, where a relative humidity or a dew point typed on
a stream's label puts the stream's wet-bulb slider: every allowed position's value from the
published formulas (exact fractions, the extended and double roundings of plenova_figures),
then the nearest to the target by a walk over all of them, an exact tie the lower position.
A target further than 0.05 beyond the values within reach is refused with the range.

    python3 tests/working/typed_humidity_figures.py     # the rows of TypedHumidityTable
    python3 tests/working/typed_humidity_figures.py --units ip   # the same in IP units

Prints C++ table rows: label, setting, text, separator, then the position or the message.

In IP every slider stands where a unit switch puts the start position (the nearest tenth of a
degree Fahrenheit, a tie to the even one). A tenth of a degree Fahrenheit becomes °C as the
program converts it: (°F - 32) / 1.8 in the extended format, stored. A dew point is the
page's °C value in °F, C x 1.8 + 32 in the extended format, and its figure is that extended
value's; a dew point typed in °C is read to the nearest extended value and converted so. A
typed target is read to the nearest extended value in both unit systems.
"""
import decimal
import os
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP  # noqa: E402
from plenova_figures import (L, coefficient, dbl, dew, ext, fixed, pressure, rel_hum,  # noqa
                             sat, vapour)

MINUS = "\u2212"

# The start positions of every slider involved.
START = dict(MAalt=0, MARAdb=355, MARAwb=283, MAOAdb=450, MAOAwb=352, mAlt=0, RAdb=255,
             RAwb=183, SAdb=127, SAwb=123, Heatalt=0, HeatRAdb=227, HeatRAwb=223)


UNITS = "si"


def ip_start(s):
    """The start positions after a switch to IP: each temperature to the nearest 0.1 °F."""
    celsius = dict(MARAdb=lambda p: F(p, 10) - 10, MARAwb=lambda p: F(p, 10) - 10,
                   MAOAdb=lambda p: F(p, 10) - 10, MAOAwb=lambda p: F(p, 10) - 10,
                   RAdb=lambda p: F(p, 10), RAwb=lambda p: F(p, 10), SAdb=lambda p: F(p, 10),
                   SAwb=lambda p: F(p, 10), HeatRAdb=lambda p: F(p - 100, 10),
                   HeatRAwb=lambda p: F(p - 100, 10))
    ip = dict(s)
    for key, to_celsius in celsius.items():
        ip[key] = round((to_celsius(s[key]) * F(9, 5) + 32) * 10)  # half to even
    for key in ("MAalt", "mAlt", "Heatalt"):
        assert s[key] == 0  # 0 m is 0 ft
    return ip


def ip_t(p):
    return dbl(ext(ext(ext(F(p) / 10) - 32) / L("1.8")))


def fahrenheit(c):
    return ext(ext(c * L("1.8")) + 32)


def fixed_ext(v, n):
    """The fixed format of an extended value (not first stored): its own digits."""
    neg = v < 0
    with decimal.localcontext() as ctx:
        ctx.prec = 200
        d = Decimal(abs(v).numerator) / Decimal(abs(v).denominator)  # exact: dyadic
        places = -17 if d < 10 else d.adjusted() - 17
        digits = d.quantize(Decimal(1).scaleb(places), rounding=ROUND_HALF_EVEN)
        r = digits.quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP)
    return ("-" if neg else "") + format(r, "f")


def mixing_t(p):
    return dbl(ext(ext(F(p) / 10) - 10))


def cooling_t(p):
    return dbl(ext(F(p) / 10))


def heating_t(p):
    return dbl(ext(ext(F(p) - 100) / 10))


# label: (quantity, temperature scale, dry-bulb key, wet-bulb key, altitude key, lowest, highest)
def stream(label, s):
    rh = "rh" in label
    if UNITS == "ip":
        si = stream_si(label, s)
        A = si[6]
        if A is not None:  # the supply air's: the return air's wet bulb, on the IP grid
            A = dbl(coefficient(ip_t(s["RAwb"])))
        # The lowest wet bulb: the grid's own (14.0 °F, 32.0 °F on the cooling page) where
        # the SI one is the slider's minimum.
        lowest = si[4] if label.startswith("RA") else 320 if label.startswith("SA") else 140
        return (rh, ip_t) + si[2:4] + (lowest, si[5], A, 0)
    return stream_si(label, s)


def stream_si(label, s):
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
    P = dbl(pressure(dbl(ext(F(alt) * L("0.3048"))) if UNITS == "ip" else F(alt)))
    if A is None:
        A = dbl(coefficient(wb))
    psd, psw = dbl(sat(db)), dbl(sat(wb))
    pw = dbl(vapour(psw, A, P, db, wb))
    if rh:
        return max(dbl(rel_hum(pw, psd)), F(0))
    d = dew(pw)
    if d is None:
        return None
    return fahrenheit(dbl(d)) if UNITS == "ip" else dbl(d)


def figure(v, sep):
    text = (fixed_ext(v, 1) if UNITS == "ip" else fixed(v, 1)).replace(".", sep)
    return MINUS + text[1:] if text.startswith("-") else text


def parse(text, sep, rh):
    t = text.strip().replace(sep, ".").replace(MINUS, "-")
    units = ["%"] if rh else ["°F", "°C"] if UNITS == "ip" else ["°C"]
    unit = next((u for u in units if t.endswith(u)), None)
    if unit is not None:
        t = t[: -len(unit)].strip()
    try:
        value = F(t)
    except ValueError:
        return None
    if UNITS == "si":
        return value
    value = ext(value)  # read to the nearest extended value
    return fahrenheit(value) if unit == "°C" else value


def expect(label, s, text, sep):
    rh, t, db_pos, alt, lo, hi, A, offset = stream(label, s)
    values = [(p, value(rh, t, db_pos, alt, p, A)) for p in range(lo, hi + 1)]
    values = [(p, v) for p, v in values if v is not None]
    degrees = "°F" if UNITS == "ip" else "°C"
    dry = figure(dbl(ext(F(db_pos - offset) / 10)), sep) + " " + degrees
    rng = "At %s: %s to %s %s" % (dry, figure(values[0][1], sep), figure(values[-1][1], sep),
                                   "%" if rh else degrees)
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
    """A target exactly midway between two neighbouring values in the middle of the reach, one
    that the extended format holds (a target is read to the nearest extended value)."""
    values = reach(label, s)
    steps = [i for i in range(len(values) - 1) if values[i][1] != values[i + 1][1]
             and ext((values[i][1] + values[i + 1][1]) / 2) == (values[i][1] + values[i + 1][1]) / 2]
    i = steps[len(steps) // 2]
    return exact_decimal((values[i][1] + values[i + 1][1]) / 2)


LABELS = ["LabelMARArh", "LabelMARAdp", "LabelMAOArh", "LabelMAOAdp", "RArhLabel", "RAdpLabel",
          "SArhLabel", "SAdpLabel", "LabelHeatRArh", "LabelHeatRAdp"]

if __name__ == "__main__":
    start = START
    if sys.argv[1:] == ["--units", "ip"]:
        UNITS = "ip"
        start = ip_start(START)
    for label in LABELS:
        rh = "rh" in label
        unit = " %" if rh else " °F" if UNITS == "ip" else " °C"
        values = reach(label, start)
        bottom, top = values[0][1], values[-1][1]
        texts = [("BottomEnd", exact_decimal(bottom), "."),
                 ("TopEnd", exact_decimal(top), "."),
                 ("WithinBelow", exact_decimal(bottom - F(49, 1000)), "."),
                 ("WithinAbove", exact_decimal(top + F(49, 1000)) + unit, "."),
                 ("OutOfReachBelow", exact_decimal(bottom - F(51, 1000)), "."),
                 ("OutOfReachAbove", exact_decimal(top + F(51, 1000)), "."),
                 ("Tie", tie(label, start), "."),
                 ("Middle", ("45" if rh else "8") + unit, "."),
                 ("Comma", ("45,0" if rh else "8,0") + unit, ","),
                 ("NotANumber", "damp", "."),
                 ("NotANumberComma", "damp", ",")]
        if UNITS == "ip":
            texts[7:9] = [("Middle", ("45" if rh else "46.4") + unit, "."),
                          ("Comma", ("45,0" if rh else "46,4") + unit, ","),
                          ("NoUnit", "45" if rh else "46.4", ".")]
            if not rh:
                texts += [("Celsius", "8 °C", "."), ("CelsiusComma", "8,0 °C", ","),
                          ("CelsiusMinusSign", "\u22123.5 °C", "."),
                          ("CelsiusOutOfReach", "30 °C", "."),
                          ("Percent", "46 %", ".")]
            else:
                texts += [("Degrees", "45 °F", ".")]
        for case, text, sep in texts:
            result = expect(label, start, text, sep)
            print('    Row{"%s_%s", "%s", "%s", \'%s\', %s%s},' % (
                label, case, label, text, sep,
                result if isinstance(result, int) else '"%s"' % result,
                ", UnitSystem::IP" if UNITS == "ip" else ""))
