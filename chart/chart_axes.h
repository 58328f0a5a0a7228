// The marks along the chart's two axes: dry bulb below, moisture content at the right. In SI
// every 5 °C, and every 1 g/kg with every fifth numbered; in IP every 5 °F with every second
// numbered, and every 5 gr/lb with every fourth numbered (every 50 or 100 gr/lb where a grown
// axis would crowd the numbers). A numbered mark carries a grid line across the plot.
#pragma once

#include <vector>

#include "chart/chart_types.h"
#include "core/units.h"

namespace plenova::chart {

struct AxisMark {
    double at = 0;          // on the plane: a dry bulb in °C or a moisture content in kg/kg
    double value = 0;       // in the axis's unit: °C or °F, g/kg or gr/lb (a whole number)
    bool numbered = false;  // a longer tick, a number and a grid line
};

std::vector<AxisMark> dryBulbMarks(const ChartRange& range, UnitSystem units);

// `pixelsPerKgPerKg` and `numberHeight` (both in the drawing's units) let the IP axis keep
// its numbers apart; the SI axis is the same at every size.
std::vector<AxisMark> moistureMarks(const ChartRange& range, UnitSystem units,
                                    double pixelsPerKgPerKg, double numberHeight);

}  // namespace plenova::chart
