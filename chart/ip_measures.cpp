/*
 * Converts between the chart's SI plane and round IP values. SI to IP goes through the pages'
 * ipValue, so chart marks match the page texts. IP to SI applies the inverse factors directly.
 * Every result passes through store to be kept as a double.
 */
#include "chart/ip_measures.h"

#include "core/fpenv.h"
#include "core/units.h"
#include "modules/unit_text.h"

namespace plenova::chart {

using namespace units;

double fahrenheitOf(double celsius) {
    return store(ipValue(Quantity::Temperature, celsius).value);
}

double celsiusOf(double fahrenheit) {
    return store(celsiusFromFahrenheit(fahrenheit));
}

double grainsPerPoundOf(double kgPerKg) {
    return store(ipValue(Quantity::MoistureContent, kgPerKg).value);
}

// Grains per pound divided by the grains in a pound gives pounds of water per pound of dry air,
// which equals kg/kg.
double kgPerKgOf(double grainsPerPound) {
    return store(grainsPerPound / kGrainsInOnePound);
}

double btuPerPoundOf(double kJPerKg) {
    return store(ipValue(Quantity::Enthalpy, kJPerKg).value);
}

double kJPerKgOf(double btuPerPound) {
    // Adding the SI enthalpy of dry air at 0 °F moves the zero back from the IP origin.
    return store(btuPerPound * kBtuPerPoundInKilojoulesPerKilogram +
                 enthalpyOfDryAirAtZeroFahrenheit());
}

double poundsPerCubicFootOf(double kgPerCubicMetre) {
    return store(ipValue(Quantity::Density, kgPerCubicMetre).value);
}

double kgPerCubicMetreOf(double poundsPerCubicFoot) {
    return store(poundsPerCubicFoot * kPoundInKilograms / kCubicFootInCubicMetres);
}

}  // namespace plenova::chart
