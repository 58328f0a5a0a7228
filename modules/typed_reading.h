// A reading typed for a slider ("23.7", "23,7 °C", "661.32 m³/hr", "77 °F") turned into the
// slider's position, exactly from its decimal digits: no binary fraction is involved, and a
// value between two positions takes the nearer one, a tie the even one. A reading in a unit
// of the other unit system is converted by the exact factors first. The position then goes
// through Slider::setPosition like any other move.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/units.h"
#include "modules/controls.h"
#include "modules/reading_scales.h"
#include "modules/typed_number.h"

namespace plenova {

enum class ReadingProblem { None, Empty, NotANumber, OutOfRange };

struct TypedReading {
    ReadingProblem problem = ReadingProblem::None;
    int position = 0;  // when there is no problem
};

// Accepts surrounding spaces, a sign ('+', '-' or the minus sign U+2212), a full stop or
// `separator` as the decimal separator, and after the number a unit of the scale's quantity
// (none: the scale's own unit):
//   temperatures  °C, ℃ or C; °F, ℉ or F
//   volume flows  m³/s; m³/hr or m³/h; cfm or ft³/min; ft³/h or ft³/hr (3 for ³ too)
//   altitudes     m; ft or feet
//   shares        % OA or % (outdoor air), % RA or % (return air)
//   comfort       K (an offset); m/s, fpm or ft/min; met; clo
// in either case of the ASCII letters, with or without spaces. A value outside [min, max] of
// the scale is out of range, even where it would round to an end.
TypedReading readTyped(const ReadingScale& scale, int min, int max, std::string_view text,
                       char separator);

// The position nearest the exact value (factor x number + shift) / divisor (divisor > 0), a
// tie to the even one; out of range when that value lies outside [min, max].
TypedReading placeExactValue(const TypedNumber& number, Int128 factor, Int128 shift,
                             Int128 divisor, int min, int max);

// The same for one of the calculator's sliders on the grid of `units`, by its scale there.
// Throws std::logic_error for a slider that has no scale or is on the other grid.
TypedReading readTyped(const Slider& slider, UnitSystem units, std::string_view text,
                       char separator);
// The same on the SI grid.
TypedReading readTyped(const Slider& slider, std::string_view text, char separator);

// A position as the reading the editor starts from: "25.5 °C", "0.1837 m³/s", "25% OA".
std::string readingText(const ReadingScale& scale, int position, char separator);

// A position as the range names its ends, with every decimal: "999.9 °C", "−5.0 °C".
std::string positionText(const ReadingScale& scale, int position, char separator);

// The allowed range, as a bad reading names it: "−10.0 to 50.0 °C".
std::string rangeText(const ReadingScale& scale, int min, int max, char separator);

// A position as a range names it: "−10.0 °C", "25.5 °C".
std::string limitText(const ReadingScale& scale, int position, char separator);

// A short message for a bad reading: what is wrong, and the allowed range.
std::string problemText(ReadingProblem problem, const std::string& range);

// What every typed reading shares: the text without the spaces and tabs around it, and a
// unit as typed without spaces and with ASCII letters in lower case ("% OA" -> "%oa").
std::string_view trimmedReading(std::string_view text);
std::string readingUnitKey(std::string_view text);

// The unit as a value label shows it after the number: " °C", "% OA".
const char* unitSuffix(ReadingScale::Unit unit);
// Whether a unit as typed (a readingUnitKey; empty: none) is one the scale reads.
bool readsUnit(const ReadingScale& scale, const std::string& unitKey);

// How a number typed with a unit (a readingUnitKey; empty: `unit` itself) reads in `unit`:
// (factor x typed + shift) / divisor, in lowest terms with a positive divisor. None for a
// unit that is not one of the quantity's.
struct UnitConversion {
    Int128 factor;
    Int128 shift;
    Int128 divisor;
};
std::optional<UnitConversion> unitConversion(ReadingScale::Unit unit, const std::string& unitKey);
// The temperature unit a unit as typed names (Celsius or Fahrenheit); none for another.
std::optional<ReadingScale::Unit> temperatureUnit(const std::string& unitKey);

// The SI reading scale of one of the calculator's sliders; throws std::logic_error for a
// slider that has none.
const ReadingScale& readingScale(const Slider& slider);

// The current position of the slider as a reading, and the message for a bad one, in the
// units of the grid it is on ("77.9 °F", "Out of range: 14.0 to 122.0 °F").
std::string readingText(const Slider& slider, UnitSystem units, char separator);
std::string problemText(const Slider& slider, UnitSystem units, ReadingProblem problem,
                        char separator);
// The slider's range in the units of the grid it is on: "−10.0 to 50.0 °C".
std::string rangeText(const Slider& slider, UnitSystem units, char separator);
// The same on the SI grid.
std::string readingText(const Slider& slider, char separator);
std::string problemText(const Slider& slider, ReadingProblem problem, char separator);

}  // namespace plenova
