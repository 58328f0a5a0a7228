/*
 * Turns text typed into a slider's editor into a slider position, and positions back into text.
 * Reading trims the surrounding spaces, takes the number with readTypedNumber, and reduces what
 * follows to a unit key. It matches that key against a table of spellings for the scale's quantity
 * and builds an exact rational map from the typed unit to the scale's unit. placeExactValue then
 * finds the position with exact sign tests, using a long double only as a first guess. The slider
 * overloads look the scale up by the slider's name and first check that the slider's ends match
 * the grid of the requested units.
 */
#include "modules/typed_reading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "modules/calculator.h"
#include "modules/suffixes.h"

namespace plenova {

namespace {

constexpr std::string_view kMinusSign = "\u2212";
// The plain, no-break and narrow no-break spaces in UTF-8; trimming and unit keys treat all three
// alike.
constexpr std::array<std::string_view, 3> kSpaces = {" ", "\u00A0", "\u202F"};

// No slider reads a value with more whole digits than this in any unit it takes (20 m³/s is
// 2542620 ft³/h, the largest); a longer number is out of range without further work.
constexpr int kMaxWholeDigits = 7;

bool consume(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

// Each pass strips any of the three spaces from the front, or else from the back, plus one tab at
// each end. The loop repeats until a pass strips nothing, so mixed runs of tabs and spaces go from
// both ends; text of nothing but those comes back empty, which readTyped reports as Empty.
std::string_view trimmedReading(std::string_view text) {
    for (bool more = true; more;) {
        more = false;
        for (std::string_view space : kSpaces) {
            if (consume(text, space)) {
                more = true;
            } else if (text.size() >= space.size() &&
                       text.substr(text.size() - space.size()) == space) {
                text.remove_suffix(space.size());
                more = true;
            }
        }
        if (!text.empty() && text.front() == '\t') {
            text.remove_prefix(1);
            more = true;
        }
        if (!text.empty() && text.back() == '\t') {
            text.remove_suffix(1);
            more = true;
        }
    }
    return text;
}

// Spaces of any kind are skipped wherever they stand, tabs are dropped, and every other byte goes
// through std::tolower one at a time, so "FT3/ MIN" gives "ft3/min".
std::string readingUnitKey(std::string_view text) {
    std::string key;
    for (std::string_view rest = text; !rest.empty();) {
        bool skipped = false;
        // The || stops at the first space that matches, so a round skips at most one space and the
        // outer loop comes back for the next.
        for (std::string_view space : kSpaces) {
            skipped = skipped || consume(rest, space);
        }
        if (skipped) {
            continue;
        }
        const char c = rest.front();
        rest.remove_prefix(1);
        if (c != '\t') {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

namespace {

using Unit = ReadingScale::Unit;

// What a unit measures; a reading converts between units of the same quantity only.
enum class Measure {
    Temperature,
    VolumeFlow,
    Length,
    OutdoorAirShare,
    // The two shares are separate quantities, so a bare "%" reads as either, but a return-air
    // scale never takes "%oa" and an outdoor-air one never takes "%ra".
    ReturnAirShare,
    TemperatureDifference,
    Speed,
    Activity,
    Clothing,
};

// A unit as a map to its quantity's SI unit: si = (factor x value + shift) / divisor. Every
// factor is exact: °C = (°F - 32) / 1.8, 1 ft = 0.3048 m, 1 ft³ = 0.028316846592 m³.
struct ToSi {
    long long factor;
    long long shift;
    long long divisor;
};

constexpr ToSi kSame{1, 0, 1};
// si = (5 x F - 160) / 9, so 77 °F gives (385 - 160) / 9 = 25 °C.
constexpr ToSi kFromFahrenheit{5, -160, 9};
constexpr ToSi kFromCubicMetresPerHour{1, 0, 3600};
// 28316846592 / 10^12 is the cubic foot in cubic metres; the extra 60 in the divisor turns per
// minute into per second.
constexpr ToSi kFromCubicFeetPerMinute{28316846592, 0, 60'000'000'000'000};
constexpr ToSi kFromCubicFeetPerHour{28316846592, 0, 3'600'000'000'000'000};
constexpr ToSi kFromFeet{3048, 0, 10000};
constexpr ToSi kFromFeetPerMinute{127, 0, 25000};  // 0.3048 / 60 m/s

// The key is compared byte for byte with a readingUnitKey result, so a spelling here must be lower
// case and without spaces to ever match.
struct UnitSpelling {
    std::string_view key;  // as readingUnitKey gives it
    Measure measure;
    ToSi toSi;
};

// Every unit a reading may carry, as typed; a value label's own spelling first.
constexpr UnitSpelling kSpellings[] = {
    {"\u00B0c", Measure::Temperature, kSame},
    {"\u2103", Measure::Temperature, kSame},  // the one-character degree Celsius
    {"c", Measure::Temperature, kSame},
    {"\u00B0f", Measure::Temperature, kFromFahrenheit},
    {"\u2109", Measure::Temperature, kFromFahrenheit},
    {"f", Measure::Temperature, kFromFahrenheit},
    {"m\u00B3/s", Measure::VolumeFlow, kSame},
    {"m3/s", Measure::VolumeFlow, kSame},
    {"m\u00B3/hr", Measure::VolumeFlow, kFromCubicMetresPerHour},
    {"m3/hr", Measure::VolumeFlow, kFromCubicMetresPerHour},
    {"m\u00B3/h", Measure::VolumeFlow, kFromCubicMetresPerHour},
    {"m3/h", Measure::VolumeFlow, kFromCubicMetresPerHour},
    {"cfm", Measure::VolumeFlow, kFromCubicFeetPerMinute},
    {"ft\u00B3/min", Measure::VolumeFlow, kFromCubicFeetPerMinute},
    {"ft3/min", Measure::VolumeFlow, kFromCubicFeetPerMinute},
    {"ft\u00B3/h", Measure::VolumeFlow, kFromCubicFeetPerHour},
    {"ft3/h", Measure::VolumeFlow, kFromCubicFeetPerHour},
    {"ft\u00B3/hr", Measure::VolumeFlow, kFromCubicFeetPerHour},
    {"ft3/hr", Measure::VolumeFlow, kFromCubicFeetPerHour},
    {"m", Measure::Length, kSame},
    {"ft", Measure::Length, kFromFeet},
    {"feet", Measure::Length, kFromFeet},
    {"%oa", Measure::OutdoorAirShare, kSame},
    {"%", Measure::OutdoorAirShare, kSame},
    {"%ra", Measure::ReturnAirShare, kSame},
    {"%", Measure::ReturnAirShare, kSame},
    {"k", Measure::TemperatureDifference, kSame},
    {"m/s", Measure::Speed, kSame},
    {"fpm", Measure::Speed, kFromFeetPerMinute},
    {"ft/min", Measure::Speed, kFromFeetPerMinute},
    {"met", Measure::Activity, kSame},
    {"clo", Measure::Clothing, kSame},
};

struct ScaleUnit {
    Measure measure;
    ToSi toSi;
};

ScaleUnit scaleUnit(Unit unit) {
    switch (unit) {
        case Unit::Celsius:
            return {Measure::Temperature, kSame};
        case Unit::Fahrenheit:
            return {Measure::Temperature, kFromFahrenheit};
        case Unit::CubicMetresPerSecond:
            return {Measure::VolumeFlow, kSame};
        case Unit::CubicFeetPerMinute:
            return {Measure::VolumeFlow, kFromCubicFeetPerMinute};
        case Unit::Metres:
            return {Measure::Length, kSame};
        case Unit::Feet:
            return {Measure::Length, kFromFeet};
        case Unit::PercentOutdoorAir:
            return {Measure::OutdoorAirShare, kSame};
        case Unit::PercentReturnAir:
            return {Measure::ReturnAirShare, kSame};
        case Unit::Kelvin:
            return {Measure::TemperatureDifference, kSame};
        case Unit::MetresPerSecond:
            return {Measure::Speed, kSame};
        case Unit::FeetPerMinute:
            return {Measure::Speed, kFromFeetPerMinute};
        case Unit::Met:
            return {Measure::Activity, kSame};
        case Unit::Clo:
            return {Measure::Clothing, kSame};
    }
    throw std::logic_error("a reading scale of no known unit");
}

// Euclid's algorithm on the magnitudes; a zero argument yields the other's magnitude, so a zero
// shift leaves factor and divisor to set the result.
Int128 greatestCommonDivisor(Int128 a, Int128 b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Int128 rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// a x 10^exponent, exactly.
Int128 timesPowerOfTen(Int128 a, int exponent) {
    for (int i = 0; i < exponent; ++i) {
        a *= 10;
    }
    return a;
}

}  // namespace

std::optional<UnitConversion> unitConversion(Unit unit, const std::string& unitKey) {
    const ScaleUnit to = scaleUnit(unit);
    // An empty key is the scale's own unit: the identity, without the table.
    if (unitKey.empty()) {
        return UnitConversion{1, 0, 1};
    }
    // The first spelling whose key and quantity both match wins, which is how a bare "%" finds the
    // scale's own share; a key of another quantity, such as "ft" for a temperature scale, gives
    // none.
    for (const UnitSpelling& spelling : kSpellings) {
        if (spelling.key != unitKey || spelling.measure != to.measure) {
            continue;
        }
        // (f_to x value + s_to) / d_to = (f x typed + s) / d, solved for value.
        const ToSi& from = spelling.toSi;
        // Solving gives factor d_to x f, shift d_to x s - s_to x d and divisor f_to x d. A Celsius
        // scale read in °F gets 5, -160, 9; a Fahrenheit scale read in °C gets 9, 160, 5, so 25 °C
        // gives (225 + 160) / 5 = 77. The largest term, 28316846592 x 3.6 x 10^15, is about 10^26,
        // far inside Int128.
        UnitConversion c{
            Int128{to.toSi.divisor} * from.factor,
            Int128{to.toSi.divisor} * from.shift - Int128{to.toSi.shift} * from.divisor,
            Int128{to.toSi.factor} * from.divisor};
        // Reducing all three by their common divisor keeps later products small and makes a unit
        // read as itself come out exactly 1, 0, 1, which temperatureUnit tests for.
        const Int128 common =
            greatestCommonDivisor(greatestCommonDivisor(c.factor, c.shift), c.divisor);
        c.factor /= common;
        c.shift /= common;
        c.divisor /= common;
        return c;
    }
    return std::nullopt;
}

const char* unitSuffix(ReadingScale::Unit unit) {
    switch (unit) {
        case ReadingScale::Unit::Celsius:
            return suffix::kCelsius;
        case ReadingScale::Unit::CubicMetresPerSecond:
            return suffix::kM3PerS;
        case ReadingScale::Unit::Metres:
            return suffix::kMetres;
        case ReadingScale::Unit::PercentOutdoorAir:
            return suffix::kPercentOA;
        case ReadingScale::Unit::PercentReturnAir:
            return suffix::kPercentRA;
        case ReadingScale::Unit::Fahrenheit:
            return suffix::kFahrenheit;
        case ReadingScale::Unit::CubicFeetPerMinute:
            return suffix::kCfm;
        case ReadingScale::Unit::Feet:
            return suffix::kFeet;
        case ReadingScale::Unit::Kelvin:
            return suffix::kKelvin;
        case ReadingScale::Unit::MetresPerSecond:
            return suffix::kMetresPerSecond;
        case ReadingScale::Unit::FeetPerMinute:
            return suffix::kFeetPerMinute;
        case ReadingScale::Unit::Met:
            return suffix::kMet;
        case ReadingScale::Unit::Clo:
            return suffix::kClo;
    }
    return "";
}

// For "°f", Celsius gives 5, -160, 9, while Fahrenheit gives 45, 0, 45, reduced to 1, 0, 1, so
// Fahrenheit is returned. The empty key is excluded because it is the identity in both units.
std::optional<ReadingScale::Unit> temperatureUnit(const std::string& unitKey) {
    // The unit in which the typed one reads as itself.
    for (const Unit unit : {Unit::Celsius, Unit::Fahrenheit}) {
        const std::optional<UnitConversion> c = unitConversion(unit, unitKey);
        if (!unitKey.empty() && c && c->factor == 1 && c->shift == 0 && c->divisor == 1) {
            return unit;
        }
    }
    return std::nullopt;
}

bool readsUnit(const ReadingScale& scale, const std::string& unitKey) {
    return unitConversion(scale.unit, unitKey).has_value();
}

namespace {

// A position as its value, with `decimals` places: (position - offset) / 10^decimals.
std::string valueText(const ReadingScale& scale, int position, char separator,
                      std::string_view minus, bool trimZeros) {
    const long long shifted = static_cast<long long>(position) - scale.offset;
    std::string digits = std::to_string(shifted < 0 ? -shifted : shifted);
    if (scale.decimals > 0) {
        const auto places = static_cast<std::size_t>(scale.decimals);
        // Pads with zeros so a digit stands before the separator: 5 at two decimals becomes "005",
        // then "0.05".
        if (digits.size() <= places) {
            digits.insert(0, places + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - places, 1, separator);
        if (trimZeros) {
            // Trimming stops at the digit before the separator: zero at one decimal goes "0.0",
            // "0.", "0"; 10 at two decimals goes "0.10", "0.1". The minus is added only for a
            // negative difference, so zero never shows one.
            while (digits.back() == '0') {
                digits.pop_back();
            }
            if (digits.back() == separator) {
                digits.pop_back();
            }
        }
    }
    return (shifted < 0 ? std::string(minus) : std::string()) + digits;
}

// The Comfort page's labels show their readings with every decimal ("0.10 m/s"); the other
// pages echo a slider's value without trailing zeros.
bool echoesItsValue(Unit unit) {
    switch (unit) {
        case Unit::Kelvin:
        case Unit::MetresPerSecond:
        case Unit::FeetPerMinute:
        case Unit::Met:
        case Unit::Clo:
            return false;
        default:
            return true;
    }
}

}  // namespace

TypedReading readTyped(const ReadingScale& scale, int min, int max, std::string_view text,
                       char separator) {
    std::string_view rest = trimmedReading(text);
    if (rest.empty()) {
        return {ReadingProblem::Empty};
    }
    const std::optional<TypedNumber> number = readTypedNumber(rest, separator);
    if (!number) {
        return {ReadingProblem::NotANumber};
    }
    const std::optional<UnitConversion> unit = unitConversion(scale.unit, readingUnitKey(rest));
    // A unit the scale does not read is reported as NotANumber; there is no separate problem for
    // it.
    if (!unit) {
        return {ReadingProblem::NotANumber};
    }
    // Coming after the unit check, a long number with an unknown unit is still NotANumber, while
    // one with a good unit is out of range before any Int128 arithmetic on it.
    if (number->wholeDigits() > kMaxWholeDigits) {
        return {ReadingProblem::OutOfRange};
    }

    // The exact position is (factor x typed + shift) / divisor.
    const Int128 factor = timesPowerOfTen(unit->factor, scale.decimals);
    const Int128 shift =
        timesPowerOfTen(unit->shift, scale.decimals) + unit->divisor * scale.offset;
    return placeExactValue(*number, factor, shift, unit->divisor, min, max);
}

TypedReading placeExactValue(const TypedNumber& number, Int128 factor, Int128 shift, Int128 divisor,
                             int min, int max) {
    // The sign of (exact position - halves / 2).
    const auto beyond = [&](long long halves) {
        // 2 x (factor x n + shift) - divisor x halves equals 2 x divisor x (position - halves /
        // 2); with divisor > 0 its sign compares the exact position with the point halves / 2,
        // without any division.
        return exactSign(number, 2 * factor, 2 * shift - divisor * halves);
    };
    // The ends are tested exactly, so a value even slightly beyond min or max is out of range
    // rather than rounded onto the end.
    if (beyond(2LL * min) < 0 || beyond(2LL * max) > 0) {
        return {ReadingProblem::OutOfRange};
    }
    // From a close guess to the position within half a step, a half to the even neighbour.
    const long double guess = (static_cast<long double>(factor) * nearestExtended(number) +
                               static_cast<long double>(shift)) /
                              static_cast<long double>(divisor);
    long long position =
        std::isfinite(guess) ? std::llround(std::clamp<long double>(guess, min, max)) : min;
    // Moves up while the exact value lies above the upper half point, then down while below the
    // lower one, leaving it within half a step of the position.
    while (position < max && beyond(2 * position + 1) > 0) {
        ++position;
    }
    while (position > min && beyond(2 * position - 1) < 0) {
        --position;
    }
    // Only an odd position can need moving, when the value sits exactly on a half point. For an
    // exact 2.5 guessed as 3, beyond(7) < 0 and beyond(5) == 0, so the loops keep 3 and this step
    // gives 2.
    if (position % 2 != 0) {
        if (beyond(2 * position + 1) == 0) {
            ++position;
        } else if (beyond(2 * position - 1) == 0) {
            --position;
        }
    }
    return {ReadingProblem::None, static_cast<int>(position)};
}

const ReadingScale& readingScale(const Slider& slider) {
    const SliderReading* entry = sliderReading(slider.name());
    if (entry == nullptr) {
        throw std::logic_error("no reading scale for the slider " + slider.name());
    }
    return entry->scale;
}

namespace {

// The slider's scale in `units`, checked against the grid the slider is on.
const ReadingScale& scaleOnGrid(const Slider& slider, UnitSystem units) {
    const SliderReading* entry = sliderReading(slider.name());
    if (entry == nullptr) {
        throw std::logic_error("no reading scale for the slider " + slider.name());
    }
    // A slider whose current min and max differ from the grid for `units` throws here rather than
    // being read in a scale whose positions do not match its own.
    const SliderGrid grid = sliderGrid(slider, units);
    if (grid.min != slider.min() || grid.max != slider.max()) {
        throw std::logic_error("the slider " + slider.name() +
                               " is not on the grid of these units");
    }
    return scaleIn(*entry, units);
}

}  // namespace

TypedReading readTyped(const Slider& slider, UnitSystem units, std::string_view text,
                       char separator) {
    return readTyped(scaleOnGrid(slider, units), slider.min(), slider.max(), text, separator);
}

std::string readingText(const Slider& slider, UnitSystem units, char separator) {
    return readingText(scaleOnGrid(slider, units), slider.position(), separator);
}

std::string problemText(const Slider& slider, UnitSystem units, ReadingProblem problem,
                        char separator) {
    // The range text is built even for None, so this still throws for a slider without a scale or
    // off the grid; problemText then returns an empty string.
    return problemText(problem, rangeText(slider, units, separator));
}

std::string rangeText(const Slider& slider, UnitSystem units, char separator) {
    return rangeText(scaleOnGrid(slider, units), slider.min(), slider.max(), separator);
}

TypedReading readTyped(const Slider& slider, std::string_view text, char separator) {
    return readTyped(slider, UnitSystem::SI, text, separator);
}

std::string readingText(const Slider& slider, char separator) {
    return readingText(slider, UnitSystem::SI, separator);
}

std::string problemText(const Slider& slider, ReadingProblem problem, char separator) {
    return problemText(slider, UnitSystem::SI, problem, separator);
}

// The editor's start text uses the ASCII '-' and, except for the Comfort units, drops trailing
// zeros; position, limit and range texts use U+2212 and keep every decimal.
std::string readingText(const ReadingScale& scale, int position, char separator) {
    return valueText(scale, position, separator, "-", echoesItsValue(scale.unit)) +
           unitSuffix(scale.unit);
}

std::string positionText(const ReadingScale& scale, int position, char separator) {
    return valueText(scale, position, separator, kMinusSign, false) + unitSuffix(scale.unit);
}

std::string rangeText(const ReadingScale& scale, int min, int max, char separator) {
    return valueText(scale, min, separator, kMinusSign, false) + " to " +
           valueText(scale, max, separator, kMinusSign, false) + unitSuffix(scale.unit);
}

std::string limitText(const ReadingScale& scale, int position, char separator) {
    return valueText(scale, position, separator, kMinusSign, false) + unitSuffix(scale.unit);
}

std::string problemText(ReadingProblem problem, const std::string& range) {
    switch (problem) {
        case ReadingProblem::None:
            return {};
        case ReadingProblem::Empty:
            return "Type a reading: " + range;
        case ReadingProblem::NotANumber:
            return "Not a reading: " + range;
        case ReadingProblem::OutOfRange:
            return "Out of range: " + range;
    }
    return {};
}

}  // namespace plenova
