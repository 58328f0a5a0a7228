// The chart in IP units: grid lines at round IP values (wet bulb every 5 °F, enthalpy every
// 5 Btu/lb from dry air at 0 °F, density every 0.0025 lb/ft³), axis marks in °F and gr/lb, and
// the texts the chart works out itself in IP. Figures from tests/working/ip_chart_figures.py.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "chart/chart_axes.h"
#include "chart/chart_lines.h"
#include "chart/chart_scene.h"
#include "chart/chart_texts.h"
#include "chart/moist_air.h"
#include "core/fpenv.h"
#include "core/psychro.h"
#include "modules/calculator.h"

namespace plenova::chart {
namespace {

using namespace psychro;

// The conversions written out here, apart from the program's.
double celsius(double fahrenheit) {
    return (fahrenheit - 32) / 1.8;
}
double fahrenheit(double celsius) {
    return celsius * 1.8 + 32;
}
// Dry air at 0 °F by formula 8: 1.007 x (-160/9) - 0.026 kJ/kg.
const double kDryAirAtZeroFahrenheit = 1.007 * (-160.0 / 9) - 0.026;
double btuPerPound(double kJPerKg) {
    return (kJPerKg - kDryAirAtZeroFahrenheit) / 2.326;
}
double poundsPerCubicFoot(double kgPerCubicMetre) {
    return kgPerCubicMetre * 0.028316846592 / 0.45359237;
}

// The line's moisture content at dry bulb t, between its two nearest points.
double moistureAt(const ChartLine& line, double t) {
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const ChartPoint& a = line.points[i - 1];
        const ChartPoint& b = line.points[i];
        if (a.t <= t && t <= b.t) {
            return a.x + (b.x - a.x) * (t - a.t) / (b.t - a.t);
        }
    }
    ADD_FAILURE() << "no point of the line at " << t;
    return 0;
}

const ChartLine* lineOf(const std::vector<ChartLine>& lines, LineFamily family, double value) {
    for (const ChartLine& line : lines) {
        if (line.family == family && std::fabs(line.value - value) < 1e-9) {
            return &line;
        }
    }
    return nullptr;
}

// At sea level, 1000 m and the top of the IP altitude slider, 6561 ft (1999.7928 m).
class IpLines : public ::testing::TestWithParam<double> {
  protected:
    void SetUp() override {
        setArithmeticEnvironment();
        P = store(atmosphericPressure(GetParam()));
        lines = chartLines(P, range, UnitSystem::IP);
    }

    std::vector<const ChartLine*> family(LineFamily f) const {
        std::vector<const ChartLine*> found;
        for (const ChartLine& line : lines) {
            if (line.family == f) {
                found.push_back(&line);
            }
        }
        return found;
    }

    ChartRange range;
    double P = 0;
    std::vector<ChartLine> lines;
};

TEST_P(IpLines, RelativeHumidityAsInSi) {
    std::set<double> values;
    for (const ChartLine* line : family(LineFamily::RelativeHumidity)) {
        values.insert(line->value);
    }
    EXPECT_EQ(values, (std::set<double>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(family(LineFamily::Saturation).size(), 1u);
}

TEST_P(IpLines, WetBulbEveryFiveFahrenheit) {
    std::set<double> values;
    for (const ChartLine* line : family(LineFamily::WetBulb)) {
        values.insert(line->value);
        EXPECT_EQ(std::fmod(line->value, 5), 0) << line->value;
        for (const ChartPoint& p : line->points) {
            double found = 0;
            ASSERT_TRUE(wetBulbOf(p.t, vapourPressureOf(p.x, P), P, found));
            EXPECT_NEAR(fahrenheit(found), line->value, 1e-8) << " at " << p.t;
        }
    }
    // From the first above the chart's 14 °F edge to where the lines leave the top.
    for (double f = 15; f <= 75; f += 5) {
        EXPECT_TRUE(values.count(f)) << f;
    }
    EXPECT_EQ(*values.begin(), 15);
}

TEST_P(IpLines, EnthalpyEveryFiveBtuPerPoundFromDryAirAtZeroFahrenheit) {
    std::set<double> values;
    for (const ChartLine* line : family(LineFamily::Enthalpy)) {
        values.insert(line->value);
        EXPECT_EQ(std::fmod(line->value, 5), 0) << line->value;
        for (const ChartPoint& p : line->points) {
            EXPECT_NEAR(btuPerPound(readPoint(p.t, p.x, P).h), line->value, 1e-9) << p.t;
        }
    }
    for (double h = 5; h <= 55; h += 5) {
        EXPECT_TRUE(values.count(h)) << h;
    }
}

TEST_P(IpLines, DensityEveryQuarterHundredthOfAPoundPerCubicFoot) {
    const auto densities = family(LineFamily::Density);
    ASSERT_GE(densities.size(), 4u);
    for (const ChartLine* line : densities) {
        const double steps = line->value / 0.0025;
        EXPECT_NEAR(steps, std::round(steps), 1e-9) << line->value;
        for (const ChartPoint& p : line->points) {
            const double rho = store(density(p.t, vapourPressureOf(p.x, P), P));
            EXPECT_NEAR(poundsPerCubicFoot(rho), line->value, 1e-12) << p.t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Altitudes, IpLines, ::testing::Values(0.0, 1000.0, 6561 * 0.3048),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "At" + std::to_string(std::lround(info.param)) + "m";
                         });

// ASHRAE Handbook Fundamentals, chapter 1, example 1 takes air of 100 °F dry bulb and 65 °F
// wet bulb at 14.696 psia. The program's psychrometer equation gives it 0.0048319 kg/kg
// (33.8 gr/lb) and 29.39 Btu/lb; the Handbook's own equations give 36.6 gr/lb and 29.80 Btu/lb.
// The 65 °F wet-bulb line passes through the program's point, and the 30 Btu/lb line (counted
// from dry air at 0 °F) through its points at 75 and 100 °F.
TEST(IpLinesAtSeaLevel, PassThroughTheWorkedPoints) {
    setArithmeticEnvironment();
    const double P = store(atmosphericPressure(0));
    const std::vector<ChartLine> lines = chartLines(P, ChartRange{}, UnitSystem::IP);
    // Between the line's points, 0.5 K apart, the chord leaves the curve by under 2e-8 kg/kg
    // on a wet-bulb or enthalpy line and under 5e-7 kg/kg on a steep density line: well
    // within a hundredth of a grain, where the neighbouring line lies grains away.
    struct Case {
        LineFamily family;
        double value;
        double fahrenheit;
        double x;
        double within;
    };
    for (const Case& c : {Case{LineFamily::WetBulb, 65, 100, 0.004831851871111663, 3e-8},
                          Case{LineFamily::Enthalpy, 30, 75, 0.010932083511609021, 3e-8},
                          Case{LineFamily::Enthalpy, 30, 100, 0.005382414219394325, 3e-8},
                          Case{LineFamily::Density, 0.0725, 80, 0.008661013990166208, 6e-7}}) {
        const ChartLine* line = lineOf(lines, c.family, c.value);
        ASSERT_NE(line, nullptr) << c.value;
        EXPECT_NEAR(moistureAt(*line, celsius(c.fahrenheit)), c.x, c.within)
            << c.value << " at " << c.fahrenheit << " °F";
    }
}

// The dry-bulb axis from 14 to 122 °F: a mark every 5 °F, numbered every 10 °F.
TEST(IpAxes, DryBulbInFahrenheit) {
    setArithmeticEnvironment();
    const std::vector<AxisMark> marks = dryBulbMarks(ChartRange{}, UnitSystem::IP);
    ASSERT_EQ(marks.size(), 22u);  // 15, 20, ..., 120
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const double f = 15 + 5.0 * static_cast<double>(i);
        EXPECT_EQ(marks[i].value, f);
        EXPECT_NEAR(marks[i].at, celsius(f), 1e-12);
        EXPECT_EQ(marks[i].numbered, std::fmod(f, 10) == 0) << f;
    }
}

// The moisture axis: a mark every 5 gr/lb, numbered every 20 gr/lb up to the 210 gr/lb of the
// usual 0.030 kg/kg, on the smallest chart's 392-pixel plot with 13-pixel numbers.
TEST(IpAxes, MoistureInGrainsPerPound) {
    setArithmeticEnvironment();
    const std::vector<AxisMark> marks =
        moistureMarks(ChartRange{}, UnitSystem::IP, 392 / 0.030, 13);
    ASSERT_EQ(marks.size(), 43u);  // 0, 5, ..., 210
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const double grains = 5.0 * static_cast<double>(i);
        EXPECT_EQ(marks[i].value, grains);
        EXPECT_NEAR(marks[i].at, grains / 7000, 1e-15);
        EXPECT_EQ(marks[i].numbered, std::fmod(grains, 20) == 0) << grains;
    }
}

// However far the axis grows and however small the plot, the numbers stay at least one and
// a half heights apart, on round values.
TEST(IpAxes, GrownAxisKeepsItsNumbersApart) {
    setArithmeticEnvironment();
    for (double xMax : {0.030, 0.050, 0.080, 0.115}) {
        for (double height : {392.0, 563.0, 992.0}) {
            ChartRange range;
            range.xMax = xMax;
            const double perKg = height / xMax;
            std::vector<double> numbered;
            for (const AxisMark& m : moistureMarks(range, UnitSystem::IP, perKg, 13)) {
                if (m.numbered) {
                    numbered.push_back(m.value);
                }
            }
            ASSERT_GE(numbered.size(), 4u) << xMax << " " << height;
            const double step = numbered[1] - numbered[0];
            EXPECT_TRUE(step == 20 || step == 50 || step == 100) << step;
            EXPECT_GE(step / 7000 * perKg, 1.5 * 13) << xMax << " " << height;
            EXPECT_EQ(numbered.front(), 0);
            EXPECT_LE(numbered.back() / 7000, xMax);
            EXPECT_GT((numbered.back() + step) / 7000, xMax);
        }
    }
    // The usual axis keeps 20 gr/lb steps even on the smallest chart.
    ChartRange grown;
    grown.xMax = 0.115;
    std::vector<double> numbered;
    for (const AxisMark& m : moistureMarks(grown, UnitSystem::IP, 392 / 0.115, 13)) {
        if (m.numbered) {
            numbered.push_back(m.value);
        }
    }
    EXPECT_EQ(numbered[1], 50);  // 20 gr/lb would be 9.7 pixels apart
}

// The SI axes as they have always been: every 5 °C, and every 1 g/kg numbered every 5.
TEST(SiAxes, Unchanged) {
    const std::vector<AxisMark> dryBulbs = dryBulbMarks(ChartRange{}, UnitSystem::SI);
    ASSERT_EQ(dryBulbs.size(), 13u);
    for (std::size_t i = 0; i < dryBulbs.size(); ++i) {
        EXPECT_EQ(dryBulbs[i].at, -10 + 5.0 * static_cast<double>(i));
        EXPECT_TRUE(dryBulbs[i].numbered);
    }
    for (double height : {392.0, 992.0}) {
        const std::vector<AxisMark> moistures =
            moistureMarks(ChartRange{}, UnitSystem::SI, height / 0.030, 13);
        ASSERT_EQ(moistures.size(), 31u);
        for (std::size_t i = 0; i < moistures.size(); ++i) {
            EXPECT_EQ(moistures[i].at, static_cast<double>(i) / 1000);
            EXPECT_EQ(moistures[i].numbered, i % 5 == 0);
        }
    }
}

struct ReadOutCase {
    const char* name;
    double fahrenheit;
    double grains;
    double feet;
    const char* expected;
};

void PrintTo(const ReadOutCase& c, std::ostream* os) {
    *os << c.name;
}

class IpReadOut : public ::testing::TestWithParam<ReadOutCase> {};

TEST_P(IpReadOut, MatchesTheWorking) {
    setArithmeticEnvironment();
    const ReadOutCase& c = GetParam();
    const double P = store(atmosphericPressure(c.feet * 0.3048));
    const ChartPoint at{celsius(c.fahrenheit), c.grains / 7000.0};
    EXPECT_EQ(readOutText(at, P, ChartRange{}, UnitSystem::IP), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Points, IpReadOut,
    ::testing::Values(
        ReadOutCase{"ReturnAir", 77.9, 70.2, 0,
                    "77.9 \u00B0F   70.2 gr/lb   49.2 %   wb 64.9 \u00B0F   dp 57.3 \u00B0F   "
                    "29.7 Btu/lb"},
        ReadOutCase{"WarmAir", 95.0, 100.0, 0,
                    "95.0 \u00B0F   100.0 gr/lb   40.4 %   wb 75.5 \u00B0F   dp 67.2 \u00B0F   "
                    "38.6 Btu/lb"},
        ReadOutCase{"ColdAir", 20.0, 10.0, 0,
                    "20.0 \u00B0F   10.0 gr/lb   62.6 %   wb 17.3 \u00B0F   dp 9.3 \u00B0F   "
                    "6.3 Btu/lb"},
        ReadOutCase{"DryAirHasNoDewPoint", 50.0, 0.0, 0,
                    "50.0 \u00B0F   0.0 gr/lb   0.0 %   wb 32.9 \u00B0F   dp ~   12.0 Btu/lb"},
        ReadOutCase{"FogAtSeaLevel", 68.0, 130.0, 0,
                    "68.0 \u00B0F   130.0 gr/lb   fog (supersaturated)"},
        // Thinner air holds more water as vapour: the same point is air at 6561 ft.
        ReadOutCase{"AirAt6561Feet", 68.0, 130.0, 6561,
                    "68.0 \u00B0F   130.0 gr/lb   99.1 %   wb 67.8 \u00B0F   dp 67.7 \u00B0F   "
                    "36.6 Btu/lb"},
        ReadOutCase{"BelowTheLowerEdge", 68.0, -1.0, 0, ""},
        ReadOutCase{"LeftOfTheAxis", 13.5, 10.0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The legend's texts in IP. The chart writes the two mixing streams' moisture contents and the
// coil's apparatus dew point itself; everything else is the pages' own text.
class IpScene : public ::testing::Test {
  protected:
    void SetUp() override {
        setArithmeticEnvironment();
        calc.FormCreate();
        calc.switchUnits(UnitSystem::IP);
        // Mixing streams 75.0/62.5 °F and 95.0/75.0 °F, 30 % outdoor air; the coil from
        // 80.0/67.0 °F to 55.0/54.0 °F.
        for (auto [slider, position] : {std::pair{&calc.mixing.ScrollBarMARAdb, 750},
                                        {&calc.mixing.ScrollBarMARAwb, 625},
                                        {&calc.mixing.ScrollBarMAOAdb, 950},
                                        {&calc.mixing.ScrollBarMAOAwb, 750},
                                        {&calc.mixing.ScrollBarMApercent, 30},
                                        {&calc.cooling.RAdbScrollBar, 800},
                                        {&calc.cooling.RAwbScrollBar, 670},
                                        {&calc.cooling.SAdbScrollBar, 550},
                                        {&calc.cooling.SAwbScrollBar, 540}}) {
            slider->setPosition(position);
            ASSERT_EQ(slider->position(), position) << slider->name();
        }
    }

    std::map<std::string, std::string> legend() const {
        std::map<std::string, std::string> values;
        for (const auto& [name, text] : legendValues(captureScene(calc))) {
            values[name] = text;
        }
        return values;
    }

    Calculator calc;
};

TEST_F(IpScene, LegendsOwnFiguresAtSeaLevel) {
    const auto values = legend();
    EXPECT_EQ(values.at("MARAx"), "63.6 gr/lb");
    EXPECT_EQ(values.at("MAOAx"), "96.7 gr/lb");
    EXPECT_EQ(values.at("ADP"), "52.5 \u00B0F");
    EXPECT_EQ(values.at("BypassFactor"), "0.09");
    EXPECT_EQ(values.at("ContactFactor"), "0.91");
    const ChartScene scene = captureScene(calc);
    EXPECT_EQ(scene.units, UnitSystem::IP);
    EXPECT_EQ(scene.pressureText, "14.696 psia");
    EXPECT_EQ(scene.altitudeText, "0 ft");
}

// At the top of the altitude slider, 6561 ft: the chart's pressure is that of 1999.79 m (not
// of 6561 m), as the pages' 11.598 psia says.
TEST_F(IpScene, LegendsOwnFiguresAt6561Feet) {
    calc.mixing.ScrollBarMAmAltitude.setPosition(6561);
    const auto values = legend();
    EXPECT_EQ(values.at("MARAx"), "86.5 gr/lb");
    EXPECT_EQ(values.at("MAOAx"), "132.6 gr/lb");
    EXPECT_EQ(values.at("ADP"), "52.4 \u00B0F");
    const ChartScene scene = captureScene(calc);
    EXPECT_NEAR(scene.pressure, 79.96249442006632, 1e-12);
    EXPECT_EQ(scene.pressureText, "11.598 psia");
    EXPECT_EQ(scene.altitudeText, "6561 ft");
}

// What a page shows, the legend shows in the page's words; and no SI unit is left anywhere.
TEST_F(IpScene, ThePagesTextsAndNoSiUnit) {
    const ChartScene scene = captureScene(calc);
    EXPECT_EQ(scene.points[kMixMA].dryBulbText, calc.mixing.LabelMAMAdb.text());
    EXPECT_EQ(scene.points[kMixMA].moistureText, calc.mixing.LabelMAMAx.text());
    EXPECT_EQ(scene.points[kMixRA].dryBulbText, calc.mixing.LabelMARAdb.text());
    EXPECT_EQ(scene.points[kCoolSA].moistureText, calc.cooling.SAkgPkgLabel.text());
    EXPECT_EQ(scene.points[kHeatSA].moistureText, calc.heating.LabelHeatSupplyAirX.text());
    EXPECT_EQ(scene.points[kMixRA].dryBulbText, "75 \u00B0F");
    EXPECT_EQ(scene.points[kCoolSA].dryBulbText, "55 \u00B0F");

    std::vector<std::string> texts = {scene.pressureText, scene.altitudeText, scene.adpText};
    for (const ProcessPoint& p : scene.points) {
        texts.insert(texts.end(), {p.dryBulbText, p.moistureText, p.detailText});
    }
    for (const std::string& text : texts) {
        for (const char* si : {"\u00B0C", "kg", "kJ", "m\u00B3", "kPa", "kW", " m"}) {
            EXPECT_EQ(text.find(si), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace plenova::chart
