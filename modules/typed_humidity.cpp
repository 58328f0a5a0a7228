#include "modules/typed_humidity.h"

#include <algorithm>
#include <stdexcept>

#include "core/airstate.h"
#include "core/fpenv.h"
#include "core/numfmt.h"
#include "core/psychro.h"
#include "modules/calculator.h"
#include "modules/reading_scales.h"
#include "modules/unit_text.h"

namespace plenova {

namespace {

constexpr std::string_view kMinusSign = "\u2212";
// Half the last digit the labels show: a target further beyond the reach is refused.
constexpr long double kHalfLastDigit = 0.05L;

// The pressure as the page works it out from its altitude slider.
double pressureAt(const Slider& altitude, UnitSystem units) {
    const int position = altitude.position();
    const double metres = sliderSiValue(units, kFeet, position, position);
    return store(psychro::atmosphericPressure(metres));
}

const Slider& slider(const Calculator& calc, const char* name) {
    const Slider* found = const_cast<Calculator&>(calc).findSlider(name);
    if (found == nullptr) {
        throw std::logic_error(std::string("no slider named ") + name);
    }
    return *found;
}

// A label's figure as the range names it: one decimal, the regional separator, a real minus.
std::string figureText(long double value, char separator) {
    std::string text = fixed(value, 1);
    std::replace(text.begin(), text.end(), '.', separator);
    if (!text.empty() && text.front() == '-') {
        text.replace(0, 1, kMinusSign);
    }
    return text;
}

// The unit a label shows: a relative humidity's own, a dew point's that of the page's
// temperatures.
const char* unitOf(const HumidityStream& stream) {
    return stream.label().quantity == HumidityQuantity::RelativeHumidity
               ? " %"
               : unitSuffix(stream.temperatureScale().unit);
}

// A typed target in the label's unit: a relative humidity as it is; a dew point in the other
// system's degrees converted in the extended format, as the pages convert. None for a unit
// the label does not read (as readingUnitKey gives it).
std::optional<long double> inLabelUnit(const HumidityStream& stream, long double typed,
                                       const std::string& key) {
    if (stream.label().quantity == HumidityQuantity::RelativeHumidity) {
        return key.empty() || key == "%" ? std::optional<long double>(typed) : std::nullopt;
    }
    const ReadingScale::Unit label = stream.temperatureScale().unit;
    const std::optional<ReadingScale::Unit> unit = key.empty() ? label : temperatureUnit(key);
    if (!unit) {
        return std::nullopt;
    }
    if (*unit == label) {
        return typed;
    }
    return label == ReadingScale::Unit::Fahrenheit ? units::fahrenheitFromCelsius(typed)
                                                   : units::celsiusFromFahrenheit(typed);
}

}  // namespace

const std::vector<HumidityLabel>& humidityLabels() {
    using Q = HumidityQuantity;
    static const std::vector<HumidityLabel> table = {
        {"LabelMARArh", Q::RelativeHumidity, "ScrollBarMARAwb"},
        {"LabelMARAdp", Q::DewPoint, "ScrollBarMARAwb"},
        {"LabelMAOArh", Q::RelativeHumidity, "ScrollBarMAOAwb"},
        {"LabelMAOAdp", Q::DewPoint, "ScrollBarMAOAwb"},
        {"RArhLabel", Q::RelativeHumidity, "RAwbScrollBar"},
        {"RAdpLabel", Q::DewPoint, "RAwbScrollBar"},
        {"SArhLabel", Q::RelativeHumidity, "SAwbScrollBar"},
        {"SAdpLabel", Q::DewPoint, "SAwbScrollBar"},
        {"LabelHeatRArh", Q::RelativeHumidity, "ScrollBarHeatReturnAirWetBulb"},
        {"LabelHeatRAdp", Q::DewPoint, "ScrollBarHeatReturnAirWetBulb"},
    };
    return table;
}

const HumidityLabel* humidityLabel(std::string_view labelName) {
    for (const HumidityLabel& entry : humidityLabels()) {
        if (labelName == entry.label) {
            return &entry;
        }
    }
    return nullptr;
}

HumidityStream::HumidityStream(const Calculator& calc, const HumidityLabel& label)
    : label_(label), units_(calc.units()) {
    const std::string_view wetBulb = label.wetBulbSlider;
    const Slider& own = slider(calc, label.wetBulbSlider);
    lowest_ = own.min();
    if (wetBulb == "ScrollBarMARAwb" || wetBulb == "ScrollBarMAOAwb") {
        page_ = Page::Mixing;
        dryBulbPosition_ =
            slider(calc, wetBulb == "ScrollBarMARAwb" ? "ScrollBarMARAdb" : "ScrollBarMAOAdb")
                .position();
        highest_ = dryBulbPosition_;
        pressure_ = pressureAt(calc.altitude.ScrollBarMAmAltitude, units_);
    } else if (wetBulb == "ScrollBarHeatReturnAirWetBulb") {
        page_ = Page::Heating;
        dryBulbPosition_ = calc.heating.ScrollBarHeatReturnAirDryBulb.position();
        highest_ = dryBulbPosition_;
        pressure_ = pressureAt(calc.altitude.ScrollBarHeatMetersAltitude, units_);
    } else if (wetBulb == "RAwbScrollBar") {
        page_ = Page::CoolingReturn;
        dryBulbPosition_ = calc.cooling.RAdbScrollBar.position();
        lowest_ = calc.cooling.SAwbScrollBar.position();
        highest_ = dryBulbPosition_;
        pressure_ = pressureAt(calc.altitude.mAltScrollBar, units_);
    } else {
        page_ = Page::CoolingSupply;
        dryBulbPosition_ = calc.cooling.SAdbScrollBar.position();
        const int returnWetBulb = calc.cooling.RAwbScrollBar.position();
        highest_ = std::min(dryBulbPosition_, returnWetBulb);
        pressure_ = pressureAt(calc.altitude.mAltScrollBar, units_);
        // The supply air's vapour pressure takes the return air's coefficient.
        coefficient_ = store(psychro::psychrometerCoefficient(temperatureAt(returnWetBulb)));
    }
    dryBulb_ = temperatureAt(dryBulbPosition_);
}

double HumidityStream::temperatureAt(int position) const {
    if (units_ == UnitSystem::IP) {
        return siValueOfIpPosition(kFahrenheit, position);
    }
    switch (page_) {
        case Page::Mixing:
            return mixingTemperature(position);
        case Page::Heating:
            return store(heatingTemperature(position));
        case Page::CoolingReturn:
        case Page::CoolingSupply:
            return coolingTemperature(position);
    }
    throw std::logic_error("a stream of no known page");
}

std::optional<long double> HumidityStream::valueAt(int wetBulbPosition) const {
    clearFloatFlags();
    AirState state;
    const double wetBulb = temperatureAt(wetBulbPosition);
    if (page_ == Page::CoolingSupply) {
        evaluateAirState(state, dryBulb_, wetBulb, pressure_, coefficient_);
    } else {
        evaluateAirState(state, dryBulb_, wetBulb, pressure_);
    }
    if (label_.quantity == HumidityQuantity::RelativeHumidity) {
        return state.rh;
    }
    if (!state.dewPointValid) {
        return std::nullopt;
    }
    if (units_ == UnitSystem::IP) {
        return units::fahrenheitFromCelsius(state.dewPoint);
    }
    return state.dewPoint;
}

const ReadingScale& HumidityStream::temperatureScale() const {
    if (units_ == UnitSystem::IP) {
        return kFahrenheit;
    }
    // The mixing scale reads the same as the heating one: position / 10 - 10.
    return page_ == Page::CoolingReturn || page_ == Page::CoolingSupply ? kCoolingTemperature
                                                                        : kOffsetTemperature;
}

std::string HumidityStream::dryBulbText(char separator) const {
    return limitText(temperatureScale(), dryBulbPosition_, separator);
}

std::optional<long double> readHumidityTarget(const HumidityStream& stream, std::string_view text,
                                              char separator) {
    std::string_view rest = trimmedReading(text);
    const std::optional<TypedNumber> number = readTypedNumber(rest, separator);
    if (!number) {
        return std::nullopt;
    }
    return inLabelUnit(stream, nearestExtended(*number), readingUnitKey(rest));
}

namespace {

// a + b = sum + error exactly, in the extended format (Knuth's two-sum).
void twoSum(long double a, long double b, long double& sum, long double& error) {
    sum = a + b;
    const long double bVirtual = sum - a;
    const long double aVirtual = sum - bVirtual;
    error = (a - aVirtual) + (b - bVirtual);
}

// The exact sign of a + b + c: the three grown into a non-overlapping expansion (Shewchuk),
// whose sign is that of its largest non-zero part. Rounding the sum once could turn a tie
// into a win or the other way round where the values lie far apart (a dew point just below
// 0 °C next to one of -0.2 °C).
int signOfSum(long double a, long double b, long double c) {
    long double parts[3] = {a, 0, 0};
    int count = 1;
    for (const long double add : {b, c}) {
        long double carry = add;
        for (int i = 0; i < count; ++i) {
            twoSum(carry, parts[i], carry, parts[i]);
        }
        parts[count++] = carry;
    }
    for (int i = count - 1; i >= 0; --i) {
        if (parts[i] != 0) {
            return parts[i] > 0 ? 1 : -1;
        }
    }
    return 0;
}

// The lowest position in [from, to] whose value is at least `target`, the values rising with
// the position, as `below` tells; to + 1 when there is none.
template <typename Below>
int firstNotBelow(int from, int to, Below below) {
    int lo = from;
    int hi = to + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (below(mid)) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

}  // namespace

HumidityPlacement placeHumidity(const HumidityStream& stream, std::string_view text,
                                char separator) {
    const HumidityQuantity quantity = stream.label().quantity;
    const int highest = stream.highest();
    // Positions without a dew point lie below every one with it: the vapour pressure rises
    // with the wet bulb.
    const int lowest = quantity == HumidityQuantity::DewPoint
                           ? firstNotBelow(stream.lowest(), highest,
                                           [&](int p) { return !stream.valueAt(p).has_value(); })
                           : stream.lowest();

    HumidityPlacement placement;
    const auto refuse = [&](ReadingProblem problem, std::string range) {
        placement.problem = problem;
        std::string message = problemText(problem, "");
        message += "At " + stream.dryBulbText(separator) + ": " + range;
        placement.message = std::move(message);
        return placement;
    };
    if (lowest > highest) {
        return refuse(ReadingProblem::OutOfRange, "no dew point within reach");
    }
    const long double bottom = *stream.valueAt(lowest);
    const long double top = *stream.valueAt(highest);
    std::string range =
        figureText(bottom, separator) + " to " + figureText(top, separator) + unitOf(stream);

    const std::optional<long double> target = readHumidityTarget(stream, text, separator);
    if (!target) {
        return refuse(
            trimmedReading(text).empty() ? ReadingProblem::Empty : ReadingProblem::NotANumber,
            std::move(range));
    }
    if (*target < bottom - kHalfLastDigit || *target > top + kHalfLastDigit) {
        return refuse(ReadingProblem::OutOfRange, std::move(range));
    }

    // The first position at or above the target, and the one below it: the nearer of the two
    // values wins, a tie the lower; then the lowest position that gives the winning value
    // (below the first at or above the target, a value may repeat: RH raised to 0).
    const auto valueAt = [&](int p) { return *stream.valueAt(p); };
    const auto lowestGiving = [&](int to, long double value) {
        return firstNotBelow(lowest, to, [&](int p) { return valueAt(p) < value; });
    };
    const int above = firstNotBelow(lowest, highest, [&](int p) { return valueAt(p) < *target; });
    if (above > highest) {
        placement.position = lowestGiving(highest, top);
    } else if (above == lowest) {
        placement.position = lowest;
    } else {
        // The upper value is nearer when upper - target < target - lower.
        const long double upper = valueAt(above);
        const long double lower = valueAt(above - 1);
        placement.position =
            signOfSum(2 * *target, -upper, -lower) > 0 ? above : lowestGiving(above - 1, lower);
    }
    return placement;
}

}  // namespace plenova
