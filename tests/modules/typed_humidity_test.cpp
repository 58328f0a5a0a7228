// A relative humidity or a dew point typed on a stream's label, at the start positions: both
// ends of the reach, within and beyond half a last digit of them, an exact tie (a target
// midway between two neighbouring values takes the lower position), an ordinary value, a
// regional comma and text that is not a number. The same in IP, where a dew point is in °F
// and one typed in °C is converted. Every expected position and message comes from
// tests/working/typed_humidity_figures.py (exact fractions over every allowed position).
// Then the return-air share, whose positions are worked out by hand, and what a refused
// reading leaves: nothing moved.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "core/fpenv.h"
#include "modules/calculator.h"
#include "modules/typed_humidity.h"
#include "modules/typed_label.h"

namespace plenova {
namespace {

struct Row {
    const char* name;
    const char* label;
    const char* text;
    char separator;
    std::variant<int, const char*> expected;  // the wet-bulb position, or the message
    UnitSystem units = UnitSystem::SI;        // in IP, after a switch from the start
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.label << " '" << row.text << "'";
}

class TypedHumidityTable : public ::testing::TestWithParam<Row> {
  protected:
    void SetUp() override { setArithmeticEnvironment(); }
};

TEST_P(TypedHumidityTable, PlacesTheWetBulbOrRefuses) {
    const Row& row = GetParam();
    Calculator calc;
    calc.setDecimalSeparator(row.separator);
    calc.FormCreate();
    calc.switchUnits(row.units);
    const LabelReading reading = readTypedLabel(calc, row.label, row.text, row.separator);
    if (const int* position = std::get_if<int>(&row.expected)) {
        ASSERT_EQ(reading.problem, ReadingProblem::None) << reading.message;
        EXPECT_EQ(reading.position, *position);
        EXPECT_EQ(reading.slider, humidityLabel(row.label)->wetBulbSlider);
    } else {
        EXPECT_NE(reading.problem, ReadingProblem::None);
        EXPECT_EQ(reading.message, std::get<const char*>(row.expected));
    }
}

// clang-format off
const Row kRows[] = {
#include "typed_humidity_rows.inc"
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(StartPositions, TypedHumidityTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// clang-format off
const Row kIpRows[] = {
#include "typed_humidity_ip_rows.inc"
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(IpStartPositions, TypedHumidityTable, ::testing::ValuesIn(kIpRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The return-air share: 100 less the share slider's position, a half to the even share.
struct ShareRow {
    const char* name;
    const char* text;
    char separator;
    std::variant<int, const char*> expected;  // the share slider's position, or the message
};

void PrintTo(const ShareRow& row, std::ostream* os) {
    *os << "'" << row.text << "'";
}

class TypedReturnAirShare : public ::testing::TestWithParam<ShareRow> {};

TEST_P(TypedReturnAirShare, SetsTheShareSlider) {
    const ShareRow& row = GetParam();
    Calculator calc;
    calc.FormCreate();
    const LabelReading reading =
        readTypedLabel(calc, "LabelMARAvolPercent", row.text, row.separator);
    if (const int* position = std::get_if<int>(&row.expected)) {
        ASSERT_EQ(reading.problem, ReadingProblem::None) << reading.message;
        EXPECT_EQ(reading.slider, "ScrollBarMApercent");
        EXPECT_EQ(reading.position, *position);
    } else {
        EXPECT_EQ(reading.message, std::get<const char*>(row.expected));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shares, TypedReturnAirShare, ::testing::Values(
    ShareRow{"Seventy", "70", '.', 30},
    ShareRow{"WithUnit", "70% RA", '.', 30},
    ShareRow{"PercentOnly", "70 %", '.', 30},
    ShareRow{"AllReturnAir", "100", '.', 0},
    ShareRow{"NoReturnAir", "0", '.', 100},
    ShareRow{"HalfToEvenUp", "49.5", '.', 50},
    ShareRow{"HalfToEvenDown", "50,5", ',', 50},
    ShareRow{"Above", "100.1", '.', "Out of range: 0 to 100% RA"},
    ShareRow{"Below", "-1", '.', "Out of range: 0 to 100% RA"},
    ShareRow{"OutdoorUnit", "70% OA", '.', "Not a reading: 0 to 100% RA"},
    ShareRow{"Garbage", "most", '.', "Not a reading: 0 to 100% RA"}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A stream whose every allowed position lies below its dew point's existence: the supply
// air at 50.0 °C under a return-air wet bulb of 0.0 °C can only have a 0.0 °C wet bulb, whose
// vapour pressure is negative. No dew point can be typed, and the editor says so.
TEST(TypedHumidity, NoDewPointWithinReachIsRefused) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    calc.cooling.RAdbScrollBar.setPosition(500);
    calc.cooling.SAdbScrollBar.setPosition(500);
    calc.cooling.RAwbScrollBar.setPosition(0);
    calc.cooling.SAwbScrollBar.setPosition(0);
    ASSERT_EQ(calc.cooling.SAdpLabel.text(), "~");
    const LabelReading reading = readTypedLabel(calc, "SAdpLabel", "-5", '.');
    EXPECT_EQ(reading.problem, ReadingProblem::OutOfRange);
    EXPECT_EQ(reading.message, "Out of range: At 50.0 \u00B0C: no dew point within reach");
}

// A position without a dew point is never chosen, however low the target: the lowest
// candidate is the first with one, and the label then shows a figure, not "~".
TEST(TypedHumidity, DewPointNeverLandsOnThePlaceholder) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    const HumidityStream stream(calc, *humidityLabel("LabelMARAdp"));
    ASSERT_FALSE(stream.valueAt(stream.lowest()).has_value());  // -10.0 °C wet bulb at 25.5
    const LabelReading reading = readTypedLabel(calc, "LabelMARAdp", "-51.6", '.');
    ASSERT_EQ(reading.problem, ReadingProblem::None) << reading.message;
    calc.mixing.ScrollBarMARAwb.setPosition(reading.position);
    ASSERT_TRUE(stream.valueAt(reading.position).has_value());
    ASSERT_FALSE(stream.valueAt(reading.position - 1).has_value());
    EXPECT_NE(calc.mixing.LabelMARAdp.text(), "~ \u00B0C");
}

// The cooling return air may not go below the supply-air wet bulb, nor the supply air above
// the return-air wet bulb: a typed value moves no other slider.
TEST(TypedHumidity, MovesNoOtherSlider) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    std::vector<int> before;
    for (Slider* slider : calc.sliders()) {
        before.push_back(slider->position());
    }
    for (const char* label : {"RArhLabel", "SArhLabel", "RAdpLabel", "SAdpLabel"}) {
        for (const char* text : {"0.0", "100", "-30", "30"}) {
            const LabelReading reading = readTypedLabel(calc, label, text, '.');
            if (reading.problem == ReadingProblem::None) {
                calc.findSlider(reading.slider)->setPosition(reading.position);
            }
        }
    }
    const std::vector<Slider*> sliders = calc.sliders();
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        if (sliders[i]->name() != "RAwbScrollBar" && sliders[i]->name() != "SAwbScrollBar") {
            EXPECT_EQ(sliders[i]->position(), before[i]) << sliders[i]->name();
        }
    }
}

}  // namespace
}  // namespace plenova
