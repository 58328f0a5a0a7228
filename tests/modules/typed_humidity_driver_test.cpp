// `type <LabelName> <text>` in the headless driver: an RH, a dew point or the return-air share
// typed on its label, read as the window's editor reads it. Expected positions and messages
// from tests/working/typed_humidity_figures.py at the start positions.
#include <gtest/gtest.h>

#include <string>

#include "driver_session.h"

namespace plenova {
namespace {

using plenova::testing::runDriver;

TEST(TypedHumidityDriver, EachLabelMovesItsStreamsWetBulb) {
    const auto run = runDriver(
        "type RArhLabel 45 %\n"
        "type SAdpLabel 8 \u00B0C\n"
        "type LabelHeatRAdp   8\n"
        "type LabelMARAvolPercent 70% RA\n"
        "dump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto dumped = run.dumped();
    EXPECT_EQ(dumped.at("RAwbScrollBar"), "176");
    EXPECT_EQ(dumped.at("SAwbScrollBar"), "102");
    EXPECT_EQ(dumped.at("ScrollBarHeatReturnAirWetBulb"), "202");
    EXPECT_EQ(dumped.at("ScrollBarMApercent"), "30");
    EXPECT_EQ(dumped.at("LabelMARAvolPercent"), "70% RA");
    EXPECT_EQ(dumped.at("RAdbScrollBar"), "255");  // nothing else moved
    EXPECT_EQ(dumped.at("SAdbScrollBar"), "127");
}

// In IP: a dew point in °F by default or in °C converted, an RH as in SI; positions and the
// message from the working's IP rows.
TEST(TypedHumidityDriver, InIpDewPointsAreInFahrenheit) {
    const auto run = runDriver(
        "type RArhLabel 45 %\n"
        "type SAdpLabel 8 \u00B0C\n"
        "type LabelHeatRAdp 46.4\n"
        "dump\n",
        "--units ip");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto dumped = run.dumped();
    EXPECT_EQ(dumped.at("RAwbScrollBar"), "636");
    EXPECT_EQ(dumped.at("SAwbScrollBar"), "504");
    EXPECT_EQ(dumped.at("ScrollBarHeatReturnAirWetBulb"), "503");
    EXPECT_EQ(dumped.at("RAdbScrollBar"), "779");  // nothing else moved
}

TEST(TypedHumidityDriver, InIpTheReachIsNamedInFahrenheit) {
    const auto run = runDriver("type RAdpLabel 30 \u00B0C\n", "--units ip");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("line 1: RAdpLabel: Out of range: At 77.9 \u00B0F: 28.6 to 77.9 "
                           "\u00B0F"),
              std::string::npos)
        << run.err;
}

TEST(TypedHumidityDriver, TakesTheRegionalComma) {
    const auto run = runDriver("type LabelMARArh 45,0 %\ndump\n", "--decimal-separator ,");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.dumped().at("ScrollBarMARAwb"), "276");
}

struct BadLabelReading {
    const char* name;
    const char* script;
    const char* message;
};

class TypedHumidityDriverRejects : public ::testing::TestWithParam<BadLabelReading> {};

TEST_P(TypedHumidityDriverRejects, NamesTheLineAndTheReachAndExitsWithStatus2) {
    const auto run = runDriver(GetParam().script);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TypedHumidityDriverRejects,
    ::testing::Values(
        BadLabelReading{"OutOfReach", "\ntype RAdpLabel 25.551\ndump\n",
                        "line 2: RAdpLabel: Out of range: At 25.5 \u00B0C: \u22121.8 to 25.5 "
                        "\u00B0C"},
        BadLabelReading{"NotANumber", "type LabelMAOAdp damp\n",
                        "line 1: LabelMAOAdp: Not a reading: At 35.0 \u00B0C: \u221251.2 to "
                        "35.0 \u00B0C"},
        BadLabelReading{"ShareOutOfRange", "type LabelMARAvolPercent 101\n",
                        "line 1: LabelMARAvolPercent: Out of range: 0 to 100% RA"},
        BadLabelReading{"OtherLabel", "type RAdLabel 1.2\n", "line 1: unknown slider 'RAdLabel'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plenova
