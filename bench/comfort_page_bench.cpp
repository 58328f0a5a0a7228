// The Comfort page after a slider move: the handler and the whole recomputation (the room air
// read from Mixing, the four readings, the operative temperature, PMV, PPD, category and
// verdict, every label written). Goal: at most 20 µs. Each move goes to the other of two
// positions, so every iteration recomputes.
#include <benchmark/benchmark.h>

#include "core/fpenv.h"
#include "modules/calculator.h"

namespace {

void comfortMove(benchmark::State& state, const char* sliderName, int from, int to,
                 plenova::UnitSystem units) {
    plenova::setArithmeticEnvironment();
    plenova::Calculator calc;
    calc.FormCreate(units);
    plenova::Slider& slider = *calc.findSlider(sliderName);
    bool there = false;
    for (auto _ : state) {
        slider.setPosition(there ? from : to);
        there = !there;
    }
    benchmark::DoNotOptimize(calc.comfort.LabelComfortVerdict.text());
}

void BM_ComfortRadiantMove(benchmark::State& state) {
    comfortMove(state, "ScrollBarComfortRadiant", 0, 1, plenova::UnitSystem::SI);
}
BENCHMARK(BM_ComfortRadiantMove);

// Heavy clothing in still air: the clothing surface's iteration takes the most steps.
void BM_ComfortClothingMove(benchmark::State& state) {
    comfortMove(state, "ScrollBarComfortClo", 199, 200, plenova::UnitSystem::SI);
}
BENCHMARK(BM_ComfortClothingMove);

void BM_ComfortAirSpeedMoveIp(benchmark::State& state) {
    comfortMove(state, "ScrollBarComfortAirSpeed", 20, 21, plenova::UnitSystem::IP);
}
BENCHMARK(BM_ComfortAirSpeedMoveIp);

}  // namespace
