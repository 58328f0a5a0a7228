// Typed readings in both unit systems: in IP a reading without a unit is in the slider's IP
// unit, and a reading in the other system's unit is converted exactly, in either direction;
// ties to the even position, both range ends and just beyond them, the comma, the minus sign,
// and digits beyond any fixed width where a half step has no finite decimal form. Every
// expected position comes from tests/working/typed_units_figures.py (exact fractions).
// Then the sliders: every position of every IP grid reads back, a reading in the other
// system's unit lands where a unit switch puts the same position, and the editor's texts and
// messages are in the units of the slider's grid.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "modules/calculator.h"
#include "modules/typed_reading.h"
#include "modules/typed_slider.h"

namespace plenova {
namespace {

struct Grid {
    ReadingScale scale;
    int min;
    int max;
};

// The grids as the sliders have them.
constexpr Grid kSiCooling{kCoolingTemperature, 0, 500};  // 0.0 to 50.0 °C
constexpr Grid kSiMixing{kOffsetTemperature, 0, 600};    // -10.0 to 50.0 °C
constexpr Grid kSiMixedVolume{kVolumeFlow, 1, 200000};   // 0.0001 to 20 m³/s
constexpr Grid kSiVolume{kVolumeFlow, 0, 200000};        // 0 to 20 m³/s
constexpr Grid kSiAltitude{kAltitude, 0, 2000};          // 0 to 2000 m
constexpr Grid kIpCooling{kFahrenheit, 320, 1220};       // 32.0 to 122.0 °F
constexpr Grid kIpMixing{kFahrenheit, 140, 1220};        // 14.0 to 122.0 °F
constexpr Grid kIpMixedVolume{kCubicFeetPerMinute, 1, 42377};
constexpr Grid kIpVolume{kCubicFeetPerMinute, 0, 42377};
constexpr Grid kIpAltitude{kFeet, 0, 6561};
constexpr Grid kShare{kOutdoorAirShare, 0, 100};

constexpr auto kNone = ReadingProblem::None;
constexpr auto kEmpty = ReadingProblem::Empty;
constexpr auto kGarbage = ReadingProblem::NotANumber;
constexpr auto kOutside = ReadingProblem::OutOfRange;

struct Case {
    const char* name;
    Grid grid;
    const char* text;
    char separator;
    ReadingProblem problem;
    int position;  // when there is no problem
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name << " '" << c.text << "'";
}

class TypedUnitsTable : public ::testing::TestWithParam<Case> {};

TEST_P(TypedUnitsTable, GivesThePositionOrTheProblem) {
    const Case& c = GetParam();
    const TypedReading reading =
        readTyped(c.grid.scale, c.grid.min, c.grid.max, c.text, c.separator);
    EXPECT_EQ(reading.problem, c.problem);
    if (c.problem == kNone) {
        EXPECT_EQ(reading.position, c.position);
    }
}

// clang-format off
const Case kCases[] = {
#include "typed_units_rows.inc"
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, TypedUnitsTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every position of every IP grid: the editor's starting text reads back as the position.
TEST(TypedUnits, EveryIpPositionReadsBack) {
    for (const SliderReading& entry : sliderReadings()) {
        for (const char separator : {'.', ','}) {
            for (int p = entry.ip.min; p <= entry.ip.max; ++p) {
                const std::string text = readingText(entry.ip.scale, p, separator);
                const TypedReading back =
                    readTyped(entry.ip.scale, entry.ip.min, entry.ip.max, text, separator);
                ASSERT_EQ(back.problem, ReadingProblem::None) << entry.slider << " " << text;
                ASSERT_EQ(back.position, p) << entry.slider << " " << text;
            }
        }
    }
}

// Every position of one system typed with its unit on the other system's grid lands where a
// unit switch puts it: the nearest position, a tie to the even one, worked out separately in
// whole numbers. A value beyond the other range is refused: the ends may only round in.
TEST(TypedUnits, TheOtherSystemsReadingLandsWhereASwitchPutsIt) {
    Calculator designed;
    int placed = 0;
    for (const SliderReading& entry : sliderReadings()) {
        const Slider& slider = *designed.findSlider(entry.slider);
        const Grid si{entry.scale, slider.min(), slider.max()};
        const Grid ip{entry.ip.scale, entry.ip.min, entry.ip.max};
        for (const auto& [from, to] : {std::pair{si, ip}, std::pair{ip, si}}) {
            for (int p = from.min; p <= from.max; ++p) {
                const std::string text = readingText(from.scale, p, '.');
                const TypedReading typed = readTyped(to.scale, to.min, to.max, text, '.');
                const long long nearest = nearestPosition(from.scale, p, to.scale);
                if (nearest > to.min && nearest < to.max) {
                    ASSERT_EQ(typed.problem, ReadingProblem::None) << entry.slider << " " << text;
                    ASSERT_EQ(typed.position, nearest) << entry.slider << " " << text;
                    ++placed;
                } else if (nearest < to.min || nearest > to.max) {
                    ASSERT_EQ(typed.problem, ReadingProblem::OutOfRange)
                        << entry.slider << " " << text;
                } else if (typed.problem == ReadingProblem::None) {
                    ASSERT_EQ(typed.position, nearest) << entry.slider << " " << text;
                } else {
                    ASSERT_EQ(typed.problem, ReadingProblem::OutOfRange)
                        << entry.slider << " " << text;
                }
            }
        }
    }
    EXPECT_GT(placed, 700000);  // not vacuous: most positions land inside
}

// In IP the editor starts from the value label's IP text, and a slider's reading and its
// message are on the IP grid.
TEST(TypedUnits, TheSlidersReadInTheUnitsOfTheirGrid) {
    Calculator calc;
    calc.setDecimalSeparator(',');
    calc.FormCreate();
    calc.switchUnits(UnitSystem::IP);
    for (Slider* slider : calc.sliders()) {
        const Label& label = *calc.findLabel(sliderReading(slider->name())->valueLabel);
        for (const int p :
             {slider->max(), slider->min(), (slider->min() + slider->max()) / 2 + 1}) {
            slider->setPosition(p);
            EXPECT_EQ(typedSliderStartText(calc, *slider, ','), label.text())
                << slider->name() << " at " << p;
        }
    }
    Slider& dryBulb = calc.mixing.ScrollBarMARAdb;
    EXPECT_EQ(readTyped(dryBulb, UnitSystem::IP, "78", ',').position, 780);
    EXPECT_EQ(readTyped(dryBulb, UnitSystem::IP, "25,5 \u00B0C", ',').position, 779);
    EXPECT_EQ(problemText(dryBulb, UnitSystem::IP, ReadingProblem::OutOfRange, ','),
              "Out of range: 14,0 to 122,0 \u00B0F");
    EXPECT_EQ(
        problemText(calc.cooling.RAvolScrollBar, UnitSystem::IP, ReadingProblem::NotANumber, '.'),
        "Not a reading: 0 to 42377 cfm");
    EXPECT_EQ(problemText(calc.altitude.mAltScrollBar, UnitSystem::IP, ReadingProblem::Empty, '.'),
              "Type a reading: 0 to 6561 ft");
    const TypedReading tooHot =
        readTyped(calc.cooling.RAdbScrollBar, UnitSystem::IP, "51 \u00B0C", '.');
    EXPECT_EQ(tooHot.problem, ReadingProblem::OutOfRange);
}

// A slider read with the units of the grid it is not on is a mistake of the caller, not a
// reading: the ranges would not match the scale.
TEST(TypedUnits, TheOtherGridsUnitsAreAMistake) {
    Calculator calc;
    calc.FormCreate();
    EXPECT_THROW(readTyped(calc.cooling.RAdbScrollBar, UnitSystem::IP, "78", '.'),
                 std::logic_error);
    calc.switchUnits(UnitSystem::IP);
    EXPECT_THROW(readTyped(calc.cooling.RAdbScrollBar, "25", '.'), std::logic_error);
    EXPECT_THROW(readingText(calc.cooling.RAdbScrollBar, '.'), std::logic_error);
}

}  // namespace
}  // namespace plenova
