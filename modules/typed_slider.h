// A reading typed for any of the calculator's sliders, and the text its editor starts from.
// Most sliders read their own value (typed_reading); the Comfort page's mean radiant
// temperature slider holds an offset from the room air but shows the absolute temperature, so
// it reads both: a temperature ("27.0 °C", "80.6 °F", or a bare number in the page's unit) is
// the absolute mean radiant temperature, a reading in K ("+1.5 K") the offset.
#pragma once

#include <string>
#include <string_view>

#include "modules/typed_reading.h"

namespace plenova {

class Calculator;

struct SliderTyping {
    ReadingProblem problem = ReadingProblem::None;
    int position = 0;     // when there is no problem
    std::string message;  // when there is one: what is wrong and the allowed range
};

// Reads `text` for `slider` on the grid of the calculator's units.
SliderTyping readTypedSlider(const Calculator& calc, const Slider& slider, std::string_view text,
                             char separator);

// The reading the slider's editor starts from: "25.5 °C", "0.1837 m³/s".
std::string typedSliderStartText(const Calculator& calc, const Slider& slider, char separator);

// The mean radiant temperature typed on the Comfort page, as an offset position.
SliderTyping readTypedRadiant(const Calculator& calc, std::string_view text, char separator);

}  // namespace plenova
