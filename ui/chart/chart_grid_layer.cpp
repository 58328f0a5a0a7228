/*
 * Paints the part of the chart that is the same for any processes, in a fixed order: white ground,
 * title block, grid at the numbered marks, line families, frame with ticks, numbers and axis
 * titles, then the key. axisMarks computes the marks once, so the grid and the axes share the same
 * ones. All text goes through one TextWriter, which also records it when `texts` is given. Later
 * steps paint over earlier ones, so the frame and ticks lie above the lines.
 */
#include "ui/chart/chart_grid_layer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "chart/chart_axes.h"
#include "ui/chart/chart_canvas.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/chart_unit_texts.h"

namespace plenova {

using chart::AxisMark;
using chart::ChartLine;
using chart::ChartPoint;
using namespace chart_style;

namespace {

// The numbered marks of both axes, in the axes' font.
struct AxisMarks {
    // Both lists hold numbered and unnumbered marks. Only numbered marks get grid lines and
    // numbers; the others get short ticks.
    std::vector<AxisMark> dryBulbs;
    std::vector<AxisMark> moistures;
};

// What the chart is, and the pressure it is drawn for.
void paintTitleBlock(QPainter& painter, TextWriter& write, const ChartCanvas& c) {
    painter.setPen(kTextColour);
    painter.setFont(font(16, true));
    write.at(QPointF(c.area.left() + kLeftMargin, c.area.top() + kGap),
             QStringLiteral("Psychrometric chart"), Qt::AlignLeft | Qt::AlignTop);
    painter.setFont(font(12));
    // Right-aligned to the plot's right edge rather than the area's, so this line stays above the
    // plot and clear of the legend column.
    write.at(QPointF(c.plot.right(), c.area.top() + kGap + 3),
             QStringLiteral("Pressure %1 at altitude %2")
                 .arg(text(c.scene.pressureText), text(c.scene.altitudeText)),
             Qt::AlignRight | Qt::AlignTop);
}

AxisMarks axisMarks(QPainter& painter, const ChartCanvas& c) {
    const chart::ChartRange& r = c.range();
    // The font is set before the moisture marks because its height is passed in, together with the
    // plot's pixels per moisture unit: 600 pixels over a span of 30 gives 20.
    painter.setFont(font(11));
    return {chart::dryBulbMarks(r, c.scene.units),
            chart::moistureMarks(r, c.scene.units, c.plot.height() / (r.xMax - r.xMin),
                                 QFontMetricsF(painter.font()).height())};
}

// Dry-bulb and moisture grid at the axes' numbered marks.
void paintGridMarks(QPainter& painter, const ChartCanvas& c, const AxisMarks& marks) {
    const chart::ChartRange& r = c.range();
    painter.setPen(QPen(kGridColour, 0.6));
    for (const AxisMark& mark : marks.dryBulbs) {
        if (mark.numbered) {
            // A vertical line at this dry bulb, across the full moisture span.
            painter.drawLine(c.toPlot({mark.at, r.xMin}), c.toPlot({mark.at, r.xMax}));
        }
    }
    for (const AxisMark& mark : marks.moistures) {
        if (mark.numbered) {
            // A horizontal line at this moisture, across the full dry-bulb span.
            painter.drawLine(c.toPlot({r.tMin, mark.at}), c.toPlot({r.tMax, mark.at}));
        }
    }
}

// The lines: every point lies inside the range, so no output needs a clip for them.
void paintLines(QPainter& painter, const ChartCanvas& c, const std::vector<ChartLine>& lines) {
    // Each line is one path in its family's pen; the brush is cleared so that no path is filled.
    for (const ChartLine& line : lines) {
        const FamilyStyle& style = styleOf(line.family);
        QPainterPath path(c.toPlot(line.points.front()));
        for (const ChartPoint& p : line.points) {
            path.lineTo(c.toPlot(p));
        }
        painter.setPen(QPen(style.colour, style.width, style.style));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

// Axes: dry bulb below, moisture content at the right.
void paintAxes(QPainter& painter, TextWriter& write, const ChartCanvas& c, const AxisMarks& marks,
               const ChartUnitTexts& words) {
    const chart::ChartRange& r = c.range();
    painter.setPen(QPen(kTextColour, 1));
    painter.setBrush(Qt::NoBrush);
    // The frame is drawn after the lines, so it lies on top of their ends.
    painter.drawRect(c.plot);
    painter.setFont(font(11));
    for (const AxisMark& mark : marks.dryBulbs) {
        const QPointF at = c.toPlot({mark.at, r.xMin});
        // Numbered ticks reach 4 pixels below the axis and the others 2, with the number starting
        // 5 pixels down.
        painter.drawLine(at, at + QPointF(0, mark.numbered ? 4 : 2));
        if (mark.numbered) {
            write.at(at + QPointF(0, 5), QString::number(mark.value, 'f', 0),
                     Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    for (const AxisMark& mark : marks.moistures) {
        const QPointF at = c.toPlot({r.tMax, mark.at});
        // Moisture ticks point right, 5 or 3 pixels long.
        painter.drawLine(at, at + QPointF(mark.numbered ? 5 : 3, 0));
        if (mark.numbered) {
            // Clear of the last dry-bulb number, which stands under the same corner.
            write.at(at + QPointF(10, 0), QString::number(mark.value, 'f', 0),
                     Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    painter.setFont(font(12));
    write.at(QPointF(c.plot.center().x(), c.plot.bottom() + 22), words.dryBulbAxis(),
             Qt::AlignHCenter | Qt::AlignTop);
    painter.save();
    // Moved to the right of the plot and its vertical middle, then rotated so the title runs top
    // to bottom. The restore keeps that transform from reaching any later drawing.
    painter.translate(c.plot.right() + kRightAxis - 6, c.plot.center().y());
    painter.rotate(90);
    write.at(QPointF(0, 0), words.moistureAxis(), Qt::AlignHCenter | Qt::AlignTop);
    painter.restore();
}

// The key to the line families, at the foot of the legend column, or closer together below
// the list of processes where the column is short.
void paintKey(QPainter& painter, TextWriter& write, const ChartCanvas& c,
              const ChartUnitTexts& words) {
    const QRectF legend = c.legend();
    // The heading row plus one row per family. The key normally ends at the legend's bottom, with
    // 18-pixel rows. If that would overlap the process list, it starts below the list instead, and
    // the rows are squeezed to fit, but never below 14 pixels. For example, with 6 rows, a list
    // ending at 640 and an area bottom at 720, the step is max(14, 78 / 6 = 13) = 14.
    const double rows = static_cast<double>(familyStyles().size() + 1);
    double step = 18;
    double y = legend.bottom() - step * rows;
    const double listEnd = legendListBottom(legend) + 6;
    if (y < listEnd) {
        y = listEnd;
        step = std::max(14.0, (c.area.bottom() - 2 - y) / rows);
    }
    painter.setFont(font(12, true));
    painter.setPen(kTextColour);
    write.at(QPointF(legend.left(), y), QStringLiteral("Lines"), Qt::AlignLeft | Qt::AlignTop);
    painter.setFont(font(11));
    for (const FamilyStyle& style : familyStyles()) {
        y += step;
        // The sample line is 0.6 wider than the grid's own line, so thin families still show in a
        // 22-pixel stroke.
        painter.setPen(QPen(style.colour, style.width + 0.6, style.style));
        painter.drawLine(QPointF(legend.left(), y + 8), QPointF(legend.left() + 22, y + 8));
        painter.setPen(kTextColour);
        write.at(QPointF(legend.left() + 28, y), words.familyName(style.family),
                 Qt::AlignLeft | Qt::AlignTop);
    }
}

}  // namespace

void paintGridLayer(QPainter& painter, const ChartCanvas& canvas,
                    const std::vector<ChartLine>& lines, std::vector<DrawnText>* texts) {
    // Saved and restored so the antialiasing and the pens and fonts set by the steps do not leak
    // to the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(canvas.area, Qt::white);
    TextWriter write(painter, texts);
    const ChartUnitTexts words(canvas.scene.units);
    paintTitleBlock(painter, write, canvas);
    const AxisMarks marks = axisMarks(painter, canvas);
    paintGridMarks(painter, canvas, marks);
    paintLines(painter, canvas, lines);
    paintAxes(painter, write, canvas, marks, words);
    paintKey(painter, write, canvas, words);
    painter.restore();
}

}  // namespace plenova
