// Every value label of the three pages in IP units, against figures worked out independently
// of the program in tests/working/ip_figures.py: the exact factors, the IP enthalpy from dry
// air at 0 °F, the decimals of each IP quantity, every operation rounded as the calculator
// rounds it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/fpenv.h"
#include "core/units.h"
#include "modules/calculator.h"
#include "modules/reading_scales.h"
#include "modules/unit_text.h"

namespace plenova {
namespace {

using Texts = std::map<std::string, std::string>;
using Positions = std::map<std::string, int>;

// positionsOf gives these three sliders the state's single altitude, in feet, after applying its
// moved positions. Each state therefore places all three altitude sliders at the same position,
// and an entry for one of them in a state's moved map would be overwritten. kIpStartPositions
// still lists them at 0, so the start map holds one entry for every slider.
constexpr const char* kAltitudeSliders[] = {"ScrollBarMAmAltitude", "mAltScrollBar",
                                            "ScrollBarHeatMetersAltitude"};

// The design positions moved to the nearest IP position, worked out exactly from their SI
// values (`python3 tests/working/ip_figures.py --cpp`, its first table).
const Positions kIpStartPositions{
    {"ScrollBarMAVol", 389},
    {"ScrollBarMApercent", 0},
    {"ScrollBarMARAdb", 779},
    {"ScrollBarMARAwb", 649},
    {"ScrollBarMAOAdb", 950},
    {"ScrollBarMAOAwb", 774},
    {"RAvolScrollBar", 389},
    {"RAdbScrollBar", 779},
    {"RAwbScrollBar", 649},
    {"SAdbScrollBar", 549},
    {"SAwbScrollBar", 541},
    {"ScrollBarHeatRAvolume", 372},
    {"ScrollBarHeatReturnAirDryBulb", 549},
    {"ScrollBarHeatReturnAirWetBulb", 541},
    {"ScrollBarHeatSupplyAirDryBulb", 590},
    {"ScrollBarMAmAltitude", 0},
    {"mAltScrollBar", 0},
    {"ScrollBarHeatMetersAltitude", 0},
    // The Comfort page: 0.10 m/s is 19.69 fpm; the offset, met and clo keep their grids.
    {"ScrollBarComfortRadiant", 0},
    {"ScrollBarComfortAirSpeed", 20},
    {"ScrollBarComfortMet", 11},
    {"ScrollBarComfortClo", 50},
};

// What the three pages show at those positions (the same command, its second table).
const Texts kIpStartTexts{
    {"AMFLabel", "1695 lb/h"},
    {"CondensateLabel", "2.25 lb/h"},
    {"CondensateLpHLabel", "0.27 gal/h"},
    {"LabelCoolSAvol", "372 cfm"},
    {"LabelHeatAirMassFlow", "1697 lb/h"},
    {"LabelHeatMetersAltitude", "0 ft"},
    {"LabelHeatRAdensity", "0.0760 lb/ft³"},
    {"LabelHeatRAdp", "53.5 °F"},
    {"LabelHeatRArh", "95.1 %"},
    {"LabelHeatRAtotalEnthalpy", "22.6 Btu/lb"},
    {"LabelHeatRAvolPerHr", "22320 ft³/h"},
    {"LabelHeatRAvolume", "372 cfm"},
    {"LabelHeatReturnAirDryBulb", "54.9 °F"},
    {"LabelHeatReturnAirWetBulb", "54.1 °F"},
    {"LabelHeatReturnAirX", "60.8 gr/lb"},
    {"LabelHeatSAdensity", "0.0754 lb/ft³"},
    {"LabelHeatSAdp", "53.5 °F"},
    {"LabelHeatSAtotalEnthalpy", "23.6 Btu/lb"},
    {"LabelHeatSAvol", "375 cfm"},
    {"LabelHeatSAvolPerHr", "22498 ft³/h"},
    {"LabelHeatSupplyAirDryBulb", "59 °F"},
    {"LabelHeatSupplyAirRH", "82.0 %"},
    {"LabelHeatSupplyAirX", "60.8 gr/lb"},
    {"LabelHeatkPa", "14.696 psia"},
    {"LabelHeatkW", "1700 Btu/h"},
    {"LabelMAMAd", "0.0726 lb/ft³"},
    {"LabelMAMAdb", "77.9 °F"},
    {"LabelMAMAdp", "57.4 °F"},
    {"LabelMAMArh", "49.3 %"},
    {"LabelMAMAtotalh", "29.7 Btu/lb"},
    {"LabelMAMAwb", "64.9 °F"},
    {"LabelMAMAx", "70.2 gr/lb"},
    {"LabelMAOAdb", "95 °F"},
    {"LabelMAOAdp", "70.4 °F"},
    {"LabelMAOAmf", "0 lb/h"},
    {"LabelMAOArh", "45.1 %"},
    {"LabelMAOAvol", "0 cfm"},
    {"LabelMAOAvolPercent", "0% OA"},
    {"LabelMAOAwb", "77.4 °F"},
    {"LabelMARAdb", "77.9 °F"},
    {"LabelMARAdp", "57.4 °F"},
    {"LabelMARAmf", "1695 lb/h"},
    {"LabelMARArh", "49.3 %"},
    {"LabelMARAvol", "389 cfm"},
    {"LabelMARAvolPercent", "100% RA"},
    {"LabelMARAwb", "64.9 °F"},
    {"LabelMAkPa", "14.696 psia"},
    {"LabelMAmAltitude", "0 ft"},
    {"LabelMAvol", "389 cfm"},
    {"LabelMAvolPerHr", "23340 ft³/h"},
    {"LabelReHeatLatent", "2610 Btu/h"},
    {"LabelReHeatSHF", "0.75"},
    {"LabelReHeatSensible", "7677 Btu/h"},
    {"LabelReHeatkW", "10287 Btu/h"},
    {"LabelSAvolPerHr", "22295 ft³/h"},
    {"LloadLabel", "2610 Btu/h"},
    {"RAdLabel", "0.0726 lb/ft³"},
    {"RAdbLabel", "77.9 °F"},
    {"RAdpLabel", "57.4 °F"},
    {"RAhtotLabel", "29.7 Btu/lb"},
    {"RAkgPkgLabel", "70.2 gr/lb"},
    {"RArhLabel", "49.3 %"},
    {"RAvolLabel", "389 cfm"},
    {"RAvolmcubedPhLabel", "23340 ft³/h"},
    {"RAwbLabel", "64.9 °F"},
    {"SAdLabel", "0.0760 lb/ft³"},
    {"SAdbLabel", "54.9 °F"},
    {"SAdpLabel", "53.5 °F"},
    {"SAhtotLabel", "22.7 Btu/lb"},
    {"SAkgPkgLabel", "60.9 gr/lb"},
    {"SArhLabel", "95.1 %"},
    {"SAwbLabel", "54.1 °F"},
    {"SHFLabel", "0.78"},
    {"SloadLabel", "9377 Btu/h"},
    {"TonsLabel", "1.00 Ton"},
    {"kPaLabel", "14.696 psia"},
    {"kWLabel", "11987 Btu/h"},
    {"mAltLabel", "0 ft"},
};

// An IP state: the positions that differ from the start, the altitude of all three altitude
// sliders in feet, the region's decimal separator, and the texts that differ from the start
// texts (every other label keeps its start text).
struct IpState {
    // The state's name does three jobs: it names the parameterized test through the
    // instantiation's generator, PrintTo prints it, and ipState looks states up by it. Google Test
    // accepts only letters, digits and underscores in a generated name and rejects two states with
    // the same name, so a new state needs a new name of that form.
    const char* name;
    // These are overlaid on kIpStartPositions by name and replace the start position. placeIpState
    // reads an entry only for a slider that exists, so a name here that matches no slider is never
    // read and goes unnoticed; a misspelt name leaves the start position in place.
    Positions moved;
    // In feet, on the IP altitude grid. The states use 0, 1000, 3281 and 6561, and 6561 is also
    // the upper end that the import test draws from. The pressure labels change with it, for
    // example 14.696 psia at 0 ft and 11.598 psia at 6561 ft.
    int altitude;
    // Passed to setDecimalSeparator before the grids are chosen and the texts computed. In the
    // comma states only some texts take the comma, and each changed text is listed in full. The
    // slider temperatures read "54,9 °F", while dew points such as "53.5 °F" keep the point.
    char separator;
    // These are overlaid on kIpStartTexts with operator[]. A name that is not already a start-text
    // key adds a new entry. That makes the expected map one larger than the number of labels, and
    // expectTexts then fails on its size check instead of ignoring the name.
    Texts changed;
};

// Google Test finds this overload by argument-dependent lookup because it sits in IpState's
// namespace. It uses it to print a parameter in failure messages, so a failing state shows by its
// name rather than as a dump of the struct's bytes.
void PrintTo(const IpState& s, std::ostream* os) {
    *os << s.name;
}

// Builds the complete position map that placeIpState needs: one entry for every slider, including
// the Comfort sliders, which the states never move.
Positions positionsOf(const IpState& s) {
    // The copy starts from every start position, so each state lists only what it moves.
    Positions positions = kIpStartPositions;
    // A moved entry replaces the start entry of the same name. A name absent from the start map is
    // added, but no slider ever reads it.
    for (const auto& [name, position] : s.moved) {
        positions[name] = position;
    }
    // Applied after the moved positions, so the state's altitude always wins on these three
    // sliders.
    for (const char* name : kAltitudeSliders) {
        positions[name] = s.altitude;
    }
    // Returned by value, so the shared start table is never changed by one state.
    return positions;
}

// Builds the complete expected text map for a state. Every label the state does not list keeps its
// start text, which is why a state such as NoAirAnywhere lists only the flows and duties that fall
// to zero.
Texts textsOf(const IpState& s) {
    // The copy starts from every start text, so the states stay short and kIpStartTexts stays
    // untouched.
    Texts texts = kIpStartTexts;
    // Each changed text replaces the start text of the same label. Through operator[], an unknown
    // name becomes an extra entry, which the size check in expectTexts turns into a failure.
    for (const auto& [name, text] : s.changed) {
        // The state's text is stored exactly as written, with its separator and unit sign, because
        // expectTexts compares whole strings.
        texts[name] = text;
    }
    // The caller may still change the returned copy, as the switched-start test does for its three
    // reheat texts.
    return texts;
}

// The three pages the tables work out; the Comfort page's IP texts have tests of their own.
void expectTexts(Calculator& calc, const Texts& expected) {
    // Collects the labels of the three pages the tables cover, leaving out the Comfort page.
    std::vector<const Label*> labels;
    for (const Label* label : calc.valueLabels()) {
        // find(...) != 0 keeps every label whose name does not begin with "LabelComfort". A name
        // that holds it later, not at the front, is still kept.
        if (label->name().find("LabelComfort") != 0) {
            labels.push_back(label);
        }
    }
    // Equal counts, together with every kept label being found below, means each expected text is
    // checked exactly once, provided the label names are distinct. A table that is short or
    // carries an extra entry stops here before any text is compared.
    ASSERT_EQ(labels.size(), expected.size());
    for (const Label* label : labels) {
        // The label is looked up by its name in the expected map, so the order in which
        // valueLabels returns the labels does not matter.
        const auto found = expected.find(label->name());
        // An assertion, not an expectation, so an unknown label ends the test before end() would
        // be dereferenced on the next line.
        ASSERT_NE(found, expected.end()) << label->name();
        // An exact string comparison, so a changed decimal count, separator, unit sign or "~"
        // placeholder each fails here with the label's name in the message.
        EXPECT_EQ(label->text(), found->second) << label->name();
    }
}

// Puts an IP state in place as an opened readings file does: the IP grids, every position
// without its handler, then the start-up computation.
void placeIpState(Calculator& calc, const Positions& positions, char separator) {
    // The separator is set first, so the texts computed at the end of this function already use
    // it.
    calc.setDecimalSeparator(separator);
    // This selects the IP grids without converting anything, so the positions placed below are
    // read directly as IP positions. switchUnits, in the tests further down, instead moves
    // existing SI positions to their nearest IP ones.
    calc.useUnits(UnitSystem::IP);
    // Every slider must have an entry, the Comfort sliders included. The assertion below stops at
    // the first slider that has none.
    for (Slider* slider : calc.sliders()) {
        // The lookup uses the slider's own name, which must match the table keys exactly.
        const auto found = positions.find(slider->name());
        ASSERT_NE(found, positions.end()) << slider->name();
        // place sets the position without running the slider's handler, so no other slider or
        // label reacts yet. The order of the sliders therefore cannot affect the result.
        slider->place(found->second);
        // If place stores a position other than the one given, as the message expects for one off
        // the IP grid, the test stops here. A table entry the grid cannot hold is caught this way,
        // not later as a wrong text.
        ASSERT_EQ(slider->position(), found->second) << slider->name() << " outside its range";
    }
    // The start-up computation runs only after every position is in place, so every label is
    // computed once from the complete state. The other tests call FormCreate first and then move
    // sliders.
    calc.FormCreate();
}

// The fixture serves both the parameterized text test and the plain TEST_F tests below. The plain
// tests never call GetParam.
class IpTexts : public ::testing::TestWithParam<IpState> {
  protected:
    // Runs before each test body, so every computation in the body uses the same arithmetic
    // environment that the worked figures assume.
    void SetUp() override { setArithmeticEnvironment(); }
    // Google Test builds a new fixture for each test and each parameter, so every test starts from
    // an unconfigured calculator and no state leaks between them.
    Calculator calc;
};

// The texts of each state come from `python3 tests/working/ip_figures.py --cpp` (or
// `python3 tests/working/ip_figures.py NAME` for one state, in the working's own layout).
const std::vector<IpState> kIpStates{
    IpState{"StartWithCommas",
            {},
            0,
            ',',
            {
                {"LabelHeatReturnAirDryBulb", "54,9 °F"},
                {"LabelHeatReturnAirWetBulb", "54,1 °F"},
                {"LabelMAOAwb", "77,4 °F"},
                {"LabelMARAdb", "77,9 °F"},
                {"LabelMARAwb", "64,9 °F"},
                {"RAdbLabel", "77,9 °F"},
                {"RAwbLabel", "64,9 °F"},
                {"SAdbLabel", "54,9 °F"},
                {"SAwbLabel", "54,1 °F"},
            }},
    IpState{"LowerEnds",
            {{"ScrollBarMAVol", 1},
             {"ScrollBarMARAdb", 140},
             {"ScrollBarMARAwb", 140},
             {"ScrollBarMAOAdb", 140},
             {"ScrollBarMAOAwb", 140},
             {"RAvolScrollBar", 0},
             {"RAdbScrollBar", 320},
             {"RAwbScrollBar", 320},
             {"SAdbScrollBar", 320},
             {"SAwbScrollBar", 320},
             {"ScrollBarHeatRAvolume", 0},
             {"ScrollBarHeatReturnAirDryBulb", 140},
             {"ScrollBarHeatReturnAirWetBulb", 140},
             {"ScrollBarHeatSupplyAirDryBulb", 140}},
            0,
            '.',
            {
                {"AMFLabel", "0 lb/h"},
                {"CondensateLabel", "0.00 lb/h"},
                {"CondensateLpHLabel", "0.00 gal/h"},
                {"LabelCoolSAvol", "0 cfm"},
                {"LabelHeatAirMassFlow", "0 lb/h"},
                {"LabelHeatRAdensity", "0.0835 lb/ft³"},
                {"LabelHeatRAdp", "14.0 °F"},
                {"LabelHeatRArh", "100.0 %"},
                {"LabelHeatRAtotalEnthalpy", "5.2 Btu/lb"},
                {"LabelHeatRAvolPerHr", "0 ft³/h"},
                {"LabelHeatRAvolume", "0 cfm"},
                {"LabelHeatReturnAirDryBulb", "14 °F"},
                {"LabelHeatReturnAirWetBulb", "14 °F"},
                {"LabelHeatReturnAirX", "12.3 gr/lb"},
                {"LabelHeatSAdensity", "0.0835 lb/ft³"},
                {"LabelHeatSAdp", "14.0 °F"},
                {"LabelHeatSAtotalEnthalpy", "5.2 Btu/lb"},
                {"LabelHeatSAvol", "0 cfm"},
                {"LabelHeatSAvolPerHr", "0 ft³/h"},
                {"LabelHeatSupplyAirDryBulb", "14 °F"},
                {"LabelHeatSupplyAirRH", "100.0 %"},
                {"LabelHeatSupplyAirX", "12.3 gr/lb"},
                {"LabelHeatkW", "0 Btu/h"},
                {"LabelMAMAd", "0.0835 lb/ft³"},
                {"LabelMAMAdb", "14.0 °F"},
                {"LabelMAMAdp", "14.0 °F"},
                {"LabelMAMArh", "100.0 %"},
                {"LabelMAMAtotalh", "5.2 Btu/lb"},
                {"LabelMAMAwb", "14.0 °F"},
                {"LabelMAMAx", "12.3 gr/lb"},
                {"LabelMAOAdb", "14 °F"},
                {"LabelMAOAdp", "14.0 °F"},
                {"LabelMAOArh", "100.0 %"},
                {"LabelMAOAwb", "14 °F"},
                {"LabelMARAdb", "14 °F"},
                {"LabelMARAdp", "14.0 °F"},
                {"LabelMARAmf", "5 lb/h"},
                {"LabelMARArh", "100.0 %"},
                {"LabelMARAvol", "1 cfm"},
                {"LabelMARAwb", "14 °F"},
                {"LabelMAvol", "1 cfm"},
                {"LabelMAvolPerHr", "60 ft³/h"},
                {"LabelReHeatLatent", "0 Btu/h"},
                {"LabelReHeatSHF", "~"},
                {"LabelReHeatSensible", "0 Btu/h"},
                {"LabelReHeatkW", "0 Btu/h"},
                {"LabelSAvolPerHr", "0 ft³/h"},
                {"LloadLabel", "0 Btu/h"},
                {"RAdLabel", "0.0802 lb/ft³"},
                {"RAdbLabel", "32 °F"},
                {"RAdpLabel", "32.0 °F"},
                {"RAhtotLabel", "11.8 Btu/lb"},
                {"RAkgPkgLabel", "26.4 gr/lb"},
                {"RArhLabel", "100.0 %"},
                {"RAvolLabel", "0 cfm"},
                {"RAvolmcubedPhLabel", "0 ft³/h"},
                {"RAwbLabel", "32 °F"},
                {"SAdLabel", "0.0802 lb/ft³"},
                {"SAdbLabel", "32 °F"},
                {"SAdpLabel", "32.0 °F"},
                {"SAhtotLabel", "11.8 Btu/lb"},
                {"SAkgPkgLabel", "26.4 gr/lb"},
                {"SArhLabel", "100.0 %"},
                {"SAwbLabel", "32 °F"},
                {"SHFLabel", "0.00"},
                {"SloadLabel", "0 Btu/h"},
                {"TonsLabel", "0.00 Ton"},
                {"kWLabel", "0 Btu/h"},
            }},
    IpState{"UpperEnds",
            {{"ScrollBarMAVol", 42377},
             {"ScrollBarMApercent", 100},
             {"ScrollBarMARAdb", 1220},
             {"ScrollBarMARAwb", 1220},
             {"ScrollBarMAOAdb", 1220},
             {"ScrollBarMAOAwb", 1220},
             {"RAvolScrollBar", 42377},
             {"RAdbScrollBar", 1220},
             {"RAwbScrollBar", 1220},
             {"SAdbScrollBar", 1220},
             {"SAwbScrollBar", 1220},
             {"ScrollBarHeatRAvolume", 42377},
             {"ScrollBarHeatReturnAirDryBulb", 1220},
             {"ScrollBarHeatReturnAirWetBulb", 1220},
             {"ScrollBarHeatSupplyAirDryBulb", 1220}},
            6561,
            '.',
            {
                {"AMFLabel", "115720 lb/h"},
                {"CondensateLabel", "0.00 lb/h"},
                {"CondensateLpHLabel", "0.00 gal/h"},
                {"LabelCoolSAvol", "42377 cfm"},
                {"LabelHeatAirMassFlow", "115720 lb/h"},
                {"LabelHeatMetersAltitude", "6561 ft"},
                {"LabelHeatRAdensity", "0.0455 lb/ft³"},
                {"LabelHeatRAdp", "122.0 °F"},
                {"LabelHeatRArh", "100.0 %"},
                {"LabelHeatRAtotalEnthalpy", "155.7 Btu/lb"},
                {"LabelHeatRAvolPerHr", "2542620 ft³/h"},
                {"LabelHeatRAvolume", "42377 cfm"},
                {"LabelHeatReturnAirDryBulb", "122 °F"},
                {"LabelHeatReturnAirWetBulb", "122 °F"},
                {"LabelHeatReturnAirX", "793.4 gr/lb"},
                {"LabelHeatSAdensity", "0.0455 lb/ft³"},
                {"LabelHeatSAdp", "122.0 °F"},
                {"LabelHeatSAtotalEnthalpy", "155.7 Btu/lb"},
                {"LabelHeatSAvol", "42377 cfm"},
                {"LabelHeatSAvolPerHr", "2542620 ft³/h"},
                {"LabelHeatSupplyAirDryBulb", "122 °F"},
                {"LabelHeatSupplyAirRH", "100.0 %"},
                {"LabelHeatSupplyAirX", "793.4 gr/lb"},
                {"LabelHeatkPa", "11.598 psia"},
                {"LabelHeatkW", "0 Btu/h"},
                {"LabelMAMAd", "0.0455 lb/ft³"},
                {"LabelMAMAdb", "122.0 °F"},
                {"LabelMAMAdp", "122.0 °F"},
                {"LabelMAMArh", "100.0 %"},
                {"LabelMAMAtotalh", "156.0 Btu/lb"},
                {"LabelMAMAwb", "122.0 °F"},
                {"LabelMAMAx", "795.1 gr/lb"},
                {"LabelMAOAdb", "122 °F"},
                {"LabelMAOAdp", "122.0 °F"},
                {"LabelMAOAmf", "115720 lb/h"},
                {"LabelMAOArh", "100.0 %"},
                {"LabelMAOAvol", "42377 cfm"},
                {"LabelMAOAvolPercent", "100% OA"},
                {"LabelMAOAwb", "122 °F"},
                {"LabelMARAdb", "122 °F"},
                {"LabelMARAdp", "122.0 °F"},
                {"LabelMARAmf", "0 lb/h"},
                {"LabelMARArh", "100.0 %"},
                {"LabelMARAvol", "0 cfm"},
                {"LabelMARAvolPercent", "0% RA"},
                {"LabelMARAwb", "122 °F"},
                {"LabelMAkPa", "11.598 psia"},
                {"LabelMAmAltitude", "6561 ft"},
                {"LabelMAvol", "42377 cfm"},
                {"LabelMAvolPerHr", "2542620 ft³/h"},
                {"LabelReHeatLatent", "0 Btu/h"},
                {"LabelReHeatSHF", "~"},
                {"LabelReHeatSensible", "0 Btu/h"},
                {"LabelReHeatkW", "0 Btu/h"},
                {"LabelSAvolPerHr", "2542620 ft³/h"},
                {"LloadLabel", "0 Btu/h"},
                {"RAdLabel", "0.0455 lb/ft³"},
                {"RAdbLabel", "122 °F"},
                {"RAdpLabel", "122.0 °F"},
                {"RAhtotLabel", "156.0 Btu/lb"},
                {"RAkgPkgLabel", "795.1 gr/lb"},
                {"RArhLabel", "100.0 %"},
                {"RAvolLabel", "42377 cfm"},
                {"RAvolmcubedPhLabel", "2542620 ft³/h"},
                {"RAwbLabel", "122 °F"},
                {"SAdLabel", "0.0455 lb/ft³"},
                {"SAdbLabel", "122 °F"},
                {"SAdpLabel", "122.0 °F"},
                {"SAhtotLabel", "156.0 Btu/lb"},
                {"SAkgPkgLabel", "795.1 gr/lb"},
                {"SArhLabel", "100.0 %"},
                {"SAwbLabel", "122 °F"},
                {"SHFLabel", "0.00"},
                {"SloadLabel", "0 Btu/h"},
                {"TonsLabel", "0.00 Ton"},
                {"kPaLabel", "11.598 psia"},
                {"kWLabel", "0 Btu/h"},
                {"mAltLabel", "6561 ft"},
            }},
    IpState{"VeryDryAt6561Feet",
            {{"ScrollBarMAVol", 42377},
             {"ScrollBarMApercent", 30},
             {"ScrollBarMARAdb", 1220},
             {"ScrollBarMARAwb", 320},
             {"ScrollBarMAOAdb", 1220},
             {"ScrollBarMAOAwb", 320},
             {"RAdbScrollBar", 1220},
             {"RAwbScrollBar", 320},
             {"SAwbScrollBar", 320},
             {"ScrollBarHeatReturnAirDryBulb", 860},
             {"ScrollBarHeatReturnAirWetBulb", 410},
             {"ScrollBarHeatSupplyAirDryBulb", 860}},
            6561,
            '.',
            {
                {"AMFLabel", "1288 lb/h"},
                {"CondensateLabel", "0.00 lb/h"},
                {"CondensateLpHLabel", "0.00 gal/h"},
                {"LabelCoolSAvol", "353 cfm"},
                {"LabelHeatAirMassFlow", "1288 lb/h"},
                {"LabelHeatMetersAltitude", "6561 ft"},
                {"LabelHeatRAdensity", "0.0577 lb/ft³"},
                {"LabelHeatRAdp", "~"},
                {"LabelHeatRArh", "0.0 %"},
                {"LabelHeatRAtotalEnthalpy", "20.7 Btu/lb"},
                {"LabelHeatReturnAirDryBulb", "86 °F"},
                {"LabelHeatReturnAirWetBulb", "41 °F"},
                {"LabelHeatReturnAirX", "0.0 gr/lb"},
                {"LabelHeatSAdensity", "0.0577 lb/ft³"},
                {"LabelHeatSAdp", "~"},
                {"LabelHeatSAtotalEnthalpy", "20.7 Btu/lb"},
                {"LabelHeatSAvol", "372 cfm"},
                {"LabelHeatSAvolPerHr", "22320 ft³/h"},
                {"LabelHeatSupplyAirDryBulb", "86 °F"},
                {"LabelHeatSupplyAirRH", "0.0 %"},
                {"LabelHeatSupplyAirX", "0.0 gr/lb"},
                {"LabelHeatkPa", "11.598 psia"},
                {"LabelHeatkW", "0 Btu/h"},
                {"LabelMAMAd", "0.0552 lb/ft³"},
                {"LabelMAMAdb", "122.0 °F"},
                {"LabelMAMAdp", "~ °F"},
                {"LabelMAMArh", "0.0 %"},
                {"LabelMAMAtotalh", "12.2 Btu/lb"},
                {"LabelMAMAwb", "~ °F"},
                {"LabelMAMAx", "-107.7 gr/lb"},
                {"LabelMAOAdb", "122 °F"},
                {"LabelMAOAdp", "~ °F"},
                {"LabelMAOAmf", "42096 lb/h"},
                {"LabelMAOArh", "0.0 %"},
                {"LabelMAOAvol", "12713.1 cfm"},
                {"LabelMAOAvolPercent", "30% OA"},
                {"LabelMAOAwb", "32 °F"},
                {"LabelMARAdb", "122 °F"},
                {"LabelMARAdp", "~ °F"},
                {"LabelMARAmf", "98225 lb/h"},
                {"LabelMARArh", "0.0 %"},
                {"LabelMARAvol", "29663.9 cfm"},
                {"LabelMARAvolPercent", "70% RA"},
                {"LabelMARAwb", "32 °F"},
                {"LabelMAkPa", "11.598 psia"},
                {"LabelMAmAltitude", "6561 ft"},
                {"LabelMAvol", "42377 cfm"},
                {"LabelMAvolPerHr", "2542620 ft³/h"},
                {"LabelReHeatLatent", "0 Btu/h"},
                {"LabelReHeatSHF", "1.00"},
                {"LabelReHeatSensible", "20788 Btu/h"},
                {"LabelReHeatkW", "20788 Btu/h"},
                {"LabelSAvolPerHr", "21155 ft³/h"},
                {"LloadLabel", "0 Btu/h"},
                {"RAdLabel", "0.0552 lb/ft³"},
                {"RAdbLabel", "122 °F"},
                {"RAdpLabel", "~"},
                {"RAhtotLabel", "29.3 Btu/lb"},
                {"RAkgPkgLabel", "0.0 gr/lb"},
                {"RArhLabel", "0.0 %"},
                {"RAwbLabel", "32 °F"},
                {"SAdLabel", "0.0609 lb/ft³"},
                {"SAdpLabel", "~"},
                {"SAhtotLabel", "13.2 Btu/lb"},
                {"SAkgPkgLabel", "0.0 gr/lb"},
                {"SArhLabel", "0.0 %"},
                {"SAwbLabel", "32 °F"},
                {"SHFLabel", "1.00"},
                {"SloadLabel", "20788 Btu/h"},
                {"TonsLabel", "1.73 Ton"},
                {"kPaLabel", "11.598 psia"},
                {"kWLabel", "20788 Btu/h"},
                {"mAltLabel", "6561 ft"},
            }},
    IpState{"Share37At3281Feet",
            {{"ScrollBarMApercent", 37}},
            3281,
            '.',
            {
                {"AMFLabel", "1502 lb/h"},
                {"CondensateLabel", "2.81 lb/h"},
                {"CondensateLpHLabel", "0.34 gal/h"},
                {"LabelCoolSAvol", "371 cfm"},
                {"LabelHeatAirMassFlow", "1505 lb/h"},
                {"LabelHeatMetersAltitude", "3281 ft"},
                {"LabelHeatRAdensity", "0.0674 lb/ft³"},
                {"LabelHeatRAdp", "53.6 °F"},
                {"LabelHeatRArh", "95.3 %"},
                {"LabelHeatRAtotalEnthalpy", "23.9 Btu/lb"},
                {"LabelHeatReturnAirX", "68.8 gr/lb"},
                {"LabelHeatSAdensity", "0.0669 lb/ft³"},
                {"LabelHeatSAdp", "53.6 °F"},
                {"LabelHeatSAtotalEnthalpy", "24.9 Btu/lb"},
                {"LabelHeatSupplyAirRH", "82.2 %"},
                {"LabelHeatSupplyAirX", "68.8 gr/lb"},
                {"LabelHeatkPa", "13.055 psia"},
                {"LabelHeatkW", "1511 Btu/h"},
                {"LabelMAMAd", "0.0633 lb/ft³"},
                {"LabelMAMAdb", "84.2 °F"},
                {"LabelMAMAdp", "63.6 °F"},
                {"LabelMAMArh", "50.0 %"},
                {"LabelMAMAtotalh", "35.8 Btu/lb"},
                {"LabelMAMAwb", "69.9 °F"},
                {"LabelMAMAx", "99.4 gr/lb"},
                {"LabelMAOAdp", "71.2 °F"},
                {"LabelMAOAmf", "533 lb/h"},
                {"LabelMAOArh", "46.5 %"},
                {"LabelMAOAvol", "143.93 cfm"},
                {"LabelMAOAvolPercent", "37% OA"},
                {"LabelMARAdp", "58.3 °F"},
                {"LabelMARAmf", "946 lb/h"},
                {"LabelMARArh", "50.9 %"},
                {"LabelMARAvol", "245.07 cfm"},
                {"LabelMARAvolPercent", "63% RA"},
                {"LabelMAkPa", "13.055 psia"},
                {"LabelMAmAltitude", "3281 ft"},
                {"LabelReHeatLatent", "3222 Btu/h"},
                {"LabelReHeatSHF", "0.68"},
                {"LabelReHeatSensible", "6797 Btu/h"},
                {"LabelReHeatkW", "10020 Btu/h"},
                {"LabelSAvolPerHr", "22276 ft³/h"},
                {"LloadLabel", "3222 Btu/h"},
                {"RAdLabel", "0.0643 lb/ft³"},
                {"RAdpLabel", "58.3 °F"},
                {"RAhtotLabel", "31.6 Btu/lb"},
                {"RAkgPkgLabel", "82.0 gr/lb"},
                {"RArhLabel", "50.9 %"},
                {"SAdLabel", "0.0674 lb/ft³"},
                {"SAdpLabel", "53.6 °F"},
                {"SAhtotLabel", "23.9 Btu/lb"},
                {"SAkgPkgLabel", "68.9 gr/lb"},
                {"SArhLabel", "95.3 %"},
                {"SHFLabel", "0.72"},
                {"SloadLabel", "8308 Btu/h"},
                {"TonsLabel", "0.96 Ton"},
                {"kPaLabel", "13.055 psia"},
                {"kWLabel", "11530 Btu/h"},
                {"mAltLabel", "3281 ft"},
            }},
    IpState{"SmallestStreamsWithCommas",
            {{"ScrollBarMAVol", 1}, {"ScrollBarMApercent", 1}},
            1000,
            ',',
            {
                {"AMFLabel", "1634 lb/h"},
                {"CondensateLabel", "2.42 lb/h"},
                {"CondensateLpHLabel", "0.29 gal/h"},
                {"LabelCoolSAvol", "371 cfm"},
                {"LabelHeatAirMassFlow", "1636 lb/h"},
                {"LabelHeatMetersAltitude", "1000 ft"},
                {"LabelHeatRAdensity", "0.0733 lb/ft³"},
                {"LabelHeatRAtotalEnthalpy", "23.0 Btu/lb"},
                {"LabelHeatReturnAirDryBulb", "54,9 °F"},
                {"LabelHeatReturnAirWetBulb", "54,1 °F"},
                {"LabelHeatReturnAirX", "63.1 gr/lb"},
                {"LabelHeatSAdensity", "0.0727 lb/ft³"},
                {"LabelHeatSAtotalEnthalpy", "24.0 Btu/lb"},
                {"LabelHeatSupplyAirRH", "82.1 %"},
                {"LabelHeatSupplyAirX", "63.1 gr/lb"},
                {"LabelHeatkPa", "14.175 psia"},
                {"LabelHeatkW", "1640 Btu/h"},
                {"LabelMAMAd", "0.0700 lb/ft³"},
                {"LabelMAMAdb", "78.1 °F"},
                {"LabelMAMAdp", "57.8 °F"},
                {"LabelMAMArh", "49.8 %"},
                {"LabelMAMAtotalh", "30.4 Btu/lb"},
                {"LabelMAMAwb", "65.0 °F"},
                {"LabelMAMAx", "74.1 gr/lb"},
                {"LabelMAOAdp", "70.7 °F"},
                {"LabelMAOArh", "45.5 %"},
                {"LabelMAOAvol", "0,01 cfm"},
                {"LabelMAOAvolPercent", "1% OA"},
                {"LabelMAOAwb", "77,4 °F"},
                {"LabelMARAdb", "77,9 °F"},
                {"LabelMARAdp", "57.7 °F"},
                {"LabelMARAmf", "4 lb/h"},
                {"LabelMARArh", "49.8 %"},
                {"LabelMARAvol", "0,99 cfm"},
                {"LabelMARAvolPercent", "99% RA"},
                {"LabelMARAwb", "64,9 °F"},
                {"LabelMAkPa", "14.175 psia"},
                {"LabelMAmAltitude", "1000 ft"},
                {"LabelMAvol", "1 cfm"},
                {"LabelMAvolPerHr", "60 ft³/h"},
                {"LabelReHeatLatent", "2804 Btu/h"},
                {"LabelReHeatSHF", "0.73"},
                {"LabelReHeatSensible", "7398 Btu/h"},
                {"LabelReHeatkW", "10202 Btu/h"},
                {"LabelSAvolPerHr", "22289 ft³/h"},
                {"LloadLabel", "2804 Btu/h"},
                {"RAdLabel", "0.0700 lb/ft³"},
                {"RAdbLabel", "77,9 °F"},
                {"RAdpLabel", "57.7 °F"},
                {"RAhtotLabel", "30.3 Btu/lb"},
                {"RAkgPkgLabel", "73.7 gr/lb"},
                {"RArhLabel", "49.8 %"},
                {"RAwbLabel", "64,9 °F"},
                {"SAdLabel", "0.0733 lb/ft³"},
                {"SAdbLabel", "54,9 °F"},
                {"SAhtotLabel", "23.0 Btu/lb"},
                {"SAkgPkgLabel", "63.3 gr/lb"},
                {"SAwbLabel", "54,1 °F"},
                {"SHFLabel", "0.76"},
                {"SloadLabel", "9038 Btu/h"},
                {"TonsLabel", "0.99 Ton"},
                {"kPaLabel", "14.175 psia"},
                {"kWLabel", "11842 Btu/h"},
                {"mAltLabel", "1000 ft"},
            }},
    IpState{"AshraeExample1",
            {{"RAdbScrollBar", 1000}, {"RAwbScrollBar", 650}},
            0,
            '.',
            {
                {"AMFLabel", "1642 lb/h"},
                {"CondensateLabel", "0.00 lb/h"},
                {"CondensateLpHLabel", "0.00 gal/h"},
                {"LabelCoolSAvol", "360 cfm"},
                {"LabelReHeatLatent", "0 Btu/h"},
                {"LabelReHeatSHF", "1.00"},
                {"LabelReHeatSensible", "16108 Btu/h"},
                {"LabelReHeatkW", "16108 Btu/h"},
                {"LabelSAvolPerHr", "21592 ft³/h"},
                {"LloadLabel", "0 Btu/h"},
                {"RAdLabel", "0.0703 lb/ft³"},
                {"RAdbLabel", "100 °F"},
                {"RAdpLabel", "38.2 °F"},
                {"RAhtotLabel", "29.4 Btu/lb"},
                {"RAkgPkgLabel", "33.8 gr/lb"},
                {"RArhLabel", "11.9 %"},
                {"RAwbLabel", "65 °F"},
                {"SHFLabel", "1.00"},
                {"SloadLabel", "17808 Btu/h"},
                {"TonsLabel", "0.92 Ton"},
                {"kWLabel", "11060 Btu/h"},
            }},
    IpState{"CoolingDutyRaisedToZero",
            {{"RAvolScrollBar", 0},
             {"RAdbScrollBar", 860},
             {"RAwbScrollBar", 590},
             {"SAdbScrollBar", 590},
             {"SAwbScrollBar", 590}},
            3281,
            '.',
            {
                {"AMFLabel", "0 lb/h"},
                {"CondensateLabel", "0.00 lb/h"},
                {"CondensateLpHLabel", "0.00 gal/h"},
                {"LabelCoolSAvol", "0 cfm"},
                {"LabelHeatAirMassFlow", "1505 lb/h"},
                {"LabelHeatMetersAltitude", "3281 ft"},
                {"LabelHeatRAdensity", "0.0674 lb/ft³"},
                {"LabelHeatRAdp", "53.6 °F"},
                {"LabelHeatRArh", "95.3 %"},
                {"LabelHeatRAtotalEnthalpy", "23.9 Btu/lb"},
                {"LabelHeatReturnAirX", "68.8 gr/lb"},
                {"LabelHeatSAdensity", "0.0669 lb/ft³"},
                {"LabelHeatSAdp", "53.6 °F"},
                {"LabelHeatSAtotalEnthalpy", "24.9 Btu/lb"},
                {"LabelHeatSupplyAirRH", "82.2 %"},
                {"LabelHeatSupplyAirX", "68.8 gr/lb"},
                {"LabelHeatkPa", "13.055 psia"},
                {"LabelHeatkW", "1511 Btu/h"},
                {"LabelMAMAd", "0.0643 lb/ft³"},
                {"LabelMAMAdp", "58.3 °F"},
                {"LabelMAMArh", "50.9 %"},
                {"LabelMAMAtotalh", "31.6 Btu/lb"},
                {"LabelMAMAx", "82.0 gr/lb"},
                {"LabelMAOAdp", "71.2 °F"},
                {"LabelMAOArh", "46.5 %"},
                {"LabelMARAdp", "58.3 °F"},
                {"LabelMARAmf", "1502 lb/h"},
                {"LabelMARArh", "50.9 %"},
                {"LabelMAkPa", "13.055 psia"},
                {"LabelMAmAltitude", "3281 ft"},
                {"LabelReHeatLatent", "0 Btu/h"},
                {"LabelReHeatSHF", "1.00"},
                {"LabelReHeatSensible", "-1511 Btu/h"},
                {"LabelReHeatkW", "-1511 Btu/h"},
                {"LabelSAvolPerHr", "0 ft³/h"},
                {"LloadLabel", "0 Btu/h"},
                {"RAdLabel", "0.0640 lb/ft³"},
                {"RAdbLabel", "86 °F"},
                {"RAdpLabel", "38.8 °F"},
                {"RAhtotLabel", "26.8 Btu/lb"},
                {"RAkgPkgLabel", "39.0 gr/lb"},
                {"RArhLabel", "18.8 %"},
                {"RAvolLabel", "0 cfm"},
                {"RAvolmcubedPhLabel", "0 ft³/h"},
                {"RAwbLabel", "59 °F"},
                {"SAdLabel", "0.0667 lb/ft³"},
                {"SAdbLabel", "59 °F"},
                {"SAdpLabel", "59.0 °F"},
                {"SAhtotLabel", "27.3 Btu/lb"},
                {"SAkgPkgLabel", "84.1 gr/lb"},
                {"SArhLabel", "100.0 %"},
                {"SAwbLabel", "59 °F"},
                {"SHFLabel", "0.00"},
                {"SloadLabel", "0 Btu/h"},
                {"TonsLabel", "-0.00 Ton"},
                {"kPaLabel", "13.055 psia"},
                {"kWLabel", "-0 Btu/h"},
                {"mAltLabel", "3281 ft"},
            }},
    IpState{"NoAirAnywhere",
            {{"RAvolScrollBar", 0}, {"ScrollBarHeatRAvolume", 0}},
            0,
            '.',
            {
                {"AMFLabel", "0 lb/h"},
                {"CondensateLabel", "0.00 lb/h"},
                {"CondensateLpHLabel", "0.00 gal/h"},
                {"LabelCoolSAvol", "0 cfm"},
                {"LabelHeatAirMassFlow", "0 lb/h"},
                {"LabelHeatRAvolPerHr", "0 ft³/h"},
                {"LabelHeatRAvolume", "0 cfm"},
                {"LabelHeatSAvol", "0 cfm"},
                {"LabelHeatSAvolPerHr", "0 ft³/h"},
                {"LabelHeatkW", "0 Btu/h"},
                {"LabelReHeatLatent", "0 Btu/h"},
                {"LabelReHeatSHF", "~"},
                {"LabelReHeatSensible", "0 Btu/h"},
                {"LabelReHeatkW", "0 Btu/h"},
                {"LabelSAvolPerHr", "0 ft³/h"},
                {"LloadLabel", "0 Btu/h"},
                {"RAvolLabel", "0 cfm"},
                {"RAvolmcubedPhLabel", "0 ft³/h"},
                {"SHFLabel", "0.00"},
                {"SloadLabel", "0 Btu/h"},
                {"TonsLabel", "0.00 Ton"},
                {"kWLabel", "0 Btu/h"},
            }},

};

// A linear search by name, which returns the first match. Because names must be unique for the
// instantiation, only one state can match.
const IpState& ipState(const std::string& name) {
    for (const IpState& s : kIpStates) {
        // Compares a std::string with a const char*, which compares contents rather than pointers.
        if (name == s.name) {
            return s;
        }
    }
    // Throwing a logic_error instead of returning a fallback means a misspelt name ends the
    // calling test, which Google Test reports as a failure with the message.
    throw std::logic_error("no IP state " + name);
}

// One instance runs for each entry of kIpStates. Each one places the whole state without handlers
// and compares every label of the three pages.
TEST_P(IpTexts, EveryLabelShowsTheWorkedText) {
    // The reference points into kIpStates, which lives for the whole run.
    const IpState& s = GetParam();
    // The full position map and the state's own separator. The altitude is already folded into the
    // positions.
    placeIpState(calc, positionsOf(s), s.separator);
    // The full text map, so labels that the state does not change are checked against their start
    // texts too.
    expectTexts(calc, textsOf(s));
}

// The generator turns each state's name into the test name, for example
// Ip/IpTexts.EveryLabelShowsTheWorkedText/LowerEnds. Adding a state to kIpStates adds a test with
// no other change.
INSTANTIATE_TEST_SUITE_P(Ip, IpTexts, ::testing::ValuesIn(kIpStates),
                         [](const auto& info) { return std::string(info.param.name); });

// The program started in SI and switched: the nearest IP positions, as a US region's window
// starts, and the same texts, in either decimal separator, but for the reheat figures. A
// switch keeps the cooling duties they rest on, as a readings file does: those of the SI
// start, 2.754 and 0.763 kW, where the IP start computes its own (2610 Btu/h latent)
// (`python3 tests/working/ip_figures.py --switched-start`).
TEST_F(IpTexts, TheStartSwitchedToIpShowsTheWorkedTexts) {
    // "Start" has no entry in kIpStates. Only the comma run calls ipState; the other run takes
    // kIpStartTexts directly, so ipState never sees "Start" and never throws here.
    for (const char* name : {"Start", "StartWithCommas"}) {
        // Tags every failure below with the variant, since both runs check the same labels.
        SCOPED_TRACE(name);
        const bool commas = std::string(name) == "StartWithCommas";
        // A local calculator, not the fixture's, so each variant begins in SI from a new object.
        // The point run's switch cannot leak into the comma run.
        Calculator started;
        // Set before FormCreate, so the SI start texts and the switched ones both use the chosen
        // separator.
        started.setDecimalSeparator(commas ? ',' : '.');
        // The program starts in SI here, unlike placeIpState, which selects the IP grids before
        // FormCreate.
        started.FormCreate();
        // Converts every position to its nearest IP position and recomputes the labels from them.
        started.switchUnits(UnitSystem::IP);
        // Covers every slider, the Comfort sliders included. at() throws for a slider missing from
        // kIpStartPositions, which ends the test as a failure.
        for (const Slider* slider : started.sliders()) {
            EXPECT_EQ(slider->position(), kIpStartPositions.at(slider->name())) << slider->name();
        }
        // The comma run takes the StartWithCommas state's texts; the point run takes the plain
        // start texts.
        Texts expected = commas ? textsOf(ipState(name)) : kIpStartTexts;
        // The reheat texts differ from the placed start. Latent plus sensible gives the total in
        // both: 2604 + 7699 = 10303 here, against 2610 + 7677 = 10287 at the placed start.
        expected["LabelReHeatLatent"] = "2604 Btu/h";
        expected["LabelReHeatSensible"] = "7699 Btu/h";
        expected["LabelReHeatkW"] = "10303 Btu/h";
        // The same exact comparison as the parameterized test, so both runs must match every other
        // start text.
        expectTexts(started, expected);
    }
}

// ASHRAE Handbook Fundamentals, chapter 1, Example 1: 100 °F dry bulb and 65 °F wet bulb at
// 14.696 psia give W = 0.00523 lb/lb (36.6 gr/lb) and h = 29.80 Btu/lb. The program's
// psychrometer formula (A = 0.00066 (1 + 0.00115 tw), 0.000674 /K here) is not the Handbook's
// thermodynamic wet-bulb relation, whose W implies 0.000642 /K: the program's return air
// reads 33.8 gr/lb (0.004832 lb/lb, 2.8 gr/lb or 7.6 % below the Handbook) and 29.4 Btu/lb
// (0.41 Btu/lb below). Its saturation pressure at 65 °F, 0.30586 psia, is the Handbook
// table's 0.30578, and its enthalpy formula at the Handbook's W gives 29.83 Btu/lb: the whole
// gap is the psychrometer relation (`python3 tests/working/ip_figures.py --ashrae`).
TEST_F(IpTexts, AshraeExample1OnTheCoolingReturnAir) {
    // The fixture's calculator starts in SI and is switched, rather than placed, so the two
    // positions below reach the cooling page through its handlers.
    calc.FormCreate();
    calc.switchUnits(UnitSystem::IP);
    // setPosition runs the handler, unlike place. Positions are tenths of °F, so 1000 and 650 are
    // the 100 °F dry bulb and 65 °F wet bulb that the next two labels confirm.
    calc.cooling.RAdbScrollBar.setPosition(1000);
    // The dry bulb is set first, so the wet bulb of 650 stays below it and the ordering rule has
    // nothing to move.
    calc.cooling.RAwbScrollBar.setPosition(650);
    // The whole degrees show no decimal, as "100 °F" rather than "100.0 °F", matching how the
    // slider temperatures appear in the tables.
    EXPECT_EQ(calc.cooling.RAdbLabel.text(), "100 \u00B0F");
    EXPECT_EQ(calc.cooling.RAwbLabel.text(), "65 \u00B0F");
    // The start altitude is 0 ft, which gives the Handbook example's 14.696 psia.
    EXPECT_EQ(calc.cooling.kPaLabel.text(), "14.696 psia");
    // The working's figures, and within the formulas' known distance of the Handbook's: an
    // enthalpy counted from 0 °C instead of 0 °F would lie 7.7 Btu/lb off.
    EXPECT_EQ(calc.cooling.RAkgPkgLabel.text(), "33.8 gr/lb");
    // Checks the text; the checks that follow test the stored SI values against the Handbook
    // figures.
    EXPECT_EQ(calc.cooling.RAhtotLabel.text(), "29.4 Btu/lb");
    // The stored SI moisture is converted to grains per pound. The tolerance of 3.0 around 36.6
    // admits the program's 33.8 gr/lb, which lies 2.8 below.
    EXPECT_NEAR(calc.cooling.RA.x * units::kGrainsInOnePound, 36.6, 3.0);
    // This counts the SI enthalpy from dry air at 0 °F, which is −32/1.8 ≈ −17.78 °C. Its dry-air
    // term is 1.007 × −17.78 − 0.026 ≈ −17.93 kJ/kg, which is subtracted before dividing by 2.326
    // kJ/kg per Btu/lb. The 0.5 tolerance admits the 0.41 Btu/lb gap.
    EXPECT_NEAR((calc.cooling.RA.h - (1.007L * (-32 / 1.8L) - 0.026L)) / 2.326L, 29.80, 0.5);
    // Moved through the handlers, the cooling page shows what the placed state shows.
    const Texts expected = textsOf(ipState("AshraeExample1"));
    // Only the cooling page's labels are compared. at() throws for one missing from the table,
    // which ends the test.
    for (const Label* label : calc.cooling.labels()) {
        EXPECT_EQ(label->text(), expected.at(label->name())) << label->name();
    }
}

// Each conversion alone, bit for bit (`python3 tests/working/ip_figures.py --bits`): an IP
// position's SI value rounded after every extended operation and stored, an IP value the
// extended result of its factors taken left to right. The same operations in another order
// show here long before a text changes.
struct PositionBits {
    // Selects which IP grid the position belongs to: Fahrenheit in tenths, cubic feet per minute
    // or feet.
    ReadingScale scale;
    // An IP position on that scale. The cases include the grid ends used elsewhere in these tests:
    // 140 and 1220, 42377 cfm and 6561 ft.
    int position;
    // The expected SI value as an exact double. EXPECT_EQ compares it with no tolerance, so a
    // single bit of difference fails.
    double si;
};

// Each row converts one position on its own, with no calculator, so a change in rounding shows
// here directly.
TEST(IpConversions, AnIpPositionsSiValueIsRoundedAsWorkedOut) {
    // Set before the first conversion, since the expected values are exact bits that depend on how
    // each operation rounds.
    setArithmeticEnvironment();
    // Hexadecimal floating literals give each expected value exactly, with no decimal-to-binary
    // rounding in the test itself.
    for (const PositionBits& p : std::vector<PositionBits>{
             {kFahrenheit, 140, -0x5p1},
             {kFahrenheit, 321, 0x71c71c71c71c7p-55},
             {kFahrenheit, 779, 0x33p-1},
             {kFahrenheit, 1000, 0x12e38e38e38e39p-47},
             {kFahrenheit, 1220, 0x19p1},
             {kCubicFeetPerMinute, 1, 0x1eedf6d57f5fa7p-64},
             {kCubicFeetPerMinute, 389, 0x177fcc0935462dp-55},
             {kCubicFeetPerMinute, 42377, 0x13ffed70b359d1p-48},
             {kFeet, 1, 0x1381d7dbf487fdp-54},
             {kFeet, 3281, 0x7d018fc504817p-41},
             {kFeet, 6561, 0x1f3f2bd3c36113p-42},
         }) {
        // siValueOfIpPosition returns a double, which is compared for exact equality. The position
        // is printed to tell the failing row apart.
        EXPECT_EQ(siValueOfIpPosition(p.scale, p.position), p.si) << p.position;
    }
}

// Pairs an SI value of one quantity with the exact long double that its IP value must equal.
struct QuantityBits {
    // Selects the conversion: temperature, pressure, moisture content, enthalpy, density, flows,
    // duty or condensate.
    Quantity quantity;
    // The SI input as a decimal literal, which the compiler rounds to the nearest double before
    // the conversion sees it.
    double si;
    // A long double, because the IP value keeps the extended result of its factors and is compared
    // bit for bit.
    long double ip;
};

// Checks the IP value of each quantity on its own, plus the enthalpy offset that IP enthalpies
// count from.
TEST(IpConversions, AnSiQuantitysIpValueIsRoundedAsWorkedOut) {
    // Set first, because the expected values are exact extended-precision bits.
    setArithmeticEnvironment();
    // The offset is checked on its own, so a change in it can be told apart from a change in the
    // enthalpy conversion rows below.
    EXPECT_EQ(enthalpyOfDryAirAtZeroFahrenheit(), -0x47b67fe2df75a56fp-58L);
    // Two or three values per quantity, including negative temperatures and enthalpies, so sign
    // handling is covered.
    for (const QuantityBits& q : std::vector<QuantityBits>{
             {Quantity::Temperature, 25.5, 0x26f3333333333333p-55L},
             {Quantity::Temperature, 21.3, 0x232b851eb851ebb3p-55L},
             {Quantity::Temperature, -10.04, 0x37b645a1cac084cdp-58L},
             {Quantity::Pressure, 101.325, 0x3ac8a6cbba1969c5p-58L},
             {Quantity::Pressure, 79.9605, 0xb98e7ffcf87767afp-60L},
             {Quantity::MoistureContent, 0.0101, 0x46b333333333326bp-56L},
             {Quantity::Enthalpy, 51.3, 0x770d15be355defe7p-58L},
             {Quantity::Enthalpy, 56.1, 0xfe9c7b2b69a222e3p-59L},
             {Quantity::Enthalpy, -5.7, 0xa83ae4f95f36db3p-57L},
             {Quantity::Density, 1.16, 0x2513c451c0349b2bp-65L},
             {Quantity::Density, 1.22, 0x26feb867a26c4b6fp-65L},
             {Quantity::VolumeFlow, 0.1755, 0x5cf7429c445bd33bp-54L},
             {Quantity::VolumeFlow, 0.1602, 0x2a6e39f88d79ff59p-53L},
             {Quantity::VolumeFlowPerHour, 631.65, 0x2b91412e99ad3301p-47L},
             {Quantity::VolumeFlowPerHour, 600.01, 0xa58a4e6d8d246609p-49L},
             {Quantity::MassFlow, 0.21, 0x682b1d7ff7bdfaadp-52L},
             {Quantity::MassFlow, 0.51, 0xfcfafe7febf1f6f3p-52L},
             {Quantity::MassFlow, 0.03, 0xee1967ffed1ff3d5p-56L},
             {Quantity::Duty, 3.518, 0x5dc7d41a8737373dp-49L},
             {Quantity::Duty, 43.327, 0x482fbb897c7bae51p-45L},
             {Quantity::Duty, 1.004, 0xd61ca4a843b412abp-52L},
             {Quantity::CondensateMassFlow, 0.0003, 0x130c45c28dd9985bp-59L},
             {Quantity::CondensateMassFlow, 0.0077, 0x3d1cb525871a2033p-56L},
             {Quantity::CondensateVolumeFlow, 1.02, 0x44fb0903e742582dp-64L},
             {Quantity::CondensateVolumeFlow, 2.5, 0xa911f2f57d160e81p-64L},
         }) {
        // Only the value member of ipValue's result is compared, exactly. The enum class is cast
        // to int so the failure message can print it.
        EXPECT_EQ(ipValue(q.quantity, q.si).value, q.ip)
            << static_cast<int>(q.quantity) << " of " << q.si;
    }
}

}  // namespace
}  // namespace plenova
