#!/usr/bin/env python3
"""Works out, independently of the program, Fanger's predicted mean vote (PMV) and predicted
percentage of dissatisfied (PPD) as ISO 7730:2005 defines them, and the comfort zone the chart
draws from them.

    python3 tests/working/comfort_figures.py            # check against Table D.1, print the rows
    python3 tests/working/comfort_figures.py zone       # the comfort zone's rows

The clothing surface temperature solves the model's heat balance for tcl. The standard's
program finds it by a damped iteration that stops once a step moves it by 0.015 K or less; its
figures (Table D.1's) are those of that stop, which moves PMV by a few thousandths from the
exact root's (Run2: 0.7654 stopped, 0.7639 exact; the table prints 0.77). So the working
steps to tcl the same way, written here in kelvin, and prints how far that lies from the exact
root found by bisection to 1e-12 K. The sweating term counts only a metabolic rate above
58.15 W/m², as the standard's program does (no negative sweat).

Table D.1's relative humidity becomes a vapour pressure through the saturation pressure its
program uses: ps = exp(16.6536 - 4030.183 / (ta + 235)) kPa, pa = RH x 10 x ps Pa.
"""
import math
import sys

WATTS_PER_MET = 58.15
M2KW_PER_CLO = 0.155


def area_factor(icl):
    # The clothed body's surface over the nude one's.
    if icl <= 0.078:
        return 1.00 + 1.290 * icl
    return 1.05 + 0.645 * icl


def h_conv(tcl, ta, var):
    natural = 2.38 * abs(tcl - ta) ** 0.25
    forced = 12.1 * math.sqrt(var)
    return natural if natural > forced else forced


def bisect(f, lo, hi, tol=1e-12):
    """A root of an increasing f between lo and hi."""
    flo, fhi = f(lo), f(hi)
    assert flo < 0 < fhi, (lo, hi, flo, fhi)
    while hi - lo > tol:
        mid = lo + (hi - lo) / 2
        if mid in (lo, hi):
            break
        if f(mid) < 0:
            lo = mid
        else:
            hi = mid
    return lo + (hi - lo) / 2


def clothing_surface_exact(ta, tr, var, M, icl, fcl):
    """tcl (°C) as the exact root of the heat balance, and hc there."""
    tr_k4 = (tr + 273) ** 4

    # tcl = 35.7 - 0.028 (M - W) - Icl (radiation + convection): the right side falls as tcl
    # rises, so the difference rises and has one root.
    def balance(tcl):
        radiation = 3.96e-8 * fcl * ((tcl + 273) ** 4 - tr_k4)
        convection = fcl * h_conv(tcl, ta, var) * (tcl - ta)
        return tcl - (35.7 - 0.028 * M - icl * (radiation + convection))

    tcl = bisect(balance, -150.0, 150.0)
    return tcl, h_conv(tcl, ta, var)


def clothing_surface_stepped(ta, tr, var, M, icl, fcl):
    """tcl (°C) as the standard's program finds it, and the hc of its last step: each step takes
    the radiation and hc at a trial tcl, solves the balance, linear in tcl's convection, for the
    next tcl, and the next trial is the mean of the two. It stops when a step moves tcl by no
    more than 0.015 K (0.00015 in hundreds of kelvin). The first trial is the first estimate's
    absolute temperature doubled, which makes the loop run at least once."""
    ta_k, tr_k = ta + 273, tr + 273
    estimate_k = ta_k + (35.5 - ta) / (3.5 * icl + 0.1)
    new_k, trial_k = estimate_k, 2 * estimate_k
    hc = None
    for _ in range(150):
        if abs(new_k - trial_k) <= 0.015:
            return new_k - 273, hc
        trial_k = (trial_k + new_k) / 2
        hc = h_conv(trial_k, ta_k, var)
        k = icl * fcl
        new_k = ((308.7 - 0.028 * M - 3.96e-8 * k * (trial_k ** 4 - tr_k ** 4) + k * hc * ta_k)
                 / (1 + k * hc))
    raise RuntimeError("tcl did not settle")


def comfort(ta, tr, var, pa, met, clo, surface=clothing_surface_stepped):
    """(PMV, PPD, tcl) for air ta, radiant tr (°C), air speed var (m/s), vapour pressure pa (Pa),
    activity met and clothing clo, with no external work (W = 0, so M - W = M)."""
    M = met * WATTS_PER_MET
    icl = clo * M2KW_PER_CLO
    fcl = area_factor(icl)
    tcl, hc = surface(ta, tr, var, M, icl, fcl)
    skin_diffusion = 3.05e-3 * (5733 - 6.99 * M - pa)
    sweating = 0.42 * max(0.0, M - 58.15)
    latent_respiration = 1.7e-5 * M * (5867 - pa)
    dry_respiration = 0.0014 * M * (34 - ta)
    radiation = 3.96e-8 * fcl * ((tcl + 273) ** 4 - (tr + 273) ** 4)
    convection = fcl * hc * (tcl - ta)
    load = (M - skin_diffusion - sweating - latent_respiration - dry_respiration - radiation
            - convection)
    pmv = (0.303 * math.exp(-0.036 * M) + 0.028) * load
    ppd = 100 - 95 * math.exp(-0.03353 * pmv ** 4 - 0.2179 * pmv ** 2)
    return pmv, ppd, tcl


def table_pa(ta, rh):
    """Table D.1's vapour pressure in Pa from its air temperature and relative humidity."""
    return rh * 10 * math.exp(16.6536 - 4030.183 / (ta + 235))


# ISO 7730:2005 Table D.1: ta, tr, var, RH %, met, clo -> PMV, PPD %. Its seventh row
# (23.5, 23.5, 0.10, 40, 1.2, 1.0 -> 0.50, 10) is left out: its inputs give 0.36 and 8 % by the
# standard's own procedure, so the printed figures cannot be reproduced.
TABLE_D1 = [
    ("Run1", 22.0, 22.0, 0.10, 60, 1.2, 0.5, -0.75, 17),
    ("Run2", 27.0, 27.0, 0.10, 60, 1.2, 0.5, 0.77, 17),
    ("Run3", 27.0, 27.0, 0.30, 60, 1.2, 0.5, 0.44, 9),
    ("Run4", 23.5, 25.5, 0.10, 60, 1.2, 0.5, -0.01, 5),
    ("Run5", 23.5, 25.5, 0.30, 60, 1.2, 0.5, -0.55, 11),
    ("Run6", 19.0, 19.0, 0.10, 40, 1.2, 1.0, -0.60, 13),
    ("Run8", 23.5, 23.5, 0.30, 40, 1.2, 1.0, 0.12, 5),
    ("Run9", 23.0, 21.0, 0.10, 40, 1.2, 1.0, 0.05, 5),
    ("Run10", 23.0, 21.0, 0.30, 40, 1.2, 1.0, -0.16, 6),
    ("Run11", 22.0, 22.0, 0.10, 60, 1.6, 0.5, 0.05, 5),
    ("Run12", 27.0, 27.0, 0.10, 60, 1.6, 0.5, 1.17, 34),
    ("Run13", 27.0, 27.0, 0.30, 60, 1.6, 0.5, 0.95, 24),
]

# Further states at the ends of the model's range, given directly with pa in Pa: the least and
# the most activity, no clothing and the most, still and the fastest air, both sides of the
# clothing area factor's change (0.078 m²K/W is 0.503 clo).
EDGES = [
    ("LeastActivity", 24.2, 24.2, 0.10, 1500.0, 0.8, 1.0),
    ("MostActivity", 15.0, 15.0, 0.50, 1000.0, 4.0, 0.5),
    ("NoClothing", 29.0, 31.0, 0.05, 2000.0, 1.0, 0.0),
    ("MostClothing", 12.0, 10.0, 0.20, 800.0, 1.4, 2.0),
    ("StillAir", 25.0, 25.0, 0.00, 1600.0, 1.1, 0.6),
    ("FastestAir", 30.0, 40.0, 1.00, 2700.0, 1.1, 0.5),
    ("BelowAreaFactorChange", 25.0, 25.0, 0.15, 1500.0, 1.1, 0.50),
    ("AboveAreaFactorChange", 25.0, 25.0, 0.15, 1500.0, 1.1, 0.51),
]


def half_up(v, digits):
    # Rounded half away from zero, as a table prints; flags a figure too near a rounding edge.
    scaled = abs(v) * 10 ** digits
    frac = scaled - math.floor(scaled)
    assert abs(frac - 0.5) > 0.001, ("too near a rounding edge", v)
    return math.copysign(math.floor(scaled + 0.5), v) / 10 ** digits


def check_table():
    ok = True
    for name, ta, tr, var, rh, met, clo, pmv_ref, ppd_ref in TABLE_D1:
        pmv, ppd, _ = comfort(ta, tr, var, table_pa(ta, rh), met, clo)
        if abs(pmv - pmv_ref) > 0.01 or abs(ppd - ppd_ref) > 1:
            print(f"{name}: {pmv:.4f} {ppd:.2f} against {pmv_ref} {ppd_ref}", file=sys.stderr)
            ok = False
    return ok


def print_rows():
    print("// name, ta, tr, var, pa (Pa), met, clo, PMV, PPD, PMV to 2, PPD whole")
    rows = [(n, ta, tr, var, table_pa(ta, rh), met, clo) for n, ta, tr, var, rh, met, clo, _, _
            in TABLE_D1] + EDGES
    apart = 0.0
    for name, ta, tr, var, pa, met, clo in rows:
        pmv, ppd, _ = comfort(ta, tr, var, pa, met, clo)
        exact = comfort(ta, tr, var, pa, met, clo, surface=clothing_surface_exact)[0]
        apart = max(apart, abs(exact - pmv))
        print(f'    {{"{name}", {ta!r}, {tr!r}, {var!r}, {pa:.17g}, {met!r}, {clo!r}, {pmv:.6f}, '
              f'{ppd:.4f}, {half_up(pmv, 2):.2f}, {half_up(ppd, 0):.0f}}},')
    print(f"// The stopped iteration's PMV lies within {apart:.4f} of the exact root's.")


# The comfort zone: at each moisture content x from 0 to 0.012 kg/kg, the dry bulbs (walls at
# the air's temperature) of PMV -0.5 and +0.5, cut at saturation.

def chart_pressure(altitude):
    """kPa at an altitude in metres, by the program's formula."""
    return 101.325 * math.exp(-0.0001184 * altitude)


def vapour_pressure_at(x, P):
    """kPa: the moisture content formula x = 0.622 pw / (P - pw) solved for pw."""
    return x * P / (0.622 + x)


def saturation_pressure(t):
    """kPa: the program's saturation pressure formula."""
    return math.exp((16.78 * t - 116.9) / (237.3 + t))


def saturation_temperature(pw):
    """°C where the program's saturation pressure is pw, by bisection."""
    return bisect(lambda t: saturation_pressure(t) - pw, -100.0, 100.0, 1e-11)


def zone_rows(met, clo, var, P):
    rows = []
    for i in range(13):
        x = i / 1000
        pw = vapour_pressure_at(x, P)
        pa = 1000 * pw
        cool, warm = (bisect(lambda t: comfort(t, t, var, pa, met, clo)[0] - vote, -100.0, 100.0,
                             1e-10) for vote in (-0.5, 0.5))
        if pw > 0:
            saturated = saturation_temperature(pw)
            if warm <= saturated:
                continue  # the whole row lies beyond the saturation curve
            cool = max(cool, saturated)
        rows.append((x, cool, warm))
    return rows


ZONES = [(f"Met{str(met).replace('.', '')}Clo{str(clo).replace('.', '')}At{alt}m", met, clo, 0.1,
          alt) for met in (1.0, 1.1, 2.0) for clo in (0.5, 1.0) for alt in (0, 2000)]
# Heavy work in heavy clothing: the zone lies so cold that its humid rows meet saturation.
ZONES.append(("Met40Clo20At0m", 4.0, 2.0, 0.1, 0))
ZONES.append(("Met30Clo15Speed05At2000m", 3.0, 1.5, 0.5, 2000))


def print_zones():
    print("// name, met, clo, air speed (m/s), altitude (m), rows: x, cool dry bulb, warm dry bulb")
    for name, met, clo, var, alt in ZONES:
        rows = zone_rows(met, clo, var, chart_pressure(alt))
        body = ", ".join(f"{{{x:.3f}, {cool:.4f}, {warm:.4f}}}" for x, cool, warm in rows)
        print(f'    {{"{name}", {met}, {clo}, {var}, {alt}, {{{body}}}}},')


if __name__ == "__main__":
    args = sys.argv[1:]
    if not args:
        if not check_table():
            sys.exit("Table D.1 not reproduced")
        print_rows()
    elif args == ["zone"]:
        print_zones()
    else:
        sys.exit(__doc__)
