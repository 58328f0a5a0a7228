// Every rule a readings file's positions are checked against, one case each: a slip in any one
// rule (a rule left out, two names swapped, a comparison turned round) fails its own case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fpenv.h"
#include "modules/readings.h"

namespace plenova {
namespace {

// `low` never stands above `high`, as the sliders' handlers keep them.
struct OrderingCase {
    const char* name;
    const char* low;
    const char* high;
    const char* broken;
};

const std::vector<OrderingCase>& orderingCases() {
    static const std::vector<OrderingCase> cases = {
        {"MixingReturnWetAboveDry", "ScrollBarMARAwb", "ScrollBarMARAdb",
         "on the Mixing page the return-air wet bulb stands above its dry bulb"},
        {"MixingOutdoorWetAboveDry", "ScrollBarMAOAwb", "ScrollBarMAOAdb",
         "on the Mixing page the outdoor-air wet bulb stands above its dry bulb"},
        {"CoolingReturnWetAboveDry", "RAwbScrollBar", "RAdbScrollBar",
         "on the Cooling page the return-air wet bulb stands above its dry bulb"},
        {"CoolingSupplyWetAboveDry", "SAwbScrollBar", "SAdbScrollBar",
         "on the Cooling page the supply-air wet bulb stands above its dry bulb"},
        {"CoolingSupplyDryAboveReturnDry", "SAdbScrollBar", "RAdbScrollBar",
         "on the Cooling page the supply-air dry bulb stands above the return-air dry bulb"},
        {"CoolingSupplyWetAboveReturnWet", "SAwbScrollBar", "RAwbScrollBar",
         "on the Cooling page the supply-air wet bulb stands above the return-air wet bulb"},
        {"HeatingReturnWetAboveDry", "ScrollBarHeatReturnAirWetBulb",
         "ScrollBarHeatReturnAirDryBulb",
         "on the Heating page the return-air wet bulb stands above its dry bulb"},
        {"HeatingReturnDryAboveSupplyDry", "ScrollBarHeatReturnAirDryBulb",
         "ScrollBarHeatSupplyAirDryBulb",
         "on the Heating page the return-air dry bulb stands above the supply-air dry bulb"},
    };
    return cases;
}

void PrintTo(const OrderingCase& c, std::ostream* os) {
    *os << c.name;
}

bool breaksOnlyItself(const std::map<std::string, int>& positions, const OrderingCase& rule) {
    for (const OrderingCase& other : orderingCases()) {
        const bool broken = positions.at(other.low) > positions.at(other.high);
        if (broken != (std::string(other.name) == rule.name)) {
            return false;
        }
    }
    return true;
}

class ReadingsRules : public ::testing::Test {
  protected:
    void SetUp() override {
        setArithmeticEnvironment();
        calc.FormCreate();
        readings = captureReadings(calc);
        ASSERT_EQ(checkReadings(calc, readings), "");
    }
    Calculator calc;
    Readings readings;
};

class OrderingRule : public ReadingsRules, public ::testing::WithParamInterface<OrderingCase> {};

TEST_P(OrderingRule, OneStepOverIsRefusedAndEqualPositionsPass) {
    const OrderingCase& rule = GetParam();
    auto& positions = readings.positions;
    // The two stand level first: allowed. Then one step apart the wrong way, by raising the
    // lower slider or lowering the higher one, whichever breaks no other rule.
    positions[rule.low] = positions.at(rule.high);
    // Other sliders that the level pair now puts out of order are moved along with it.
    for (int round = 0; round < 4; ++round) {
        for (const OrderingCase& other : orderingCases()) {
            if (positions.at(other.low) > positions.at(other.high)) {
                positions[other.low] = positions.at(other.high);
            }
        }
    }
    ASSERT_EQ(checkReadings(calc, readings), "") << "level positions are allowed";

    const std::map<std::string, int> level = positions;
    std::map<std::string, int> raised = level;
    raised[rule.low] = level.at(rule.high) + 1;
    std::map<std::string, int> lowered = level;
    lowered[rule.high] = level.at(rule.low) - 1;
    if (breaksOnlyItself(raised, rule) && raised.at(rule.low) <= calc.findSlider(rule.low)->max()) {
        positions = raised;
    } else {
        ASSERT_TRUE(breaksOnlyItself(lowered, rule) &&
                    lowered.at(rule.high) >= calc.findSlider(rule.high)->min())
            << "no single step breaks this rule alone";
        positions = lowered;
    }
    EXPECT_EQ(checkReadings(calc, readings), rule.broken);
}

INSTANTIATE_TEST_SUITE_P(Rules, OrderingRule, ::testing::ValuesIn(orderingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class AltitudeRule : public ReadingsRules, public ::testing::WithParamInterface<const char*> {};

TEST_P(AltitudeRule, OneAltitudeAloneApartIsRefused) {
    const char* const altitudes[] = {"ScrollBarMAmAltitude", "mAltScrollBar",
                                     "ScrollBarHeatMetersAltitude"};
    // All three together at another altitude are one altitude.
    for (const char* name : altitudes) {
        readings.positions[name] = 1000;
    }
    ASSERT_EQ(checkReadings(calc, readings), "");
    for (const int step : {+1, -1}) {
        Readings moved = readings;
        moved.positions[GetParam()] += step;
        EXPECT_EQ(checkReadings(calc, moved),
                  "the three altitude sliders stand at different altitudes")
            << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Altitudes, AltitudeRule,
                         ::testing::Values("ScrollBarMAmAltitude", "mAltScrollBar",
                                           "ScrollBarHeatMetersAltitude"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace plenova
