/*
 * Gives the IP form of an SI result, as value, decimal places and unit suffix. It formats results
 * and slider echoes in whichever unit system is chosen, and picks the placeholder for a missing
 * temperature.
 */
#include "modules/unit_text.h"

#include "core/fpenv.h"
#include "core/numfmt.h"
#include "core/psychro.h"
#include "modules/suffixes.h"

namespace plenova {

using namespace units;

// The SI enthalpy of dry air at 0 °F, which is the zero of the IP enthalpy scale.
long double enthalpyOfDryAirAtZeroFahrenheit() {
    return psychro::sensibleEnthalpy(celsiusFromFahrenheit(0));
}

IpValue ipValue(Quantity quantity, long double si) {
    switch (quantity) {
        case Quantity::Temperature:
            return {fahrenheitFromCelsius(si), 1, suffix::kFahrenheit};
        case Quantity::Pressure:
            return {si / kPsiInKilopascals, 3, suffix::kPsia};
        case Quantity::MoistureContent:
            return {si * kGrainsInOnePound, 1, suffix::kGrainsPerPound};
        case Quantity::Enthalpy:
            // Not a plain conversion: IP enthalpies count from dry air at 0 °F, not at 0 °C.
            return {(si - enthalpyOfDryAirAtZeroFahrenheit()) / kBtuPerPoundInKilojoulesPerKilogram,
                    1, suffix::kBtuPerPound};
        case Quantity::Density:
            return {si * kCubicFootInCubicMetres / kPoundInKilograms, 4,
                    suffix::kPoundsPerCubicFoot};
        case Quantity::VolumeFlow:
            // Times 60 turns cubic feet per second into per minute; VolumeFlowPerHour below
            // converts only the volume.
            return {si / kCubicFootInCubicMetres * 60, 0, suffix::kCfm};
        case Quantity::VolumeFlowPerHour:
            return {si / kCubicFootInCubicMetres, 0, suffix::kCubicFeetPerHour};
        case Quantity::MassFlow:
            return {si * 3600 / kPoundInKilograms, 0, suffix::kPoundsPerHour};
        case Quantity::Duty:
            return {si * 1000 * kBtuPerHourInOneWatt, 0, suffix::kBtuPerHour};
        case Quantity::CondensateMassFlow:
            return {si * 3600 / kPoundInKilograms, 2, suffix::kPoundsPerHour};
        case Quantity::CondensateVolumeFlow:
            return {si / kUsGallonInLitres, 2, suffix::kGallonsPerHour};
    }
    // Reached only by a value outside the enumerators: the SI value unchanged, no decimals, no
    // suffix.
    return {si, 0, ""};
}

std::string quantityText(std::string& scratch, UnitSystem units, Quantity quantity, long double si,
                         int siDecimals, const char* siSuffix) {
    if (units == UnitSystem::SI) {
        return fixedVia(scratch, si, siDecimals) + siSuffix;
    }
    // Only the IP value passes through checked before formatting; both use the caller's scratch
    // buffer.
    const IpValue ip = ipValue(quantity, si);
    return fixedVia(scratch, checked(ip.value), ip.decimals) + ip.suffix;
}

std::string ipEcho(long double value, ReadingScale::Unit unit, char separator) {
    switch (unit) {
        case ReadingScale::Unit::Fahrenheit:
            return echo(value, separator) + suffix::kFahrenheit;
        case ReadingScale::Unit::CubicFeetPerMinute:
            return echo(value, separator) + suffix::kCfm;
        case ReadingScale::Unit::Feet:
            return echo(value, separator) + suffix::kFeet;
        // Units other than these three are echoed with no suffix.
        default:
            return echo(value, separator);
    }
}

std::string sliderEcho(UnitSystem units, const ReadingScale& ipScale, int position, double si,
                       const char* siSuffix, char separator) {
    if (units == UnitSystem::SI) {
        return echo(si, separator) + siSuffix;
    }
    // In IP the echo is read from the position on the IP scale rather than converted from `si`, so
    // it follows the slider's IP grid.
    return ipEcho(ipReading(ipScale, position), ipScale.unit, separator);
}

const char* noTemperature(UnitSystem units) {
    return units == UnitSystem::IP ? placeholder::kNoResultFahrenheit
                                   : placeholder::kNoResultCelsius;
}

}  // namespace plenova
