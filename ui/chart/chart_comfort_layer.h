// The comfort layer: the comfort zone the scene is given, filled translucent under the
// processes and cut at the plot's frame like every line of the chart. From dry air it runs up
// the cool edges (PMV -0.5) and back down the warm edges (PMV +0.5). The room's point and its
// "Room" tag go with the processes' (chart_process_layer), the zone's and the room's lines
// with the legend (chart_legend_layer).
#pragma once

class QPainter;

namespace plenova {

struct ChartCanvas;

// Draws nothing where the scene has no comfort zone.
void paintComfortZone(QPainter& painter, const ChartCanvas& canvas);

}  // namespace plenova
