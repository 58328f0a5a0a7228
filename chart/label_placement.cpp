/*
 * Holds the geometry tests and the greedy label placer. overlaps uses strict bounds, contains uses
 * inclusive bounds, and crosses clips the segment against the box. LabelBoard::place walks the
 * candidates group by group, loosening its demands in three passes, and records the box it picks
 * so later texts avoid it. placesAround builds those candidates as rings of eight around a point.
 */
#include "chart/label_placement.h"

#include <algorithm>

namespace plenova::chart {

bool overlaps(const Box& a, const Box& b) {
    // Strict comparisons mean boxes that only touch do not overlap; for example, a.right() equal
    // to b.left gives false.
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

bool contains(const Box& outer, const Box& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool crosses(const Segment& s, const Box& box) {
    // Liang-Barsky: the part of the segment inside the box, if any, has positive length.
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    double enter = 0;
    double leave = 1;
    const double p[] = {-dx, dx, -dy, dy};
    // q holds the start's distance inside each edge and p its rate of change along the segment, so
    // q[i] / p[i] is where the segment meets that edge.
    const double q[] = {s.x1 - box.left, box.right() - s.x1, s.y1 - box.top, box.bottom() - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // A segment lying on an edge, where q is 0, never enters the interior, so it counts as
            // outside.
            if (q[i] <= 0) {
                return false;  // parallel to this edge and outside (or on) it
            }
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            enter = std::max(enter, r);
        } else {
            leave = std::min(leave, r);
        }
    }
    // A strict comparison, so a segment that only touches a corner, giving a zero-length inside
    // part, does not cross.
    return enter < leave;
}

bool LabelBoard::isFree(const Box& box) const {
    if (!contains(frame_, box)) {
        return false;
    }
    return std::none_of(texts_.begin(), texts_.end(),
                        [&](const Box& taken) { return overlaps(taken, box); });
}

bool LabelBoard::clearOfMarkers(const Box& box) const {
    return std::none_of(markers_.begin(), markers_.end(),
                        [&](const Box& marker) { return overlaps(marker, box); });
}

bool LabelBoard::clearOfLines(const Box& box) const {
    return std::none_of(lines_.begin(), lines_.end(),
                        [&](const Segment& line) { return crosses(line, box); });
}

int LabelBoard::place(const std::vector<Box>& candidates, std::size_t groupSize) {
    // A group size of 0 puts all candidates in one group.
    const std::size_t group = groupSize == 0 ? candidates.size() : groupSize;
    for (std::size_t begin = 0; begin < candidates.size(); begin += group) {
        const std::size_t end = std::min(candidates.size(), begin + group);
        const auto first = [&](auto&& acceptable) {
            for (std::size_t i = begin; i < end; ++i) {
                if (isFree(candidates[i]) && acceptable(candidates[i])) {
                    return static_cast<int>(i);
                }
            }
            return -1;
        };
        // The next group is tried only when this group has no free candidate at all. A nearer
        // place that crosses a line therefore beats a farther clear one.
        int chosen = first([&](const Box& b) { return clearOfMarkers(b) && clearOfLines(b); });
        if (chosen < 0) {
            chosen = first([&](const Box& b) { return clearOfMarkers(b); });
        }
        if (chosen < 0) {
            chosen = first([](const Box&) { return true; });
        }
        if (chosen >= 0) {
            // Occupying the box makes later calls treat it as taken text.
            occupy(candidates[static_cast<std::size_t>(chosen)]);
            return chosen;
        }
    }
    return -1;
}

std::vector<Box> placesAround(double x, double y, double w, double h, double gap, double step,
                              int rings, int preferred) {
    std::vector<Box> places;
    places.reserve(static_cast<std::size_t>(rings) * 8);
    for (int ring = 0; ring < rings; ++ring) {
        const double d = gap + ring * step;
        // y grows downward, so the places above subtract both the gap and the height from y.
        places.push_back({x + d, y - d - h, w, h});      // right above
        places.push_back({x - d - w, y - d - h, w, h});  // left above
        places.push_back({x + d, y + d, w, h});          // right below
        places.push_back({x - d - w, y + d, w, h});      // left below
        places.push_back({x - w / 2, y - d - h, w, h});  // above
        places.push_back({x - w / 2, y + d, w, h});      // below
        places.push_back({x + d, y - h / 2, w, h});      // right
        places.push_back({x - d - w, y - h / 2, w, h});  // left
        const auto ringStart = places.end() - 8;
        if (preferred > 0 && preferred < 8) {
            // The preferred place moves to the front of its ring, and the places before it shift
            // back by one. With preferred 4 the order becomes 4, 0, 1, 2, 3, 5, 6, 7. A value of 0
            // or outside 1 to 7 leaves the order unchanged.
            std::rotate(ringStart, ringStart + preferred, ringStart + preferred + 1);
        }
    }
    return places;
}

}  // namespace plenova::chart
