// The texts the chart works out itself, in the unit system it is drawn in: a figure as the
// pages would write it, and the read-out of a point of the plane.
#pragma once

#include <string>

#include "chart/chart_types.h"
#include "core/units.h"
#include "modules/unit_text.h"

namespace plenova::chart {

// In SI the value with `siDecimals` and `siSuffix`; in IP the pages' IP text of the quantity.
std::string figureText(UnitSystem units, Quantity quantity, double si, int siDecimals,
                       const char* siSuffix);

// What the read-out says of the point at pressure P (kPa) in `range`: dry bulb, moisture
// content, relative humidity, wet bulb, dew point and enthalpy for air; dry bulb, moisture
// content and "fog (supersaturated)" left of the saturation curve; nothing outside the chart.
std::string readOutText(const ChartPoint& point, double P, const ChartRange& range,
                        UnitSystem units);

}  // namespace plenova::chart
