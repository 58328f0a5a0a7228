#include "chart/comfort_zone.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>
#include <utility>

#include "chart/moist_air.h"
#include "core/fpenv.h"
#include "core/psychro.h"
#include "modules/comfort_model.h"

namespace plenova {

namespace {

constexpr int kRows = 13;  // 0.000 to 0.012 kg/kg
constexpr double kMoistureStep = 0.001;
constexpr double kEdgeVote = 0.5;
// Where the edges are searched for. PMV rises with the dry bulb at a fixed vapour pressure.
constexpr double kLowestDb = -100.0;
constexpr double kHighestDb = 100.0;
constexpr double kDbTolerance = 1e-9;  // K
constexpr std::size_t kCachedConditions = 16;

// PMV of air at dry bulb t, between walls at t, with vapour pressure pa (Pa).
double voteAt(double t, double pa, const ComfortZoneConditions& c) {
    return predictedMeanVote({t, t, c.airSpeed, pa, c.met, c.clo}).pmv;
}

// The dry bulb where the vote crosses `target`, by regula falsi with the Illinois correction
// inside a bracket that always holds the crossing (the vote steps slightly where the clothing
// iteration takes one step more, so a crossing may be such a step). None outside the bracket.
std::optional<double> dryBulbOfVote(double target, double pa, const ComfortZoneConditions& c) {
    double a = kLowestDb;
    double b = kHighestDb;
    double fa = voteAt(a, pa, c) - target;
    double fb = voteAt(b, pa, c) - target;
    if (!(fa <= 0 && fb >= 0)) {
        return std::nullopt;
    }
    int side = 0;  // which end stayed put on the last step
    for (int i = 0; i < 200 && b - a > kDbTolerance; ++i) {
        double t = (a * fb - b * fa) / (fb - fa);
        if (!(t > a && t < b)) {
            t = a + (b - a) / 2;
        }
        const double ft = voteAt(t, pa, c) - target;
        if (ft == 0) {
            return t;
        }
        if (ft < 0) {
            a = t;
            fa = ft;
            if (side == -1) {
                fb /= 2;
            }
            side = -1;
        } else {
            b = t;
            fb = ft;
            if (side == 1) {
                fa /= 2;
            }
            side = 1;
        }
    }
    return a + (b - a) / 2;
}

// The dry bulb of saturation at vapour pressure pw (kPa): the program's dew point.
double saturationDryBulb(double pw) {
    return store(psychro::dewPoint(pw));
}

}  // namespace

std::vector<ComfortZoneRow> computeComfortZone(const ComfortZoneConditions& conditions) {
    std::vector<ComfortZoneRow> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        const double x = i * kMoistureStep;
        const double pw = chart::vapourPressureOf(x, conditions.pressureKPa);  // kPa
        const double pa = pw * 1000;
        const std::optional<double> cool = dryBulbOfVote(-kEdgeVote, pa, conditions);
        const std::optional<double> warm = dryBulbOfVote(kEdgeVote, pa, conditions);
        if (!cool || !warm) {
            continue;
        }
        ComfortZoneRow row{x, *cool, *warm};
        if (pw > 0) {
            const double saturated = saturationDryBulb(pw);
            if (row.warmDb <= saturated) {
                continue;
            }
            row.coolDb = std::max(row.coolDb, saturated);
        }
        rows.push_back(row);
    }
    return rows;
}

const std::vector<ComfortZoneRow>& comfortZone(const ComfortZoneConditions& conditions) {
    // Most recent first; list nodes stay put, so a returned reference survives later hits.
    static std::list<std::pair<ComfortZoneConditions, std::vector<ComfortZoneRow>>> cache;
    const auto hit = std::find_if(cache.begin(), cache.end(),
                                  [&](const auto& entry) { return entry.first == conditions; });
    if (hit != cache.end()) {
        cache.splice(cache.begin(), cache, hit);
        return cache.front().second;
    }
    cache.emplace_front(conditions, computeComfortZone(conditions));
    if (cache.size() > kCachedConditions) {
        cache.pop_back();
    }
    return cache.front().second;
}

}  // namespace plenova
