// The nearest rule against a brute-force search: for a sweep of dry bulbs and altitudes on
// every page, every allowed wet-bulb position's value is worked out by the stream's own
// evaluation, and the expected position for a target is the one a walk over all of them
// finds (the nearest value, an exact tie the lower position). Targets: every value exactly,
// every midpoint between neighbours (exact ties), points just off them, and values beyond
// both ends. After the move the label must show the value the search counted on. The same on
// the IP grid, where a dew point is the page's value in °F.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/fpenv.h"
#include "core/numfmt.h"
#include "modules/calculator.h"
#include "modules/typed_humidity.h"
#include "modules/typed_label.h"

namespace plenova {
namespace {

// The shortest plain text that reads back as exactly this extended value.
std::string exactText(long double value) {
    char buffer[6000];  // room for the smallest subnormal in plain notation
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

struct Candidate {
    int position;
    long double value;
};

// All positions with a value, in order.
std::vector<Candidate> candidates(const HumidityStream& stream) {
    std::vector<Candidate> all;
    for (int p = stream.lowest(); p <= stream.highest(); ++p) {
        if (const std::optional<long double> v = stream.valueAt(p)) {
            all.push_back({p, *v});
        }
    }
    return all;
}

// Quadruple precision (113 bits): the difference of a double and an extended target is
// exact for every pair here (their bits span less than 113 places).
__extension__ typedef __float128 Quad;

Quad distance(long double value, long double target) {
    const Quad d = static_cast<Quad>(value) - static_cast<Quad>(target);
    return d < 0 ? -d : d;
}

// The brute-force nearest: the first strictly nearer candidate wins, so a tie keeps the
// lower position.
int nearest(const std::vector<Candidate>& all, long double target) {
    int best = all.front().position;
    Quad bestDistance = distance(all.front().value, target);
    for (const Candidate& c : all) {
        const Quad distance = plenova::distance(c.value, target);
        if (distance < bestDistance) {
            best = c.position;
            bestDistance = distance;
        }
    }
    return best;
}

struct Setting {
    const char* name;
    std::vector<std::pair<const char*, int>> positions;  // set in this order
    UnitSystem units = UnitSystem::SI;  // the grid the positions are on
};

void PrintTo(const Setting& s, std::ostream* os) {
    *os << s.name;
}

class TypedHumiditySweep : public ::testing::TestWithParam<Setting> {
  protected:
    void SetUp() override { setArithmeticEnvironment(); }
};

// For each label, each target: the position chosen equals the brute force's, and the label
// then shows the value that position was counted with.
TEST_P(TypedHumiditySweep, NearestPositionAsTheBruteForceFindsIt) {
    Calculator calc;
    calc.FormCreate();
    calc.switchUnits(GetParam().units);
    for (const auto& [slider, position] : GetParam().positions) {
        calc.findSlider(slider)->setPosition(position);
    }
    int checked = 0;
    for (const HumidityLabel& label : humidityLabels()) {
        const HumidityStream stream(calc, label);
        const std::vector<Candidate> all = candidates(stream);
        if (all.empty()) {
            continue;  // no dew point within reach: refused, see the table test
        }
        std::vector<long double> targets;
        for (std::size_t i = 0; i < all.size(); ++i) {
            targets.push_back(all[i].value);
            if (i + 1 < all.size()) {
                const long double mid = (all[i].value + all[i + 1].value) / 2;
                targets.push_back(mid);
                targets.push_back(std::nextafter(mid, all[i + 1].value + 1.0L));
                targets.push_back(std::nextafter(mid, all[i].value - 1.0L));
            }
        }
        targets.push_back(all.front().value - 0.049L);
        targets.push_back(all.back().value + 0.049L);
        for (const long double target : targets) {
            // Out of reach by the rule are not placed; these all lie within it.
            const std::string text = exactText(target);
            const HumidityPlacement placed = placeHumidity(stream, text, '.');
            ASSERT_EQ(placed.problem, ReadingProblem::None) << label.label << " " << text;
            ASSERT_EQ(placed.position, nearest(all, target))
                << label.label << " target " << text << " range " << stream.lowest() << ".."
                << stream.highest()
                << " values there: " << exactText(*stream.valueAt(placed.position)) << " / "
                << exactText(*stream.valueAt(nearest(all, target)));
            ++checked;
        }
        // Beyond the ends by more than 0.05: refused, and nothing moves.
        for (const long double beyond : {all.front().value - 0.0501L, all.back().value + 0.0501L}) {
            EXPECT_EQ(placeHumidity(stream, exactText(beyond), '.').problem,
                      ReadingProblem::OutOfRange)
                << label.label << " " << exactText(beyond);
        }
    }
    EXPECT_GT(checked, 0);

    // Placed through the slider's setter, each label shows the value it was chosen for.
    for (const HumidityLabel& label : humidityLabels()) {
        Calculator fresh;
        fresh.FormCreate();
        fresh.switchUnits(GetParam().units);
        for (const auto& [slider, position] : GetParam().positions) {
            fresh.findSlider(slider)->setPosition(position);
        }
        const HumidityStream stream(fresh, label);
        const std::vector<Candidate> all = candidates(stream);
        if (all.empty()) {
            continue;
        }
        const Candidate& middle = all[all.size() / 2];
        const LabelReading reading =
            readTypedLabel(fresh, label.label, exactText(middle.value), '.');
        ASSERT_EQ(reading.problem, ReadingProblem::None);
        fresh.findSlider(reading.slider)->setPosition(reading.position);
        EXPECT_EQ(fresh.findSlider(label.wetBulbSlider)->position(), nearest(all, middle.value));
        const char* degrees = GetParam().units == UnitSystem::IP ? " \u00B0F" : " \u00B0C";
        const char* unit = label.quantity == HumidityQuantity::RelativeHumidity ? " %" : degrees;
        EXPECT_EQ(fresh.findLabel(label.label)->text(), fixed(middle.value, 1) + unit)
            << label.label;
    }
}

// Dry bulbs low, middling and at the top; altitudes 0, 1000 and 2000 m; the cooling supply
// air under a return-air wet bulb below its own dry bulb and above it.
INSTANTIATE_TEST_SUITE_P(Pages, TypedHumiditySweep,
                         ::testing::Values(Setting{"Start", {}},
                                           Setting{"Cold1000m",
                                                   {{"mAltScrollBar", 1000},
                                                    {"ScrollBarMARAdb", 50},
                                                    {"ScrollBarMAOAdb", 0},
                                                    {"RAdbScrollBar", 30},
                                                    {"SAwbScrollBar", 0},
                                                    {"ScrollBarHeatReturnAirWetBulb", 0},
                                                    {"ScrollBarHeatReturnAirDryBulb", 80}}},
                                           Setting{"Hot2000m",
                                                   {{"ScrollBarHeatMetersAltitude", 2000},
                                                    {"ScrollBarMARAdb", 600},
                                                    {"ScrollBarMAOAdb", 600},
                                                    {"SAwbScrollBar", 0},
                                                    {"RAdbScrollBar", 500},
                                                    {"RAwbScrollBar", 500},
                                                    {"SAdbScrollBar", 420},
                                                    {"ScrollBarHeatReturnAirDryBulb", 600}}},
                                           Setting{"SupplyUnderLowReturnWetBulb",
                                                   {{"ScrollBarMAmAltitude", 500},
                                                    {"RAdbScrollBar", 400},
                                                    {"SAwbScrollBar", 50},
                                                    {"RAwbScrollBar", 150},
                                                    {"SAdbScrollBar", 350},
                                                    {"ScrollBarMARAdb", 400},
                                                    {"ScrollBarMARAwb", 100},
                                                    {"ScrollBarHeatReturnAirDryBulb", 350}}},
                                           Setting{"ZeroDegrees",
                                                   {{"mAltScrollBar", 1500},
                                                    {"ScrollBarMARAdb", 100},
                                                    {"ScrollBarMAOAdb", 101},
                                                    {"RAdbScrollBar", 0},
                                                    {"ScrollBarHeatReturnAirWetBulb", 100},
                                                    {"ScrollBarHeatReturnAirDryBulb", 100}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same on the IP grid: tenths of °F, feet. Cold at 3281 ft (1000 m), hot at the top of
// every range and 6561 ft, the supply air under a low return-air wet bulb, and dew points on
// both sides of 0 °F and 32 °F at 4921 ft.
constexpr UnitSystem kIp = UnitSystem::IP;
INSTANTIATE_TEST_SUITE_P(IpPages, TypedHumiditySweep,
                         ::testing::Values(Setting{"IpStart", {}, kIp},
                                           Setting{"IpCold3281ft",
                                                   {{"mAltScrollBar", 3281},
                                                    {"ScrollBarMARAdb", 320},
                                                    {"ScrollBarMAOAdb", 140},
                                                    {"RAdbScrollBar", 360},
                                                    {"SAwbScrollBar", 320},
                                                    {"ScrollBarHeatReturnAirWetBulb", 140},
                                                    {"ScrollBarHeatReturnAirDryBulb", 460}},
                                                   kIp},
                                           Setting{"IpHot6561ft",
                                                   {{"ScrollBarHeatMetersAltitude", 6561},
                                                    {"ScrollBarMARAdb", 1220},
                                                    {"ScrollBarMAOAdb", 1220},
                                                    {"SAwbScrollBar", 320},
                                                    {"RAdbScrollBar", 1220},
                                                    {"RAwbScrollBar", 1220},
                                                    {"SAdbScrollBar", 1076},
                                                    {"ScrollBarHeatReturnAirDryBulb", 1220}},
                                                   kIp},
                                           Setting{"IpSupplyUnderLowReturnWetBulb",
                                                   {{"ScrollBarMAmAltitude", 1640},
                                                    {"RAdbScrollBar", 1040},
                                                    {"SAwbScrollBar", 410},
                                                    {"RAwbScrollBar", 590},
                                                    {"SAdbScrollBar", 950},
                                                    {"ScrollBarMARAdb", 1040},
                                                    {"ScrollBarMARAwb", 500},
                                                    {"ScrollBarHeatReturnAirDryBulb", 950}},
                                                   kIp},
                                           Setting{"IpAroundZeroFahrenheit",
                                                   {{"mAltScrollBar", 4921},
                                                    {"ScrollBarMARAdb", 200},
                                                    {"ScrollBarMAOAdb", 330},
                                                    {"RAdbScrollBar", 330},
                                                    {"ScrollBarHeatReturnAirWetBulb", 140},
                                                    {"ScrollBarHeatReturnAirDryBulb", 330}},
                                                   kIp}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plenova
