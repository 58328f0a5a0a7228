// The comfort model: PMV and PPD against an independent working of the same procedure, the
// model's input and PMV ranges at each limit, and inputs far outside them.
#include "modules/comfort_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/fpenv.h"
#include "core/numfmt.h"

namespace plenova {
namespace {

struct WorkedCase {
    const char* name;
    ComfortInputs in;
    double pmv;
    double ppd;
    const char* pmvText;  // to 2 decimals
    long ppdWhole;
};

// From tests/working/comfort_figures.py: Table D.1's runs (RH turned into pa as its program does;
// run 7's printed figures are not what its inputs give and it is left out), then states at the
// ends of the model's range and on both sides of the clothing area factor's change.
const std::vector<WorkedCase> kWorked{
    {"Run1", {22.0, 22.0, 0.1, 1585.8625610138167, 1.2, 0.5}, -0.752287, 16.9186, "-0.75", 17},
    {"Run2", {27.0, 27.0, 0.1, 2139.1242442967109, 1.2, 0.5}, 0.765369, 17.3407, "0.77", 17},
    {"Run3", {27.0, 27.0, 0.3, 2139.1242442967109, 1.2, 0.5}, 0.433768, 8.9243, "0.43", 9},
    {"Run4", {23.5, 25.5, 0.1, 1736.9391812028143, 1.2, 0.5}, -0.013119, 5.0036, "-0.01", 5},
    {"Run5", {23.5, 25.5, 0.3, 1736.9391812028143, 1.2, 0.5}, -0.554983, 11.4488, "-0.55", 11},
    {"Run6", {19.0, 19.0, 0.1, 878.48808301434497, 1.2, 1.0}, -0.598406, 12.5078, "-0.60", 13},
    {"Run8", {23.5, 23.5, 0.3, 1157.9594541352096, 1.2, 1.0}, 0.121623, 5.3064, "0.12", 5},
    {"Run9", {23.0, 21.0, 0.1, 1123.495634533879, 1.2, 1.0}, 0.052646, 5.0574, "0.05", 5},
    {"Run10", {23.0, 21.0, 0.3, 1123.495634533879, 1.2, 1.0}, -0.166243, 5.5728, "-0.17", 6},
    {"Run11", {22.0, 22.0, 0.1, 1585.8625610138167, 1.6, 0.5}, 0.047515, 5.0467, "0.05", 5},
    {"Run12", {27.0, 27.0, 0.1, 2139.1242442967109, 1.6, 0.5}, 1.171359, 33.8598, "1.17", 34},
    {"Run13", {27.0, 27.0, 0.3, 2139.1242442967109, 1.6, 0.5}, 0.950900, 24.0986, "0.95", 24},
    {"LeastActivity", {24.2, 24.2, 0.1, 1500, 0.8, 1.0}, -0.700518, 15.3205, "-0.70", 15},
    {"MostActivity", {15.0, 15.0, 0.5, 1000, 4.0, 0.5}, 0.844907, 20.0631, "0.84", 20},
    {"NoClothing", {29.0, 31.0, 0.05, 2000, 1.0, 0.0}, 0.769027, 17.4600, "0.77", 17},
    {"MostClothing", {12.0, 10.0, 0.2, 800, 1.4, 2.0}, -0.311911, 7.0222, "-0.31", 7},
    {"StillAir", {25.0, 25.0, 0.0, 1600, 1.1, 0.6}, 0.115836, 5.2779, "0.12", 5},
    {"FastestAir", {30.0, 40.0, 1.0, 2700, 1.1, 0.5}, 2.414330, 91.4623, "2.41", 91},
    {"BelowAreaFactorChange", {25.0, 25.0, 0.15, 1500, 1.1, 0.5}, -0.316442, 7.0816, "-0.32", 7},
    {"AboveAreaFactorChange", {25.0, 25.0, 0.15, 1500, 1.1, 0.51}, -0.292788, 6.7810, "-0.29", 7},
};

// gtest names a failing case by its name instead of dumping its bytes.
void PrintTo(const WorkedCase& c, std::ostream* os) {
    *os << c.name;
}

class ComfortWorked : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(ComfortWorked, AgreesWithTheWorkingToTheTablesDigits) {
    const WorkedCase& c = GetParam();
    const ComfortResult r = predictedMeanVote(c.in);
    EXPECT_TRUE(r.converged);
    // The working prints six and four decimals; the two procedures agree far closer.
    EXPECT_NEAR(r.pmv, c.pmv, 1e-6);
    EXPECT_NEAR(r.ppd, c.ppd, 1e-4);
    EXPECT_EQ(fixed(r.pmv, 2), c.pmvText);
    EXPECT_EQ(std::lround(r.ppd), c.ppdWhole);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComfortWorked, ::testing::ValuesIn(kWorked),
                         [](const auto& info) { return std::string(info.param.name); });

// A state inside the model's range, moved on one input.
const ComfortInputs kInside{24.0, 25.0, 0.2, 1500.0, 1.2, 0.8};

struct RangeCase {
    const char* name;
    ComfortInput input;
    double ComfortInputs::*field;
    double limit;
    double stepPast;  // one slider step beyond the limit, signed outward
};

const std::vector<RangeCase> kLimits{
    {"AirLow", ComfortInput::AirTemperature, &ComfortInputs::airTemperature, 10.0, -0.1},
    {"AirHigh", ComfortInput::AirTemperature, &ComfortInputs::airTemperature, 30.0, 0.1},
    {"RadiantLow", ComfortInput::RadiantTemperature, &ComfortInputs::radiantTemperature, 10.0,
     -0.1},
    {"RadiantHigh", ComfortInput::RadiantTemperature, &ComfortInputs::radiantTemperature, 40.0,
     0.1},
    {"SpeedLow", ComfortInput::AirSpeed, &ComfortInputs::airSpeed, 0.0, -0.01},
    {"SpeedHigh", ComfortInput::AirSpeed, &ComfortInputs::airSpeed, 1.0, 0.01},
    {"VapourLow", ComfortInput::VapourPressure, &ComfortInputs::vapourPressure, 0.0, -1.0},
    {"VapourHigh", ComfortInput::VapourPressure, &ComfortInputs::vapourPressure, 2700.0, 1.0},
    {"MetLow", ComfortInput::Met, &ComfortInputs::met, 0.8, -0.1},
    {"MetHigh", ComfortInput::Met, &ComfortInputs::met, 4.0, 0.1},
    {"CloLow", ComfortInput::Clo, &ComfortInputs::clo, 0.0, -0.01},
    {"CloHigh", ComfortInput::Clo, &ComfortInputs::clo, 2.0, 0.01},
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ComfortLimit : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ComfortLimit, HoldsAtTheLimitAndNotOneStepPast) {
    const RangeCase& c = GetParam();
    ComfortInputs in = kInside;
    in.*c.field = c.limit;
    EXPECT_EQ(firstInputOutOfRange(in), std::nullopt);
    in.*c.field = c.limit + c.stepPast;
    EXPECT_EQ(firstInputOutOfRange(in), c.input);
    in.*c.field = std::nan("");
    EXPECT_EQ(firstInputOutOfRange(in), c.input);
}

INSTANTIATE_TEST_SUITE_P(Limits, ComfortLimit, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComfortRange, NamesTheFirstInputOutInTheModelsOrder) {
    ComfortInputs in = kInside;
    in.clo = 2.5;
    in.met = 0.5;
    in.airSpeed = 1.5;
    EXPECT_EQ(firstInputOutOfRange(in), ComfortInput::AirSpeed);
    in.radiantTemperature = 45.0;
    EXPECT_EQ(firstInputOutOfRange(in), ComfortInput::RadiantTemperature);
    in.airTemperature = 5.0;
    EXPECT_EQ(firstInputOutOfRange(in), ComfortInput::AirTemperature);
}

TEST(ComfortRange, PmvHoldsFromMinusTwoToTwo) {
    EXPECT_TRUE(pmvInRange(-2.0));
    EXPECT_TRUE(pmvInRange(2.0));
    EXPECT_TRUE(pmvInRange(0.0));
    EXPECT_FALSE(pmvInRange(-2.01));
    EXPECT_FALSE(pmvInRange(2.01));
    EXPECT_FALSE(pmvInRange(std::nan("")));
}

// Every state the page can reach on a coarse grid (the room air from -10 to 50 °C up to
// saturation, the four sliders end to end): the iteration settles everywhere, without a
// floating-point flag.
TEST(ComfortIteration, SettlesOverEveryStateThePageReaches) {
    setArithmeticEnvironment();
    int unsettled = 0;
    for (double ta = -10; ta <= 50; ta += 10) {
        for (double offset : {-10.0, 0.0, 10.0}) {
            for (double speed : {0.0, 0.05, 0.3, 1.0}) {
                for (double pa : {0.0, 2700.0, 12300.0}) {
                    for (double met : {0.8, 1.1, 2.0, 4.0}) {
                        for (double clo : {0.0, 0.5, 0.51, 1.0, 2.0}) {
                            const ComfortInputs in{ta, ta + offset, speed, pa, met, clo};
                            unsettled += predictedMeanVote(in).converged ? 0 : 1;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(unsettled, 0);
    // The page judges its arithmetic by the flags: none is raised on the way.
    EXPECT_NO_THROW(raiseOnFloatFlags());
}

// States far beyond anything the model holds for: the answer comes back, finite.
struct ExtremeCase {
    const char* name;
    ComfortInputs in;
};

const std::vector<ExtremeCase> kExtremes{
    {"ColdAirHotWalls", {-100.0, 500.0, 0.0, 0.0, 0.0, 2.0}},
    {"HeavyClothingInFurnace", {200.0, 300.0, 10.0, 50000.0, 10.0, 20.0}},
    {"ArcticGale", {-60.0, -60.0, 100.0, 0.0, 0.8, 0.0}},
    {"NoMetabolism", {20.0, 20.0, 0.0, 1000.0, 0.0, 1.0}},
};

void PrintTo(const ExtremeCase& c, std::ostream* os) {
    *os << c.name;
}

class ComfortExtreme : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ComfortExtreme, GivesFiniteFigures) {
    const ComfortResult r = predictedMeanVote(GetParam().in);
    EXPECT_TRUE(std::isfinite(r.pmv));
    EXPECT_TRUE(std::isfinite(r.clothingSurface));
    EXPECT_GE(r.ppd, 5.0);
    EXPECT_LE(r.ppd, 100.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComfortExtreme, ::testing::ValuesIn(kExtremes),
                         [](const auto& info) { return std::string(info.param.name); });

// Air at -100 °C between walls at 500 °C in heavy clothing: the damped steps overshoot further
// each time. The result says so, and its clothing surface temperature is still the one that
// balances the heat flows (the model's equation for tcl, here solved to the last digits).
TEST(ComfortExtreme, AnIterationThatRunsAwayIsReportedAndStillBalances) {
    const ComfortInputs in = kExtremes[0].in;
    const ComfortResult r = predictedMeanVote(in);
    EXPECT_FALSE(r.converged);
    const double icl = 0.155 * in.clo;
    const double fcl = icl <= 0.078 ? 1.0 + 1.29 * icl : 1.05 + 0.645 * icl;
    const double tcl = r.clothingSurface;
    const double hc = std::max(2.38 * std::pow(std::abs(tcl - in.airTemperature), 0.25),
                               12.1 * std::sqrt(in.airSpeed));
    const double radiation =
        3.96e-8 * fcl * (std::pow(tcl + 273, 4) - std::pow(in.radiantTemperature + 273, 4));
    const double convection = fcl * hc * (tcl - in.airTemperature);
    const double balanced = 35.7 - 0.028 * in.met * 58.15 - icl * (radiation + convection);
    EXPECT_NEAR(tcl, balanced, 1e-6);
}

}  // namespace
}  // namespace plenova
