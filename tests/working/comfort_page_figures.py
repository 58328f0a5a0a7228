#!/usr/bin/env python3
"""Works out the Comfort page's texts independently of the program: the room air from the
Mixing page's return air (the moist-air formulas of plenova_figures.py, in extended precision),
the four readings, the operative temperature, and PMV and PPD from comfort_figures.py's
working of ISO 7730's procedure; then every text in the page's formats.

    python3 tests/working/comfort_page_figures.py           # every case, readable
    python3 tests/working/comfort_page_figures.py --cpp     # the rows of comfort_page_rows.inc

A case is the units, the decimal separator, the Mixing return air's positions, and the four
comfort readings: a position, or for the radiant temperature a typed reading ("27.0 °C",
"+1.5 K", "85"), placed here by exact fractions as the page places it (the nearest tenth of a
kelvin of offset, a tie to the even one).
"""
import os
import sys
from fractions import Fraction as F

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comfort_figures import chart_pressure, comfort, zone_rows  # noqa: E402
from ip_figures import FOOT, PSI, fahrenheit_reading, si_altitude, si_temperature  # noqa: E402
from ip_figures import fixed as fixed_ext  # noqa: E402
from ip_figures import ip_temperature  # noqa: E402
from plenova_figures import (L, coefficient, dbl, echo, ext, fixed, pressure,  # noqa: E402
                             rel_hum, sat, vapour)

MINUS = "\u2212"
COMFORTABLE = "Comfortable (ASHRAE 55: PMV " + MINUS + "0.5 to +0.5)"


def nearest_even(q):
    q = F(q)
    n = q.numerator // q.denominator
    rest = q - n
    if rest > F(1, 2) or (rest == F(1, 2) and n % 2):
        n += 1
    return n


def typed_offset(text, ip, air_tenths, sep):
    """The offset position of a typed radiant reading: K is the offset; °C, °F or a bare number
    (the page's degree) the absolute temperature."""
    text = text.strip().replace(sep, ".")
    for unit, kind in (("K", "offset"), ("°C", "C"), ("°F", "F"), ("", "page")):
        if text.endswith(unit):
            number = F(text[: len(text) - len(unit)].strip().replace(MINUS, "-"))
            break
    if kind == "offset":
        return nearest_even(number * 10)
    if kind == "page":
        kind = "F" if ip else "C"
    # The typed temperature in the page's degree, then its difference from the air in kelvin.
    if ip:
        page = number if kind == "F" else number * F(9, 5) + 32
        return nearest_even((page * 10 - air_tenths) * F(5, 9))
    page = number if kind == "C" else (number - 32) * F(5, 9)
    return nearest_even(page * 10 - air_tenths)


def page(units="si", sep=".", radb=None, rawb=None, radiant=0, speed=None, met=11, clo=50,
         alt=0):
    ip = units == "ip"
    # The return air as the Mixing page computes it, at the altitude (m; ft in IP).
    if ip:
        radb = 779 if radb is None else radb
        rawb = 649 if rawb is None else rawb
        ta, wb = si_temperature(radb), si_temperature(rawb)
        air_text = echo(fahrenheit_reading(radb), sep) + " °F"
        air_tenths = radb
    else:
        radb = 355 if radb is None else radb
        rawb = 283 if rawb is None else rawb
        temp = lambda p: dbl(ext(ext(F(p) / 10) - 10))  # noqa: E731
        ta, wb = temp(radb), temp(rawb)
        air_text = echo(ta, sep) + " °C"
        air_tenths = radb - 100
    P = dbl(pressure(si_altitude(alt) if ip else F(alt)))
    pw = dbl(vapour(dbl(sat(wb)), dbl(coefficient(wb)), P, ta, wb))
    rh = dbl(rel_hum(pw, dbl(sat(ta))))
    out = {"LabelComfortAirDb": air_text, "LabelComfortAirRh": fixed(max(rh, F(0)), 1) + " %"}
    pa = dbl(max(F(0), ext(pw * 1000)))

    if isinstance(radiant, str):
        radiant = typed_offset(radiant, ip, air_tenths, sep)
    speed = (20 if ip else 10) if speed is None else speed
    tr = dbl(ext(ta + ext(F(radiant) / 10)))
    var = dbl(ext(ext(F(speed) * FOOT) / 60)) if ip else dbl(ext(F(speed) / 100))
    m, c = dbl(ext(F(met) / 10)), dbl(ext(F(clo) / 100))

    def temperature(t):
        return fixed_ext(ip_temperature(t), 1) + " °F" if ip else fixed(t, 1) + " °C"

    out["LabelComfortRadiant"] = temperature(tr).replace(".", sep)
    speed_text = str(speed) + " fpm" if ip else fixed(var, 2) + " m/s"
    out["LabelComfortAirSpeed"] = speed_text.replace(".", sep)
    out["LabelComfortMet"] = (fixed(m, 1) + " met").replace(".", sep)
    out["LabelComfortClo"] = (fixed(c, 2) + " clo").replace(".", sep)
    # The weight of the air by the reading itself, exactly: 0.60 m/s weighs 0.7.
    reading = F(speed) * FOOT / 60 if ip else F(speed, 100)
    A = L("0.5") if reading < F(1, 5) else L("0.6") if reading < F(3, 5) else L("0.7")
    out["LabelComfortOperative"] = temperature(dbl(ext(ext(A * ta) + ext(ext(1 - A) * tr))))

    # The first input outside ISO 7730's range, else PMV and PPD.
    def outside(name, value, low, high):
        return name + " " + value + ": the comfort model holds from " + low + " to " + high

    if not 10 <= ta <= 30:
        hi = "86.0 °F" if ip else "30.0 °C"
        verdict = outside("Air", temperature(ta), "50.0" if ip else "10.0", hi)
    elif not 10 <= tr <= 40:
        hi = "104.0 °F" if ip else "40.0 °C"
        verdict = outside("Mean radiant", temperature(tr), "50.0" if ip else "10.0", hi)
    elif not pa <= 2700:
        if ip:
            value = fixed_ext(ext(ext(pa / 1000) / PSI), 3) + " psia"
            verdict = outside("Vapour pressure", value, "0.000",
                              fixed_ext(ext(ext(F(2700) / 1000) / PSI), 3) + " psia")
        else:
            verdict = outside("Vapour pressure", fixed(pa, 0) + " Pa", "0", "2700 Pa")
    else:
        verdict = None
    holds = False
    if verdict is None:
        pmv, ppd, _ = comfort(float(ta), float(tr), float(var), float(pa), float(m), float(c))
        holds = -2 <= pmv <= 2
        verdict = "Too warm" if pmv > 0.5 else "Too cool" if pmv < -0.5 else COMFORTABLE
    if holds:
        out["LabelComfortPMV"] = fixed(F(pmv), 2)
        out["LabelComfortPPD"] = fixed(F(ppd), 0) + " %"
        size = abs(pmv)
        out["LabelComfortCategory"] = ("A" if size < 0.2 else "B" if size < 0.5 else
                                       "C" if size < 0.7 else "none")
    else:
        out["LabelComfortPMV"] = out["LabelComfortPPD"] = out["LabelComfortCategory"] = "~"
    out["LabelComfortVerdict"] = verdict
    out["ScrollBarComfortRadiant"] = str(radiant)
    out["ScrollBarComfortAirSpeed"] = str(speed)
    out["ScrollBarComfortMet"] = str(met)
    out["ScrollBarComfortClo"] = str(clo)
    return out


# name: (driver script, the page's state as page() takes it)
CASES = {
    "StartSi": ("", {}),
    "StartIp": ("units ip", {"units": "ip"}),
    "StartIpCommas": ("units ip", {"units": "ip", "sep": ","}),
    "TypedAbsoluteSi": ("type ScrollBarComfortRadiant 27.0 °C", {"radiant": "27.0 °C"}),
    "TypedFahrenheitInSi": ("type ScrollBarComfortRadiant 80.6 °F", {"radiant": "80.6 °F"}),
    "TypedOffsetSi": ("type ScrollBarComfortRadiant +1.5 K", {"radiant": "+1.5 K"}),
    "TypedOffsetTieToEven": ("type ScrollBarComfortRadiant -2.35 K", {"radiant": "-2.35 K"}),
    "TypedAbsoluteIp": ("units ip\ntype ScrollBarComfortRadiant 80.6 °F",
                        {"units": "ip", "radiant": "80.6 °F"}),
    "TypedCelsiusInIp": ("units ip\ntype ScrollBarComfortRadiant 27 °C",
                         {"units": "ip", "radiant": "27 °C"}),
    "TypedBareNumberIp": ("units ip\ntype ScrollBarComfortRadiant 85",
                          {"units": "ip", "radiant": "85"}),
    "TypedOffsetIp": ("units ip\ntype ScrollBarComfortRadiant -3.3 K",
                      {"units": "ip", "radiant": "-3.3 K"}),
    "CommaRegion": ("type ScrollBarComfortRadiant 27,3\ntype ScrollBarComfortAirSpeed 0,25\n"
                    "type ScrollBarComfortMet 1,6 met\ntype ScrollBarComfortClo 0,75",
                    {"sep": ",", "radiant": "27,3", "speed": 25, "met": 16, "clo": 75}),
    "TypedFpmInSi": ("type ScrollBarComfortAirSpeed 59 fpm", {"speed": 30}),
    "SpeedWeights06": ("set ScrollBarComfortRadiant 50\nset ScrollBarComfortAirSpeed 20",
                       {"radiant": 50, "speed": 20}),
    "SpeedWeights07": ("set ScrollBarComfortRadiant 50\nset ScrollBarComfortAirSpeed 60",
                       {"radiant": 50, "speed": 60}),
    "SpeedWeights07Ip": ("units ip\nset ScrollBarComfortRadiant 50\n"
                         "set ScrollBarComfortAirSpeed 119",
                         {"units": "ip", "radiant": 50, "speed": 119}),
    "TooWarmBeyondTheVote": ("set ScrollBarComfortMet 40\nset ScrollBarComfortClo 200",
                             {"met": 40, "clo": 200}),
    "TooWarm": ("set ScrollBarComfortMet 16\nset ScrollBarComfortClo 70",
                {"met": 16, "clo": 70}),
    "TooCool": ("set ScrollBarComfortClo 0\nset ScrollBarComfortAirSpeed 80\n"
                "set ScrollBarComfortRadiant -40",
                {"clo": 0, "speed": 80, "radiant": -40}),
    "AirAbove": ("set ScrollBarMARAdb 410", {"radb": 410}),
    "AirBelow": ("set ScrollBarMARAdb 195", {"radb": 195, "rawb": 195}),
    "AirAboveIp": ("units ip\nset ScrollBarMARAdb 950", {"units": "ip", "radb": 950}),
    "RadiantBelow": ("set ScrollBarMARAdb 220\nset ScrollBarComfortRadiant -30",
                     {"radb": 220, "rawb": 220, "radiant": -30}),
    "RadiantBelowIp": ("units ip\nset ScrollBarMARAdb 540\nset ScrollBarComfortRadiant -40",
                       {"units": "ip", "radb": 540, "rawb": 540, "radiant": -40}),
    "VapourPressureAbove": ("set ScrollBarMARAdb 380\nset ScrollBarMARAwb 370",
                            {"radb": 380, "rawb": 370}),
    "VapourPressureAboveIp": ("units ip\nset ScrollBarMARAdb 820\nset ScrollBarMARAwb 800",
                              {"units": "ip", "radb": 820, "rawb": 800}),
}


# The driver's `chart` comfort lines: the zone's rows at the chart's pressure for the page's
# activity, clothing and air speed (comfort_figures.zone_rows), then the room's PMV and PPD.
# name: (driver script, met, clo, air speed in m/s, altitude in m, the page's state)
CHART_CASES = {
    "StartSi": ("", 1.1, 0.5, 0.1, 0, {}),
    "StartIp": ("units ip", 1.1, 0.5, 20 * 0.00508, 0, {"units": "ip"}),
    "Met20Clo10At2000m": ("set ScrollBarMAmAltitude 2000\nset ScrollBarComfortMet 20\n"
                          "set ScrollBarComfortClo 100", 2.0, 1.0, 0.1, 2000,
                          {"met": 20, "clo": 100, "alt": 2000}),
    "HeavyWorkInHeavyClothing": ("set ScrollBarComfortMet 40\nset ScrollBarComfortClo 200",
                                 4.0, 2.0, 0.1, 0, {"met": 40, "clo": 200}),
    "FastAirAt1000m": ("set ScrollBarMAmAltitude 1000\nset ScrollBarComfortAirSpeed 55", 1.1,
                       0.5, 0.55, 1000, {"speed": 55, "alt": 1000}),
}


def chart_lines(met, clo, var, alt, state):
    lines = ["ComfortZone=%.3f:%.2f:%.2f" % row
             for row in zone_rows(met, clo, var, chart_pressure(alt))]
    texts = page(**state)
    pmv, ppd = texts["LabelComfortPMV"], texts["LabelComfortPPD"].replace(" %", "")
    lines.append("ComfortRoom=%s:%s" % (pmv, ppd))
    return lines


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace(MINUS, "\\u2212").replace("\n", "\\n") + '"'


if __name__ == "__main__":
    if "--chart" in sys.argv[1:]:
        print("// Generated by `python3 tests/working/comfort_page_figures.py --chart`.")
        for name, (script, met, clo, var, alt, state) in CHART_CASES.items():
            body = ",\n     ".join(cpp_string(line)
                                   for line in chart_lines(met, clo, var, alt, state))
            print("{%s, %s,\n    {%s}}," % (cpp_string(name), cpp_string(script + "\nchart\n"),
                                            body))
        sys.exit(0)
    cpp = "--cpp" in sys.argv[1:]
    wanted = [a for a in sys.argv[1:] if not a.startswith("--")] or list(CASES)
    if cpp:
        print("// Generated by `python3 tests/working/comfort_page_figures.py --cpp`.")
    for name in wanted:
        script, state = CASES[name]
        texts = page(**state)
        sep = state.get("sep", ".")
        if cpp:
            body = ",\n     ".join("{%s, %s}" % (cpp_string(k), cpp_string(v))
                                   for k, v in sorted(texts.items()))
            print("{%s, '%s', %s,\n    {%s}}," % (cpp_string(name), sep,
                                                 cpp_string(script + "\ndump\n"), body))
        else:
            print("==", name, state)
            for key in sorted(texts):
                print("   %s=%s" % (key, texts[key]))
