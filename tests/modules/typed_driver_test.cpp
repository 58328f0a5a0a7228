// `type <SliderName> <text>` in the headless driver: the same reading as the window's editor,
// then the slider's own setter with its ordering rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <string>

#include "driver_session.h"

namespace plenova {
namespace {

using plenova::testing::runDriver;

// Positions are stored as scaled integers, as the dumped numbers show: temperatures in tenths of a
// degree and volumes in ten-thousandths of a m³/s. Extra spaces around a reading, and a unit or
// words after it, are accepted.
TEST(TypedDriver, ReadingsWithUnitsAndSpacesSetThePositions) {
    const auto run = runDriver(
        "type ScrollBarMARAdb 23.7 \u00B0C\n"
        "type RAvolScrollBar   661.32 m\u00B3/hr  \n"
        "type ScrollBarHeatRAvolume 4.85\n"
        "type ScrollBarMApercent 25% OA\n"
        "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto dumped = run.dumped();
    EXPECT_EQ(dumped.at("ScrollBarMARAdb"), "337");  // (23.7 + 10) x 10
    EXPECT_EQ(dumped.at("LabelMARAdb"), "23.7 \u00B0C");
    EXPECT_EQ(dumped.at("RAvolScrollBar"), "1837");  // 661.32 / 3600 x 10^4
    // 4.85 has no unit, so it is read in the slider's own unit: 4.85 × 10^4 = 48500.
    EXPECT_EQ(dumped.at("ScrollBarHeatRAvolume"), "48500");
    EXPECT_EQ(dumped.at("ScrollBarMApercent"), "25");
}

// A wet bulb typed above its dry bulb carries the dry bulb along, as a drag does; an altitude
// typed on one page moves all three.
TEST(TypedDriver, GoesThroughTheSlidersRules) {
    // 30 °C on the return wet bulb is above the starting dry bulb of 25.5 (position 255), so the
    // dry bulb is raised to the same 300. 1500 m typed on the Cooling page's altitude sets the
    // other two altitude sliders as well.
    const auto run = runDriver("type RAwbScrollBar 30\ntype mAltScrollBar 1500 m\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto dumped = run.dumped();
    EXPECT_EQ(dumped.at("RAwbScrollBar"), "300");
    EXPECT_EQ(dumped.at("RAdbScrollBar"), "300");  // was 255
    EXPECT_EQ(dumped.at("ScrollBarMAmAltitude"), "1500");
    EXPECT_EQ(dumped.at("ScrollBarHeatMetersAltitude"), "1500");
}

TEST(TypedDriver, TheDecimalSeparatorIsTheRegionalOne) {
    // The separator comes from the flag alone: the comma is read in the typed text and written
    // back in the label, so 12,3 becomes position 123.
    const auto run = runDriver("type SAdbScrollBar 12,3\ndump\n", "--decimal-separator ,");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.dumped().at("SAdbScrollBar"), "123");
    EXPECT_EQ(run.dumped().at("SAdbLabel"), "12,3 \u00B0C");
}

// In IP a reading without a unit is in the slider's IP unit, and an SI one is converted; in
// SI an IP one is. Positions worked out by hand: 25 °C is 77 °F; 661.32 m³/hr is 0.1837 m³/s,
// 389.2 cfm; 400 cfm is 0.18877897728 m³/s; 5280 ft is 1609.344 m.
TEST(TypedDriver, InIpReadingsAreInIpUnitsAndTheOtherSystemsAreConverted) {
    // With --units ip, positions hold the IP value itself. 78 becomes 780 in tenths of °F, 25 °C
    // becomes 77 °F and 770, and 400 cfm stands at 400 rather than in ten-thousandths of a m³/s.
    const auto run = runDriver(
        "type ScrollBarMARAdb 78\n"
        "type RAdbScrollBar 25 \u00B0C\n"
        "type RAvolScrollBar 400 cfm\n"
        "type ScrollBarHeatRAvolume 661.32 m\u00B3/hr\n"
        "type mAltScrollBar 5280 ft\n"
        "type ScrollBarMApercent 25% OA\n"
        "dump\n",
        "--units ip");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto dumped = run.dumped();
    EXPECT_EQ(dumped.at("ScrollBarMARAdb"), "780");
    EXPECT_EQ(dumped.at("LabelMARAdb"), "78 \u00B0F");
    EXPECT_EQ(dumped.at("RAdbScrollBar"), "770");
    EXPECT_EQ(dumped.at("RAdbLabel"), "77 \u00B0F");
    EXPECT_EQ(dumped.at("RAvolScrollBar"), "400");
    EXPECT_EQ(dumped.at("RAvolLabel"), "400 cfm");
    // 661.32 m³/hr is 389.2 cfm, which the position holds as whole cfm: 389.
    EXPECT_EQ(dumped.at("ScrollBarHeatRAvolume"), "389");
    EXPECT_EQ(dumped.at("ScrollBarMAmAltitude"), "5280");
    EXPECT_EQ(dumped.at("ScrollBarHeatMetersAltitude"), "5280");
    EXPECT_EQ(dumped.at("mAltLabel"), "5280 ft");
    EXPECT_EQ(dumped.at("ScrollBarMApercent"), "25");
}

// Without --units the driver works in SI, and IP units are recognised in other spellings too
// ("CFM", "feet"). 400 cfm is 0.18877897728 m³/s, or 1887.79 ten-thousandths, which stands at
// 1888; 5280 ft is 1609.344 m, which stands at 1609.
TEST(TypedDriver, InSiIpReadingsAreConverted) {
    const auto run = runDriver(
        "type RAdbScrollBar 77 \u00B0F\ntype RAvolScrollBar 400 CFM\ntype mAltScrollBar 5280 feet\n"
        "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto dumped = run.dumped();
    EXPECT_EQ(dumped.at("RAdbScrollBar"), "250");
    EXPECT_EQ(dumped.at("RAdbLabel"), "25 \u00B0C");
    EXPECT_EQ(dumped.at("RAvolScrollBar"), "1888");
    EXPECT_EQ(dumped.at("mAltScrollBar"), "1609");
}

// `message` is a part of the text expected on stderr, and `arguments` defaults to none, so a case
// runs in SI with a point separator unless it gives flags.
struct BadReading {
    const char* name;
    const char* script;
    const char* message;
    const char* arguments = "";
};

class TypedDriverRejects : public ::testing::TestWithParam<BadReading> {};

void PrintTo(const BadReading& reading, std::ostream* os) {
    *os << reading.name;
}

// A refused line ends the run before any later dump, so nothing reaches stdout.
TEST_P(TypedDriverRejects, NamesTheLineAndTheRangeAndExitsWithStatus2) {
    const auto run = runDriver(GetParam().script, GetParam().arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

// Each range is shown in the run's unit system and separator. 122.5 °F typed in SI converts to
// about 50.28 °C and is refused against the °C range. 51 °C in IP is 123.8 °F, above 122.0. A
// blank first line makes the type line number 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, TypedDriverRejects,
    ::testing::Values(
        BadReading{"OutOfRange", "\ntype ScrollBarMAOAdb 50.1\ndump\n",
                   "line 2: ScrollBarMAOAdb: Out of range: \u221210.0 to 50.0 \u00B0C"},
        BadReading{"Garbage", "type mAltScrollBar high\n",
                   "line 1: mAltScrollBar: Not a reading: 0 to 2000 m"},
        BadReading{"Empty", "type ScrollBarMAVol\n",
                   "line 1: ScrollBarMAVol: Type a reading: 0.0001 to 20.0000 m\u00B3/s"},
        BadReading{"UnknownSlider", "type NoSuchBar 3\n", "line 1: unknown slider 'NoSuchBar'"},
        BadReading{"NoName", "type\n", "line 1: 'type' takes a slider name and a reading"},
        BadReading{"IpOutOfRange", "type RAdbScrollBar 51 \u00B0C\n",
                   "line 1: RAdbScrollBar: Out of range: 32.0 to 122.0 \u00B0F", "--units ip"},
        BadReading{"IpEmpty", "type ScrollBarMAVol\n",
                   "line 1: ScrollBarMAVol: Type a reading: 1 to 42377 cfm", "--units ip"},
        BadReading{"IpGarbage", "type mAltScrollBar 1 mile\n",
                   "line 1: mAltScrollBar: Not a reading: 0 to 6561 ft", "--units ip"},
        BadReading{"IpCommaRegion", "type ScrollBarMAOAdb 122,1\n",
                   "line 1: ScrollBarMAOAdb: Out of range: 14,0 to 122,0 \u00B0F",
                   "--units ip --decimal-separator ,"},
        BadReading{"SiFahrenheitOutOfRange", "type ScrollBarMAOAdb 122.5 \u00B0F\n",
                   "line 1: ScrollBarMAOAdb: Out of range: \u221210.0 to 50.0 \u00B0C"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plenova
