// The grid layer: everything that depends only on the units, the pressure, the range and the
// area, so that a window can keep it as an image. The title block, the dry-bulb and moisture
// grid, the line families, the axes with their numbers and titles, and the key to the lines.
#pragma once

#include <vector>

#include "chart/chart_lines.h"
#include "ui/chart/chart_text_writer.h"

class QPainter;

namespace plenova {

struct ChartCanvas;

// Fills the area white and draws the grid; with `texts`, every text drawn is added to it.
void paintGridLayer(QPainter& painter, const ChartCanvas& canvas,
                    const std::vector<chart::ChartLine>& lines, std::vector<DrawnText>* texts);

}  // namespace plenova
