// The legend layer: beside the plot, every page's points with the texts the page shows for
// them, the coil's ADP, bypass and contact factors under Cooling, and the note on hollow points;
// above them, where the scene has a comfort zone, the zone's and the room's lines.
#pragma once

#include "chart/chart_scene.h"

class QPainter;

namespace plenova {

struct ChartCanvas;
class TextWriter;

void paintLegend(QPainter& painter, TextWriter& write, const ChartCanvas& canvas,
                 chart::ChartPage active);

}  // namespace plenova
