#!/usr/bin/env python3
"""Works out, independently of the program, where a reading typed in either unit system puts a
slider: the text read as an exact fraction, converted by the defined factors (a degree
Fahrenheit is 5/9 of a kelvin and 32 °F is 0 °C; a foot is 0.3048 m; a cubic foot is
0.3048³ m³), scaled to the slider's grid (position = value x 10^decimals + offset), refused
outside the range, and rounded to the nearest position, a tie to the even one.

    python3 tests/working/typed_units_figures.py > tests/modules/typed_units_rows.inc

Prints C++ table rows for TypedUnitsTable: name, grid, text, separator, then the position or
the problem.
"""
from fractions import Fraction as F

MINUS = "\u2212"
FOOT = F("0.3048")
CUBIC_FOOT = FOOT ** 3

# Each grid: (C++ name, unit, decimals, offset, min, max), as the sliders have them.
GRIDS = {
    "kSiCooling": ("C", 1, 0, 0, 500),
    "kSiMixing": ("C", 1, 100, 0, 600),
    "kSiMixedVolume": ("m3/s", 4, 0, 1, 200000),
    "kSiVolume": ("m3/s", 4, 0, 0, 200000),
    "kSiAltitude": ("m", 0, 0, 0, 2000),
    "kIpCooling": ("F", 1, 0, 320, 1220),
    "kIpMixing": ("F", 1, 0, 140, 1220),
    "kIpMixedVolume": ("cfm", 0, 0, 1, 42377),
    "kIpVolume": ("cfm", 0, 0, 0, 42377),
    "kIpAltitude": ("ft", 0, 0, 0, 6561),
    "kShare": ("%OA", 0, 0, 0, 100),
}

# What each spelling means, in the SI unit of its quantity: (quantity, to_si).
SPELLINGS = {
    "°c": ("T", lambda v: v), "℃": ("T", lambda v: v), "c": ("T", lambda v: v),
    "°f": ("T", lambda v: (v - 32) * F(5, 9)), "℉": ("T", lambda v: (v - 32) * F(5, 9)),
    "f": ("T", lambda v: (v - 32) * F(5, 9)),
    "m³/s": ("V", lambda v: v), "m3/s": ("V", lambda v: v),
    "m³/hr": ("V", lambda v: v / 3600), "m3/hr": ("V", lambda v: v / 3600),
    "m³/h": ("V", lambda v: v / 3600), "m3/h": ("V", lambda v: v / 3600),
    "cfm": ("V", lambda v: v * CUBIC_FOOT / 60), "ft³/min": ("V", lambda v: v * CUBIC_FOOT / 60),
    "ft3/min": ("V", lambda v: v * CUBIC_FOOT / 60),
    "ft³/h": ("V", lambda v: v * CUBIC_FOOT / 3600), "ft³/hr": ("V", lambda v: v * CUBIC_FOOT / 3600),
    "ft3/h": ("V", lambda v: v * CUBIC_FOOT / 3600), "ft3/hr": ("V", lambda v: v * CUBIC_FOOT / 3600),
    "m": ("L", lambda v: v), "ft": ("L", lambda v: v * FOOT), "feet": ("L", lambda v: v * FOOT),
    "%oa": ("S", lambda v: v), "%": ("S", lambda v: v),
}
# A grid's own unit: its quantity, and the map from SI back to it.
OWN = {
    "C": ("T", lambda si: si, "°c"),
    "F": ("T", lambda si: si * F(9, 5) + 32, "°f"),
    "m3/s": ("V", lambda si: si, "m³/s"),
    "cfm": ("V", lambda si: si / CUBIC_FOOT * 60, "cfm"),
    "m": ("L", lambda si: si, "m"),
    "ft": ("L", lambda si: si / FOOT, "ft"),
    "%OA": ("S", lambda si: si, "%oa"),
}


def read(text, sep):
    """The exact value and the unit's spelling, or None for text that is no number."""
    t = text.strip(" \t\u00a0")
    if not t:
        return "Empty"
    neg = t.startswith("-") or t.startswith(MINUS)
    if t[0] in "+-":
        t = t[1:]
    elif t.startswith(MINUS):
        t = t[len(MINUS):]
    i = 0
    while i < len(t) and (t[i].isdigit() or t[i] in ".".join(["", sep])):
        i += 1
    number, unit = t[:i].replace(sep, "."), t[i:].replace(" ", "").replace("\u00a0", "").lower()
    if number.count(".") > 1 or not any(ch.isdigit() for ch in number):
        return None
    value = F(number if not number.startswith(".") else "0" + number)
    return (-value if neg else value), unit


def expect(grid, text, sep):
    unit, decimals, offset, lo, hi = GRIDS[grid]
    got = read(text, sep)
    if got in ("Empty", None):
        return {"Empty": "kEmpty", None: "kGarbage"}[got]
    value, spelling = got
    quantity, from_si, own = OWN[unit]
    if spelling == "":
        spelling = own
    if spelling not in SPELLINGS or SPELLINGS[spelling][0] != quantity:
        return "kGarbage"
    exact = from_si(SPELLINGS[spelling][1](value)) * 10 ** decimals + offset
    if exact < lo or exact > hi:
        return "kOutside"
    return round(exact)  # Python rounds a Fraction half to even


def near(q, digits, up=False):
    """q to `digits` decimals, cut down (or up), as text: a point just off an unending decimal."""
    scaled = q * 10 ** digits
    whole = scaled.numerator // scaled.denominator + (1 if up else 0)
    text = str(whole).zfill(digits + 1)
    return text[:-digits] + "." + text[-digits:]


# The half step between SI altitude positions 1000 and 1001 in feet: 1000.5 / 0.3048, an
# unending decimal; and the half between cfm on the SI grid, 3.5 / 10^4 m³/s in cfm.
HALF_METRE_IN_FEET = F(10005, 10) / FOOT
HALF_VOLUME_IN_CFM = F(35, 10 ** 5) / CUBIC_FOOT * 60

CASES = [
    # IP: a reading without a unit is in the slider's IP unit.
    ("IpDryBulb", "kIpMixing", "78", "."),
    ("IpDryBulbFahrenheit", "kIpMixing", "78 °F", "."),
    ("IpFahrenheitLetter", "kIpMixing", "78F", "."),
    ("IpFahrenheitLowerLetter", "kIpMixing", "78 f", "."),
    ("IpFahrenheitOneCharacter", "kIpMixing", "78 ℉", "."),
    ("IpVolume", "kIpVolume", "400 cfm", "."),
    ("IpVolumeCapitals", "kIpVolume", "400 CFM", "."),
    ("IpVolumePerMinute", "kIpVolume", "400 ft³/min", "."),
    ("IpVolumePerMinuteAscii", "kIpVolume", "400 ft3/min", "."),
    ("IpVolumePerHour", "kIpVolume", "24000 ft³/h", "."),
    ("IpVolumePerHourAscii", "kIpVolume", "24030 ft3/hr", "."),
    ("IpAltitude", "kIpAltitude", "5280 ft", "."),
    ("IpAltitudeFeet", "kIpAltitude", "5280 feet", "."),
    ("IpAltitudeCapitals", "kIpAltitude", "5280 FT", "."),
    ("IpComma", "kIpMixing", "77,9", ","),
    ("IpTieUp", "kIpMixing", "77.95", "."),
    ("IpTieDown", "kIpMixing", "77,85 °F", ","),
    ("IpJustAboveTie", "kIpMixing", "77.8500000000000000000000001", "."),
    ("IpVolumeTieDown", "kIpVolume", "400.5", "."),
    ("IpVolumeTieUp", "kIpVolume", "401.5 cfm", "."),
    ("IpAltitudeTie", "kIpAltitude", "1000.5 ft", "."),
    ("IpMixingLowEnd", "kIpMixing", "14", "."),
    ("IpMixingBelow", "kIpMixing", "13.99", "."),
    ("IpMixingHighEnd", "kIpMixing", "122.0 °F", "."),
    ("IpMixingAbove", "kIpMixing", "122.04", "."),
    ("IpCoolingLowEnd", "kIpCooling", "32", "."),
    ("IpCoolingBelow", "kIpCooling", "31.96", "."),
    ("IpNegativeBelow", "kIpMixing", "\u22125 °F", "."),
    ("IpVolumeZero", "kIpVolume", "0", "."),
    ("IpMixedVolumeZero", "kIpMixedVolume", "0 cfm", "."),
    ("IpVolumeHighEnd", "kIpVolume", "42377", "."),
    ("IpVolumeAbove", "kIpVolume", "42377.4", "."),
    ("IpAltitudeHighEnd", "kIpAltitude", "6561 ft", "."),
    ("IpAltitudeAbove", "kIpAltitude", "6561.2", "."),
    ("IpAltitudeBelow", "kIpAltitude", "\u22121 ft", "."),
    ("IpShareUnchanged", "kShare", "25% OA", "."),
    # IP: SI units converted.
    ("CelsiusInIp", "kIpMixing", "25 °C", "."),
    ("CelsiusLetterInIp", "kIpMixing", "25 C", "."),
    ("CelsiusOneCharacterInIp", "kIpMixing", "25℃", "."),
    ("CelsiusCommaInIp", "kIpMixing", "25,5 °C", ","),
    ("CelsiusTieUpInIp", "kIpMixing", "25.75 °C", "."),  # 783.5
    ("CelsiusTieDownInIp", "kIpMixing", "25.25 °C", "."),  # 774.5
    ("CelsiusJustAboveTieInIp", "kIpMixing", "25.2500000000000000000000001 °C", "."),
    ("CelsiusJustBelowTieInIp", "kIpMixing", "25.7499999999999999999999999 °C", "."),
    ("NegativeCelsiusTieInIp", "kIpMixing", "\u22129.75 °C", "."),  # 144.5
    ("NegativeCelsiusTieCommaInIp", "kIpMixing", "-9,25 °C", ","),  # 153.5
    ("CelsiusLowEndInIp", "kIpMixing", "\u221210 °C", "."),
    ("CelsiusBelowLowEndInIp", "kIpMixing", "\u221210.0000000000000000000001 °C", "."),
    ("CelsiusHighEndInIp", "kIpMixing", "50 °C", "."),
    ("CelsiusAboveHighEndInIp", "kIpMixing", "50.00000000000000000000001 °C", "."),
    ("CelsiusCoolingLowEndInIp", "kIpCooling", "0 °C", "."),
    ("CelsiusCoolingBelowInIp", "kIpCooling", "\u22120.01 °C", "."),
    ("CelsiusCoolingHighEndInIp", "kIpCooling", "50,0 °C", ","),
    ("CubicMetresInIp", "kIpVolume", "0.1837 m³/s", "."),
    ("CubicMetresTieInIp", "kIpVolume", "0.1890149510016 m³/s", "."),  # 400.5
    ("CubicMetresTieUpInIp", "kIpVolume", "0.1894868984448 m3/s", "."),  # 401.5
    ("CubicMetresPerHourInIp", "kIpVolume", "661.32 m³/hr", "."),
    ("CubicMetresPerHourTieInIp", "kIpVolume", "680.45382360576 m3/h", "."),  # 400.5
    ("CubicMetresTopOfSiInIp", "kIpVolume", "20 m³/s", "."),  # 42377.6 cfm
    ("CubicMetresAboveInIp", "kIpVolume", "19.9998 m³/s", "."),  # 42377.18 cfm
    ("CubicMetresHighEndInIp", "kIpVolume", "19.9997 m³/s", "."),  # 42376.96 cfm
    ("CubicMetresBelowMixedInIp", "kIpMixedVolume", "0.0004 m³/s", "."),  # 0.85 cfm
    ("CubicMetresMixedLowInIp", "kIpMixedVolume", "0.0005 m³/s", "."),
    ("MetresInIp", "kIpAltitude", "1000 m", "."),
    ("MetresTieInIp", "kIpAltitude", "304.9524 m", "."),  # 1000.5 ft
    ("MetresTieUpInIp", "kIpAltitude", "305.2572 m", "."),  # 1001.5 ft
    ("MetresHighInIp", "kIpAltitude", "1999.7928 m", "."),  # 6561 ft
    ("MetresAboveInIp", "kIpAltitude", "1999.7929 m", "."),
    ("MetresTopOfSiInIp", "kIpAltitude", "2000 m", "."),
    # SI: IP units converted.
    ("FahrenheitInSi", "kSiCooling", "77 °F", "."),
    ("FahrenheitLetterInSi", "kSiCooling", "77F", "."),
    ("FahrenheitCommaInSi", "kSiCooling", "77,9 °F", ","),
    ("FahrenheitTieDownInSi", "kSiCooling", "77.09 °F", "."),  # 250.5
    ("FahrenheitTieUpInSi", "kSiCooling", "77.27 °F", "."),  # 251.5
    ("FahrenheitLowEndInSi", "kSiCooling", "32 °F", "."),
    ("FahrenheitBelowInSi", "kSiCooling", "31.99 °F", "."),
    ("FahrenheitHighEndInSi", "kSiCooling", "122 °F", "."),
    ("FahrenheitAboveInSi", "kSiCooling", "122.0000000000000000000001 °F", "."),
    ("FahrenheitMixingLowInSi", "kSiMixing", "14 °F", "."),
    ("FahrenheitMixingBelowInSi", "kSiMixing", "13.99 °F", "."),
    ("NegativeFahrenheitInSi", "kSiMixing", "\u22120.4 °F", "."),
    ("FahrenheitMixingTieInSi", "kSiMixing", "27.41 °F", "."),  # 74.5
    ("CfmInSi", "kSiVolume", "400 cfm", "."),
    ("CfmPerMinuteInSi", "kSiVolume", "400 ft³/min", "."),
    ("CfmPerHourInSi", "kSiVolume", "24000 ft3/h", "."),
    ("CfmHalfBelowInSi", "kSiVolume", near(HALF_VOLUME_IN_CFM, 30) + " cfm", "."),
    ("CfmHalfAboveInSi", "kSiVolume", near(HALF_VOLUME_IN_CFM, 30, up=True) + " cfm", "."),
    ("CfmHighInSi", "kSiVolume", "42377 cfm", "."),
    ("CfmTopOfSi", "kSiVolume", "42377.6 cfm", "."),  # 19.99999997 m³/s
    ("CfmAboveInSi", "kSiVolume", "42377.7 cfm", "."),
    ("CfmMixedBelowInSi", "kSiMixedVolume", "0.2 cfm", "."),  # 0.94 positions
    ("CfmMixedLowInSi", "kSiMixedVolume", "0.22 cfm", "."),  # 1.04 positions
    ("FeetInSi", "kSiAltitude", "5280 ft", "."),
    ("FeetTieInSi", "kSiAltitude", "625 ft", "."),  # 190.5 m
    ("FeetTieUpInSi", "kSiAltitude", "1875 feet", "."),  # 571.5 m
    ("FeetHalfBelowInSi", "kSiAltitude", near(HALF_METRE_IN_FEET, 30) + " ft", "."),
    ("FeetHalfAboveInSi", "kSiAltitude", near(HALF_METRE_IN_FEET, 30, up=True) + " ft", "."),
    ("FeetHighInSi", "kSiAltitude", "6561.6797 ft", "."),
    ("FeetAboveInSi", "kSiAltitude", "6561.68 ft", "."),  # 2000.000064 m
    ("FeetBelowInSi", "kSiAltitude", "-0.1 ft", "."),
    # Units of another quantity or none known.
    ("KelvinInIp", "kIpMixing", "300 K", "."),
    ("DegreeAloneInIp", "kIpMixing", "78 °", "."),
    ("CfmOnATemperature", "kIpMixing", "78 cfm", "."),
    ("FeetOnAVolume", "kIpVolume", "400 ft", "."),
    ("MetresOnAVolumeInSi", "kSiVolume", "400 m", "."),
    ("CubicFeetPerHourShortNotRead", "kIpVolume", "24000 cfh", "."),
    ("FahrenheitOnAShare", "kShare", "25 °F", "."),
    ("MilesNotRead", "kIpAltitude", "1 mi", "."),
    ("EmptyInIp", "kIpVolume", " ", "."),
    ("LettersInIp", "kIpAltitude", "high", "."),
]

if __name__ == "__main__":
    for name, grid, text, sep in CASES:
        result = expect(grid, text, sep)
        if isinstance(result, int):
            print('    Case{"%s", %s, "%s", \'%s\', kNone, %d},' % (name, grid, text, sep, result))
        else:
            print('    Case{"%s", %s, "%s", \'%s\', %s, 0},' % (name, grid, text, sep, result))
