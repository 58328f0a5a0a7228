// The grid labels layer: the value of each grid line, offered at the places it may take, best
// first, and drawn at the first that is still free once the processes' tags are placed.
#pragma once

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

#include "chart/chart_lines.h"

class QPainter;

namespace plenova {

namespace chart {
class LabelBoard;
}
struct ChartCanvas;
class TextWriter;

// The value of one grid line with the places it may take, best first; `stems` holds, for each
// place, the short line that leads from the grid line to the value (empty where none).
struct GridLabel {
    QString text;
    QColor ink;
    std::vector<QRectF> places;
    std::vector<QLineF> stems;
};

// Every line's value but the saturation curve's, with its places, in the labels' font.
std::vector<GridLabel> gridLabelPlaces(QPainter& painter, const ChartCanvas& canvas,
                                       const std::vector<chart::ChartLine>& lines);

// The values that find room on the board, each on its pale ground with its stem.
void paintGridLabels(QPainter& painter, TextWriter& write, chart::LabelBoard& board,
                     const std::vector<GridLabel>& labels);

}  // namespace plenova
