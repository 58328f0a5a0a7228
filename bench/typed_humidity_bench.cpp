// A relative humidity or dew point typed on its label: finding the wet-bulb position. The
// worst placement is a dew point on a stream whose wet bulb may take every one of its 601
// positions (dry bulb at 50.0 °C): one bisection for the first position with a dew point, one
// for the target, one for the lowest position with the chosen value. The same on the IP grid,
// where the reach is 1081 positions (14.0 to 122.0 °F) and a dew point is worked out in °F.
// Then the same with the move applied, where the page's recalculation dominates.
#include <benchmark/benchmark.h>

#include <string>

#include "core/fpenv.h"
#include "modules/calculator.h"
#include "modules/typed_humidity.h"
#include "modules/typed_label.h"

namespace {

using plenova::Calculator;

// Every stream's dry bulb at the top of its range, so its wet bulb has the widest reach.
void widestReach(Calculator& calc) {
    calc.mixing.ScrollBarMARAdb.setPosition(600);
    calc.mixing.ScrollBarMAOAdb.setPosition(600);
    calc.cooling.RAdbScrollBar.setPosition(500);
    calc.cooling.RAwbScrollBar.setPosition(500);
    calc.cooling.SAdbScrollBar.setPosition(500);
    calc.cooling.SAwbScrollBar.setPosition(0);
    calc.heating.ScrollBarHeatReturnAirDryBulb.setPosition(600);
}

// The same at the top of every IP range.
void widestIpReach(Calculator& calc) {
    calc.switchUnits(plenova::UnitSystem::IP);
    calc.mixing.ScrollBarMARAdb.setPosition(1220);
    calc.mixing.ScrollBarMAOAdb.setPosition(1220);
    calc.cooling.RAdbScrollBar.setPosition(1220);
    calc.cooling.RAwbScrollBar.setPosition(1220);
    calc.cooling.SAdbScrollBar.setPosition(1220);
    calc.cooling.SAwbScrollBar.setPosition(320);
    calc.heating.ScrollBarHeatReturnAirDryBulb.setPosition(1220);
}

// One label, one target: the whole placement, from the label's name and the text.
void BM_PlaceTypedReading(benchmark::State& state, const char* label, const char* text) {
    plenova::setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    widestReach(calc);
    int position = 0;
    for (auto _ : state) {
        const plenova::LabelReading reading = plenova::readTypedLabel(calc, label, text, '.');
        position = reading.position;
        benchmark::ClobberMemory();
    }
    state.counters["position"] = position;
}
BENCHMARK_CAPTURE(BM_PlaceTypedReading, MixingDewPoint, "LabelMARAdp", "-20.04");
BENCHMARK_CAPTURE(BM_PlaceTypedReading, MixingRH, "LabelMAOArh", "3.3");
BENCHMARK_CAPTURE(BM_PlaceTypedReading, CoolingReturnDewPoint, "RAdpLabel", "1.23");
BENCHMARK_CAPTURE(BM_PlaceTypedReading, CoolingSupplyRH, "SArhLabel", "55");
BENCHMARK_CAPTURE(BM_PlaceTypedReading, HeatingDewPoint, "LabelHeatRAdp", "-39.4");
BENCHMARK_CAPTURE(BM_PlaceTypedReading, RefusedOutOfReach, "LabelMARAdp", "60");

void BM_PlaceTypedReadingIp(benchmark::State& state, const char* label, const char* text) {
    plenova::setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    widestIpReach(calc);
    int position = 0;
    for (auto _ : state) {
        const plenova::LabelReading reading = plenova::readTypedLabel(calc, label, text, '.');
        position = reading.position;
        benchmark::ClobberMemory();
    }
    state.counters["position"] = position;
}
BENCHMARK_CAPTURE(BM_PlaceTypedReadingIp, MixingDewPoint, "LabelMARAdp", "-4.07");
BENCHMARK_CAPTURE(BM_PlaceTypedReadingIp, MixingDewPointInCelsius, "LabelMARAdp", "-20.04 \u00B0C");
BENCHMARK_CAPTURE(BM_PlaceTypedReadingIp, MixingRH, "LabelMAOArh", "3.3");
BENCHMARK_CAPTURE(BM_PlaceTypedReadingIp, CoolingReturnDewPoint, "RAdpLabel", "34.21");
BENCHMARK_CAPTURE(BM_PlaceTypedReadingIp, CoolingSupplyRH, "SArhLabel", "55");
BENCHMARK_CAPTURE(BM_PlaceTypedReadingIp, HeatingDewPoint, "LabelHeatRAdp", "-38.9");
BENCHMARK_CAPTURE(BM_PlaceTypedReadingIp, RefusedOutOfReach, "LabelMARAdp", "140");

// Typed and applied through the slider's setter: the mixing page recalculates with its
// wet-bulb search. Two targets in turn, so that every iteration moves the slider.
void BM_TypeAndApplyMixingDewPoint(benchmark::State& state) {
    plenova::setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    widestReach(calc);
    const char* texts[] = {"-20", "45"};
    int turn = 0;
    for (auto _ : state) {
        const plenova::LabelReading reading =
            plenova::readTypedLabel(calc, "LabelMARAdp", texts[turn], '.');
        calc.findSlider(reading.slider)->setPosition(reading.position);
        turn = 1 - turn;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TypeAndApplyMixingDewPoint);

}  // namespace
