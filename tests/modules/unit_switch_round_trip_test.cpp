// Switching units moves every slider to the nearest position of the other grid, and a switch
// straight back restores every position. The nearest positions are checked against a
// computation of their own: the values of both grids in °F, cfm or ft, in long double, with a
// tolerance far below any step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "calculator_state.h"
#include "core/fpenv.h"
#include "modules/calculator.h"
#include "modules/reading_scales.h"
#include "modules/readings.h"
#include "random_user.h"

namespace plenova {
namespace {

using Unit = ReadingScale::Unit;

// A position's value in the IP unit of its quantity, whichever grid it is on.
long double inIpUnits(const ReadingScale& scale, long long position) {
    const long double shifted = position - scale.offset;
    switch (scale.unit) {
        case Unit::Celsius:
            return shifted / 10 * 9 / 5 + 32;
        case Unit::CubicMetresPerSecond:
            return shifted / 10000 / 0.028316846592L * 60;
        case Unit::Metres:
            return shifted / 0.3048L;
        case Unit::Fahrenheit:
            return shifted / 10;
        case Unit::CubicFeetPerMinute:
        case Unit::Feet:
        case Unit::FeetPerMinute:
            return shifted;
        case Unit::MetresPerSecond:
            return shifted / 100 / 0.00508L;
        case Unit::Kelvin:
        case Unit::Met:
            return shifted / 10;  // the same grid in both systems
        case Unit::Clo:
            return shifted / 100;
        default:
            ADD_FAILURE() << "no IP unit";
            return 0;
    }
}

constexpr long double kTolerance = 1e-9L;  // far below every step, far above the rounding

// `to` is the position of grid `toScale` nearest `value` (in IP units): no neighbour lies
// nearer, it lies within half a step, and of two equally near the even one.
void expectNearest(const ReadingScale& toScale, long long to, long double value,
                   const std::string& what) {
    const auto distance = [&](long long position) {
        return std::fabs(inIpUnits(toScale, position) - value);
    };
    const long double here = distance(to);
    const long double step = std::fabs(inIpUnits(toScale, 1) - inIpUnits(toScale, 0));
    EXPECT_LE(here, step / 2 + kTolerance) << what;
    for (const long long neighbour : {to - 1, to + 1}) {
        const long double there = distance(neighbour);
        EXPECT_GE(there, here - kTolerance) << what << ": " << neighbour << " lies nearer";
        if (std::fabs(there - here) <= kTolerance) {
            EXPECT_EQ(to % 2, 0) << what << ": a tie goes to the even position";
        }
    }
}

struct SliderGrids {
    std::string name;
    SliderGrid si;
    SliderGrid ip;
};

std::vector<SliderGrids> allGrids() {
    Calculator calc;
    std::vector<SliderGrids> grids;
    for (const Slider* slider : calc.sliders()) {
        grids.push_back({slider->name(), sliderGrid(*slider, UnitSystem::SI),
                         sliderGrid(*slider, UnitSystem::IP)});
    }
    return grids;
}

bool isVolume(const SliderGrids& g) {
    return g.si.scale.unit == Unit::CubicMetresPerSecond;
}

bool isShare(const SliderGrids& g) {
    return g.si.scale.unit == Unit::PercentOutdoorAir;
}

TEST(NearestPosition, EverySiPositionGoesToTheNearestIpPositionAndBack) {
    for (const SliderGrids& g : allGrids()) {
        SCOPED_TRACE(g.name);
        for (int p = g.si.min; p <= g.si.max; ++p) {
            const long long q = nearestPosition(g.si.scale, p, g.ip.scale);
            if (isShare(g)) {
                ASSERT_EQ(q, p);
                continue;
            }
            expectNearest(g.ip.scale, q, inIpUnits(g.si.scale, p), std::to_string(p));
            if (isVolume(g)) {
                continue;  // 1 cfm is coarser than 0.0001 m³/s: the calculator remembers
            }
            // The IP grids of temperatures and altitudes are finer: the nearest position back
            // is the one left, also where the IP range cuts the position off (2000 m is
            // 6561.7 ft, the range ends at 6561 ft).
            const long long placed = std::clamp<long long>(q, g.ip.min, g.ip.max);
            ASSERT_EQ(nearestPosition(g.ip.scale, static_cast<int>(placed), g.si.scale), p)
                << p << " went to " << placed;
        }
    }
}

TEST(NearestPosition, EveryIpPositionGoesToTheNearestSiPositionAndNearlyBack) {
    for (const SliderGrids& g : allGrids()) {
        SCOPED_TRACE(g.name);
        for (int q = g.ip.min; q <= g.ip.max; ++q) {
            const long long p = nearestPosition(g.ip.scale, q, g.si.scale);
            if (isShare(g)) {
                ASSERT_EQ(p, q);
                continue;
            }
            expectNearest(g.si.scale, p, inIpUnits(g.ip.scale, q), std::to_string(q));
            ASSERT_GE(p, g.si.min) << q;
            ASSERT_LE(p, g.si.max) << q;
            // The coarser SI grid cannot bring every IP position back: a 0.1 °C step is
            // 0.18 °F, 1 m is 3.28 ft. The volumes come back exactly: 1 cfm is 4.7 SI steps.
            const long long back = nearestPosition(g.si.scale, static_cast<int>(p), g.ip.scale);
            const long long slack = isVolume(g) ? 0 : g.ip.scale.unit == Unit::Feet ? 2 : 1;
            EXPECT_LE(std::llabs(back - q), slack) << q << " came back as " << back;
        }
    }
}

// Every slider at the `index`-th position of its range on the grid of `units`, plus its `shift`
// (counted round the range); beyond its range an unshifted slider stands at its lowest position.
// The temperatures of a page stand together, so that every ordering rule holds.
void placeEverySlider(Calculator& calc, UnitSystem units, int index,
                      const std::map<std::string, int>& shift) {
    for (Slider* slider : calc.sliders()) {
        const SliderGrid grid = sliderGrid(*slider, units);
        const auto extra = shift.find(slider->name());
        const int offset = extra == shift.end() ? 0 : extra->second;
        const int span = grid.max - grid.min + 1;
        int step = index + offset;
        if (step >= span) {
            step = offset != 0 ? step % span : 0;
        }
        slider->place(grid.min + step);
    }
}

std::map<std::string, int> positionsOf(Calculator& calc) {
    std::map<std::string, int> positions;
    for (const Slider* slider : calc.sliders()) {
        positions[slider->name()] = slider->position();
    }
    return positions;
}

// Switches to `units` and straight back from every position of every grid of `from`: every
// slider must stand where it stood, and on the grid it stood on.
void sweepRoundTrips(UnitSystem from, UnitSystem to, int positions,
                     const std::map<std::string, int>& shift) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    calc.useUnits(from);
    for (int index = 0; index < positions; ++index) {
        // The last round trip is still remembered: a slider placed where it left one goes
        // where that trip took it, which a fresh switch takes it to as well.
        placeEverySlider(calc, from, index, shift);
        const auto before = positionsOf(calc);
        calc.switchUnits(to);
        for (const Slider* slider : calc.sliders()) {
            const SliderGrid grid = sliderGrid(*slider, to);
            ASSERT_TRUE(slider->min() == grid.min && slider->max() == grid.max &&
                        slider->position() >= grid.min && slider->position() <= grid.max)
                << slider->name() << " off the grid at index " << index;
        }
        calc.switchUnits(from);
        const auto after = positionsOf(calc);
        if (after != before) {
            for (const auto& [name, position] : before) {
                EXPECT_EQ(after.at(name), position) << name;
            }
            FAIL() << "a round trip moved a slider, at index " << index;
        }
    }
}

// Through the calculator, as the View menu switches: every position of every slider's grid
// goes to the other grid and back. The three volume sliders start a third of their range
// apart and between them stand on every volume position (the last round the range to 0), in
// a third of the steps. Every other slider stands on every position of its own.
TEST(UnitSwitch, SiToIpAndBackRestoresEverySiPosition) {
    sweepRoundTrips(UnitSystem::SI, UnitSystem::IP, 66668,
                    {{"RAvolScrollBar", 66667}, {"ScrollBarHeatRAvolume", 133335}});
}

TEST(UnitSwitch, IpToSiAndBackRestoresEveryIpPosition) {
    sweepRoundTrips(UnitSystem::IP, UnitSystem::SI, 14127,
                    {{"RAvolScrollBar", 14126}, {"ScrollBarHeatRAvolume", 28252}});
}

// The memory holds only for a slider left where the switch put it: one moved in between goes
// to the position nearest its new value, the others come back.
TEST(UnitSwitch, ASliderMovedBetweenTheSwitchesGoesToItsNearestPosition) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    calc.cooling.RAvolScrollBar.setPosition(1001);  // 0.1001 m³/s is 212.1 cfm
    const auto before = positionsOf(calc);
    calc.switchUnits(UnitSystem::IP);
    EXPECT_EQ(calc.cooling.RAvolScrollBar.position(), 212);
    calc.cooling.RAvolScrollBar.setPosition(213);  // 213 cfm is 0.100525 m³/s
    calc.switchUnits(UnitSystem::SI);
    auto expected = before;
    expected["RAvolScrollBar"] = 1005;
    EXPECT_EQ(positionsOf(calc), expected);
}

// Everything the user sees, with the report as the Print page shows it.
std::map<std::string, std::string> seen(Calculator& calc) {
    calc.PageControlChange();
    return testing::visibleState(calc);
}

// The texts that differ, "NAME: was -> is", one a line; empty when none does.
std::string differences(const std::map<std::string, std::string>& was,
                        const std::map<std::string, std::string>& is) {
    std::string text;
    for (const auto& [name, before] : was) {
        const auto found = is.find(name);
        const std::string after = found == is.end() ? "(none)" : found->second;
        if (after != before) {
            text += "\n  " + name + ": " + before + " -> " + after;
        }
    }
    return text;
}

// A duty text's number ("2,603 Btu/h" reads 2603).
long double dutyNumber(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') {
            digits += c;
        }
    }
    return std::stold(digits);
}

// The start values with the cooling supply dry bulb moved to 10.0 °C: the cooling page's
// latent duty is now 1.368 kW, the reheat figures still rest on the start's 0.763 kW. A switch
// keeps them as a readings file does, in IP the same duty in Btu/h, and back in SI every text.
TEST(UnitSwitchKeeps, TheReheatFiguresOfTheirMoment) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    calc.cooling.SAdbScrollBar.setPosition(100);
    ASSERT_EQ(calc.cooling.LloadLabel.text(), "1.368 kW");
    ASSERT_EQ(calc.heating.LabelReHeatLatent.text(), "0.763 kW");
    ASSERT_EQ(calc.heating.LabelReHeatSHF.text(), "0.75");
    const auto before = seen(calc);

    calc.switchUnits(UnitSystem::IP);
    // 0.763 kW is 2,603.5 Btu/h; the SI text is rounded to 0.0005 kW (1.7 Btu/h), the IP
    // text to 0.5 Btu/h.
    EXPECT_NEAR(dutyNumber(calc.heating.LabelReHeatLatent.text()), 0.763L * 3412.141633L, 2.3L)
        << calc.heating.LabelReHeatLatent.text();
    EXPECT_EQ(calc.heating.LabelReHeatSHF.text(), "0.75");

    calc.switchUnits(UnitSystem::SI);
    EXPECT_EQ(calc.heating.LabelReHeatLatent.text(), "0.763 kW");
    EXPECT_EQ(calc.heating.LabelReHeatSHF.text(), "0.75");
    EXPECT_EQ(differences(before, seen(calc)), "");
}

// A negative mixed humidity keeps the last mixed wet bulb found. At -5.4 °C dry bulb and
// -9.8 °C wet bulb the return air's vapour pressure is just below zero; the nearest IP
// positions give one just above it, and a wet bulb of their own. Switched straight back, the
// kept wet bulb is the one from before, and the import carries it as if nothing had switched.
TEST(UnitSwitchKeeps, TheMixedWetBulbKeptThroughANegativeHumidity) {
    setArithmeticEnvironment();
    Calculator calc;
    Calculator never;
    for (Calculator* c : {&calc, &never}) {
        c->FormCreate();
        c->mixing.ScrollBarMARAwb.setPosition(2);
        c->mixing.ScrollBarMARAdb.setPosition(46);
    }
    ASSERT_LT(calc.mixing.MAMArh, 0);
    const double kept = calc.mixing.MAMAwb;
    calc.switchUnits(UnitSystem::IP);
    ASSERT_GE(calc.mixing.MAMArh, 0);  // the case this test is about
    ASSERT_NE(calc.mixing.MAMAwb, kept);
    calc.switchUnits(UnitSystem::SI);
    EXPECT_EQ(calc.mixing.MAMAwb, kept);
    calc.cooling.Button1Click();
    never.cooling.Button1Click();
    EXPECT_EQ(differences(seen(never), seen(calc)), "");
}

struct SweepCase {
    UnitSystem from;
    std::uint64_t seed;
};

class UnitSwitchSweep : public ::testing::TestWithParam<SweepCase> {};

// Random sessions (slider moves of every kind, imports, page changes), switched to the other
// units and straight back every 25 actions: every label, every position, the report and every
// kept value come back exactly. On the other grid the session shows what a readings file of
// those positions with the same kept values shows when opened.
TEST_P(UnitSwitchSweep, ARoundTripWithNothingMovedGivesBackEveryText) {
    const UnitSystem from = GetParam().from;
    const UnitSystem to = from == UnitSystem::SI ? UnitSystem::IP : UnitSystem::SI;
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate(from);
    testing::RandomUser user(calc, GetParam().seed);
    std::string recent;
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 25; ++i) {
            recent = user.act();
        }
        const auto texts = seen(calc);
        const Readings readings = captureReadings(calc);

        calc.switchUnits(to);
        Readings opened = readings;
        opened.positions = captureReadings(calc).positions;
        opened.units = to;
        Calculator reference;
        applyReadings(reference, opened);
        ASSERT_EQ(differences(seen(reference), seen(calc)), "")
            << "on the other grid, round " << round << " after " << recent;

        calc.switchUnits(from);
        ASSERT_EQ(differences(texts, seen(calc)), "") << "round " << round << " after " << recent;
        ASSERT_TRUE(captureReadings(calc) == readings) << "a kept value changed, round " << round;
    }
}

std::vector<SweepCase> sweepCases() {
    std::vector<SweepCase> cases;
    for (const UnitSystem units : {UnitSystem::SI, UnitSystem::IP}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            cases.push_back({units, seed});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sessions, UnitSwitchSweep, ::testing::ValuesIn(sweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             return std::string(info.param.from == UnitSystem::SI ? "Si" : "Ip") +
                                    "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace plenova
