// The chart's plane stays in SI (dry bulb in °C across, moisture content in kg/kg up) in both
// unit systems, so the plot, the range and its growth are the same. In IP its lines, axis
// marks and cross-hair steps lie at round IP values, converted between the two here: in
// extended precision from the defined factors, as the pages convert their texts, then stored.
#pragma once

namespace plenova::chart {

double fahrenheitOf(double celsius);
double celsiusOf(double fahrenheit);

double grainsPerPoundOf(double kgPerKg);
double kgPerKgOf(double grainsPerPound);

// IP enthalpies count from dry air at 0 °F, not at 0 °C.
double btuPerPoundOf(double kJPerKg);
double kJPerKgOf(double btuPerPound);

double poundsPerCubicFootOf(double kgPerCubicMetre);
double kgPerCubicMetreOf(double poundsPerCubicFoot);

}  // namespace plenova::chart
