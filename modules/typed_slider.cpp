#include "modules/typed_slider.h"

#include "modules/calculator.h"

namespace plenova {

namespace {

// Every typed number longer than this lies far outside the range (as for the other sliders).
constexpr int kMaxWholeDigits = 7;

// The room air's dry bulb on the grid of `units`, in tenths of the page's degree.
struct RoomAir {
    ReadingScale degrees;  // tenths of °C or °F, no offset
    long long tenths;
    int offsetTenths;  // ten kelvin in those tenths: the reach of the offset slider
};

RoomAir roomAir(const Calculator& calc) {
    const UnitSystem units = calc.units();
    const Slider& dryBulb = calc.mixing.ScrollBarMARAdb;
    const ReadingScale& scale = scaleIn(*sliderReading(dryBulb.name()), units);
    const bool ip = units == UnitSystem::IP;
    return {ip ? kFahrenheit : ReadingScale{ReadingScale::Unit::Celsius, 1, 0},
            static_cast<long long>(dryBulb.position()) - scale.offset, ip ? 180 : 100};
}

SliderTyping withMessage(TypedReading reading, const std::string& message) {
    if (reading.problem == ReadingProblem::None) {
        return {ReadingProblem::None, reading.position, {}};
    }
    return {reading.problem, 0, message};
}

}  // namespace

SliderTyping readTypedRadiant(const Calculator& calc, std::string_view text, char separator) {
    const Slider& slider = calc.comfort.ScrollBarComfortRadiant;
    const RoomAir air = roomAir(calc);
    const int low = static_cast<int>(air.tenths - air.offsetTenths);
    const int high = static_cast<int>(air.tenths + air.offsetTenths);
    const std::string absoluteRange = rangeText(air.degrees, low, high, separator);
    const auto problem = [&](ReadingProblem kind) {
        return SliderTyping{kind, 0, problemText(kind, absoluteRange)};
    };

    std::string_view rest = trimmedReading(text);
    if (rest.empty()) {
        return problem(ReadingProblem::Empty);
    }
    const std::optional<TypedNumber> number = readTypedNumber(rest, separator);
    if (!number) {
        return problem(ReadingProblem::NotANumber);
    }
    const std::string unitKey = readingUnitKey(rest);
    if (readsUnit(kRadiantOffset, unitKey) && !unitKey.empty()) {
        // An offset in K.
        return withMessage(
            readTyped(kRadiantOffset, slider.min(), slider.max(), text, separator),
            problemText(ReadingProblem::OutOfRange,
                        rangeText(kRadiantOffset, slider.min(), slider.max(), separator)));
    }
    const std::optional<UnitConversion> unit = unitConversion(air.degrees.unit, unitKey);
    if (!unit) {
        return problem(ReadingProblem::NotANumber);
    }
    const std::string outOfRange = "At " +
                                   limitText(air.degrees, static_cast<int>(air.tenths), separator) +
                                   ": " + absoluteRange;
    if (number->wholeDigits() > kMaxWholeDigits) {
        return {ReadingProblem::OutOfRange, 0, outOfRange};
    }
    // The typed temperature in the page's degrees is (factor x typed + shift) / divisor; the
    // offset position is ten times its difference from the air, in kelvin: 5/9 of a degree
    // Fahrenheit each.
    const bool ip = air.degrees.unit == ReadingScale::Unit::Fahrenheit;
    const Int128 toKelvin = ip ? 5 : 1;
    const Int128 perDegree = ip ? 9 : 1;
    const TypedReading reading =
        placeExactValue(*number, toKelvin * 10 * unit->factor,
                        toKelvin * (10 * unit->shift - unit->divisor * air.tenths),
                        perDegree * unit->divisor, slider.min(), slider.max());
    return withMessage(reading, outOfRange);
}

SliderTyping readTypedSlider(const Calculator& calc, const Slider& slider, std::string_view text,
                             char separator) {
    if (&slider == &calc.comfort.ScrollBarComfortRadiant) {
        return readTypedRadiant(calc, text, separator);
    }
    const UnitSystem units = calc.units();
    const TypedReading reading = readTyped(slider, units, text, separator);
    return withMessage(reading, problemText(slider, units, reading.problem, separator));
}

std::string typedSliderStartText(const Calculator& calc, const Slider& slider, char separator) {
    if (&slider == &calc.comfort.ScrollBarComfortRadiant) {
        // The label's absolute temperature, as it shows it (the region's separator).
        return calc.comfort.LabelComfortRadiant.text();
    }
    return readingText(slider, calc.units(), separator);
}

}  // namespace plenova
