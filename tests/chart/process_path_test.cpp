// Processes drawn through their true states: legs clipped at the frame, states outside marked on
// it, and every marker (the mixed air's too) on a drawn leg. Checked against a brute-force walk
// along each true leg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "chart/process_path.h"

namespace plenova::chart {
namespace {

// Every helper below measures against this one range, so the frame used for checking is the one
// processPath draws in.
const ChartRange kRange{};  // -10 to 50 °C, 0 to 30 g/kg

// The states are in drawing order. Each consecutive pair is one true leg, so n states give n - 1
// legs.
struct PathCase {
    std::string name;
    std::vector<ChartPoint> states;
};

// gtest calls this to name a failing case by its name rather than printing the states.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// The distance of p from the segment a-b in the chart's proportions.
double offLeg(const ChartPoint& p, const ProcessLeg& leg) {
    // Scales each axis by its span, 60 °C and 0.030 kg/kg. A degree and a gram per kilogram then
    // weigh as they do on the chart, and the 1e-9 used in onSomeLeg means a billionth of the
    // frame. For example, 25 °C becomes about 0.4167.
    const double sx = 1 / (kRange.tMax - kRange.tMin);
    const double sy = 1 / (kRange.xMax - kRange.xMin);
    const double ax = leg.from.t * sx, ay = leg.from.x * sy;
    const double bx = leg.to.t * sx, by = leg.to.x * sy;
    const double px = p.t * sx, py = p.x * sy;
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    // s is the projection of p onto the leg, clamped to 0..1 so the nearest point lies on the
    // segment and not on the infinite line. A leg with no length, as in TwoLegsOneState, gives s =
    // 0, the distance to its single point.
    const double s = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(px - (ax + s * dx), py - (ay + s * dy));
}

// True when p lies within 1e-9, in frame proportions, of any drawn leg.
bool onSomeLeg(const ChartPoint& p, const ProcessPath& path) {
    for (const ProcessLeg& leg : path.legs) {
        if (offLeg(p, leg) < 1e-9) {
            return true;
        }
    }
    return false;
}

bool inside(const ChartPoint& p) {
    // The slack lets points that clipping puts exactly on the frame count as inside despite
    // rounding.
    const double e = 1e-12;
    return p.t >= kRange.tMin - e && p.t <= kRange.tMax + e && p.x >= kRange.xMin - e &&
           p.x <= kRange.xMax + e;
}

class Path : public ::testing::TestWithParam<PathCase> {};

TEST_P(Path, LegsAreTheVisiblePartsAndMarkersLieOnThem) {
    const std::vector<ChartPoint>& states = GetParam().states;
    const ProcessPath path = processPath(states, kRange);
    // processPath must give one marker per state, whether the state is inside the frame or not.
    ASSERT_EQ(path.markers.size(), states.size());

    // Brute force: walk each true leg in small steps and keep the first and last inside point.
    std::size_t visibleLegs = 0;
    // legShows[i] is true when leg i, from state i to state i + 1, has a visible part. The last
    // entry stays false, so hasLeg can read legShows[i] for the final state.
    std::vector<bool> legShows(states.size(), false);
    for (std::size_t i = 0; i + 1 < states.size(); ++i) {
        const ChartPoint a = states[i];
        const ChartPoint b = states[i + 1];
        // The walk samples 200001 points per leg. This sets the resolution that the tolerance in
        // `near` is scaled by.
        const int steps = 200000;
        int first = -1;
        int last = -1;
        for (int k = 0; k <= steps; ++k) {
            const double s = static_cast<double>(k) / steps;
            if (inside({a.t + s * (b.t - a.t), a.x + s * (b.x - a.x)})) {
                first = first < 0 ? k : first;
                last = k;
            }
        }
        // A leg with no inside point, or only one, counts as not showing. processPath is expected
        // to draw nothing for it.
        if (first < 0 || first == last) {
            continue;
        }
        legShows[i] = true;
        // The ASSERT comes before indexing, so a path with too few legs fails here instead of
        // reading past the end.
        ASSERT_LT(visibleLegs, path.legs.size());
        // Drawn legs are matched in order to the true legs that show.
        const ProcessLeg& leg = path.legs[visibleLegs++];
        const auto near = [&](const ChartPoint& drawn, int k) {
            const double s = static_cast<double>(k) / steps;
            const ChartPoint walked{a.t + s * (b.t - a.t), a.x + s * (b.x - a.x)};
            // Two steps of the walk, scaled by the leg's extent on each axis. The walked first and
            // last points may fall up to a step inside the true crossing of the frame.
            const double tol = 2.0 / steps;
            return std::abs(drawn.t - walked.t) <= tol * std::abs(b.t - a.t) + 1e-12 &&
                   std::abs(drawn.x - walked.x) <= tol * std::abs(b.x - a.x) + 1e-15;
        };
        EXPECT_TRUE(near(leg.from, first)) << "leg " << i << " start";
        EXPECT_TRUE(near(leg.to, last)) << "leg " << i << " end";
        EXPECT_TRUE(inside(leg.from) && inside(leg.to)) << "leg " << i;
    }
    EXPECT_EQ(path.legs.size(), visibleLegs);

    for (std::size_t i = 0; i < states.size(); ++i) {
        const ProcessMarker& m = path.markers[i];
        EXPECT_TRUE(inside(m.at)) << "marker " << i;
        // onEdge must hold exactly when the true state lies outside the frame.
        EXPECT_EQ(m.onEdge, !inside(states[i])) << "marker " << i;
        if (!m.onEdge) {
            EXPECT_EQ(m.at.t, states[i].t);
            EXPECT_EQ(m.at.x, states[i].x);
        } else {
            // A marker for an outside state must sit exactly on one of the frame's four bounds.
            const bool onFrame = m.at.t == kRange.tMin || m.at.t == kRange.tMax ||
                                 m.at.x == kRange.xMin || m.at.x == kRange.xMax;
            EXPECT_TRUE(onFrame) << "marker " << i;
        }
        // A state has a leg if its incoming leg, i - 1, or its outgoing leg, i, shows. Its marker
        // must then lie on the drawn line.
        const bool hasLeg = (i > 0 && legShows[i - 1]) || legShows[i];
        if (hasLeg) {
            EXPECT_TRUE(onSomeLeg(m.at, path)) << "marker " << i << " is off the drawn line";
        } else {
            // No part of its legs shows: the nearest point of the frame.
            EXPECT_EQ(m.at.t, std::clamp(states[i].t, kRange.tMin, kRange.tMax)) << i;
            EXPECT_EQ(m.at.x, std::clamp(states[i].x, kRange.xMin, kRange.xMax)) << i;
        }
    }
}

// Return air, mixed air, outdoor air in the order the chart draws the mixing line.
INSTANTIATE_TEST_SUITE_P(
    States, Path,
    ::testing::Values(PathCase{"AllInside", {{25.5, 0.0101}, {27.4, 0.0112}, {35, 0.0150}}},
                      PathCase{"OutdoorBelowTheLowerEdge",
                               {{25, 0.010}, {10, 0.003}, {-5, -0.004}}},
                      PathCase{"MixedAndOutdoorBelow", {{25, 0.0004}, {10, -0.0005}, {-5, -0.002}}},
                      PathCase{"ReturnBelowOutdoorAbove", {{0, -0.001}, {20, 0.012}, {40, 0.025}}},
                      PathCase{"OutdoorPastTheRightEdge", {{30, 0.012}, {45, 0.014}, {60, 0.016}}},
                      PathCase{"AllBelow", {{0, -0.003}, {5, -0.002}, {10, -0.001}}},
                      PathCase{"CornerToCorner", {{-20, -0.005}, {20, 0.015}, {60, 0.035}}},
                      PathCase{"TwoLegsOneState", {{12.7, 0.0087}, {12.7, 0.0087}}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

// clipToRange reports false when the segment lies wholly below the moisture range, and leaves both
// ends as they were.
TEST(ClipToRange, LeavesASegmentWhollyOutsideAlone) {
    ChartPoint a{0, -0.002};
    ChartPoint b{40, -0.001};
    EXPECT_FALSE(clipToRange(a, b, kRange));
    EXPECT_EQ(a.t, 0);
    EXPECT_EQ(b.t, 40);
}

}  // namespace
}  // namespace plenova::chart
