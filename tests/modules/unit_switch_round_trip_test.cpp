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

#include "core/fpenv.h"
#include "modules/calculator.h"
#include "modules/reading_scales.h"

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

}  // namespace
}  // namespace plenova
