// The comfort zone's edges against an independent working, the saturation cut, and the cache.
#include "chart/comfort_zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "chart/moist_air.h"
#include "core/fpenv.h"
#include "core/psychro.h"

namespace plenova {
namespace {

// One parameterised case: the conditions handed to the zone (met, clo, air speed in m/s, and an
// altitude that pressureAt turns into the chart's pressure) and the rows expected back, each in
// ComfortZoneRow's order of moisture in kg/kg, then the cool edge and the warm edge in °C.
struct ZoneCase {
    const char* name;
    double met;
    double clo;
    double airSpeed;
    double altitude;  // m
    std::vector<ComfortZoneRow> rows;
};

// gtest calls this to name a failing parameter. Without it, gtest would try to print the whole
// struct, rows vector included.
void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.name;
}

// The chart's pressure at an altitude, as the chart takes it.
double pressureAt(double altitude) {
    // Every test builds its pressure here, so the same altitude always gives the same double. The
    // kept-rows test relies on that, because it compares conditions built in two places.
    return store(psychro::atmosphericPressure(altitude));
}

// From tests/working/comfort_figures.py (zone): three activities, two clothing values, two
// altitudes at 0.10 m/s; then two cold zones whose humid rows meet saturation (cut there, and
// left out where the whole row lies beyond it).
const std::vector<ZoneCase> kZones{
    {"Met10Clo05At0m",
     1.0,
     0.5,
     0.1,
     0,
     {{0.000, 25.9252, 28.8049},
      {0.001, 25.8008, 28.6820},
      {0.002, 25.6767, 28.5594},
      {0.003, 25.5530, 28.4372},
      {0.004, 25.4296, 28.3153},
      {0.005, 25.3065, 28.1938},
      {0.006, 25.1838, 28.0725},
      {0.007, 25.0613, 27.9516},
      {0.008, 24.9392, 27.8310},
      {0.009, 24.8175, 27.7107},
      {0.010, 24.6960, 27.5908},
      {0.011, 24.5749, 27.4711},
      {0.012, 24.4541, 27.3518}}},
    {"Met10Clo05At2000m",
     1.0,
     0.5,
     0.1,
     2000,
     {{0.000, 25.9252, 28.8049},
      {0.001, 25.8270, 28.7079},
      {0.002, 25.7291, 28.6112},
      {0.003, 25.6315, 28.5148},
      {0.004, 25.5342, 28.4186},
      {0.005, 25.4371, 28.3227},
      {0.006, 25.3403, 28.2271},
      {0.007, 25.2438, 28.1318},
      {0.008, 25.1475, 28.0367},
      {0.009, 25.0515, 27.9418},
      {0.010, 24.9557, 27.8473},
      {0.011, 24.8602, 27.7530},
      {0.012, 24.7650, 27.6589}}},
    {"Met10Clo10At0m",
     1.0,
     1.0,
     0.1,
     0,
     {{0.000, 22.7845, 26.7716},
      {0.001, 22.6118, 26.6011},
      {0.002, 22.4396, 26.4312},
      {0.003, 22.2679, 26.2617},
      {0.004, 22.0965, 26.0926},
      {0.005, 21.9257, 25.9240},
      {0.006, 21.7553, 25.7558},
      {0.007, 21.5853, 25.5881},
      {0.008, 21.4157, 25.4208},
      {0.009, 21.2467, 25.2539},
      {0.010, 21.0780, 25.0875},
      {0.011, 20.9015, 24.9215},
      {0.012, 20.7338, 24.7559}}},
    {"Met10Clo10At2000m",
     1.0,
     1.0,
     0.1,
     2000,
     {{0.000, 22.7845, 26.7716},
      {0.001, 22.6483, 26.6371},
      {0.002, 22.5124, 26.5030},
      {0.003, 22.3769, 26.3693},
      {0.004, 22.2417, 26.2359},
      {0.005, 22.1070, 26.1029},
      {0.006, 21.9726, 25.9703},
      {0.007, 21.8385, 25.8380},
      {0.008, 21.7049, 25.7061},
      {0.009, 21.5716, 25.5746},
      {0.010, 21.4386, 25.4434},
      {0.011, 21.3061, 25.3125},
      {0.012, 21.1738, 25.1821}}},
    {"Met11Clo05At0m",
     1.1,
     0.5,
     0.1,
     0,
     {{0.000, 25.0455, 28.2778},
      {0.001, 24.9178, 28.1518},
      {0.002, 24.7905, 28.0262},
      {0.003, 24.6634, 27.9009},
      {0.004, 24.5367, 27.7760},
      {0.005, 24.4104, 27.6514},
      {0.006, 24.2844, 27.5271},
      {0.007, 24.1587, 27.4031},
      {0.008, 24.0333, 27.2795},
      {0.009, 23.9083, 27.1562},
      {0.010, 23.7836, 27.0332},
      {0.011, 23.6593, 26.9105},
      {0.012, 23.5353, 26.7882}}},
    {"Met11Clo05At2000m",
     1.1,
     0.5,
     0.1,
     2000,
     {{0.000, 25.0455, 28.2778},
      {0.001, 24.9447, 28.1784},
      {0.002, 24.8443, 28.0793},
      {0.003, 24.7440, 27.9804},
      {0.004, 24.6441, 27.8819},
      {0.005, 24.5445, 27.7836},
      {0.006, 24.4451, 27.6856},
      {0.007, 24.3460, 27.5878},
      {0.008, 24.2471, 27.4903},
      {0.009, 24.1486, 27.3931},
      {0.010, 24.0503, 27.2962},
      {0.011, 23.9522, 27.1995},
      {0.012, 23.8545, 27.1031}}},
    {"Met11Clo10At0m",
     1.1,
     1.0,
     0.1,
     0,
     {{0.000, 21.6358, 26.1093},
      {0.001, 21.4587, 25.9347},
      {0.002, 21.2820, 25.7606},
      {0.003, 21.1057, 25.5870},
      {0.004, 20.9299, 25.4138},
      {0.005, 20.7546, 25.2410},
      {0.006, 20.5797, 25.0688},
      {0.007, 20.4053, 24.8969},
      {0.008, 20.2314, 24.7255},
      {0.009, 20.0496, 24.5546},
      {0.010, 19.8766, 24.3841},
      {0.011, 19.7040, 24.2140},
      {0.012, 19.5319, 24.0444}}},
    {"Met11Clo10At2000m",
     1.1,
     1.0,
     0.1,
     2000,
     {{0.000, 21.6358, 26.1093},
      {0.001, 21.4960, 25.9715},
      {0.002, 21.3566, 25.8342},
      {0.003, 21.2176, 25.6972},
      {0.004, 21.0789, 25.5606},
      {0.005, 20.9406, 25.4243},
      {0.006, 20.8027, 25.2885},
      {0.007, 20.6652, 25.1530},
      {0.008, 20.5280, 25.0178},
      {0.009, 20.3913, 24.8831},
      {0.010, 20.2549, 24.7487},
      {0.011, 20.1106, 24.6146},
      {0.012, 19.9749, 24.4810}}},
    {"Met20Clo05At0m",
     2.0,
     0.5,
     0.1,
     0,
     {{0.000, 17.7101, 23.2686},
      {0.001, 17.5659, 23.1147},
      {0.002, 17.4222, 22.9611},
      {0.003, 17.2790, 22.8080},
      {0.004, 17.1362, 22.6553},
      {0.005, 16.9940, 22.5029},
      {0.006, 16.8522, 22.3509},
      {0.007, 16.7110, 22.1994},
      {0.008, 16.5702, 22.0482},
      {0.009, 16.4298, 21.8975},
      {0.010, 16.2900, 21.7471},
      {0.011, 16.1506, 21.5971},
      {0.012, 16.8287, 21.4476}}},
    {"Met20Clo05At2000m",
     2.0,
     0.5,
     0.1,
     2000,
     {{0.000, 17.7101, 23.2686},
      {0.001, 17.5963, 23.1471},
      {0.002, 17.4829, 23.0260},
      {0.003, 17.3699, 22.9052},
      {0.004, 17.2572, 22.7847},
      {0.005, 17.1449, 22.6646},
      {0.006, 17.0330, 22.5447},
      {0.007, 16.9215, 22.4252},
      {0.008, 16.8104, 22.3060},
      {0.009, 16.6996, 22.1872},
      {0.010, 16.5892, 22.0686},
      {0.011, 16.4791, 21.9504},
      {0.012, 16.3695, 21.8326}}},
    {"Met20Clo10At0m",
     2.0,
     1.0,
     0.1,
     0,
     {{0.000, 12.0148, 19.8230},
      {0.001, 11.8105, 19.6109},
      {0.002, 11.6068, 19.3993},
      {0.003, 11.4039, 19.1883},
      {0.004, 11.2015, 18.9778},
      {0.005, 10.9998, 18.7679},
      {0.006, 10.7987, 18.5584},
      {0.007, 10.5983, 18.3495},
      {0.008, 10.6917, 18.1411},
      {0.009, 12.4476, 17.9332},
      {0.010, 14.0368, 17.7258},
      {0.011, 15.4897, 17.5190},
      {0.012, 16.8287, 17.3128}}},
    {"Met20Clo10At2000m",
     2.0,
     1.0,
     0.1,
     2000,
     {{0.000, 12.0148, 19.8230},
      {0.001, 11.8536, 19.6556},
      {0.002, 11.6929, 19.4887},
      {0.003, 11.5327, 19.3222},
      {0.004, 11.3730, 19.1562},
      {0.005, 11.2138, 18.9906},
      {0.006, 11.0551, 18.8255},
      {0.007, 10.8970, 18.6608},
      {0.008, 10.7393, 18.4965},
      {0.009, 10.5822, 18.3326},
      {0.010, 10.4395, 18.1692},
      {0.011, 11.8510, 18.0062},
      {0.012, 13.1517, 17.8437}}},
    {"Met40Clo20At0m", 4.0, 2.0, 0.1, 0, {{0.000, -22.5015, -9.2877}, {0.001, -16.8899, -9.7095}}},
    {"Met30Clo15Speed05At2000m",
     3.0,
     1.5,
     0.5,
     2000,
     {{0.000, -0.5136, 9.4756},
      {0.001, -0.7353, 9.2565},
      {0.002, -0.9562, 9.0380},
      {0.003, -1.1765, 8.8202},
      {0.004, -1.3962, 8.6031},
      {0.005, 0.5874, 8.3865},
      {0.006, 3.1091, 8.1706},
      {0.007, 5.2797, 7.9554},
      {0.008, 7.1889, 7.7407}}},
};

// SetUp sets the arithmetic environment before each parameterised run. The plain TESTs below have
// no fixture and call it themselves.
class ComfortZoneWorked : public ::testing::TestWithParam<ZoneCase> {
  protected:
    void SetUp() override { setArithmeticEnvironment(); }
};

// Each row comes from comfortZone, the kept-rows entry point. The rows are checked one by one
// against the working's table.
TEST_P(ComfortZoneWorked, EdgesAgreeWithTheWorking) {
    const ZoneCase& c = GetParam();
    // comfortZone returns a reference to rows it keeps, so the test binds a const reference and
    // copies nothing.
    const std::vector<ComfortZoneRow>& rows =
        comfortZone({c.met, c.clo, c.airSpeed, pressureAt(c.altitude)});
    // ASSERT rather than EXPECT, so the loop never indexes past either vector. The counts differ
    // between cases where saturation drops rows: Met40Clo20At0m keeps only 0.000 and 0.001, and
    // Met30Clo15Speed05At2000m keeps nine rows.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The trace adds the row index to any failure inside this iteration.
        SCOPED_TRACE("row " + std::to_string(i));
        // Moisture is a grid value and not a computed edge, so only a representation difference is
        // allowed.
        EXPECT_NEAR(rows[i].moisture, c.rows[i].moisture, 1e-15);
        // The working prints 4 decimals; the chart needs 0.01 °C.
        EXPECT_NEAR(rows[i].coolDb, c.rows[i].coolDb, 0.0002);
        EXPECT_NEAR(rows[i].warmDb, c.rows[i].warmDb, 0.0002);
    }
}

// The test names come from each case's name. gtest accepts only letters, digits and underscores
// there, which every name in kZones keeps to.
INSTANTIATE_TEST_SUITE_P(Conditions, ComfortZoneWorked, ::testing::ValuesIn(kZones),
                         [](const auto& info) { return std::string(info.param.name); });

// Over the sliders' whole ranges and both ends of the altitude: every row runs from cool to
// warm at or right of the saturation curve, on the 0.001 kg/kg grid, in order.
TEST(ComfortZone, NoRowLiesAboveSaturation) {
    setArithmeticEnvironment();
    // Counts rows across every condition, so the test cannot pass vacuously if each condition
    // returned nothing.
    int rowsSeen = 0;
    // Two altitudes, five activities, four clothing values and three speeds make 120 conditions,
    // each with its own trace.
    for (double altitude : {0.0, 2000.0}) {
        const double P = pressureAt(altitude);
        for (double met : {0.8, 1.1, 2.0, 3.0, 4.0}) {
            for (double clo : {0.0, 0.5, 1.0, 2.0}) {
                for (double speed : {0.0, 0.1, 1.0}) {
                    SCOPED_TRACE(std::to_string(met) + " met " + std::to_string(clo) + " clo " +
                                 std::to_string(speed) + " m/s " + std::to_string(altitude) + " m");
                    // computeComfortZone returns a newly computed vector by value. This sweep
                    // therefore checks the computation itself and does not go through
                    // comfortZone's kept rows.
                    const std::vector<ComfortZoneRow> rows =
                        computeComfortZone({met, clo, speed, P});
                    // Starting at -1 lets the first row, at moisture 0, pass the
                    // strictly-increasing check.
                    double lastMoisture = -1;
                    for (const ComfortZoneRow& row : rows) {
                        EXPECT_GT(row.moisture, lastMoisture);
                        // Checks the 0.001 kg/kg grid. For example, 0.007 × 1000 comes out as
                        // 7.000000000000001 in doubles, which is within 1e-9 of 7.
                        EXPECT_NEAR(row.moisture * 1000, std::round(row.moisture * 1000), 1e-9);
                        // The top of the grid is 0.012 kg/kg. The 1e-12 slack covers rounding in
                        // the grid step.
                        EXPECT_LE(row.moisture, 0.012 + 1e-12);
                        // Every row must have width: the cool edge strictly left of the warm edge.
                        EXPECT_LT(row.coolDb, row.warmDb);
                        // The cool edge must be at or right of saturation, so the saturation
                        // moisture at coolDb is at least the row's moisture. A relative slack of
                        // 1e-12 is allowed for rows cut exactly at the curve.
                        EXPECT_LE(row.moisture,
                                  chart::saturationMoisture(row.coolDb, P) * (1 + 1e-12));
                        lastMoisture = row.moisture;
                        ++rowsSeen;
                    }
                }
            }
        }
    }
    // With 120 conditions, at least one row must have been seen, or the loops checked nothing.
    EXPECT_GT(rowsSeen, 0);
    // The chart judges its own arithmetic by the flags: the zone leaves none raised.
    EXPECT_NO_THROW(raiseOnFloatFlags());
}

// comfortZone hands out a reference to rows it keeps for each distinct set of conditions. The test
// compares addresses and values.
TEST(ComfortZone, KeptOncePerConditions) {
    setArithmeticEnvironment();
    // The two sets differ only in pressure, at 0 m and 2000 m.
    const ComfortZoneConditions office{1.1, 0.5, 0.1, pressureAt(0)};
    const ComfortZoneConditions summit{1.1, 0.5, 0.1, pressureAt(2000)};
    const std::vector<ComfortZoneRow>& first = comfortZone(office);
    const std::vector<ComfortZoneRow>& other = comfortZone(summit);
    // Different pressures must get separate storage, not one shared vector.
    EXPECT_NE(&first, &other);
    // Row 5 is moisture 0.005 kg/kg. The working gives 24.4104 °C at 0 m and 24.5445 °C at 2000 m
    // for this activity and clothing, so the two must differ.
    EXPECT_NE(first[5].coolDb, other[5].coolDb);
    // The same conditions again: the same kept rows, not a new computation.
    EXPECT_EQ(&comfortZone(office), &first);
    // The office rows are asked for again after the summit rows were computed. Keeping the summit
    // rows must not have displaced the office ones.
    EXPECT_EQ(&comfortZone(summit), &other);
    // Exact equality, not NEAR: the kept rows must be bit-identical to a recomputation under the
    // same environment.
    const std::vector<ComfortZoneRow> fresh = computeComfortZone(office);
    ASSERT_EQ(fresh.size(), first.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(fresh[i].coolDb, first[i].coolDb);
        EXPECT_EQ(fresh[i].warmDb, first[i].warmDb);
    }
}

// Each change of one input must give a different edge at row 0 (moisture 0). The working agrees:
// 25.9252 °C at 1.0 met against 25.0455 °C at 1.1 met, and 21.6358 °C at clo 1.0.
TEST(ComfortZone, EachConditionHasItsOwnRows) {
    setArithmeticEnvironment();
    const double P = pressureAt(0);
    // The edge is copied out by value before the other conditions are asked for.
    const double coolAt11 = comfortZone({1.1, 0.5, 0.1, P})[0].coolDb;
    EXPECT_LT(comfortZone({1.2, 0.5, 0.1, P})[0].coolDb, coolAt11);  // more activity: cooler
    EXPECT_LT(comfortZone({1.1, 0.6, 0.1, P})[0].coolDb, coolAt11);  // more clothing: cooler
    EXPECT_GT(comfortZone({1.1, 0.5, 0.3, P})[0].coolDb, coolAt11);  // more draught: warmer
}

}  // namespace
}  // namespace plenova
