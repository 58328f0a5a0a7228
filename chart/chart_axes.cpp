/*
 * Produces the tick marks for the dry-bulb and moisture axes. In SI both axes are stepped directly
 * on the plane. In IP the `marks` template converts the range ends to °F or gr/lb, walks whole
 * multiples of the step there, and maps each mark back to the plane. On the IP moisture axis, the
 * step is chosen so that numbers stay apart at the drawing's scale.
 */
#include "chart/chart_axes.h"

#include <algorithm>
#include <cmath>

#include "chart/ip_measures.h"

namespace plenova::chart {

namespace {

// Whole multiples of `step` (in the axis's unit) from `low` to `high`, numbered every
// `numberEvery` steps; `toPlane` gives each one's place on the plane.
template <typename ToPlane>
std::vector<AxisMark> marks(double low, double high, int step, int numberEvery, ToPlane toPlane) {
    std::vector<AxisMark> found;
    // The tolerance scales with the ends' size, so an end that lands just off a multiple after
    // unit conversion still gets its mark: 49.9999999999 gives ceil(9.99999…) = 10, which is 50.
    const double slack = 1e-9 * std::max(std::fabs(low), std::fabs(high));
    for (long long k = static_cast<long long>(std::ceil((low - slack) / step));
         k * step <= high + slack; ++k) {
        const double value = static_cast<double>(k * step);
        // `k % numberEvery` is zero on every numbered multiple, negative k included; with step 5
        // and numberEvery 2, 40 °F is numbered and 45 °F is not.
        found.push_back({toPlane(value), value, k % numberEvery == 0});
    }
    return found;
}

}  // namespace

std::vector<AxisMark> dryBulbMarks(const ChartRange& range, UnitSystem units) {
    if (units == UnitSystem::IP) {
        return marks(fahrenheitOf(range.tMin), fahrenheitOf(range.tMax), 5, 2,
                     [](double f) { return celsiusOf(f); });
    }
    std::vector<AxisMark> found;
    // Counts up from tMin itself and numbers every mark; the 1e-9 keeps a mark that sits on tMax.
    for (double t = range.tMin; t <= range.tMax + 1e-9; t += 5) {
        found.push_back({t, t, true});
    }
    return found;
}

std::vector<AxisMark> moistureMarks(const ChartRange& range, UnitSystem units,
                                    double pixelsPerKgPerKg, double numberHeight) {
    if (units == UnitSystem::IP) {
        // Numbers at least one and a half heights apart.
        const auto room = [&](int grains) {
            return kgPerKgOf(grains) * pixelsPerKgPerKg >= 1.5 * numberHeight;
        };
        // If 20 gr/lb spans 1.5 number heights, the step is 5, numbered every 4th (every 20
        // gr/lb). Else, if 50 gr/lb fits, the step is 10, numbered every 5th (every 50 gr/lb).
        // Otherwise the step is 20, numbered every 5th (every 100 gr/lb).
        const int step = room(20) ? 5 : room(50) ? 10 : 20;
        const int numberEvery = room(20) ? 4 : 5;
        return marks(grainsPerPoundOf(range.xMin), grainsPerPoundOf(range.xMax), step, numberEvery,
                     [](double grains) { return kgPerKgOf(grains); });
    }
    std::vector<AxisMark> found;
    // Always starts at 0 g/kg, not xMin; `at` converts back to kg/kg.
    for (double g = 0; g <= range.xMax * 1000 + 1e-9; g += 1) {
        found.push_back({g / 1000, g, std::fmod(g, 5) == 0});
    }
    return found;
}

}  // namespace plenova::chart
