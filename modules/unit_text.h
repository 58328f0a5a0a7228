// How a value label's quantity reads in the unit system in use. In SI a text is exactly what
// the page has always written; in IP the same SI value is converted in extended precision and
// written in the fixed format with the decimals of the IP table.
#pragma once

#include <string>

#include "core/units.h"
#include "modules/reading_scales.h"

namespace plenova {

enum class Quantity {
    Temperature,           // a computed dry bulb, wet bulb or dew point, °C
    Pressure,              // kPa
    MoistureContent,       // kg/kg
    Enthalpy,              // kJ/kg
    Density,               // kg/m³
    VolumeFlow,            // a computed volume flow, m³/s
    VolumeFlowPerHour,     // m³/hr
    MassFlow,              // air mass flow, kg/s
    Duty,                  // kW
    CondensateMassFlow,    // kg/s
    CondensateVolumeFlow,  // litres/hr
};

struct IpValue {
    long double value;
    int decimals;
    const char* suffix;
};

// The IP value, decimals and suffix of an SI quantity.
IpValue ipValue(Quantity quantity, long double si);

// The enthalpy formulas' value for dry air at 0 °F, in kJ/kg: the zero of IP enthalpies.
long double enthalpyOfDryAirAtZeroFahrenheit();

// A computed quantity's text through the page's scratch text: in SI the value with
// `siDecimals` and `siSuffix`, as the page writes it; in IP from the table.
std::string quantityText(std::string& scratch, UnitSystem units, Quantity quantity, long double si,
                         int siDecimals, const char* siSuffix);

// A slider's value label: in SI the engineering value echoed with `siSuffix`; in IP the IP
// reading of the slider's position echoed with its unit.
std::string sliderEcho(UnitSystem units, const ReadingScale& ipScale, int position, double si,
                       const char* siSuffix, char separator);

// An IP echo of a value already in IP units (a share of the volume slider's cfm).
std::string ipEcho(long double value, ReadingScale::Unit unit, char separator);

// The placeholder of a temperature that does not exist: "~ °C" or "~ °F".
const char* noTemperature(UnitSystem units);

// The engineering value of a slider position in SI: the SI scale's own value in SI, the
// IP reading converted in IP.
inline double sliderSiValue(UnitSystem units, const ReadingScale& ipScale, int position,
                            double siValue) {
    return units == UnitSystem::IP ? siValueOfIpPosition(ipScale, position) : siValue;
}

}  // namespace plenova
