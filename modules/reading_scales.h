// How each slider's position reads as an engineering value, and which value label shows it:
// the basis for typing a reading instead of moving the slider.
#pragma once

#include <string_view>
#include <vector>

#include "core/units.h"

namespace plenova {

// position = value x 10^decimals + offset, in the unit the value label shows.
struct ReadingScale {
    enum class Unit {
        Celsius,
        CubicMetresPerSecond,
        Metres,
        PercentOutdoorAir,
        PercentReturnAir,
        Fahrenheit,
        CubicFeetPerMinute,
        Feet,
        // The Comfort page: the same grid in both systems, but the air speed's.
        Kelvin,  // the mean radiant temperature's offset from the air
        MetresPerSecond,
        FeetPerMinute,
        Met,
        Clo,
    };

    Unit unit;
    int decimals;
    int offset;
};

inline constexpr ReadingScale kCoolingTemperature{ReadingScale::Unit::Celsius, 1, 0};
// Mixing: position / 10 - 10; heating: (position - 100) / 10; the same scale.
inline constexpr ReadingScale kOffsetTemperature{ReadingScale::Unit::Celsius, 1, 100};
inline constexpr ReadingScale kVolumeFlow{ReadingScale::Unit::CubicMetresPerSecond, 4, 0};
inline constexpr ReadingScale kAltitude{ReadingScale::Unit::Metres, 0, 0};
inline constexpr ReadingScale kOutdoorAirShare{ReadingScale::Unit::PercentOutdoorAir, 0, 0};
// The return-air share, 100 less the share slider's position: read as its own value first.
inline constexpr ReadingScale kReturnAirShare{ReadingScale::Unit::PercentReturnAir, 0, 0};

// The IP grids: a tenth of a degree Fahrenheit, a whole cfm, a whole foot.
inline constexpr ReadingScale kFahrenheit{ReadingScale::Unit::Fahrenheit, 1, 0};
inline constexpr ReadingScale kCubicFeetPerMinute{ReadingScale::Unit::CubicFeetPerMinute, 0, 0};
inline constexpr ReadingScale kFeet{ReadingScale::Unit::Feet, 0, 0};

// The Comfort page: tenths of a kelvin of offset, hundredths of m/s (IP: whole fpm), tenths of
// a met, hundredths of a clo.
inline constexpr ReadingScale kRadiantOffset{ReadingScale::Unit::Kelvin, 1, 0};
inline constexpr ReadingScale kAirSpeed{ReadingScale::Unit::MetresPerSecond, 2, 0};
inline constexpr ReadingScale kFeetPerMinute{ReadingScale::Unit::FeetPerMinute, 0, 0};
inline constexpr ReadingScale kActivity{ReadingScale::Unit::Met, 1, 0};
inline constexpr ReadingScale kClothing{ReadingScale::Unit::Clo, 2, 0};

// A slider's range on one grid.
struct SliderGrid {
    ReadingScale scale;
    int min;
    int max;
};

struct SliderReading {
    const char* slider;
    const char* valueLabel;  // the label that shows the slider's value
    ReadingScale scale;      // in SI; the slider's own range is the SI range
    const char* reading;     // what a technician calls it: "Cooling, return-air dry bulb"
    SliderGrid ip;           // the scale and range in IP
};

// The scale of a slider in a unit system.
inline const ReadingScale& scaleIn(const SliderReading& reading, UnitSystem units) {
    return units == UnitSystem::IP ? reading.ip.scale : reading.scale;
}

// The position of the other grid that lies nearest `position` of `from`, a tie going to the
// even one, worked exactly in whole numbers. The result is not clamped.
long long nearestPosition(const ReadingScale& from, int position, const ReadingScale& to);

// What a position of an IP grid reads: °F, cfm, ft or fpm, stored as a double.
double ipReading(const ReadingScale& scale, int position);
// The same reading in SI (°C, m³/s or m), converted in extended precision and stored; the
// modules compute from it as they do from an SI position's value.
double siValueOfIpPosition(const ReadingScale& scale, int position);

// All 22 sliders, page by page in focus order.
const std::vector<SliderReading>& sliderReadings();

// The entry of one slider; nullptr for a name that is not a slider.
const SliderReading* sliderReading(std::string_view sliderName);

}  // namespace plenova
