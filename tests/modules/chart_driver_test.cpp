// The driver's `chart` command: the chart's legend as NAME=TEXT lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "driver_session.h"

namespace plenova {
namespace {

using plenova::testing::runDriver;

std::vector<std::string> names(const std::string& out) {
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        found.push_back(line.substr(0, line.find('=')));
    }
    return found;
}

TEST(DriverChart, LegendAtStart) {
    const auto run = runDriver("chart\n");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> expectedNames = {
        "MARAdb",   "MARAx",   "MAOAdb", "MAOAx",        "MAMAdb",       "MAMAx",
        "RAdb",     "RAx",     "SAdb",   "SAx",          "HeatRAdb",     "HeatRAx",
        "HeatSAdb", "HeatSAx", "ADP",    "BypassFactor", "ContactFactor"};
    // Then the comfort zone's 13 rows and the room (comfort_page_test has their figures).
    std::vector<std::string> withComfort = expectedNames;
    withComfort.insert(withComfort.end(), 13, "ComfortZone");
    withComfort.push_back("ComfortRoom");
    EXPECT_EQ(names(run.out), withComfort);
    const auto values = run.dumped();
    // The pages' start texts, and the coil worked out in coil_analysis_test.
    EXPECT_EQ(values.at("MAMAdb"), "25.5 \u00B0C");
    EXPECT_EQ(values.at("MAMAx"), "0.0101 kg/kg");
    EXPECT_EQ(values.at("SAx"), "0.0087 kg/kg");
    EXPECT_EQ(values.at("HeatSAdb"), "15 \u00B0C");
    EXPECT_EQ(values.at("ADP"), "11.9 \u00B0C");
    EXPECT_EQ(values.at("BypassFactor"), "0.06");
    EXPECT_EQ(values.at("ContactFactor"), "0.94");
}

TEST(DriverChart, FollowsTheSlidersAndSaysWhenThereIsNoAdp) {
    // Share 20: the mixed air of 27.4 °C at 0.0112 kg/kg; then a supply dry bulb equal to the
    // return dry bulb, which has no ADP.
    const auto run = runDriver("set ScrollBarMApercent 20\nset SAdbScrollBar 255\nchart\n");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto values = run.dumped();
    EXPECT_EQ(values.at("MAMAdb"), "27.4 \u00B0C");
    EXPECT_EQ(values.at("MAMAx"), "0.0112 kg/kg");
    EXPECT_EQ(values.at("SAdb"), "25.5 \u00B0C");
    EXPECT_EQ(values.at("ADP"), "none (the coil line does not reach saturation)");
    EXPECT_EQ(values.at("BypassFactor"), "~");
    EXPECT_EQ(values.at("ContactFactor"), "~");
}

// In IP the legend is in IP: mixing streams 75.0/62.5 °F and 95.0/75.0 °F with 30 % outdoor
// air, the coil from 80.0/67.0 °F to 55.0/54.0 °F, at 6561 ft (tests/working/
// ip_chart_figures.py); the pages' own texts as the pages show them.
TEST(DriverChart, LegendInIp) {
    const auto run = runDriver(
        "set ScrollBarMAmAltitude 6561\nset ScrollBarMARAdb 750\nset ScrollBarMARAwb 625\n"
        "set ScrollBarMAOAdb 950\nset ScrollBarMAOAwb 750\nset ScrollBarMApercent 30\n"
        "set RAdbScrollBar 800\nset RAwbScrollBar 670\nset SAdbScrollBar 550\n"
        "set SAwbScrollBar 540\nchart\n",
        "--units ip");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto values = run.dumped();
    EXPECT_EQ(values.at("MARAdb"), "75 \u00B0F");
    EXPECT_EQ(values.at("MARAx"), "86.5 gr/lb");
    EXPECT_EQ(values.at("MAOAx"), "132.6 gr/lb");
    EXPECT_EQ(values.at("SAdb"), "55 \u00B0F");
    EXPECT_EQ(values.at("ADP"), "52.4 \u00B0F");
    EXPECT_EQ(values.at("BypassFactor"), "0.09");
    EXPECT_EQ(values.at("ContactFactor"), "0.91");
    EXPECT_EQ(values.size(), 17u + 2u);  // and ComfortZone (its last row), ComfortRoom
    for (const auto& [name, text] : values) {
        for (const char* si : {"\u00B0C", "kg", "kJ", "kPa"}) {
            EXPECT_EQ(text.find(si), std::string::npos) << name << "=" << text;
        }
    }
}

TEST(DriverChart, TakesNoArguments) {
    const auto run = runDriver("chart now\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("line 1"), std::string::npos);
}

}  // namespace
}  // namespace plenova
