#include "chart/process_path.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plenova::chart {

namespace {

// Distance in the chart's own proportions: a tenth of each axis weighs the same.
double distance(const ChartPoint& a, const ChartPoint& b, const ChartRange& r) {
    return std::hypot((a.t - b.t) / (r.tMax - r.tMin), (a.x - b.x) / (r.xMax - r.xMin));
}

}  // namespace

bool insideRange(const ChartPoint& p, const ChartRange& r) {
    return p.t >= r.tMin && p.t <= r.tMax && p.x >= r.xMin && p.x <= r.xMax;
}

bool clipToRange(ChartPoint& a, ChartPoint& b, const ChartRange& r) {
    // Liang-Barsky on the parameter s of a + s (b - a).
    const double dt = b.t - a.t;
    const double dx = b.x - a.x;
    double enter = 0;
    double leave = 1;
    const double p[] = {-dt, dt, -dx, dx};
    const double q[] = {a.t - r.tMin, r.tMax - a.t, a.x - r.xMin, r.xMax - a.x};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double s = q[i] / p[i];
        if (p[i] < 0) {
            enter = std::max(enter, s);
        } else {
            leave = std::min(leave, s);
        }
    }
    if (enter > leave) {
        return false;
    }
    const ChartPoint from = a;
    // The ends of the visible part, pinned exactly onto the frame they were clipped at.
    const auto at = [&](double s) {
        ChartPoint p{from.t + s * dt, from.x + s * dx};
        p.t = std::clamp(p.t, r.tMin, r.tMax);
        p.x = std::clamp(p.x, r.xMin, r.xMax);
        return p;
    };
    a = enter > 0 ? at(enter) : from;
    b = leave < 1 ? at(leave) : b;
    return true;
}

ProcessPath processPath(const std::vector<ChartPoint>& states, const ChartRange& range) {
    ProcessPath path;
    // legFor[i]: the visible part of the leg from state i to state i + 1, if any.
    std::vector<std::optional<ProcessLeg>> visible;
    for (std::size_t i = 0; i + 1 < states.size(); ++i) {
        ChartPoint a = states[i];
        ChartPoint b = states[i + 1];
        if (clipToRange(a, b, range)) {
            visible.push_back(ProcessLeg{a, b});
            path.legs.push_back(ProcessLeg{a, b});
        } else {
            visible.emplace_back();
        }
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        const ChartPoint& state = states[i];
        if (insideRange(state, range)) {
            path.markers.push_back({state, false});
            continue;
        }
        // The visible end nearest the state, on the legs that meet it.
        std::optional<ChartPoint> best;
        const auto consider = [&](const ChartPoint& end) {
            if (!best || distance(end, state, range) < distance(*best, state, range)) {
                best = end;
            }
        };
        if (i > 0 && visible[i - 1]) {
            consider(visible[i - 1]->to);
        }
        if (i + 1 < states.size() && visible[i]) {
            consider(visible[i]->from);
        }
        if (!best) {
            best = ChartPoint{std::clamp(state.t, range.tMin, range.tMax),
                              std::clamp(state.x, range.xMin, range.xMax)};
        }
        path.markers.push_back({*best, true});
    }
    return path;
}

}  // namespace plenova::chart
