#!/usr/bin/env python3
"""Works out every value label text of the three calculation pages in IP units, independently
of the program, for the figures the IP tests pin.

The arithmetic is that of plenova_figures.py (exact fractions, each operation rounded to the
extended format, every stored quantity to a double), and so are the formulas: the pages compute
in SI from the SI value of each IP position. What this adds:

  - an IP position's SI value, each operation rounded: (tenths / 10 - 32) / 1.8 for °F,
    cfm x 0.028316846592 / 60 for cfm, ft x 0.3048 for ft, stored as a double;
  - each SI quantity's IP value, from the exact factors, left to right in extended precision
    and not stored: °C x 1.8 + 32; kPa / 6.894757293168; kg/kg x 7000; (kJ/kg - h0) / 2.326
    with h0 the sensible enthalpy formula at 0 °F (ASHRAE's IP zero); kg/m³ x 0.028316846592 /
    0.45359237; m³/s / 0.028316846592 x 60; m³/h / 0.028316846592; kg/s x 3600 / 0.45359237;
    kW x 1000 x 3.412141633; litres/h / 3.785411784;
  - the decimals of each IP quantity: °F 1, psia 3, gr/lb 1, Btu/lb 1, lb/ft³ 4, cfm 0, ft³/h 0,
    lb/h 0 (condensate 2), Btu/h 0, gal/h 2; RH, SHF, tons and shares as in SI;
  - the fixed format of an extended value (its exact digits, not those of a double).

Positions are IP positions: temperatures in tenths of °F, volumes in cfm, altitudes in feet.

    python3 tests/working/ip_figures.py                 # the IP start texts, then every case
    python3 tests/working/ip_figures.py AshraeExample1  # one case
    python3 tests/working/ip_figures.py --start         # the start positions and texts only
    python3 tests/working/ip_figures.py --ashrae        # the Handbook comparison
    python3 tests/working/ip_figures.py --cpp           # the tables of ip_texts_test.cpp
    python3 tests/working/ip_figures.py --bits          # single conversions, bit for bit
    python3 tests/working/ip_figures.py --switched-start  # the SI start switched to IP

A case prints the texts that differ from the IP start texts, on all three pages. A text whose
value lies within a millionth of a rounding boundary is marked "NEAR".
"""
import os
import sys
from decimal import Decimal, localcontext, ROUND_HALF_EVEN, ROUND_HALF_UP
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from plenova_figures import (L, coefficient, dbl, density, dew, echo, ext, latent,  # noqa: E402
                             moisture, pressure, rel_hum, sat, sensible, vapour)

# The exact factors, as the L-suffixed constants they are written as.
C18 = L("1.8")
FOOT = L("0.3048")
PSI = L("6.894757293168")
POUND = L("0.45359237")
CUBIC_FOOT = L("0.028316846592")
GALLON = L("3.785411784")
BTU_PER_POUND = L("2.326")
BTU_PER_HOUR_IN_WATT = L("3.412141633")
TON = L("3.516")

# The enthalpy formula for dry air at 0 °F: 1.007 x ((0 - 32) / 1.8) - 0.026, in kJ/kg.
H0 = ext(ext(L("1.007") * ext(F(-32) / C18)) - L("0.026"))


# IP positions to the SI values the pages compute from.
def si_temperature(tenths):
    return dbl(ext(ext(ext(F(tenths) / 10) - 32) / C18))


def si_volume(cfm):
    return dbl(ext(ext(F(cfm) * CUBIC_FOOT) / 60))


def si_altitude(ft):
    return dbl(ext(F(ft) * FOOT))


def fahrenheit_reading(tenths):  # the echoed slider value
    return dbl(ext(F(tenths) / 10))


# SI quantities to IP values (extended, not stored).
def ip_temperature(c):
    return ext(ext(c * C18) + 32)


def ip_pressure(kpa):
    return ext(kpa / PSI)


def ip_moisture(x):
    return ext(x * 7000)


def ip_enthalpy(h):
    return ext(ext(h - H0) / BTU_PER_POUND)


def ip_density(d):
    return ext(ext(d * CUBIC_FOOT) / POUND)


def ip_cfm(v):
    return ext(ext(v / CUBIC_FOOT) * 60)


def ip_per_hour(v):
    return ext(v / CUBIC_FOOT)


def ip_mass_flow(m):
    return ext(ext(m * 3600) / POUND)


def ip_duty(kw):
    return ext(ext(kw * 1000) * BTU_PER_HOUR_IN_WATT)


def ip_gallons(litres):
    return ext(litres / GALLON)


# Number text.
NEAR = []


def fixed(v, n, negative_zero=False):
    """The fixed format of an extended (or stored) value: its exact decimal digits, 17 decimals
    below 10 and 18 significant digits from 10 up, ties to even; then half up at the n-th
    decimal. Fractions have no -0: `negative_zero` says the calculator's zero carries a sign."""
    v = F(v)
    neg = v < 0 or (v == 0 and negative_zero)
    with localcontext() as ctx:
        ctx.prec = 400  # every extended value's decimal expansion is exact at this length
        d = Decimal(abs(v.numerator)) / Decimal(v.denominator)
        assert d * v.denominator == abs(v.numerator)
        places = -17 if d < 10 else d.adjusted() - 17
        s = d.quantize(Decimal(1).scaleb(places), rounding=ROUND_HALF_EVEN)
        r = s.quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP)
        if abs((s * (10 ** n)) % 1 - Decimal("0.5")) < Decimal("1e-6"):
            NEAR.append((float(v), n))
    return ("-" if neg else "") + format(r, "f")


def temperature_text(c, placeholder):
    return fixed(ip_temperature(dbl(c)), 1) + " °F" if c is not None else placeholder


def wet_bulb_search(mdb, P, mps, shown):
    w = dbl(L("-10.99"))
    while True:
        psw = dbl(sat(w))
        aw = dbl(coefficient(w))
        pww = dbl(vapour(psw, aw, P, mdb, w))
        f = dbl(rel_hum(pww, mps))
        if ext(f - shown) >= L("0.01"):
            return w
        w = dbl(ext(w + L("0.01")))


# Mixing page.
def mixing(vol, alt, share, radb, rawb, oadb, oawb, sep="."):
    out = {}
    P = dbl(pressure(si_altitude(alt)))
    out["LabelMAmAltitude"] = echo(F(alt), sep) + " ft"
    out["LabelMAkPa"] = fixed(ip_pressure(P), 3) + " psia"

    def stream(p_db, p_wb, key):
        db, wb = si_temperature(p_db), si_temperature(p_wb)
        out["LabelMA%sdb" % key] = echo(fahrenheit_reading(p_db), sep) + " °F"
        out["LabelMA%swb" % key] = echo(fahrenheit_reading(p_wb), sep) + " °F"
        A = dbl(coefficient(wb))
        psd = dbl(sat(db))
        psw = dbl(sat(wb))
        pw = dbl(vapour(psw, A, P, db, wb))
        out["LabelMA%sdp" % key] = temperature_text(dew(pw), "~ °F")
        rh = dbl(rel_hum(pw, psd))
        out["LabelMA%srh" % key] = fixed(max(rh, F(0)), 1) + " %"
        return db, pw, dbl(moisture(pw, P)), dbl(density(db, pw, P))

    radb_, rapw, rax, rad = stream(radb, rawb, "RA")
    oadb_, oapw, oax, oad = stream(oadb, oawb, "OA")
    MAvol = si_volume(vol)
    out["LabelMAvol"] = echo(F(vol), sep) + " cfm"
    out["LabelMAvolPerHr"] = fixed(ip_per_hour(ext(MAvol * 3600)), 0) + " ft³/h"
    rap = dbl(ext(100 - share))
    oap = dbl(ext(100 - rap))
    out["LabelMARAvolPercent"] = echo(rap, sep) + "% RA"
    out["LabelMAOAvolPercent"] = echo(oap, sep) + "% OA"
    ravol = dbl(ext(ext(rap / 100) * MAvol))
    oavol = dbl(ext(ext(oap / 100) * MAvol))
    # The streams' volumes echo their shares of the slider's cfm.
    out["LabelMARAvol"] = echo(dbl(ext(ext(rap / 100) * F(vol))), sep) + " cfm"
    out["LabelMAOAvol"] = echo(dbl(ext(ext(oap / 100) * F(vol))), sep) + " cfm"
    ramf = dbl(ext(ravol * rad))
    oamf = dbl(ext(oavol * oad))
    out["LabelMARAmf"] = fixed(ip_mass_flow(ramf), 0) + " lb/h"
    out["LabelMAOAmf"] = fixed(ip_mass_flow(oamf), 0) + " lb/h"
    mdb = dbl(ext(ext(ext(ext(oadb_ - radb_) * oap) / 100) + radb_))
    out["LabelMAMAdb"] = temperature_text(mdb, None)
    total = ext(ramf + oamf)
    wra, woa = ext(ramf / total), ext(oamf / total)
    mpw = dbl(ext(ext(wra * rapw) + ext(woa * oapw)))
    mps = dbl(sat(mdb))
    mrh = dbl(rel_hum(mpw, mps))
    shown = min(max(mrh, F(0)), F(100))
    out["LabelMAMArh"] = fixed(shown, 1) + " %"
    out["LabelMAMAdp"] = temperature_text(dew(mpw), "~ °F")
    mx = dbl(ext(ext(wra * rax) + ext(woa * oax)))
    out["LabelMAMAx"] = fixed(ip_moisture(mx), 1) + " gr/lb"
    out["LabelMAMAd"] = fixed(ip_density(dbl(density(mdb, mpw, P))), 4) + " lb/ft³"
    h = dbl(ext(sensible(mdb) + latent(mdb, mx)))
    out["LabelMAMAtotalh"] = fixed(ip_enthalpy(h), 1) + " Btu/lb"
    w = wet_bulb_search(mdb, P, mps, shown)
    out["LabelMAMAwb"] = temperature_text(w, None) if mrh >= 0 else "~ °F"
    state = {"MAMAdb": mdb, "MAMAwb": w if mrh >= 0 else None, "MAvol": MAvol}
    return out, state


# Cooling page.
def cooling(vol, alt, radb, rawb, sadb, sawb, sep="."):
    out = {}
    out["mAltLabel"] = echo(F(alt), sep) + " ft"
    RAdb, RAwb = si_temperature(radb), si_temperature(rawb)
    out["RAdbLabel"] = echo(fahrenheit_reading(radb), sep) + " °F"
    out["RAwbLabel"] = echo(fahrenheit_reading(rawb), sep) + " °F"
    P = dbl(pressure(si_altitude(alt)))
    A = dbl(coefficient(RAwb))

    def state(db, wb, key):
        psd, psw = dbl(sat(db)), dbl(sat(wb))
        pw = dbl(vapour(psw, A, P, db, wb))
        rh = dbl(rel_hum(pw, psd))
        out[key + "dpLabel"] = temperature_text(dew(pw), "~")
        x = max(dbl(moisture(pw, P)), F(0))
        hs = dbl(sensible(db))
        hl = dbl(latent(db, x))
        h = dbl(ext(hs + hl))
        d = dbl(density(db, pw, P))
        out[key + "rhLabel"] = fixed(max(rh, F(0)), 1) + " %"
        out[key + "kgPkgLabel"] = fixed(ip_moisture(x), 1) + " gr/lb"
        out[key + "htotLabel"] = fixed(ip_enthalpy(h), 1) + " Btu/lb"
        out[key + "dLabel"] = fixed(ip_density(d), 4) + " lb/ft³"
        return x, hs, hl, h, d

    rax, rahs, rahl, rah, rad = state(RAdb, RAwb, "RA")
    out["kPaLabel"] = fixed(ip_pressure(P), 3) + " psia"
    SAdb, SAwb = si_temperature(sadb), si_temperature(sawb)
    out["SAdbLabel"] = echo(fahrenheit_reading(sadb), sep) + " °F"
    out["SAwbLabel"] = echo(fahrenheit_reading(sawb), sep) + " °F"
    sax, sahs, sahl, sah, sad = state(SAdb, SAwb, "SA")
    RAvol = si_volume(vol)
    out["RAvolLabel"] = echo(F(vol), sep) + " cfm"
    out["RAvolmcubedPhLabel"] = fixed(ip_per_hour(ext(RAvol * 3600)), 0) + " ft³/h"
    mf = ext(RAvol * rad)
    SAvol = dbl(ext(mf / sad))
    out["LabelCoolSAvol"] = fixed(ip_cfm(SAvol), 0) + " cfm"
    out["LabelSAvolPerHr"] = fixed(ip_per_hour(dbl(ext(SAvol * 3600))), 0) + " ft³/h"
    kW = dbl(ext(mf * ext(rah - sah)))
    S = dbl(ext(mf * ext(rahs - sahs)))
    S = S if S > 0 else F(0)
    La = dbl(ext(mf * ext(rahl - sahl)))
    La = La if La > 0 else F(0)
    shf = dbl(ext(S / ext(ext(S + La) + L("0.0001"))))
    out["SHFLabel"] = fixed(shf, 2)
    out["AMFLabel"] = fixed(ip_mass_flow(dbl(mf)), 0) + " lb/h"
    cond = dbl(ext(mf * ext(rax - sax)))
    cond = cond if cond > 0 else F(0)
    # A zero mass flow times a negative enthalpy difference is -0 in the calculator's
    # arithmetic; -0 x 1000 x 3.412141633 stays -0, and the fixed format shows the sign.
    negative_zero = mf == 0 and ext(rah - sah) < 0
    out["kWLabel"] = fixed(ip_duty(kW), 0, negative_zero) + " Btu/h"
    out["TonsLabel"] = fixed(ext(kW / TON), 2, negative_zero) + " Ton"
    out["SloadLabel"] = fixed(ip_duty(S), 0) + " Btu/h"
    out["LloadLabel"] = fixed(ip_duty(La), 0) + " Btu/h"
    out["CondensateLabel"] = fixed(ip_mass_flow(cond), 2) + " lb/h"
    out["CondensateLpHLabel"] = fixed(ip_gallons(dbl(ext(cond * 3600))), 2) + " gal/h"
    kept = {"Sload": S, "Lload": La, "LloadLabel": out["LloadLabel"], "SAdb": SAdb,
            "SAwb": SAwb, "RAvol": RAvol, "RAd": rad, "SAd": sad}
    return out, kept


# Heating page; `cool` is what it reads from the cooling page.
def heating(cool, vol, alt, radb, rawb, sadb, sep="."):
    out = {}
    RAvol = si_volume(vol)
    out["LabelHeatRAvolume"] = echo(F(vol), sep) + " cfm"
    out["LabelHeatRAvolPerHr"] = fixed(ip_per_hour(dbl(ext(RAvol * 3600))), 0) + " ft³/h"
    out["LabelHeatMetersAltitude"] = echo(F(alt), sep) + " ft"
    db, wb = si_temperature(radb), si_temperature(rawb)
    out["LabelHeatReturnAirDryBulb"] = echo(fahrenheit_reading(radb), sep) + " °F"
    out["LabelHeatReturnAirWetBulb"] = echo(fahrenheit_reading(rawb), sep) + " °F"
    P = dbl(pressure(si_altitude(alt)))
    out["LabelHeatkPa"] = fixed(ip_pressure(P), 3) + " psia"
    A = dbl(coefficient(wb))
    psd, psw = dbl(sat(db)), dbl(sat(wb))
    pw = dbl(vapour(psw, A, P, db, wb))
    rh = dbl(rel_hum(pw, psd))
    out["LabelHeatRArh"] = fixed(max(rh, F(0)), 1) + " %"
    out["LabelHeatRAdp"] = out["LabelHeatSAdp"] = temperature_text(dew(pw), "~")
    x = dbl(ext(ext(L("0.018") * pw) / ext(ext(P - pw) * L("0.029"))))
    x = x if x >= 0 else F(0)
    out["LabelHeatReturnAirX"] = out["LabelHeatSupplyAirX"] = fixed(ip_moisture(x), 1) + " gr/lb"
    rah = dbl(ext(dbl(sensible(db)) + dbl(latent(db, x))))
    out["LabelHeatRAtotalEnthalpy"] = fixed(ip_enthalpy(rah), 1) + " Btu/lb"
    rad = dbl(density(db, pw, P))
    out["LabelHeatRAdensity"] = fixed(ip_density(rad), 4) + " lb/ft³"
    sdb = si_temperature(sadb)
    out["LabelHeatSupplyAirDryBulb"] = echo(fahrenheit_reading(sadb), sep) + " °F"
    srh = dbl(ext(ext(100 * pw) / dbl(sat(sdb))))
    srh = min(srh, F(100))
    srh = max(srh, F(0))
    out["LabelHeatSupplyAirRH"] = fixed(srh, 1) + " %"
    sah = dbl(ext(dbl(sensible(sdb)) + dbl(latent(sdb, x))))
    out["LabelHeatSAtotalEnthalpy"] = fixed(ip_enthalpy(sah), 1) + " Btu/lb"
    sad = dbl(density(sdb, pw, P))
    out["LabelHeatSAdensity"] = fixed(ip_density(sad), 4) + " lb/ft³"
    mf = ext(RAvol * rad)
    savol = dbl(ext(mf / sad))
    out["LabelHeatSAvol"] = fixed(ip_cfm(savol), 0) + " cfm"
    out["LabelHeatSAvolPerHr"] = fixed(ip_per_hour(dbl(ext(savol * 3600))), 0) + " ft³/h"
    kw = dbl(ext(mf * ext(sah - rah)))
    out["LabelHeatkW"] = fixed(ip_duty(kw), 0) + " Btu/h"
    out["LabelHeatAirMassFlow"] = fixed(ip_mass_flow(dbl(mf)), 0) + " lb/h"
    S, La = cool["Sload"], cool["Lload"]
    out["LabelReHeatkW"] = fixed(ip_duty(dbl(ext(ext(S + La) - kw))), 0) + " Btu/h"
    rs = dbl(ext(S - kw))
    out["LabelReHeatSensible"] = fixed(ip_duty(rs), 0) + " Btu/h"
    out["LabelReHeatLatent"] = cool["LloadLabel"]
    den = ext(rs + La)
    out["LabelReHeatSHF"] = fixed(dbl(ext(rs / den)), 2) if den != 0 else "~"
    return out


# The start positions: the SI design positions moved to the nearest IP position (a tie to the
# even one), worked from their exact values.
def nearest(q):
    return round(q)  # a Fraction rounds half to even


def ip_of_mixing_temperature(p):  # SI position p reads p/10 - 10 °C
    return nearest((F(p, 10) - 10) * F(9, 5) * 10 + 320)


def ip_of_cooling_temperature(p):  # p/10 °C
    return nearest(F(p, 10) * F(9, 5) * 10 + 320)


def ip_of_volume(p):  # p/10000 m³/s
    return nearest(F(p, 10000) * 60 / F("0.028316846592"))


def ip_of_altitude(p):  # p m
    return nearest(F(p) / F("0.3048"))


SI_START = {"mixing": dict(vol=1837, alt=0, share=0, radb=355, rawb=283, oadb=450, oawb=352),
            "cooling": dict(vol=1837, alt=0, radb=255, rawb=183, sadb=127, sawb=123),
            "heating": dict(vol=1755, alt=0, radb=227, rawb=223, sadb=250)}


def ip_start():
    m, c, h = SI_START["mixing"], SI_START["cooling"], SI_START["heating"]
    return {
        "mixing": dict(vol=ip_of_volume(m["vol"]), alt=ip_of_altitude(m["alt"]),
                       share=m["share"], radb=ip_of_mixing_temperature(m["radb"]),
                       rawb=ip_of_mixing_temperature(m["rawb"]),
                       oadb=ip_of_mixing_temperature(m["oadb"]),
                       oawb=ip_of_mixing_temperature(m["oawb"])),
        "cooling": dict(vol=ip_of_volume(c["vol"]), alt=ip_of_altitude(c["alt"]),
                        radb=ip_of_cooling_temperature(c["radb"]),
                        rawb=ip_of_cooling_temperature(c["rawb"]),
                        sadb=ip_of_cooling_temperature(c["sadb"]),
                        sawb=ip_of_cooling_temperature(c["sawb"])),
        "heating": dict(vol=ip_of_volume(h["vol"]), alt=ip_of_altitude(h["alt"]),
                        radb=ip_of_mixing_temperature(h["radb"]),
                        rawb=ip_of_mixing_temperature(h["rawb"]),
                        sadb=ip_of_mixing_temperature(h["sadb"])),
    }


def all_texts(state, sep="."):
    """Every value label of the three pages for a full IP state, computed as the start-up
    computation does: mixing, cooling, then heating on the cooling loads just computed."""
    texts = {}
    texts.update(mixing(**state["mixing"], sep=sep)[0])
    cool_texts, kept = cooling(**state["cooling"], sep=sep)
    texts.update(cool_texts)
    texts.update(heating(kept, **state["heating"], sep=sep))
    return texts


def with_altitude(state, alt):
    for page in state.values():
        page["alt"] = alt
    return state


def case_state(changes, alt=None):
    state = ip_start()
    for page, moves in changes.items():
        state[page].update(moves)
    if alt is not None:
        with_altitude(state, alt)
    return state


# name: (page changes, altitude in ft or None, decimal separator)
CASES = {
    "StartWithCommas": ({}, None, ","),
    # The lower ends of every slider (the share at 0 already at start).
    "LowerEnds": ({"mixing": dict(vol=1, radb=140, rawb=140, oadb=140, oawb=140),
                   "cooling": dict(vol=0, radb=320, rawb=320, sadb=320, sawb=320),
                   "heating": dict(vol=0, radb=140, rawb=140, sadb=140)}, 0, "."),
    # The upper ends of every slider.
    "UpperEnds": ({"mixing": dict(vol=42377, share=100, radb=1220, rawb=1220, oadb=1220,
                                  oawb=1220),
                   "cooling": dict(vol=42377, radb=1220, rawb=1220, sadb=1220, sawb=1220),
                   "heating": dict(vol=42377, radb=1220, rawb=1220, sadb=1220)}, 6561, "."),
    # Wet bulbs far below the dry bulbs at the highest altitude: negative vapour pressures,
    # no dew points, a negative mixed moisture content and no mixed wet bulb.
    "VeryDryAt6561Feet": ({"mixing": dict(vol=42377, share=30, radb=1220, rawb=320, oadb=1220,
                                          oawb=320),
                           "cooling": dict(radb=1220, rawb=320, sadb=549, sawb=320),
                           "heating": dict(radb=860, rawb=410, sadb=860)}, 6561, "."),
    # A non-trivial altitude, a share, and stream volumes that echo fractions of a cfm.
    "Share37At3281Feet": ({"mixing": dict(share=37)}, 3281, "."),
    "SmallestStreamsWithCommas": ({"mixing": dict(vol=1, share=1)}, 1000, ","),
    # ASHRAE Handbook Fundamentals ch. 1, Example 1: 100 °F dry bulb, 65 °F wet bulb at
    # 14.696 psia.
    "AshraeExample1": ({"cooling": dict(radb=1000, rawb=650)}, None, "."),
    # No air on the cooling page and a supply air moister than the return air: the duty is -0.
    "CoolingDutyRaisedToZero": ({"cooling": dict(vol=0, radb=860, rawb=590, sadb=590,
                                                 sawb=590)}, 3281, "."),
    # No air on either page: no load left, and the reheat factor does not exist.
    "NoAirAnywhere": ({"cooling": dict(vol=0), "heating": dict(vol=0)}, None, "."),
}


def print_texts(texts, start):
    for key in sorted(texts):
        if start is None or start.get(key) != texts[key]:
            print('   {"%s", "%s"},' % (key, texts[key]))


SLIDERS = {
    "mixing": dict(vol="ScrollBarMAVol", share="ScrollBarMApercent", radb="ScrollBarMARAdb",
                   rawb="ScrollBarMARAwb", oadb="ScrollBarMAOAdb", oawb="ScrollBarMAOAwb"),
    "cooling": dict(vol="RAvolScrollBar", radb="RAdbScrollBar", rawb="RAwbScrollBar",
                    sadb="SAdbScrollBar", sawb="SAwbScrollBar"),
    "heating": dict(vol="ScrollBarHeatRAvolume", radb="ScrollBarHeatReturnAirDryBulb",
                    rawb="ScrollBarHeatReturnAirWetBulb", sadb="ScrollBarHeatSupplyAirDryBulb"),
}


def cpp_positions(state):
    rows = []
    for page, names in SLIDERS.items():
        for key, name in names.items():
            rows.append('{"%s", %d}' % (name, state[page][key]))
    return rows


def cpp():
    """The start positions and texts, then one IpState per case, as ip_texts_test.cpp holds
    them."""
    start_state = ip_start()
    start_texts = all_texts(start_state)
    print("// kIpStartPositions")
    altitudes = ['{"%s", %d}' % (name, start_state["mixing"]["alt"]) for name in
                 ("ScrollBarMAmAltitude", "mAltScrollBar", "ScrollBarHeatMetersAltitude")]
    print("\n".join("    " + row + "," for row in cpp_positions(start_state) + altitudes))
    print("// kIpStartTexts")
    for key in sorted(start_texts):
        print('    {"%s", "%s"},' % (key, start_texts[key]))
    for name, (changes, alt, sep) in CASES.items():
        state = case_state(changes, alt)
        texts = all_texts(state, sep)
        moved = [row for row, start in zip(cpp_positions(state), cpp_positions(start_state))
                 if row != start]
        print("        IpState{\"%s\"," % name)
        print("                {%s}," % ", ".join(moved))
        print("                %d," % state["mixing"]["alt"])
        print("                '%s'," % sep)
        print("                {")
        for key in sorted(texts):
            if start_texts.get(key) != texts[key]:
                print('                    {"%s", "%s"},' % (key, texts[key]))
        print("                }},")


def hex_literal(q, suffix=""):
    """A dyadic fraction as a C++ hexadecimal floating literal, exactly."""
    q = F(q)
    if q == 0:
        return "0.0" + suffix
    sign = "-" if q < 0 else ""
    m, e = abs(q.numerator), 0
    d = q.denominator
    while d > 1:
        assert d % 2 == 0
        d //= 2
        e -= 1
    while m % 2 == 0:
        m //= 2
        e += 1
    return "%s0x%xp%d%s" % (sign, m, e, suffix)


def bits():
    """Each conversion alone, the rounding of every operation showing in the last bits: the
    SI values of IP positions (doubles), and the IP values of SI doubles (extended)."""
    print("// positions")
    for p in (140, 321, 779, 1000, 1220):
        print('    {kFahrenheit, %d, %s},' % (p, hex_literal(si_temperature(p))))
    for v in (1, 389, 42377):
        print('    {kCubicFeetPerMinute, %d, %s},' % (v, hex_literal(si_volume(v))))
    for a in (1, 3281, 6561):
        print('    {kFeet, %d, %s},' % (a, hex_literal(si_altitude(a))))
    print("// quantities")
    # Each quantity at a value of its page, and at values where the same factors taken in
    # another order (or combined first) give another extended result.
    for quantity, si, convert in (
            ("Temperature", "25.5", ip_temperature), ("Temperature", "21.3", ip_temperature),
            ("Temperature", "-10.04", ip_temperature),
            ("Pressure", "101.325", ip_pressure), ("Pressure", "79.9605", ip_pressure),
            ("MoistureContent", "0.0101", ip_moisture),
            ("Enthalpy", "51.3", ip_enthalpy), ("Enthalpy", "56.1", ip_enthalpy),
            ("Enthalpy", "-5.7", ip_enthalpy),
            ("Density", "1.16", ip_density), ("Density", "1.22", ip_density),
            ("VolumeFlow", "0.1755", ip_cfm), ("VolumeFlow", "0.1602", ip_cfm),
            ("VolumeFlowPerHour", "631.65", ip_per_hour),
            ("VolumeFlowPerHour", "600.01", ip_per_hour),
            ("MassFlow", "0.21", ip_mass_flow), ("MassFlow", "0.51", ip_mass_flow),
            ("MassFlow", "0.03", ip_mass_flow),
            ("Duty", "3.518", ip_duty), ("Duty", "43.327", ip_duty), ("Duty", "1.004", ip_duty),
            ("CondensateMassFlow", "0.0003", ip_mass_flow),
            ("CondensateMassFlow", "0.0077", ip_mass_flow),
            ("CondensateVolumeFlow", "1.02", ip_gallons),
            ("CondensateVolumeFlow", "2.5", ip_gallons)):
        print('    {Quantity::%s, %s, %s},' % (quantity, si, hex_literal(convert(dbl(F(si))), "L")))
    print("// h0 = %s" % hex_literal(H0, "L"))


def ashrae():
    """The program's return air at 100 °F / 65 °F, 0 ft, next to the Handbook's figures."""
    out, kept = cooling(vol=389, alt=0, radb=1000, rawb=650, sadb=549, sawb=541)
    db, wb = si_temperature(1000), si_temperature(650)
    P = dbl(pressure(si_altitude(0)))
    A = dbl(coefficient(wb))
    pw = dbl(vapour(dbl(sat(wb)), A, P, db, wb))
    x = dbl(moisture(pw, P))
    h = dbl(ext(dbl(sensible(db)) + dbl(latent(db, x))))
    W, hip = float(x), float(ip_enthalpy(h))
    print("texts:", out["RAkgPkgLabel"], out["RAhtotLabel"], out["kPaLabel"])
    print("W = %.6f lb/lb = %.3f gr/lb; Handbook 0.00523 lb/lb (36.6 gr/lb): %+.2f gr/lb, %+.2f %%"
          % (W, W * 7000, W * 7000 - 36.61, (W / 0.00523 - 1) * 100))
    print("h = %.3f Btu/lb; Handbook 29.80 Btu/lb: %+.3f Btu/lb" % (hip, hip - 29.80))
    # Where the difference comes from: the saturation pressure at the wet bulb, then the
    # psychrometer coefficient, then the enthalpy formula.
    ps = dbl(sat(wb))
    print("saturation at 65 °F: %.5f psia (the Handbook's table: 0.30578 psia)"
          % float(ip_pressure(ps)))
    pw_handbook = F("0.00523") * P / (F("0.622") + F("0.00523"))
    implied = (ps - pw_handbook) / (P * (db - wb))
    print("coefficient A: %.6f /K; the Handbook's W implies %.6f /K (%+.1f %%)"
          % (float(A), float(implied), (float(A) / float(implied) - 1) * 100))
    h_of_handbook_w = ip_enthalpy(dbl(ext(dbl(sensible(db)) + dbl(latent(db, F("0.00523"))))))
    print("the program's enthalpy formula at the Handbook's W: %.3f Btu/lb (%+.3f)"
          % (float(h_of_handbook_w), float(h_of_handbook_w) - 29.80))

def switched_start():
    """The program started in SI and switched to IP: the IP start positions, and the reheat
    figures still resting on the SI start's cooling duties (a switch keeps them, as a readings
    file does). Prints the texts that differ from the IP start texts."""
    import plenova_figures
    si_cooling = plenova_figures.cooling()[1]
    state = ip_start()
    cool = {"Sload": si_cooling["Sload"], "Lload": si_cooling["Lload"],
            "LloadLabel": fixed(ip_duty(si_cooling["Lload"]), 0) + " Btu/h"}
    texts = heating(cool, **state["heating"])
    print("== the SI start switched to IP: SI duties", float(cool["Sload"]),
          float(cool["Lload"]), "kW")
    print_texts(texts, all_texts(state))


if __name__ == "__main__":
    args = sys.argv[1:]
    if args == ["--switched-start"]:
        switched_start()
        sys.exit()
    if args == ["--ashrae"]:
        ashrae()
        sys.exit()
    if args == ["--bits"]:
        bits()
        sys.exit()
    if args == ["--cpp"]:
        cpp()
        sys.exit()
    start_state = ip_start()
    start_texts = all_texts(start_state)
    if not args or args == ["--start"]:
        print("== IP start positions", start_state)
        print_texts(start_texts, None)
        for value, n in NEAR:
            print("   NEAR a boundary: %r at %d decimals" % (value, n))
        if args:
            sys.exit()
    for name in args or list(CASES):
        changes, alt, sep = CASES[name]
        NEAR.clear()
        state = case_state(changes, alt)
        print("==", name, state, "separator", repr(sep))
        print_texts(all_texts(state, sep), start_texts)
        for value, n in NEAR:
            print("   NEAR a boundary: %r at %d decimals" % (value, n))
