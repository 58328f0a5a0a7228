#!/usr/bin/env python3
"""Works out, independently of the program, the figures the chart shows in IP units: points of
its IP grid lines, the read-out's texts, the legend's own figures (the two mixing streams'
moisture contents and the coil's apparatus dew point) and the pressure at an altitude in feet.

The moist-air formulas and the extended/double roundings are plenova_figures'. IP texts follow
the IP table: the SI value converted in extended precision (°F = °C x 1.8 + 32, gr/lb = kg/kg x
7000, Btu/lb = (kJ/kg - h(dry air at 0 °F)) / 2.326, psia = kPa / 6.894757293168) and written
in the fixed format from the extended value. A read-out point is given in °F and gr/lb and
taken to the plane in plain double arithmetic, (F - 32) / 1.8 and gr / 7000, as the tests do.

    python3 tests/working/ip_chart_figures.py
"""
import os
import sys
from decimal import Decimal, localcontext, ROUND_HALF_EVEN, ROUND_HALF_UP
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from plenova_figures import (L, NEAR, coefficient, dbl, dew, ext, fixed, latent,  # noqa
                             moisture, pressure, rel_hum, sat, sensible, vapour)


def fixed_ext(v, n):
    """The fixed format of an extended value (not first stored as a double)."""
    with localcontext() as ctx:
        ctx.prec = 80
        d = abs(Decimal(v.numerator) / Decimal(v.denominator))
        places = -17 if d < 10 else d.adjusted() - 17
        s = d.quantize(Decimal(1).scaleb(places), rounding=ROUND_HALF_EVEN)
        r = s.quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP)
        if abs((s * (10 ** n)) % 1 - Decimal("0.5")) < Decimal("1e-6"):
            NEAR.append((float(v), n))
    return ("-" if v < 0 else "") + format(r, "f")


def celsius_of_f(f):  # (F - 32) / 1.8 in extended precision, stored
    return dbl(ext(ext(F(f) - 32) / L("1.8")))


H0 = sensible(ext(ext(F(0) - 32) / L("1.8")))  # dry air at 0 °F, kJ/kg, extended


def deg_f(t):
    return fixed_ext(ext(ext(t * L("1.8")) + 32), 1) + " °F"


def grains(x):
    return fixed_ext(ext(x * 7000), 1) + " gr/lb"


def btu(h):
    return fixed_ext(ext(ext(h - H0) / L("2.326")), 1) + " Btu/lb"


def psia(P):
    return fixed_ext(ext(P / L("6.894757293168")), 3) + " psia"


def sat_moisture(t, P):
    return dbl(moisture(dbl(sat(t)), P))


def pressure_at_feet(ft):
    return dbl(pressure(dbl(ext(F(ft) * L("0.3048")))))


def wet_bulb_line(tw_f, t_f, P):
    """The moisture content of the tw_f °F wet-bulb line at t_f °F."""
    tw, t = celsius_of_f(tw_f), celsius_of_f(t_f)
    pw = dbl(vapour(dbl(sat(tw)), dbl(coefficient(tw)), P, t, tw))
    return dbl(moisture(pw, P))


def enthalpy_line(h_btu, t_f):
    """The moisture content of the h_btu Btu/lb enthalpy line at t_f °F."""
    h = dbl(ext(ext(h_btu * L("2.326")) + H0))
    t = celsius_of_f(t_f)
    return dbl(ext(ext(h - dbl(sensible(t))) / ext(ext(L("1.84") * t) + 2501)))


def density_line(rho_ip, t_f, P):
    """The moisture content of the rho_ip lb/ft³ density line at t_f °F."""
    rho = dbl(ext(ext(rho_ip * L("0.45359237")) / L("0.028316846592")))
    t = celsius_of_f(t_f)
    pw = dbl(ext(P - ext(ext(rho * ext(ext(L("273.16") + t) * 287)) / 1000)))
    return dbl(moisture(pw, P))


def wet_bulb_of(t, pw, P):
    low, high = t - 100, t + 100
    for _ in range(200):
        mid = (low + high) / 2
        m = F(mid)
        got = dbl(vapour(dbl(sat(m)), dbl(coefficient(m)), P, t, m))
        if got < pw:
            low = mid
        else:
            high = mid
    return F((low + high) / 2)


def read_out(t_f, gr, P):
    t = F((t_f - 32) / 1.8)  # plain doubles, as the tests place the point
    x = F(gr / 7000.0)
    head = deg_f(t) + "   " + grains(x)
    if x > sat_moisture(t, P):
        return head + "   fog (supersaturated)"
    pw = dbl(ext(ext(x * P) / ext(L("0.622") + x)))
    rh = dbl(rel_hum(pw, dbl(sat(t))))
    td = dew(pw)
    wb = wet_bulb_of(t, pw, P)
    h = dbl(ext(dbl(sensible(t)) + dbl(latent(t, x))))
    return (head + "   " + fixed(min(rh, F(100)), 1) + " %   wb " + deg_f(dbl(wb)) + "   dp " +
            (deg_f(dbl(td)) if td is not None else "~") + "   " + btu(h))


def stream_moisture(db_pos, wb_pos, P):
    """A mixing stream's moisture content at IP slider positions (tenths of °F)."""
    db = dbl(ext(ext(ext(F(db_pos) / 10) - 32) / L("1.8")))
    wb = dbl(ext(ext(ext(F(wb_pos) / 10) - 32) / L("1.8")))
    pw = dbl(vapour(dbl(sat(wb)), dbl(coefficient(wb)), P, db, wb))
    return dbl(moisture(pw, P))


def coil(ra_db, ra_wb, sa_db, sa_wb, P):
    """The apparatus dew point and bypass factor of the cooling page at IP positions: the line
    from the return through the supply air, extended to the saturation curve."""
    t = lambda p: dbl(ext(ext(ext(F(p) / 10) - 32) / L("1.8")))
    RAdb, RAwb, SAdb, SAwb = t(ra_db), t(ra_wb), t(sa_db), t(sa_wb)
    A = dbl(coefficient(RAwb))  # the supply air takes the return air's coefficient

    def x_of(db, wb):
        return max(dbl(moisture(dbl(vapour(dbl(sat(wb)), A, P, db, wb)), P)), F(0))

    rax, sax = x_of(RAdb, RAwb), x_of(SAdb, SAwb)
    slope = (rax - sax) / (RAdb - SAdb)
    gap = lambda tt: float(sax + slope * (F(tt) - SAdb) - sat_moisture(F(tt), P))
    # Below the supply air the line runs under the curve; walk down to where it meets it.
    below, on = float(SAdb), float(SAdb)
    while gap(on) < 0:
        on -= 0.25
    for _ in range(60):
        mid = (on + below) / 2
        if gap(mid) >= 0:
            on = mid
        else:
            below = mid
    adp = F(on)
    bf = (SAdb - adp) / (RAdb - adp)
    return deg_f(dbl(adp)), fixed(bf, 2), fixed(1 - bf, 2)


def main():
    P0 = dbl(pressure(F(0)))
    P6561 = pressure_at_feet(6561)
    print("sea level:", psia(P0), " 6561 ft:", psia(P6561), repr(float(P6561)), "kPa")

    # ASHRAE Handbook Fundamentals, chapter 1, example 1: 100 °F dry bulb, 65 °F wet bulb at
    # 14.696 psia has W = 0.00523 lb/lb (36.6 gr/lb) and h = 29.80 Btu/lb.
    W = wet_bulb_line(65, 100, P0)
    t100 = celsius_of_f(100)
    h = dbl(ext(dbl(sensible(t100)) + dbl(latent(t100, W))))
    print("65 °F wet-bulb line at 100 °F:", repr(float(W)), "kg/kg =", grains(W),
          "; its enthalpy", fixed_ext(ext(ext(h - H0) / L("2.326")), 2), "Btu/lb")
    for h_btu, t_f in [(30, 75), (30, 100)]:
        x = enthalpy_line(h_btu, t_f)
        print("%d Btu/lb line at %d °F:" % (h_btu, t_f), repr(float(x)), "kg/kg =", grains(x))
    x = density_line(F("0.0725"), 80, P0)
    print("0.0725 lb/ft³ line at 80 °F:", repr(float(x)), "kg/kg =", grains(x))

    for t_f, gr, P, where in [(77.9, 70.2, P0, "0 ft"), (95.0, 100.0, P0, "0 ft"),
                              (68.0, 130.0, P0, "0 ft"), (68.0, 130.0, P6561, "6561 ft"),
                              (20.0, 10.0, P0, "0 ft"), (50.0, 0.0, P0, "0 ft"),
                              (68.1, 105.0, P0, "0 ft"), (68.1, 99.0, P0, "0 ft")]:
        print("read-out at %s °F, %s gr/lb, %s: %s" % (t_f, gr, where, read_out(t_f, gr, P)))

    # The legend's own figures: mixing streams 75.0/62.5 °F and 95.0/75.0 °F, the coil from
    # 80.0/67.0 °F to 55.0/54.0 °F, at sea level and at 6561 ft.
    for P, where in [(P0, "0 ft"), (P6561, "6561 ft")]:
        print(where, "MARAx", grains(stream_moisture(750, 625, P)),
              "MAOAx", grains(stream_moisture(950, 750, P)),
              "ADP, bypass and contact factors", coil(800, 670, 550, 540, P))
    for value, n in NEAR:
        print("   NEAR a boundary: %r at %d decimals" % (value, n))


if __name__ == "__main__":
    main()
