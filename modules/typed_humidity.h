// A relative humidity or a dew point typed off a thermo-hygrometer, turned into the position
// of the stream's wet-bulb slider: the position whose value, as the page computes it at the
// present dry bulb and altitude, lies nearest the typed one (an exact tie takes the lower
// position). Only the positions that the page's ordering rules allow without moving any other
// slider are candidates. Like any typed reading the position then goes through
// Slider::setPosition.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/units.h"
#include "modules/reading_scales.h"
#include "modules/typed_reading.h"

namespace plenova {

class Calculator;

// The quantity a label shows, with the unit it reads in.
enum class HumidityQuantity { RelativeHumidity, DewPoint };

// One of the ten labels of an air stream whose wet bulb is a reading.
struct HumidityLabel {
    const char* label;
    HumidityQuantity quantity;
    const char* wetBulbSlider;
};

const std::vector<HumidityLabel>& humidityLabels();
const HumidityLabel* humidityLabel(std::string_view labelName);

// One stream at the present dry bulb and altitude, its wet bulb free between `lowest` and
// `highest` on the grid of the calculator's units, evaluated as its page evaluates it.
class HumidityStream {
  public:
    HumidityStream(const Calculator& calc, const HumidityLabel& label);

    const HumidityLabel& label() const { return label_; }
    int lowest() const { return lowest_; }
    int highest() const { return highest_; }
    // The value the label shows at a wet-bulb position, unrounded: a dew point in IP is the
    // page's °C value in °F, in the extended format, as the label's text is written from it.
    // None for a dew point that does not exist there (the page shows "~").
    std::optional<long double> valueAt(int wetBulbPosition) const;
    // The dry bulb as the range message names it: "25.5 °C", "77.9 °F".
    std::string dryBulbText(char separator) const;
    // The page's temperature scale in the calculator's units, whose unit a dew point is shown
    // in and typed in by default.
    const ReadingScale& temperatureScale() const;

  private:
    enum class Page { Mixing, CoolingReturn, CoolingSupply, Heating };

    // A temperature slider's position as the page's value in °C.
    double temperatureAt(int position) const;

    const HumidityLabel& label_;
    UnitSystem units_;
    Page page_;
    int dryBulbPosition_;
    int lowest_;
    int highest_;
    double dryBulb_;
    double pressure_;
    double coefficient_ = 0;  // the cooling supply air's, from the return-air wet bulb
};

struct HumidityPlacement {
    ReadingProblem problem = ReadingProblem::None;
    int position = 0;     // when there is no problem
    std::string message;  // when there is one: what is wrong, and the range within reach
};

// The target as a number in the label's unit, to the nearest extended value: "55", "55 %",
// "55,0 %" for a relative humidity; for a dew point "12.3" in the unit of the page's
// temperature scale, or with a temperature unit ("12.3 °C", "55 °F"), the other system's
// degrees converted in the extended format as the pages convert. None for text that is not
// such a number.
std::optional<long double> readHumidityTarget(const HumidityStream& stream, std::string_view text,
                                              char separator);

// The nearest position by bisection over the candidates, or the reason there is none: text
// that is not a number, or a target more than 0.05 (half the label's last digit) beyond the
// values within reach, which the message names in the label's units ("At 25.5 °C: 3.1 to
// 100.0 %", "At 77.9 °F: −8.3 to 77.9 °F").
HumidityPlacement placeHumidity(const HumidityStream& stream, std::string_view text,
                                char separator);

}  // namespace plenova
