#include "chart/chart_lines.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "chart/ip_measures.h"
#include "chart/moist_air.h"
#include "core/fpenv.h"
#include "core/psychro.h"

namespace plenova::chart {

using namespace psychro;

namespace {

// A line of the grid is a moisture content for every dry bulb.
using MoistureAlong = std::function<double(double t)>;

constexpr double kSampleStep = 0.5;  // °C between the points of a line

// The visible part of a line over [from, to]: where it lies inside the range and not above the
// saturation curve. Every family crosses each of those borders at most once, so the visible
// part is one piece; its ends are found to a millionth of a kelvin by bisection.
Polyline trace(const MoistureAlong& moisture, double from, double to, double P,
               const ChartRange& range) {
    const auto visible = [&](double t) {
        const double x = moisture(t);
        return x >= range.xMin && x <= range.xMax && x <= saturationMoisture(t, P);
    };
    const auto border = [&](double in, double out) {
        while (std::fabs(out - in) > 1e-6) {
            const double mid = (in + out) / 2;
            (visible(mid) ? in : out) = mid;
        }
        return in;
    };

    std::vector<double> samples;
    const int count = static_cast<int>(std::ceil((to - from) / kSampleStep));
    for (int i = 0; i <= count; ++i) {
        samples.push_back(i == count ? to : from + i * kSampleStep);
    }
    int first = -1;
    int last = -1;
    for (int i = 0; i <= count; ++i) {
        if (visible(samples[i])) {
            if (first < 0) {
                first = i;
            }
            last = i;
        }
    }
    Polyline line;
    if (first < 0) {
        return line;
    }
    const auto add = [&](double t) { line.push_back({t, moisture(t)}); };
    if (first > 0) {
        add(border(samples[first], samples[first - 1]));
    }
    for (int i = first; i <= last; ++i) {
        add(samples[i]);
    }
    if (last < count) {
        add(border(samples[last], samples[last + 1]));
    }
    return line;
}

void addLine(std::vector<ChartLine>& lines, LineFamily family, double value, Polyline points) {
    if (points.size() >= 2) {
        lines.push_back({family, value, std::move(points)});
    }
}

// A wet-bulb line starts on the saturation curve at its own temperature tw (°C).
void addWetBulbLine(std::vector<ChartLine>& lines, double value, double tw, double P,
                    const ChartRange& range) {
    const double A = store(psychrometerCoefficient(tw));
    const double psWetBulb = store(saturationPressure(tw));
    const auto moisture = [=](double t) {
        return store(moistureContent(store(vapourPressure(psWetBulb, A, P, t, tw)), P));
    };
    addLine(lines, LineFamily::WetBulb, value, trace(moisture, tw, range.tMax, P, range));
}

// Enthalpy: formula 8 solved for the moisture content; h in kJ/kg.
void addEnthalpyLine(std::vector<ChartLine>& lines, double value, double h, double P,
                     const ChartRange& range) {
    const auto moisture = [h](double t) {
        return store((h - store(sensibleEnthalpy(t))) / (1.84L * t + 2501));
    };
    addLine(lines, LineFamily::Enthalpy, value, trace(moisture, range.tMin, range.tMax, P, range));
}

// Density: formula 9 solved for the vapour pressure; rho in kg/m³.
void addDensityLine(std::vector<ChartLine>& lines, double value, double rho, double P,
                    const ChartRange& range) {
    const auto moisture = [P, rho](double t) {
        const double pw = store(P - rho * ((273.16L + t) * 287) / 1000);
        return store(moistureContent(pw, P));
    };
    addLine(lines, LineFamily::Density, value, trace(moisture, range.tMin, range.tMax, P, range));
}

}  // namespace

std::vector<ChartLine> chartLines(double P, const ChartRange& range, UnitSystem units) {
    clearFloatFlags();
    std::vector<ChartLine> lines;
    const double tMin = range.tMin;
    const double tMax = range.tMax;
    const bool ip = units == UnitSystem::IP;

    addLine(lines, LineFamily::Saturation, 100,
            trace([P](double t) { return saturationMoisture(t, P); }, tMin, tMax, P, range));

    for (double rh = kRelativeHumidityStep; rh < 100; rh += kRelativeHumidityStep) {
        const auto moisture = [P, rh](double t) {
            const double pw = store(rh / 100.0L * store(saturationPressure(t)));
            return store(moistureContent(pw, P));
        };
        addLine(lines, LineFamily::RelativeHumidity, rh, trace(moisture, tMin, tMax, P, range));
    }

    if (ip) {
        const double fMax = fahrenheitOf(tMax);
        for (double f = std::ceil(fahrenheitOf(tMin) / kWetBulbStepIp) * kWetBulbStepIp; f < fMax;
             f += kWetBulbStepIp) {
            addWetBulbLine(lines, f, celsiusOf(f), P, range);
        }
    } else {
        for (double tw = std::ceil(tMin / kWetBulbStep) * kWetBulbStep; tw < tMax;
             tw += kWetBulbStep) {
            addWetBulbLine(lines, tw, tw, P, range);
        }
    }

    const auto enthalpy = [](double t, double x) {
        return store(static_cast<long double>(store(sensibleEnthalpy(t))) +
                     store(latentEnthalpy(t, x)));
    };
    if (ip) {
        const double low = btuPerPoundOf(enthalpy(tMin, range.xMin));
        const double high = btuPerPoundOf(enthalpy(tMax, range.xMax));
        for (double h = std::floor(low / kEnthalpyStepIp) * kEnthalpyStepIp; h <= high;
             h += kEnthalpyStepIp) {
            addEnthalpyLine(lines, h, kJPerKgOf(h), P, range);
        }
    } else {
        const double hLow = std::floor(enthalpy(tMin, range.xMin) / kEnthalpyStep) * kEnthalpyStep;
        const double hHigh = enthalpy(tMax, range.xMax);
        for (double h = hLow; h <= hHigh; h += kEnthalpyStep) {
            addEnthalpyLine(lines, h, h, P, range);
        }
    }

    // Density lines are counted in whole steps, so that the values stay exact multiples of
    // the step: hundredths of a kg/m³, or ten-thousandths of a lb/ft³.
    const auto densityAt = [P](double t, double x) {
        return store(density(t, vapourPressureOf(x, P), P));
    };
    const double lightest = densityAt(tMax, std::min(range.xMax, saturationMoisture(tMax, P)));
    const double heaviest = densityAt(tMin, range.xMin);
    if (ip) {
        const int step = kDensityStepIpTenThousandths;
        const double lightestIp = poundsPerCubicFootOf(lightest) * 10000;
        const double heaviestIp = poundsPerCubicFootOf(heaviest) * 10000;
        for (int n = static_cast<int>(std::ceil(lightestIp / step)) * step; n <= heaviestIp;
             n += step) {
            const double rho = n / 10000.0;
            addDensityLine(lines, rho, kgPerCubicMetreOf(rho), P, range);
        }
    } else {
        const int stepHundredths = static_cast<int>(std::lround(kDensityStep * 100));
        const int firstHundredths =
            static_cast<int>(std::ceil(lightest * 100 / stepHundredths)) * stepHundredths;
        for (int hundredths = firstHundredths; hundredths <= heaviest * 100;
             hundredths += stepHundredths) {
            const double rho = hundredths / 100.0;
            addDensityLine(lines, rho, rho, P, range);
        }
    }
    return lines;
}

}  // namespace plenova::chart
