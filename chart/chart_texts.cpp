/*
 * Builds the texts the chart writes itself. figureText writes an SI value directly with the given
 * decimals and suffix, and passes any other unit system to the pages' quantityText. readOutText
 * first sorts the point with kindOf. It gives an empty text outside the range and a short fog text
 * left of saturation. Otherwise it reads every property with readPoint and joins them with
 * three-space gaps.
 */
#include "chart/chart_texts.h"

#include <algorithm>

#include "chart/moist_air.h"
#include "core/numfmt.h"
#include "modules/suffixes.h"

namespace plenova::chart {

std::string figureText(UnitSystem units, Quantity quantity, double si, int siDecimals,
                       const char* siSuffix) {
    if (units == UnitSystem::SI) {
        return fixed(si, siDecimals) + siSuffix;
    }
    std::string scratch;
    return quantityText(scratch, units, quantity, si, siDecimals, siSuffix);
}

std::string readOutText(const ChartPoint& at, double P, const ChartRange& range, UnitSystem units) {
    const auto temperature = [units](double value) {
        return figureText(units, Quantity::Temperature, value, 1, suffix::kCelsius);
    };
    const auto moisture = [units](double value) {
        return figureText(units, Quantity::MoistureContent, value, 4, suffix::kKgPerKg);
    };
    // Only Air gets the full reading, since the wet bulb, dew point and humidity mean nothing for
    // fog.
    switch (kindOf(at, P, range)) {
        case PointKind::Outside:
            return {};
        case PointKind::Fog:
            // More water than the air holds as vapour: no relative humidity, wet bulb or
            // dew point describes it.
            return temperature(at.t) + "   " + moisture(at.x) + "   fog (supersaturated)";
        case PointKind::Air:
            break;
    }
    const PointReading r = readPoint(at.t, at.x, P);
    // The wet bulb and the dew point fall back to this placeholder when their solvers report
    // failure.
    const std::string none = placeholder::kNoResult;
    // PointReading leaves rh unclamped, so the min caps the printed relative humidity at 100.0.
    return temperature(r.t) + "   " + moisture(r.x) + "   " + fixed(std::min(r.rh, 100.0), 1) +
           suffix::kPercent + "   wb " + (r.wetBulbValid ? temperature(r.wetBulb) : none) +
           "   dp " + (r.dewPointValid ? temperature(r.dewPoint) : none) + "   " +
           figureText(units, Quantity::Enthalpy, r.h, 1, suffix::kKJPerKg);
}

}  // namespace plenova::chart
