// A process drawn through its true states: each leg clipped at the chart's frame, each state
// inside the chart marked where it is, and a state outside marked on the frame where its leg
// leaves the chart. So a mixing stream below the chart's lower edge keeps the mixed air on the
// drawn line.
#pragma once

#include <vector>

#include "chart/chart_types.h"

namespace plenova::chart {

// Clips the segment from a to b to the range. False, changing nothing, when no part of it lies
// inside.
bool clipToRange(ChartPoint& a, ChartPoint& b, const ChartRange& range);

bool insideRange(const ChartPoint& p, const ChartRange& range);

struct ProcessLeg {
    ChartPoint from;
    ChartPoint to;
};

struct ProcessMarker {
    ChartPoint at;        // where the marker is drawn: inside the range or on its frame
    bool onEdge = false;  // the state itself lies outside the chart
};

struct ProcessPath {
    std::vector<ProcessLeg> legs;        // the visible parts, in order
    std::vector<ProcessMarker> markers;  // one per state, in order
};

// The path through `states` in order. A state outside with no visible leg is marked at the
// nearest point of the frame.
ProcessPath processPath(const std::vector<ChartPoint>& states, const ChartRange& range);

}  // namespace plenova::chart
