// The text forms a typed reading takes, as a region's formatting or a pasted text brings them:
// the characters between the number and its unit (a plain space, the no-break space U+00A0
// that de_DE writes, the narrow no-break space U+202F that fr_FR writes, a tab; not a thin
// space, a figure space or a zero-width one), the signs (a hyphen-minus, the minus sign U+2212,
// a '+', with the direction mark a right-to-left region writes before the sign; not dashes or
// hyphens), the degree sign and its look-alikes (the ring above U+02DA and the masculine
// ordinal U+00BA are not degrees), the superscript three and a plain 3, the decimal
// separators and the thousands separators regions write (never read as grouping: a full stop
// is always a decimal separator, and any other group separator makes the text no reading).
// Then every slider's limits in SI and in IP, at each end and one grid step past it, with each
// refusal's exact message in both unit systems and with both separators, and the number of
// digits the reader takes.
//
// Expected positions follow from the scales (position = value x 10^decimals + offset; 0.1 °F,
// 1 cfm and 1 ft in IP, converted by the exact factors), the ranges from the sliders' design
// ranges and the IP grids, and the messages from the documented forms ("Out of range: 14.0 to
// 122.0 °F", "−10.0 to 50.0 °C": every decimal of the scale, the minus sign U+2212).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "modules/calculator.h"
#include "modules/typed_label.h"
#include "modules/typed_reading.h"

namespace plenova {
namespace {

struct Grid {
    ReadingScale scale;
    int min;
    int max;
};

constexpr Grid kCooling{kCoolingTemperature, 0, 500};  // 0.0 to 50.0 °C
constexpr Grid kMixing{kOffsetTemperature, 0, 600};    // -10.0 to 50.0 °C
constexpr Grid kVolume{kVolumeFlow, 0, 200000};        // 0 to 20 m³/s
constexpr Grid kAltitudeSi{kAltitude, 0, 2000};
constexpr Grid kShare{kOutdoorAirShare, 0, 100};
constexpr Grid kIpMixing{kFahrenheit, 140, 1220};  // 14.0 to 122.0 °F
constexpr Grid kIpVolume{kCubicFeetPerMinute, 0, 42377};
constexpr Grid kIpAltitude{kFeet, 0, 6561};

constexpr auto kNone = ReadingProblem::None;
constexpr auto kRefused = ReadingProblem::NotANumber;
constexpr auto kOutside = ReadingProblem::OutOfRange;

struct FormCase {
    const char* name;
    Grid grid;
    std::string text;
    char separator;
    ReadingProblem problem;
    int position;  // when there is no problem
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name << " '" << c.text << "' separator '" << c.separator << "'";
}

class TypedTextForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(TypedTextForms, ReadOrRefused) {
    const FormCase& c = GetParam();
    const TypedReading reading =
        readTyped(c.grid.scale, c.grid.min, c.grid.max, c.text, c.separator);
    EXPECT_EQ(reading.problem, c.problem);
    if (c.problem == kNone) {
        EXPECT_EQ(reading.position, c.position);
    }
}

std::string nameOf(const ::testing::TestParamInfo<FormCase>& info) {
    return info.param.name;
}

// The no-break space, the narrow no-break space, the thin space and the others, spelled out.
const std::string kNbsp = "\u00A0";
const std::string kNarrow = "\u202F";
const std::string kThin = "\u2009";
const std::string kFigure = "\u2007";
const std::string kZeroWidth = "\u200B";
const std::string kIdeographic = "\u3000";
const std::string kDegree = "\u00B0";

// clang-format off
INSTANTIATE_TEST_SUITE_P(BetweenNumberAndUnit, TypedTextForms, ::testing::Values(
    FormCase{"NoSpace", kCooling, "23.7" + kDegree + "C", '.', kNone, 237},
    FormCase{"Space", kCooling, "23.7 " + kDegree + "C", '.', kNone, 237},
    FormCase{"NoBreakSpace", kCooling, "23.7" + kNbsp + kDegree + "C", '.', kNone, 237},
    FormCase{"NarrowNoBreakSpace", kCooling, "23,7" + kNarrow + kDegree + "C", ',', kNone, 237},
    FormCase{"Tab", kCooling, "23.7\t" + kDegree + "C", '.', kNone, 237},
    FormCase{"TwoSpaces", kCooling, "23.7  " + kDegree + "C", '.', kNone, 237},
    FormCase{"MixedSpaces", kCooling, "23.7" + kNbsp + " \t" + kNarrow + kDegree + "C", '.', kNone, 237},
    FormCase{"SpaceInsideTheUnit", kCooling, "23.7 " + kDegree + " C", '.', kNone, 237},
    FormCase{"NoBreakSpaceFahrenheitInIp", kIpMixing, "78" + kNbsp + kDegree + "F", '.', kNone, 780},
    FormCase{"NarrowFahrenheitCommaInIp", kIpMixing, "77,9" + kNarrow + kDegree + "F", ',', kNone, 779},
    FormCase{"NarrowCelsiusInIp", kIpMixing, "25" + kNarrow + kDegree + "C", '.', kNone, 770},
    // 661.32 / 3600 = 0.1837 m³/s.
    FormCase{"NarrowPerHour", kVolume, "661,32" + kNarrow + "m\u00B3/hr", ',', kNone, 1837},
    FormCase{"NoBreakPerHour", kVolume, "661.32" + kNbsp + "m3/h", '.', kNone, 1837},
    FormCase{"SpacedPerHour", kVolume, "661.32 m\u00B3 / hr", '.', kNone, 1837},
    FormCase{"NarrowCfm", kIpVolume, "400" + kNarrow + "cfm", '.', kNone, 400},
    FormCase{"NoBreakMetres", kAltitudeSi, "1500" + kNbsp + "m", '.', kNone, 1500},
    FormCase{"TabFeetInIp", kIpAltitude, "5280\tft", '.', kNone, 5280},
    FormCase{"NarrowPercent", kShare, "25" + kNarrow + "%", '.', kNone, 25},
    FormCase{"NoBreakPercentOutdoorAir", kShare, "25" + kNbsp + "%" + kNbsp + "OA", '.', kNone, 25},
    FormCase{"AroundNoBreak", kCooling, kNbsp + "23.7" + kNbsp, '.', kNone, 237},
    FormCase{"AroundNarrowAndTab", kCooling, kNarrow + "\t23.7 " + kDegree + "C\t" + kNarrow, '.', kNone, 237},
    FormCase{"ThinSpaceRefused", kCooling, "23.7" + kThin + kDegree + "C", '.', kRefused, 0},
    FormCase{"ThinSpaceBeforePercentRefused", kShare, "25" + kThin + "%", '.', kRefused, 0},
    FormCase{"FigureSpaceRefused", kCooling, "23.7" + kFigure + kDegree + "C", '.', kRefused, 0},
    FormCase{"ZeroWidthSpaceRefused", kCooling, "23.7" + kZeroWidth + kDegree + "C", '.', kRefused, 0},
    FormCase{"IdeographicSpaceRefused", kCooling, "23.7" + kIdeographic + kDegree + "C", '.', kRefused, 0},
    FormCase{"LeadingThinSpaceRefused", kCooling, kThin + "23.7", '.', kRefused, 0},
    FormCase{"TrailingThinSpaceRefused", kCooling, "23.7" + kThin, '.', kRefused, 0},
    FormCase{"SpaceInsideTheNumberRefused", kCooling, "23" + kNbsp + "7", '.', kRefused, 0}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(SignsAndLookAlikes, TypedTextForms, ::testing::Values(
    // (-5 x 10) + 100 = 50; (5 x 10) + 100 = 150.
    FormCase{"HyphenMinus", kMixing, "-5", '.', kNone, 50},
    FormCase{"MinusSign", kMixing, "\u22125", '.', kNone, 50},
    FormCase{"MinusSignWithUnit", kMixing, "\u22125,0" + kNarrow + kDegree + "C", ',', kNone, 50},
    FormCase{"Plus", kMixing, "+5", '.', kNone, 150},
    FormCase{"PlusWithUnit", kMixing, "+5" + kNbsp + kDegree + "C", '.', kNone, 150},
    FormCase{"PlusZero", kCooling, "+0", '.', kNone, 0},
    FormCase{"MinusSignZero", kCooling, "\u22120.0", '.', kNone, 0},
    FormCase{"MinusSignBelowTheRange", kCooling, "\u22120.1", '.', kOutside, 0},
    FormCase{"MinusSignFahrenheitInSi", kMixing, "\u22120.4 " + kDegree + "F", '.', kOutside, 0},
    // he_IL, ur_PK and ar_MA write a left-to-right mark before the sign.
    FormCase{"LeftToRightMarkMinus", kMixing, "\u200E-5.5", '.', kNone, 45},
    FormCase{"LeftToRightMarkMinusComma", kMixing, "\u200E-5,5" + kNbsp + kDegree + "C", ',', kNone, 45},
    FormCase{"LeftToRightMarkPlus", kMixing, "\u200E+5", '.', kNone, 150},
    FormCase{"MarksAroundTheSign", kMixing, "\u200E-\u200E5", '.', kNone, 50},
    FormCase{"RightToLeftMarkMinus", kMixing, "\u200F-5", '.', kNone, 50},
    FormCase{"ArabicLetterMarkMinus", kMixing, "\u061C-5", '.', kNone, 50},
    FormCase{"MarkInsideTheNumberRefused", kMixing, "5\u200E.5", '.', kRefused, 0},
    FormCase{"EnDashRefused", kMixing, "\u20135", '.', kRefused, 0},
    FormCase{"EmDashRefused", kMixing, "\u20145", '.', kRefused, 0},
    FormCase{"HyphenRefused", kMixing, "\u20105", '.', kRefused, 0},
    FormCase{"FullWidthMinusRefused", kMixing, "\uFF0D5", '.', kRefused, 0},
    FormCase{"SpaceAfterTheSignRefused", kMixing, "- 5", '.', kRefused, 0},
    FormCase{"SpaceAfterPlusRefused", kMixing, "+ 5", '.', kRefused, 0},
    FormCase{"PlusMinusRefused", kMixing, "+-5", '.', kRefused, 0},
    FormCase{"MinusSignPlusRefused", kMixing, "\u2212+5", '.', kRefused, 0},
    FormCase{"DegreeCelsius", kCooling, "25" + kDegree + "C", '.', kNone, 250},
    FormCase{"DegreeCelsiusLowerCase", kCooling, "25 " + kDegree + "c", '.', kNone, 250},
    FormCase{"OneCharacterCelsius", kCooling, "25 \u2103", '.', kNone, 250},
    FormCase{"RingAboveRefused", kCooling, "25 \u02DAC", '.', kRefused, 0},
    FormCase{"MasculineOrdinalRefused", kCooling, "25 \u00BAC", '.', kRefused, 0},
    FormCase{"MasculineOrdinalFahrenheitRefused", kIpMixing, "78\u00BAF", '.', kRefused, 0},
    FormCase{"RingAboveFahrenheitRefused", kIpMixing, "78 \u02DAF", '.', kRefused, 0},
    FormCase{"BareDegreeRefused", kCooling, "25" + kDegree, '.', kRefused, 0},
    FormCase{"SuperscriptThree", kVolume, "4.85 m\u00B3/s", '.', kNone, 48500},
    FormCase{"PlainThree", kVolume, "4.85 m3/s", '.', kNone, 48500},
    FormCase{"CapitalLetters", kVolume, "4.85 M3/S", '.', kNone, 48500},
    FormCase{"SuperscriptThreeFeet", kIpVolume, "400 ft\u00B3/min", '.', kNone, 400},
    FormCase{"SuperscriptTwoRefused", kVolume, "4.85 m\u00B2/s", '.', kRefused, 0},
    FormCase{"CaretThreeRefused", kVolume, "4.85 m^3/s", '.', kRefused, 0},
    FormCase{"FullWidthDigitsRefused", kCooling, "\uFF12\uFF15", '.', kRefused, 0},
    FormCase{"ArabicIndicDigitsRefused", kCooling, "\u0662\u0665", '.', kRefused, 0}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(Separators, TypedTextForms, ::testing::Values(
    FormCase{"FullStopInAFullStopRegion", kCooling, "23.7", '.', kNone, 237},
    FormCase{"CommaInAFullStopRegionRefused", kCooling, "23,7", '.', kRefused, 0},
    FormCase{"CommaInACommaRegion", kCooling, "23,7", ',', kNone, 237},
    FormCase{"FullStopInACommaRegion", kCooling, "23.7", ',', kNone, 237},
    FormCase{"CommaFirstInACommaRegion", kCooling, ",5", ',', kNone, 5},
    FormCase{"IpCommaInACommaRegion", kIpMixing, "77,9 " + kDegree + "F", ',', kNone, 779},
    FormCase{"IpCommaInAFullStopRegionRefused", kIpMixing, "77,9", '.', kRefused, 0},
    // en_US and en_GB group with a comma: no reading there, never 1 m.
    FormCase{"CommaGroupedRefused", kAltitudeSi, "1,500 m", '.', kRefused, 0},
    FormCase{"CommaGroupedWithDecimalsRefused", kAltitudeSi, "1,234.5", '.', kRefused, 0},
    FormCase{"CommaGroupedCfmRefused", kIpVolume, "42,377 cfm", '.', kRefused, 0},
    // fr_FR groups with U+202F, de_DE's no-break space, de_CH with U+2019: no reading.
    FormCase{"NarrowGroupedRefused", kAltitudeSi, "1" + kNarrow + "500 m", ',', kRefused, 0},
    FormCase{"NoBreakGroupedRefused", kAltitudeSi, "1" + kNbsp + "500", ',', kRefused, 0},
    FormCase{"ApostropheGroupedRefused", kAltitudeSi, "1\u2019500 m", '.', kRefused, 0},
    FormCase{"FullStopGroupedWithCommaDecimalsRefused", kAltitudeSi, "1.234,5", ',', kRefused, 0},
    // de_DE groups with a full stop, but a full stop is always a decimal separator: 1.5 m,
    // a tie, goes to the even position 2; 42.377 cfm to 42.
    FormCase{"FullStopIsNeverGrouping", kAltitudeSi, "1.500 m", ',', kNone, 2},
    FormCase{"FullStopIsNeverGroupingCfm", kIpVolume, "42.377 cfm", ',', kNone, 42},
    FormCase{"TwoCommasRefused", kCooling, "23,7,1", ',', kRefused, 0},
    FormCase{"CommaThenFullStopRefused", kCooling, "23,7.1", ',', kRefused, 0}),
    nameOf);

// The reader takes any number of digits: a whole part of up to seven digits (the largest any
// slider reads in a unit it takes: 2,542,621 ft³/h is 19.99972 m³/s), leading zeros not
// counted, and fractions of any length.
const std::string kLongZeros(5000, '0');
INSTANTIATE_TEST_SUITE_P(Digits, TypedTextForms, ::testing::Values(
    // 2542621 x 0.028316846592 / 3600 x 10^4 = 199997.25.
    FormCase{"SevenWholeDigitsInSi", kVolume, "2542621 ft\u00B3/h", '.', kNone, 199997},
    // 2542620 / 60 = 42377 cfm exactly; 2542680 / 60 = 42378, one past the end.
    FormCase{"SevenWholeDigitsInIp", kIpVolume, "2542620 ft3/hr", '.', kNone, 42377},
    FormCase{"SevenWholeDigitsOnePastInIp", kIpVolume, "2542680 ft3/hr", '.', kOutside, 0},
    FormCase{"EightWholeDigits", kIpVolume, "25426200 ft3/hr", '.', kOutside, 0},
    FormCase{"LeadingZerosNotCounted", kAltitudeSi, "0000000000000002000 m", '.', kNone, 2000},
    FormCase{"LeadingZerosNegative", kMixing, "-00000000010.0", '.', kNone, 0},
    FormCase{"LongFraction", kCooling, "25.5" + kLongZeros + " " + kDegree + "C", '.', kNone, 255},
    FormCase{"LongFractionJustAboveTheEnd", kCooling, "50.0" + kLongZeros + "1", '.', kOutside, 0},
    FormCase{"LongFractionJustAboveAHalf", kCooling, "25.45" + kLongZeros + "1", '.', kNone, 255},
    FormCase{"TinyValue", kCooling, "0." + kLongZeros + "1", '.', kNone, 0}),
    nameOf);
// clang-format on

// A relative humidity, a dew point and the return-air share take the same characters: each
// form reads as the plain number does, and a refused one names the range at the dry bulb.
struct LabelFormCase {
    const char* name;
    const char* label;
    std::string text;
    char separator;
    std::string plain;    // the same reading typed plainly; empty: refused
    std::string message;  // when refused
};

void PrintTo(const LabelFormCase& c, std::ostream* os) {
    *os << c.name << " '" << c.text << "'";
}

class LabelTextForms : public ::testing::TestWithParam<LabelFormCase> {};

TEST_P(LabelTextForms, ReadAsThePlainNumberOrRefused) {
    const LabelFormCase& c = GetParam();
    Calculator calc;
    calc.setDecimalSeparator(c.separator);
    calc.FormCreate();
    const LabelReading reading = readTypedLabel(calc, c.label, c.text, c.separator);
    if (c.plain.empty()) {
        EXPECT_EQ(reading.problem, kRefused);
        EXPECT_EQ(reading.message, c.message);
        return;
    }
    const LabelReading plain = readTypedLabel(calc, c.label, c.plain, '.');
    ASSERT_EQ(plain.problem, kNone);
    EXPECT_EQ(reading.problem, kNone) << reading.message;
    EXPECT_EQ(reading.slider, plain.slider);
    EXPECT_EQ(reading.position, plain.position);
}

// The ranges at the start readings (return air at 25.5 °C): 0.0 to 100.0 % and a dew point
// from -51.6 °C, as tests/working/typed_humidity_figures.py works them out.
// clang-format off
INSTANTIATE_TEST_SUITE_P(RegionsCharacters, LabelTextForms, ::testing::Values(
    LabelFormCase{"RhNarrowPercent", "LabelMARArh", "55" + kNarrow + "%", '.', "55", ""},
    LabelFormCase{"RhNoBreakPercentComma", "LabelMARArh", "55,0" + kNbsp + "%", ',', "55", ""},
    LabelFormCase{"RhTab", "RArhLabel", "55\t%", '.', "55", ""},
    LabelFormCase{"RhPlus", "LabelHeatRArh", "+55 %", '.', "55", ""},
    LabelFormCase{"DewPointLeftToRightMark", "LabelMARAdp", "\u200E-5,5" + kNbsp + kDegree + "C", ',', "-5.5", ""},
    LabelFormCase{"DewPointMinusSign", "LabelMARAdp", "\u22125,0" + kNarrow + kDegree + "C", ',', "-5", ""},
    LabelFormCase{"DewPointNoBreakFahrenheit", "LabelMARAdp", "23" + kNbsp + kDegree + "F", '.', "23 \u00B0F", ""},
    LabelFormCase{"ShareNarrow", "LabelMARAvolPercent", "70" + kNarrow + "%" + kNarrow + "RA", '.', "70", ""},
    LabelFormCase{"RhThinSpace", "LabelMARArh", "55" + kThin + "%", '.', "",
                  "Not a reading: At 25.5 \u00B0C: 0.0 to 100.0 %"},
    LabelFormCase{"RhThinSpaceComma", "LabelMARArh", "55" + kThin + "%", ',', "",
                  "Not a reading: At 25,5 \u00B0C: 0,0 to 100,0 %"},
    LabelFormCase{"DewPointMasculineOrdinal", "LabelMARAdp", "5 \u00BAC", '.', "",
                  "Not a reading: At 25.5 \u00B0C: \u221251.6 to 25.5 \u00B0C"},
    LabelFormCase{"DewPointEnDash", "LabelMARAdp", "\u20135", ',', "",
                  "Not a reading: At 25,5 \u00B0C: \u221251,6 to 25,5 \u00B0C"},
    LabelFormCase{"ShareGrouped", "LabelMARAvolPercent", "1,000", '.', "",
                  "Not a reading: 0 to 100% RA"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Every slider at both ends of its range and one grid step past each, in SI and in IP, with
// both separators: the ends are read, a step past is out of range, and every refusal names
// the range exactly. The ends are the design ranges (and, in IP, 0.1 °F from 14.0 °F, 32.0 °F
// on Cooling, to 122.0 °F; whole cfm up to 42,377, from 1 for the mixed volume; 0 to 6,561 ft).
struct LimitCase {
    const char* slider;
    UnitSystem units;
    const char* low;  // the lowest reading, with a full stop
    int lowPosition;
    const char* belowLow;  // one grid step below it
    const char* high;
    int highPosition;
    const char* aboveHigh;  // one grid step above the highest
    const char* unit;       // the unit as the value label shows it
    const char* range;      // as the message names it, with a full stop
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.slider << (c.units == UnitSystem::IP ? " in IP" : " in SI");
}

std::string withSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == '.') {
            c = separator;
        }
    }
    return text;
}

class SliderLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SliderLimits, EndsReadAndOneStepPastRefusedWithTheRange) {
    const LimitCase& c = GetParam();
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(std::string("separator '") + separator + "'");
        Calculator calc;
        calc.setDecimalSeparator(separator);
        calc.FormCreate(c.units);
        const Slider& slider = *calc.findSlider(c.slider);
        ASSERT_EQ(slider.min(), c.lowPosition);
        ASSERT_EQ(slider.max(), c.highPosition);
        const auto read = [&](const std::string& text) {
            return readTyped(slider, c.units, withSeparator(text, separator), separator);
        };
        const auto message = [&](ReadingProblem problem) {
            return problemText(slider, c.units, problem, separator);
        };
        for (const std::string& suffix : {std::string(), std::string(c.unit)}) {
            SCOPED_TRACE("typed with '" + suffix + "'");
            const TypedReading low = read(c.low + suffix);
            EXPECT_EQ(low.problem, kNone);
            EXPECT_EQ(low.position, c.lowPosition);
            const TypedReading high = read(c.high + suffix);
            EXPECT_EQ(high.problem, kNone);
            EXPECT_EQ(high.position, c.highPosition);
            EXPECT_EQ(read(c.belowLow + suffix).problem, kOutside);
            EXPECT_EQ(read(c.aboveHigh + suffix).problem, kOutside);
        }
        const std::string range = withSeparator(c.range, separator);
        EXPECT_EQ(message(kOutside), "Out of range: " + range);
        EXPECT_EQ(message(kRefused), "Not a reading: " + range);
        EXPECT_EQ(message(ReadingProblem::Empty), "Type a reading: " + range);
        // The problems as the reader finds them for the texts a technician might type.
        EXPECT_EQ(read("").problem, ReadingProblem::Empty);
        EXPECT_EQ(read(kNbsp + kNarrow + "\t").problem, ReadingProblem::Empty);
        EXPECT_EQ(read("~").problem, kRefused);
    }
}

constexpr auto SI = UnitSystem::SI;
constexpr auto IP = UnitSystem::IP;

// clang-format off
INSTANTIATE_TEST_SUITE_P(EverySlider, SliderLimits, ::testing::Values(
    LimitCase{"ScrollBarMAVol", SI, "0.0001", 1, "0", "20", 200000, "20.0001", " m\u00B3/s", "0.0001 to 20.0000 m\u00B3/s"},
    LimitCase{"ScrollBarMAmAltitude", SI, "0", 0, "-1", "2000", 2000, "2001", " m", "0 to 2000 m"},
    LimitCase{"ScrollBarMApercent", SI, "0", 0, "-1", "100", 100, "101", "% OA", "0 to 100% OA"},
    LimitCase{"ScrollBarMARAdb", SI, "-10.0", 0, "-10.1", "50.0", 600, "50.1", " \u00B0C", "\u221210.0 to 50.0 \u00B0C"},
    LimitCase{"ScrollBarMARAwb", SI, "\u221210", 0, "\u221210.1", "50", 600, "50.1", " \u00B0C", "\u221210.0 to 50.0 \u00B0C"},
    LimitCase{"ScrollBarMAOAdb", SI, "-10", 0, "-10.1", "50", 600, "50.1", " \u00B0C", "\u221210.0 to 50.0 \u00B0C"},
    LimitCase{"ScrollBarMAOAwb", SI, "-10", 0, "-10.1", "50", 600, "50.1", " \u00B0C", "\u221210.0 to 50.0 \u00B0C"},
    LimitCase{"RAvolScrollBar", SI, "0", 0, "-0.0001", "20.0000", 200000, "20.0001", " m\u00B3/s", "0.0000 to 20.0000 m\u00B3/s"},
    LimitCase{"mAltScrollBar", SI, "0", 0, "-1", "2000", 2000, "2001", " m", "0 to 2000 m"},
    LimitCase{"RAdbScrollBar", SI, "0.0", 0, "-0.1", "50.0", 500, "50.1", " \u00B0C", "0.0 to 50.0 \u00B0C"},
    LimitCase{"RAwbScrollBar", SI, "0", 0, "\u22120.1", "50", 500, "50.1", " \u00B0C", "0.0 to 50.0 \u00B0C"},
    LimitCase{"SAdbScrollBar", SI, "0", 0, "-0.1", "50", 500, "50.1", " \u00B0C", "0.0 to 50.0 \u00B0C"},
    LimitCase{"SAwbScrollBar", SI, "+0", 0, "-0.1", "+50", 500, "+50.1", " \u00B0C", "0.0 to 50.0 \u00B0C"},
    LimitCase{"ScrollBarHeatRAvolume", SI, "0", 0, "-0.0001", "20", 200000, "20.0001", " m\u00B3/s", "0.0000 to 20.0000 m\u00B3/s"},
    LimitCase{"ScrollBarHeatMetersAltitude", SI, "0", 0, "-1", "2000", 2000, "2001", " m", "0 to 2000 m"},
    LimitCase{"ScrollBarHeatReturnAirDryBulb", SI, "-10", 0, "-10.1", "50", 600, "50.1", " \u00B0C", "\u221210.0 to 50.0 \u00B0C"},
    LimitCase{"ScrollBarHeatReturnAirWetBulb", SI, "-10", 0, "-10.1", "50", 600, "50.1", " \u00B0C", "\u221210.0 to 50.0 \u00B0C"},
    LimitCase{"ScrollBarHeatSupplyAirDryBulb", SI, "-10", 0, "-10.1", "50", 600, "50.1", " \u00B0C", "\u221210.0 to 50.0 \u00B0C"},
    LimitCase{"ScrollBarMAVol", IP, "1", 1, "0", "42377", 42377, "42378", " cfm", "1 to 42377 cfm"},
    LimitCase{"ScrollBarMAmAltitude", IP, "0", 0, "-1", "6561", 6561, "6562", " ft", "0 to 6561 ft"},
    LimitCase{"ScrollBarMApercent", IP, "0", 0, "-1", "100", 100, "101", "% OA", "0 to 100% OA"},
    LimitCase{"ScrollBarMARAdb", IP, "14.0", 140, "13.9", "122.0", 1220, "122.1", " \u00B0F", "14.0 to 122.0 \u00B0F"},
    LimitCase{"ScrollBarMARAwb", IP, "14", 140, "13.9", "122", 1220, "122.1", " \u00B0F", "14.0 to 122.0 \u00B0F"},
    LimitCase{"ScrollBarMAOAdb", IP, "14", 140, "13.9", "122", 1220, "122.1", " \u00B0F", "14.0 to 122.0 \u00B0F"},
    LimitCase{"ScrollBarMAOAwb", IP, "14", 140, "13.9", "122", 1220, "122.1", " \u00B0F", "14.0 to 122.0 \u00B0F"},
    LimitCase{"RAvolScrollBar", IP, "0", 0, "-1", "42377", 42377, "42378", " cfm", "0 to 42377 cfm"},
    LimitCase{"mAltScrollBar", IP, "0", 0, "\u22121", "6561", 6561, "6562", " ft", "0 to 6561 ft"},
    LimitCase{"RAdbScrollBar", IP, "32.0", 320, "31.9", "122.0", 1220, "122.1", " \u00B0F", "32.0 to 122.0 \u00B0F"},
    LimitCase{"RAwbScrollBar", IP, "32", 320, "31.9", "122", 1220, "122.1", " \u00B0F", "32.0 to 122.0 \u00B0F"},
    LimitCase{"SAdbScrollBar", IP, "32", 320, "31.9", "122", 1220, "122.1", " \u00B0F", "32.0 to 122.0 \u00B0F"},
    LimitCase{"SAwbScrollBar", IP, "32", 320, "31.9", "122", 1220, "122.1", " \u00B0F", "32.0 to 122.0 \u00B0F"},
    LimitCase{"ScrollBarHeatRAvolume", IP, "0", 0, "-1", "42377", 42377, "42378", " cfm", "0 to 42377 cfm"},
    LimitCase{"ScrollBarHeatMetersAltitude", IP, "0", 0, "-1", "6561", 6561, "6562", " ft", "0 to 6561 ft"},
    LimitCase{"ScrollBarHeatReturnAirDryBulb", IP, "14", 140, "13.9", "122", 1220, "122.1", " \u00B0F", "14.0 to 122.0 \u00B0F"},
    LimitCase{"ScrollBarHeatReturnAirWetBulb", IP, "14", 140, "13.9", "122", 1220, "122.1", " \u00B0F", "14.0 to 122.0 \u00B0F"},
    LimitCase{"ScrollBarHeatSupplyAirDryBulb", IP, "14", 140, "13.9", "122", 1220, "122.1", " \u00B0F", "14.0 to 122.0 \u00B0F"}),
    [](const auto& info) {
        return std::string(info.param.slider) + (info.param.units == UnitSystem::IP ? "_IP" : "_SI");
    });
// clang-format on

// The return-air share typed on its label: both ends of the share slider's range read from
// the return air's side, one past each refused with the range.
TEST(ReturnAirShareLimits, EndsAndOnePast) {
    for (const char separator : {'.', ','}) {
        Calculator calc;
        calc.setDecimalSeparator(separator);
        calc.FormCreate();
        const auto read = [&](const char* text) {
            return readTypedLabel(calc, "LabelMARAvolPercent", text, separator);
        };
        EXPECT_EQ(read("0% RA").position, 100);
        EXPECT_EQ(read("100").position, 0);
        EXPECT_EQ(read("-1").message, "Out of range: 0 to 100% RA");
        EXPECT_EQ(read("101 %").message, "Out of range: 0 to 100% RA");
        EXPECT_EQ(read("").message, "Type a reading: 0 to 100% RA");
    }
}

}  // namespace
}  // namespace plenova
