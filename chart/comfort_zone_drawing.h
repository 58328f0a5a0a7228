// What the chart draws of the comfort model, handed to it as data: the comfort zone for one
// activity, clothing, air speed and pressure, the room's air in it, and the legend's lines
// about both, in the calculator's units. Whoever knows the room fills it in; the chart only
// draws it.
#pragma once

#include <string>
#include <vector>

#include "chart/chart_types.h"
#include "chart/comfort_zone.h"

namespace plenova::chart {

struct ComfortZoneDrawing {
    ComfortZoneConditions conditions;
    std::vector<ComfortZoneRow> rows;  // comfortZone(conditions): cool edges up, warm edges down
    ChartPoint room;                   // the room air's dry bulb and moisture content
    // "Comfort zone: PMV −0.5 to +0.5 at 1.1 met, 0.50 clo, 0.10 m/s"
    std::string zoneText;
    // The room's PMV and PPD, as the legend's next line.
    std::string roomText;
};

}  // namespace plenova::chart
