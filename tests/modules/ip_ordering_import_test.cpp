// The ordering rules and the imports on the IP grids: a switch keeps every rule, the handlers
// keep them in IP as in SI, and an import lands on the IP position nearest the value it
// imports, checked against a computation of its own in long double.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/fpenv.h"
#include "modules/calculator.h"
#include "modules/readings.h"
#include "random_user.h"
#include "session_invariants.h"

namespace plenova {
namespace {

using plenova::testing::checkInvariants;
using plenova::testing::RandomUser;

// The first SI unit left in an IP text, or an empty string.
std::string siUnitIn(const std::string& text) {
    for (const char* unit : {"\u00B0C", "kPa", "kg", "m\u00B3", "kJ", "kW", "litres", " m"}) {
        const std::string u = unit;
        const auto at = text.find(u);
        // " m" only as the whole unit: "ft³/h" and "cfm" hold no " m".
        if (at != std::string::npos && (u != " m" || at + u.size() == text.size())) {
            return u;
        }
    }
    return {};
}

std::string firstSiText(Calculator& calc) {
    for (const Label* label : calc.valueLabels()) {
        if (const std::string unit = siUnitIn(label->text()); !unit.empty()) {
            return label->name() + " shows '" + label->text() + "'";
        }
    }
    return {};
}

// A wet bulb next to or on its dry bulb, on every page, across the whole temperature range:
// after a switch either way every ordering rule still holds.
TEST(IpOrdering, ASwitchKeepsEveryRuleForNeighbouringPositions) {
    setArithmeticEnvironment();
    for (const UnitSystem from : {UnitSystem::SI, UnitSystem::IP}) {
        const UnitSystem to = from == UnitSystem::SI ? UnitSystem::IP : UnitSystem::SI;
        Calculator calc;
        calc.FormCreate();
        for (int gap = 0; gap <= 1; ++gap) {
            for (int step = 0;; ++step) {
                calc.useUnits(from);
                bool inside = false;
                // low <= high on every rule: the lower slider one position (or none) below.
                const auto put = [&](Slider& high, Slider& low) {
                    const SliderGrid grid = sliderGrid(high, from);
                    const int p = grid.min + gap + step;
                    inside = inside || p <= grid.max;
                    high.place(std::min(p, grid.max));
                    low.place(std::min(p, grid.max) - gap);
                };
                Mixing& m = calc.mixing;
                Cooling& c = calc.cooling;
                Heating& h = calc.heating;
                put(m.ScrollBarMARAdb, m.ScrollBarMARAwb);
                put(m.ScrollBarMAOAdb, m.ScrollBarMAOAwb);
                put(c.RAdbScrollBar, c.RAwbScrollBar);
                c.SAdbScrollBar.place(c.RAwbScrollBar.position());
                c.SAwbScrollBar.place(std::max(c.RAwbScrollBar.position() - gap,
                                               sliderGrid(c.SAwbScrollBar, from).min));
                put(h.ScrollBarHeatSupplyAirDryBulb, h.ScrollBarHeatReturnAirDryBulb);
                h.ScrollBarHeatReturnAirWetBulb.place(
                    std::max(h.ScrollBarHeatReturnAirDryBulb.position() - gap,
                             sliderGrid(h.ScrollBarHeatReturnAirWetBulb, from).min));
                if (!inside) {
                    break;
                }
                ASSERT_EQ(checkInvariants(calc), "") << "before the switch, step " << step;
                calc.switchUnits(to);
                ASSERT_EQ(checkInvariants(calc), "") << "gap " << gap << ", step " << step;
                ASSERT_EQ(checkReadings(calc, captureReadings(calc)), "") << "step " << step;
            }
        }
    }
}

// Random sessions that switch units now and then: after every action the rules hold, every
// text is well formed, and in IP no SI unit is left on any page.
TEST(IpOrdering, RandomSessionsAcrossSwitchesKeepTheRulesAndTheUnits) {
    setArithmeticEnvironment();
    for (const std::uint64_t seed : {3u, 2027u}) {
        Calculator calc;
        calc.FormCreate();
        calc.switchUnits(UnitSystem::IP);
        RandomUser user(calc, seed);
        std::mt19937_64 random(seed);
        std::vector<std::string> recent;
        for (int i = 0; i < 6000; ++i) {
            if (random() % 50 == 0) {
                const UnitSystem other =
                    calc.units() == UnitSystem::IP ? UnitSystem::SI : UnitSystem::IP;
                calc.switchUnits(other);
                recent.push_back(other == UnitSystem::IP ? "switch to IP" : "switch to SI");
            } else {
                recent.push_back(user.act());
            }
            if (recent.size() > 6) {
                recent.erase(recent.begin());
            }
            std::string fault = checkInvariants(calc);
            if (fault.empty() && calc.units() == UnitSystem::IP) {
                fault = firstSiText(calc);
            }
            if (!fault.empty()) {
                std::string history;
                for (const std::string& action : recent) {
                    history += "\n  " + action;
                }
                FAIL() << "seed " << seed << ", action " << i << ": " << fault << history;
            }
        }
    }
}

// The IP position nearest `value` in tenths of °F or whole cfm: no neighbour nearer, within
// half a step, the range's end for a value beyond it.
void expectNearestIp(int position, long double value, int min, int max, const char* what) {
    const long double onGrid = std::clamp<long double>(value, min, max);
    const long double here = std::fabs(position - onGrid);
    EXPECT_LE(here, 0.5L + 1e-9L) << what << " at " << position << " for " << value;
    for (const int neighbour : {position - 1, position + 1}) {
        if (neighbour >= min && neighbour <= max) {
            EXPECT_GE(std::fabs(neighbour - onGrid), here - 1e-9L) << what << ": " << neighbour;
        }
    }
}

long double tenthsOfFahrenheit(double celsius) {
    return (static_cast<long double>(celsius) * 9 / 5 + 32) * 10;
}

long double cfm(long double cubicMetresPerSecond) {
    return cubicMetresPerSecond / 0.028316846592L * 60;
}

// The mixed air into the cooling return air, and the cooling supply air into the heating
// return air, from IP states across the pages' ranges.
TEST(IpImports, EachImportLandsOnTheNearestIpPosition) {
    setArithmeticEnvironment();
    std::mt19937_64 random(11);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int i = 0; i < 300; ++i) {
        Calculator calc;
        calc.FormCreate();
        calc.switchUnits(UnitSystem::IP);
        Mixing& m = calc.mixing;
        Cooling& c = calc.cooling;
        Heating& h = calc.heating;
        calc.altitude.mAltScrollBar.setPosition(between(0, 6561));
        m.ScrollBarMAVol.setPosition(between(1, 42377));
        m.ScrollBarMApercent.setPosition(between(0, 100));
        m.ScrollBarMARAdb.setPosition(between(140, 1220));
        m.ScrollBarMARAwb.setPosition(between(140, m.ScrollBarMARAdb.position()));
        m.ScrollBarMAOAdb.setPosition(between(140, 1220));
        m.ScrollBarMAOAwb.setPosition(between(140, m.ScrollBarMAOAdb.position()));
        const std::string state = "state " + std::to_string(i);

        const double dryBulb = m.MAMAdb;
        const double wetBulb = m.MAMAwb;
        const int volume = m.ScrollBarMAVol.position();
        c.Button1Click();
        // Saturated mixed air finds its wet bulb a step past the dry bulb; the rule then
        // carries the dry bulb up to it.
        if (wetBulb <= dryBulb) {
            expectNearestIp(c.RAdbScrollBar.position(), tenthsOfFahrenheit(dryBulb), 320, 1220,
                            state.c_str());
        }
        expectNearestIp(c.RAwbScrollBar.position(), tenthsOfFahrenheit(wetBulb), 320, 1220,
                        state.c_str());
        // The slider's cfm came to m³/s and goes back to the same cfm.
        EXPECT_EQ(c.RAvolScrollBar.position(), volume) << state;
        ASSERT_EQ(checkInvariants(calc), "") << state;

        c.SAdbScrollBar.setPosition(between(320, c.RAdbScrollBar.position()));
        c.SAwbScrollBar.setPosition(
            between(320, std::min(c.SAdbScrollBar.position(), c.RAwbScrollBar.position())));
        const long double supplyVolume = cfm(static_cast<long double>(c.RAvol) * c.RAd() / c.SAd());
        h.Button2Click();
        // The supply air's °F comes back to its own tenth on the heating page's grid.
        EXPECT_EQ(h.ScrollBarHeatReturnAirDryBulb.position(), c.SAdbScrollBar.position()) << state;
        EXPECT_EQ(h.ScrollBarHeatReturnAirWetBulb.position(), c.SAwbScrollBar.position()) << state;
        expectNearestIp(h.ScrollBarHeatRAvolume.position(), supplyVolume, 0, 42377, state.c_str());
        ASSERT_EQ(checkInvariants(calc), "") << state;
    }
}

}  // namespace
}  // namespace plenova
