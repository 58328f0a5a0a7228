/*
 * Picks each unit-dependent text of the chart. The constructor keeps only whether the system is
 * IP, and each getter reads the matching Wording table and turns its UTF-8 text into a QString.
 * Saturation and relative humidity read the same in both systems, so their texts are written
 * inline rather than in the tables. A line value fills its pattern's %1 with the line's value,
 * written with no decimals except for density.
 */
#include "ui/chart/chart_unit_texts.h"

namespace plenova {

using chart::LineFamily;

namespace {

// The texts of one unit system; relative humidity and saturation read alike in both.
struct Wording {
    const char* dryBulbAxis;
    const char* moistureAxis;
    const char* wetBulbName;
    const char* enthalpyName;
    const char* densityName;
    const char* wetBulbValue;
    const char* enthalpyValue;
    const char* densityValue;
    // Fixed decimals of a density value; the other families write whole numbers.
    int densityDecimals;
};

constexpr Wording kSi{
    .dryBulbAxis = "Dry bulb, \u00B0C",
    .moistureAxis = "Moisture content, g/kg",
    .wetBulbName = "Wet bulb, \u00B0C",
    .enthalpyName = "Enthalpy, kJ/kg",
    .densityName = "Density, kg/m\u00B3",
    .wetBulbValue = "%1 \u00B0C",
    .enthalpyValue = "%1 kJ/kg",
    .densityValue = "%1 kg/m\u00B3",
    .densityDecimals = 2,
};
constexpr Wording kIp{
    .dryBulbAxis = "Dry bulb, \u00B0F",
    .moistureAxis = "Moisture content, gr/lb",
    .wetBulbName = "Wet bulb, \u00B0F",
    .enthalpyName = "Enthalpy, Btu/lb",
    .densityName = "Density, lb/ft\u00B3",
    .wetBulbValue = "%1 \u00B0F",
    .enthalpyValue = "%1 Btu/lb",
    .densityValue = "%1 lb/ft\u00B3",
    .densityDecimals = 4,
};

const Wording& wording(bool ip) {
    return ip ? kIp : kSi;
}

}  // namespace

// Any system other than IP reads as SI.
ChartUnitTexts::ChartUnitTexts(UnitSystem units) : ip_(units == UnitSystem::IP) {}

QString ChartUnitTexts::dryBulbAxis() const {
    return QString::fromUtf8(wording(ip_).dryBulbAxis);
}

QString ChartUnitTexts::moistureAxis() const {
    return QString::fromUtf8(wording(ip_).moistureAxis);
}

QString ChartUnitTexts::familyName(LineFamily family) const {
    const Wording& w = wording(ip_);
    switch (family) {
        case LineFamily::Saturation:
            return QStringLiteral("Saturation");
        case LineFamily::RelativeHumidity:
            return QStringLiteral("Relative humidity, %");
        case LineFamily::WetBulb:
            return QString::fromUtf8(w.wetBulbName);
        case LineFamily::Enthalpy:
            return QString::fromUtf8(w.enthalpyName);
        case LineFamily::Density:
            return QString::fromUtf8(w.densityName);
    }
    // Reached only if family holds a value outside the enumerators; the result is then an empty
    // string.
    return {};
}

QString ChartUnitTexts::lineValue(const chart::ChartLine& line) const {
    const Wording& w = wording(ip_);
    switch (line.family) {
        case LineFamily::Saturation:
            return QStringLiteral("100 %");
        case LineFamily::RelativeHumidity:
            return QStringLiteral("%1 %").arg(line.value, 0, 'f', 0);
        case LineFamily::WetBulb:
            return QString::fromUtf8(w.wetBulbValue).arg(line.value, 0, 'f', 0);
        case LineFamily::Enthalpy:
            // Example: an enthalpy line of 47.6 in SI reads "48 kJ/kg", since 'f' with 0 decimals
            // rounds.
            return QString::fromUtf8(w.enthalpyValue).arg(line.value, 0, 'f', 0);
        case LineFamily::Density:
            // Example: 1.2 in SI becomes "1.20 kg/m³"; 0.075 in IP becomes "0.0750 lb/ft³".
            return QString::fromUtf8(w.densityValue).arg(line.value, 0, 'f', w.densityDecimals);
    }
    return {};
}

}  // namespace plenova
