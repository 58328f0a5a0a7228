// The comfort page's recomputation (one PMV and PPD) and the chart's comfort zone, computed
// afresh (as during a drag of the activity, clothing or air speed) and kept.
#include <benchmark/benchmark.h>

#include <vector>

#include "chart/comfort_zone.h"
#include "core/fpenv.h"
#include "core/psychro.h"
#include "modules/comfort_model.h"

namespace {

// Results land here and ClobberMemory keeps them observable (see mixing_bench.cpp).
double sink = 0;

// The page's start: return air 25.5 °C with about 1700 Pa, walls at the air, 0.10 m/s, 1.1 met,
// 0.50 clo; each iteration moves the radiant temperature a step so nothing is hoisted.
void BM_ComfortPredictedMeanVote(benchmark::State& state) {
    plenova::setArithmeticEnvironment();
    plenova::ComfortInputs in{25.5, 25.5, 0.10, 1700.0, 1.1, 0.50};
    int step = 0;
    for (auto _ : state) {
        in.radiantTemperature = 25.5 + 0.1 * (step++ % 21 - 10);
        sink += plenova::predictedMeanVote(in).pmv;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComfortPredictedMeanVote);

void BM_ComfortZoneUncached(benchmark::State& state) {
    plenova::setArithmeticEnvironment();
    const double P = plenova::store(plenova::psychro::atmosphericPressure(state.range(0)));
    const plenova::ComfortZoneConditions office{1.1, 0.50, 0.10, P};
    for (auto _ : state) {
        const std::vector<plenova::ComfortZoneRow> rows = plenova::computeComfortZone(office);
        sink += rows.back().warmDb;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComfortZoneUncached)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_ComfortZoneKept(benchmark::State& state) {
    plenova::setArithmeticEnvironment();
    const plenova::ComfortZoneConditions office{1.1, 0.50, 0.10, 101.325};
    plenova::comfortZone(office);
    for (auto _ : state) {
        sink += plenova::comfortZone(office).back().warmDb;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComfortZoneKept);

}  // namespace
