/*
 * Describes every slider's reading in one static table and converts positions between the SI and
 * IP grids. nearestPosition maps a position on one grid to the nearest position on another using
 * whole-number arithmetic only, rounding through nearestEven. ipReading and siValueOfIpPosition
 * turn an IP position into a double in IP or SI units for the modules. A unit pair with no branch
 * throws std::logic_error through noSuchConversion. sliderReading finds a table entry by slider
 * name.
 */
#include "modules/reading_scales.h"

#include <stdexcept>

#include "core/fpenv.h"
#include "core/rounding.h"

namespace plenova {

const std::vector<SliderReading>& sliderReadings() {
    // The table is built on the first call and shared from then on. In each IP range, min and max
    // are the SI range's ends converted. For example, the offset temperature sliders' 0 to 600
    // (-10.0 to 50.0 °C) becomes 140 to 1220, which is 14.0 to 122.0 °F.
    static const std::vector<SliderReading> table = {
        {"ScrollBarMAVol",
         "LabelMAvol",
         kVolumeFlow,
         "Mixing, mixed-air total volume",
         {kCubicFeetPerMinute, 1, 42377}},
        {"ScrollBarMAmAltitude",
         "LabelMAmAltitude",
         kAltitude,
         "Mixing, altitude",
         {kFeet, 0, 6561}},
        {"ScrollBarMApercent",
         "LabelMAOAvolPercent",
         kOutdoorAirShare,
         "Mixing, outdoor-air share",
         {kOutdoorAirShare, 0, 100}},
        {"ScrollBarMARAdb",
         "LabelMARAdb",
         kOffsetTemperature,
         "Mixing, return-air dry bulb",
         {kFahrenheit, 140, 1220}},
        {"ScrollBarMARAwb",
         "LabelMARAwb",
         kOffsetTemperature,
         "Mixing, return-air wet bulb",
         {kFahrenheit, 140, 1220}},
        {"ScrollBarMAOAdb",
         "LabelMAOAdb",
         kOffsetTemperature,
         "Mixing, outdoor-air dry bulb",
         {kFahrenheit, 140, 1220}},
        {"ScrollBarMAOAwb",
         "LabelMAOAwb",
         kOffsetTemperature,
         "Mixing, outdoor-air wet bulb",
         {kFahrenheit, 140, 1220}},
        {"RAvolScrollBar",
         "RAvolLabel",
         kVolumeFlow,
         "Cooling, return-air volume",
         {kCubicFeetPerMinute, 0, 42377}},
        {"mAltScrollBar", "mAltLabel", kAltitude, "Cooling, altitude", {kFeet, 0, 6561}},
        {"RAdbScrollBar",
         "RAdbLabel",
         kCoolingTemperature,
         "Cooling, return-air dry bulb",
         {kFahrenheit, 320, 1220}},
        {"RAwbScrollBar",
         "RAwbLabel",
         kCoolingTemperature,
         "Cooling, return-air wet bulb",
         {kFahrenheit, 320, 1220}},
        {"SAdbScrollBar",
         "SAdbLabel",
         kCoolingTemperature,
         "Cooling, supply-air dry bulb",
         {kFahrenheit, 320, 1220}},
        {"SAwbScrollBar",
         "SAwbLabel",
         kCoolingTemperature,
         "Cooling, supply-air wet bulb",
         {kFahrenheit, 320, 1220}},
        {"ScrollBarHeatRAvolume",
         "LabelHeatRAvolume",
         kVolumeFlow,
         "Heating, return-air volume",
         {kCubicFeetPerMinute, 0, 42377}},
        {"ScrollBarHeatMetersAltitude",
         "LabelHeatMetersAltitude",
         kAltitude,
         "Heating, altitude",
         {kFeet, 0, 6561}},
        {"ScrollBarHeatReturnAirDryBulb",
         "LabelHeatReturnAirDryBulb",
         kOffsetTemperature,
         "Heating, return-air dry bulb",
         {kFahrenheit, 140, 1220}},
        {"ScrollBarHeatReturnAirWetBulb",
         "LabelHeatReturnAirWetBulb",
         kOffsetTemperature,
         "Heating, return-air wet bulb",
         {kFahrenheit, 140, 1220}},
        {"ScrollBarHeatSupplyAirDryBulb",
         "LabelHeatSupplyAirDryBulb",
         kOffsetTemperature,
         "Heating, supply-air dry bulb",
         {kFahrenheit, 140, 1220}},
        {"ScrollBarComfortRadiant",
         "LabelComfortRadiant",
         kRadiantOffset,
         "Comfort, mean radiant temperature offset",
         {kRadiantOffset, -100, 100}},
        {"ScrollBarComfortAirSpeed",
         "LabelComfortAirSpeed",
         kAirSpeed,
         "Comfort, air speed",
         {kFeetPerMinute, 0, 196}},
        {"ScrollBarComfortMet",
         "LabelComfortMet",
         kActivity,
         "Comfort, activity",
         {kActivity, 8, 40}},
        {"ScrollBarComfortClo",
         "LabelComfortClo",
         kClothing,
         "Comfort, clothing",
         {kClothing, 0, 200}},
    };
    return table;
}

namespace {

using Unit = ReadingScale::Unit;

// numerator / denominator (denominator > 0) to the nearest whole number, a tie to the even one.
long long nearestEven(long long numerator, long long denominator) {
    // C++ division truncates toward zero, so a negative numerator leaves a negative remainder. The
    // correction below turns this into floor division, which keeps the remainder in [0,
    // denominator).
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    if (remainder < 0) {
        quotient -= 1;
        remainder += denominator;
    }
    // A remainder above half rounds up; exactly half rounds up only from an odd quotient. For
    // example, nearestEven(15, 10) gives quotient 1 and remainder 5, so the result is 2;
    // nearestEven(-5, 2) gives -3 and 1, so the result is -2.
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0)) {
        quotient += 1;
    }
    return quotient;
}

// 1 cfm = 0.028316846592 / 60 m³/s, so positions of 0.0001 m³/s per cfm are
// 28316846592 / 6000000000; 1 ft = 3048 / 10000 m.
constexpr long long kCubicFootPicometres = 28316846592;  // 0.028316846592 m³ x 10^12
constexpr long long kVolumePositionsPerCfmDenominator = 6000000000;

[[noreturn]] void noSuchConversion() {
    throw std::logic_error("no conversion between these reading scales");
}

}  // namespace

long long nearestPosition(const ReadingScale& from, int position, const ReadingScale& to) {
    // The source offset is removed before converting and the target offset is added afterwards.
    // The same-unit case below returns the position unchanged, offsets included.
    const long long shifted = static_cast<long long>(position) - from.offset;
    if (from.unit == to.unit) {
        return position;  // the share sliders: the same grid in both systems
    }
    // For example, offset temperature position 355 is shifted to 255 (25.5 °C). 18 * 255 + 3200 =
    // 7790, and 7790 / 10 gives 779, which is 77.9 °F.
    if (from.unit == Unit::Celsius && to.unit == Unit::Fahrenheit) {
        // tenths of °F = tenths of °C x 1.8 + 320
        return to.offset + nearestEven(18 * shifted + 3200, 10);
    }
    if (from.unit == Unit::Fahrenheit && to.unit == Unit::Celsius) {
        // Going back, 10 * 779 - 3200 = 4590, and 4590 / 18 is exactly 255. Adding the offset 100
        // restores 355.
        return to.offset + nearestEven(10 * shifted - 3200, 18);
    }
    if (from.unit == Unit::CubicMetresPerSecond && to.unit == Unit::CubicFeetPerMinute) {
        // Products stay within long long: 200000 positions times 6000000000 is 1.2e15.
        return to.offset +
               nearestEven(shifted * kVolumePositionsPerCfmDenominator, kCubicFootPicometres);
    }
    if (from.unit == Unit::CubicFeetPerMinute && to.unit == Unit::CubicMetresPerSecond) {
        // For example, 1 cfm gives 28316846592 / 6000000000 ≈ 4.72, which rounds to 5 positions
        // (0.0005 m³/s).
        return to.offset +
               nearestEven(shifted * kCubicFootPicometres, kVolumePositionsPerCfmDenominator);
    }
    if (from.unit == Unit::Metres && to.unit == Unit::Feet) {
        // For example, 2000 m gives 20000000 / 3048 ≈ 6561.68, which rounds to 6562 ft. This lies
        // above the IP altitude maximum of 6561, so callers clamp where needed.
        return to.offset + nearestEven(shifted * 10000, 3048);
    }
    if (from.unit == Unit::Feet && to.unit == Unit::Metres) {
        // For example, 6561 ft gives 19997928 / 10000 ≈ 1999.79, which rounds to 2000 m.
        return to.offset + nearestEven(shifted * 3048, 10000);
    }
    // 1 fpm = 0.00508 m/s: hundredths of m/s = fpm x 127 / 250.
    if (from.unit == Unit::MetresPerSecond && to.unit == Unit::FeetPerMinute) {
        // For example, 0.50 m/s (position 50) gives 12500 / 127 ≈ 98.4, which rounds to 98 fpm.
        return to.offset + nearestEven(shifted * 250, 127);
    }
    if (from.unit == Unit::FeetPerMinute && to.unit == Unit::MetresPerSecond) {
        return to.offset + nearestEven(shifted * 127, 250);
    }
    // Any other pair throws, including the two share units against each other and any IP grid
    // against itself under a different unit.
    noSuchConversion();
}

// Only the four IP units have a reading; any SI unit throws.
double ipReading(const ReadingScale& scale, int position) {
    switch (scale.unit) {
        case Unit::Fahrenheit:
            return store((position - scale.offset) / 10.0L);
        case Unit::CubicFeetPerMinute:
        case Unit::Feet:
        case Unit::FeetPerMinute:
            return position - scale.offset;
        default:
            noSuchConversion();
    }
}

// The value is taken in long double before conversion, so only the final result is stored as a
// double. For example, position 779 is 77.9 °F, which converts to 25.5 °C.
double siValueOfIpPosition(const ReadingScale& scale, int position) {
    const long double value = position - scale.offset;
    switch (scale.unit) {
        case Unit::Fahrenheit:
            return store(units::celsiusFromFahrenheit(value / 10.0L));
        case Unit::CubicFeetPerMinute:
            return store(value * units::kCubicFootInCubicMetres / 60);
        case Unit::Feet:
            return store(value * units::kFootInMetres);
        case Unit::FeetPerMinute:
            return store(value * units::kFootInMetres / 60);
        default:
            noSuchConversion();
    }
}

// A linear search over the static table. The returned pointer stays valid for the program's
// lifetime.
const SliderReading* sliderReading(std::string_view sliderName) {
    for (const SliderReading& entry : sliderReadings()) {
        if (sliderName == entry.slider) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace plenova
