// The chart's legend as one text a screen reader reads out, in the legend's order: each page's
// process points by their tags with the dry bulb and moisture content the legend shows, the
// coil's ADP and factors after the Cooling points. "Mixing: RA 25.5 °C, 0.0100 kg/kg; ..."
#pragma once

#include <string>

#include "chart/chart_scene.h"

namespace plenova::chart {

std::string spokenLegend(const ChartScene& scene);

}  // namespace plenova::chart
