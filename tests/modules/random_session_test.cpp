// Long random sessions of user actions on the control models, checked after every action.
// Four sessions with seeds of their own share PLENOVA_RANDOM_ACTIONS actions (default 200000);
// PLENOVA_SEED replaces the first seed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/fpenv.h"
#include "modules/calculator.h"
#include "random_user.h"
#include "session_invariants.h"

namespace plenova {
namespace {

using plenova::testing::checkInvariants;
using plenova::testing::checkRecalculationIsStable;
using plenova::testing::RandomUser;

// Returns the variable's value read by std::atoll, or the fallback when it is unset; a value that
// is set but not numeric gives 0.
long long fromEnvironment(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoll(value) : fallback;
}

class RandomSession : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomSession, EveryActionKeepsTheRulesAndTheTexts) {
    // Only the session with parameter 1 takes its seed from PLENOVA_SEED; the others use their
    // parameter as it stands.
    const std::uint64_t seed = GetParam() == 1
                                   ? static_cast<std::uint64_t>(fromEnvironment("PLENOVA_SEED", 1))
                                   : GetParam();
    // Each of the four sessions runs a quarter of the total, with integer division: the default
    // 200000 gives 50000 each, and 10 would give 2.
    const long long actions = fromEnvironment("PLENOVA_RANDOM_ACTIONS", 200000) / 4;
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    RandomUser user(calc, seed);
    // Holds the names of the last eight actions so that a failure message shows the seed and the
    // steps leading up to it.
    std::vector<std::string> recent;
    auto history = [&] {
        std::string text = "seed " + std::to_string(seed) + ", last actions:";
        for (const auto& a : recent) {
            text += "\n  " + a;
        }
        return text;
    };
    for (long long i = 0; i < actions; ++i) {
        // Dropping the oldest name before adding the new one keeps the window at eight names.
        if (recent.size() == 8) {
            recent.erase(recent.begin());
        }
        try {
            // An exception from an action becomes a test failure that names the action's index and
            // the recent history.
            recent.push_back(user.act());
        } catch (const std::exception& error) {
            FAIL() << "action " << i << " raised '" << error.what() << "'; " << history();
        }
        // An empty string means every rule held after this action; otherwise the string describes
        // the broken rule.
        const std::string fault = checkInvariants(calc);
        ASSERT_TRUE(fault.empty()) << "after action " << i << ": " << fault << "; " << history();
        // Stability is checked at actions 0, 997, 1994 and so on; with 50000 actions that makes 51
        // checks.
        if (i % 997 == 0) {
            const std::string unstable = checkRecalculationIsStable(calc, false);
            ASSERT_TRUE(unstable.empty())
                << "after action " << i << ": " << unstable << "; " << history();
        }
    }
    // One more check after the last action, which the periodic check covers only when its index is
    // a multiple of 997.
    const std::string unstable = checkRecalculationIsStable(calc, false);
    EXPECT_TRUE(unstable.empty()) << unstable << "; " << history();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSession, ::testing::Values(1, 20261211, 7, 4242),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             // The name comes from the parameter, so the first session is named
                             // Seed1 even when PLENOVA_SEED replaces its seed.
                             return "Seed" + std::to_string(info.param);
                         });

// Every position of every slider, from the start state and from a few others.
class SliderSweep : public ::testing::TestWithParam<int> {};

TEST_P(SliderSweep, NoPositionRaisesOrShowsNonsense) {
    setArithmeticEnvironment();
    const int variant = GetParam();
    Calculator probe;
    // The slider count from this one calculator is used as the index bound for every fresh
    // calculator built below.
    const auto sliderCount = probe.sliders().size();
    for (std::size_t index = 0; index < sliderCount; ++index) {
        // A fresh calculator for each slider stops the positions left by one sweep from becoming
        // the next slider's start state.
        Calculator calc;
        calc.FormCreate();
        // The other states: extreme dry air, saturated air, zero volumes.
        if (variant == 1) {
            for (Slider* s : calc.sliders()) {
                if (s->name().find("wb") != std::string::npos ||
                    s->name().find("WetBulb") != std::string::npos) {
                    s->setPosition(s->min());
                }
            }
        } else if (variant == 2) {
            calc.cooling.RAwbScrollBar.setPosition(500);
            calc.heating.ScrollBarHeatReturnAirWetBulb.setPosition(600);
            calc.mixing.ScrollBarMARAwb.setPosition(600);
            calc.mixing.ScrollBarMAOAwb.setPosition(600);
        } else if (variant == 3) {
            calc.cooling.RAvolScrollBar.setPosition(0);
            calc.heating.ScrollBarHeatRAvolume.setPosition(0);
            calc.mixing.ScrollBarMAVol.setPosition(1);
            calc.altitude.ScrollBarMAmAltitude.setPosition(2000);
        }
        Slider& s = *calc.sliders()[index];
        // Ranges wider than 5000 are stepped by 97, others by 1; for 0 to 10000 the last position
        // tried is 9991.
        for (int p = s.min(); p <= s.max(); p += (s.max() - s.min() > 5000 ? 97 : 1)) {
            try {
                s.setPosition(p);
            } catch (const std::exception& error) {
                FAIL() << s.name() << " at " << p << " raised " << error.what();
            }
            const std::string fault = checkInvariants(calc);
            ASSERT_TRUE(fault.empty()) << s.name() << " at " << p << ": " << fault;
        }
        // The stepped sweep can miss the maximum, so it is set and checked on its own.
        s.setPosition(s.max());
        ASSERT_TRUE(checkInvariants(calc).empty()) << s.name() << " at its maximum";
    }
}

std::string stateName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"Start", "DryAir", "SaturatedAir",
                                        "ZeroVolumeHighAltitude"};
    // Indexed by the parameter, which takes only the values 0 to 3 given to the suite.
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(States, SliderSweep, ::testing::Values(0, 1, 2, 3), stateName);

}  // namespace
}  // namespace plenova
