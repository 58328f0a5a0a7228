// The chart's grid for one pressure and range: the saturation curve and the lines of constant
// relative humidity, wet bulb, enthalpy and density, each as a list of points inside the range
// and on or below the saturation curve.
#pragma once

#include <vector>

#include "chart/chart_types.h"
#include "core/units.h"

namespace plenova::chart {

enum class LineFamily { Saturation, RelativeHumidity, WetBulb, Enthalpy, Density };

struct ChartLine {
    LineFamily family = LineFamily::Saturation;
    // % RH (100 for the saturation curve), and in the unit system's own measure: wet bulb °C or
    // °F, enthalpy kJ/kg or Btu/lb (from dry air at 0 °F), density kg/m³ or lb/ft³.
    double value = 0;
    Polyline points;  // in rising dry bulb; never empty
};

// The spacing of the families.
inline constexpr double kRelativeHumidityStep = 10;  // %
inline constexpr double kWetBulbStep = 5;            // °C
inline constexpr double kEnthalpyStep = 10;          // kJ/kg
inline constexpr double kDensityStep = 0.05;         // kg/m³

// In IP, the spacings of the ASHRAE IP chart for wet bulb and enthalpy. Density every
// 0.0025 lb/ft³ (0.040 kg/m³): about as many lines as the SI chart's, each on a value the
// pages' four-decimal density text shows whole.
inline constexpr double kWetBulbStepIp = 5;              // °F
inline constexpr double kEnthalpyStepIp = 5;             // Btu/lb
inline constexpr int kDensityStepIpTenThousandths = 25;  // lb/ft³ x 10^4

// Every line of the grid at pressure P (kPa); lines with no visible part are left out. The
// points are on the SI plane in both unit systems; only the lines' values differ.
std::vector<ChartLine> chartLines(double P, const ChartRange& range,
                                  UnitSystem units = UnitSystem::SI);

}  // namespace plenova::chart
