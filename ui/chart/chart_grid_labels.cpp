/*
 * Builds, for every grid line but the saturation curve, a list of candidate boxes for its value
 * text, best first, and later draws each value in the first box the label board accepts.
 * gridLabelPlaces measures the boxes in the 10-pixel label font through an Offers object, which
 * appends places by the line's family. paintGridLabels turns the boxes into board boxes and lets
 * the board choose. Each offer pushes one place and one stem, so the two lists stay the same
 * length and the chosen index serves both. The board is shared, so whatever it already holds
 * decides which values still find room.
 */
#include "ui/chart/chart_grid_labels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "chart/label_placement.h"
#include "ui/chart/chart_canvas.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/chart_text_writer.h"
#include "ui/chart/chart_unit_texts.h"

namespace plenova {

using chart::ChartLine;
using chart::ChartPoint;
using chart::LineFamily;
using namespace chart_style;

namespace {

// The places offered for one line's value.
class Offers {
  public:
    // Holds references only, so the painter, canvas, line and label must outlive it; every offer
    // appends to the caller's label in place.
    Offers(QPainter& painter, const ChartCanvas& canvas, const ChartLine& line, GridLabel& label)
        : painter_(painter), c_(canvas), line_(line), label_(label) {}

    // Saturation gets no offers; gridLabelPlaces skips that family before an Offers is ever made.
    void byFamily() {
        switch (line_.family) {
            case LineFamily::RelativeHumidity:
                relativeHumidity();
                break;
            case LineFamily::WetBulb:
                wetBulb();
                break;
            case LineFamily::Enthalpy:
                enthalpy();
                break;
            case LineFamily::Density:
                density();
                break;
            case LineFamily::Saturation:
                break;
        }
    }

  private:
    // The box is measured in the painter's current font, which is why gridLabelPlaces sets the
    // label font first. A default stem is a null line, which paintGridLabels reads as no stem.
    void offer(const QPointF& at, Qt::Alignment anchor, QLineF stem = {}) {
        label_.places.push_back(anchoredBox(painter_, at, label_.text, anchor));
        label_.stems.push_back(stem);
    }
    // The first point at or above a share of the moisture axis, if the line gets there.
    const ChartPoint* atHeight(double share) const {
        // The level is xMin plus a share of the moisture span: with xMin 0, xMax 30 and share 0.93
        // it is 27.9. The result is the first point in the line's stored order at or above it.
        const chart::ChartRange& r = c_.range();
        const double level = r.xMin + (r.xMax - r.xMin) * share;
        for (const ChartPoint& p : line_.points) {
            if (p.x >= level) {
                return &p;
            }
        }
        return nullptr;
    }
    // A point part of the way along the line.
    QPointF along(double share) const {
        // Picks by point index, not by distance: with 11 points, share 0.4 gives index 4; with 10
        // points, share 0.25 gives 2.25, truncated to index 2.
        const auto i =
            static_cast<std::size_t>(share * static_cast<double>(line_.points.size() - 1));
        return c_.toPlot(line_.points[i]);
    }
    QPointF first() const { return c_.toPlot(line_.points.front()); }
    QPointF last() const { return c_.toPlot(line_.points.back()); }

    // Near the top, at two heights in turn so that neighbours stand apart, then lower down; a
    // curve that leaves by the right edge is labelled there.
    void relativeHumidity() {
        // Neighbouring curves alternate: a value of 50 gives 5, which is odd, so 0.93 comes first,
        // then 1.77 - 0.93 = 0.84. A value of 40 gives 4, so 0.84 comes first, then 0.93.
        const int tenth = static_cast<int>(std::lround(line_.value / 10));
        const double primary = tenth % 2 == 1 ? 0.93 : 0.84;
        for (double share : {primary, 1.77 - primary, 0.75, 0.66, 0.57, 0.48}) {
            if (const ChartPoint* p = atHeight(share)) {
                offer(c_.toPlot(*p) + QPointF(-2, 0), Qt::AlignRight | Qt::AlignVCenter);
            }
        }
        // Offered last for every curve, at its final point, so a curve always has at least this
        // place.
        offer(last() + QPointF(-3, -1), Qt::AlignRight | Qt::AlignBottom);
    }

    // Where it leaves the saturation curve, in the blank region above it; else on the line a
    // little way down.
    void wetBulb() {
        offer(first() + QPointF(-3, -2), Qt::AlignRight | Qt::AlignBottom);
        // The same corner one text row higher, for when the first box is taken.
        offer(first() + QPointF(-3, -14), Qt::AlignRight | Qt::AlignBottom);
        for (double share : {0.2, 0.4, 0.6}) {
            offer(along(share), Qt::AlignCenter);
        }
    }

    void enthalpy() {
        const QPointF start = first();
        // Within a pixel of the plot's top, the line starts at the top edge, so its value goes
        // just below the edge on either side of the start, then along the line.
        if (start.y() <= c_.plot.top() + 1) {
            offer(start + QPointF(3, 2), Qt::AlignLeft | Qt::AlignTop);
            offer(start + QPointF(-3, 2), Qt::AlignRight | Qt::AlignTop);
            for (double share : {0.25, 0.5}) {
                offer(along(share), Qt::AlignCenter);
            }
            return;
        }
        // An outer scale: the line runs on past the saturation curve to its value.
        const QPointF direction = start - c_.toPlot(line_.points[1]);
        const double length = std::max(std::hypot(direction.x(), direction.y()), 1e-9);
        // Reaches are tried as 26, then 16, then 40 pixels. Each is kept only where its end lies
        // inside the text frame, and each carries a stem from the start to that end.
        for (double reach : {26.0, 16.0, 40.0}) {
            const QPointF end = start + direction * (reach / length);
            if (textFrame(c_.plot).contains(end)) {
                offer(end + QPointF(-1, -1), Qt::AlignRight | Qt::AlignBottom, QLineF(start, end));
            }
        }
    }

    // Low down, left of the line.
    void density() {
        const chart::ChartRange& r = c_.range();
        // Shares in order of preference; each takes the first point at or below that moisture
        // level (xMin 0, xMax 30, share 0.12 gives 3.6), or the line's last point where none is
        // that low.
        for (double share : {0.12, 0.2, 0.28, 0.06, 0.36}) {
            const ChartPoint* p = nullptr;
            for (const ChartPoint& q : line_.points) {
                if (q.x <= r.xMin + (r.xMax - r.xMin) * share) {
                    p = &q;
                    break;
                }
            }
            offer(c_.toPlot(p != nullptr ? *p : line_.points.back()) + QPointF(-3, 0),
                  Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    QPainter& painter_;
    const ChartCanvas& c_;
    const ChartLine& line_;
    GridLabel& label_;
};

}  // namespace

std::vector<GridLabel> gridLabelPlaces(QPainter& painter, const ChartCanvas& canvas,
                                       const std::vector<ChartLine>& lines) {
    // Saved and restored so the label font set here does not leak to the caller.
    painter.save();
    painter.setFont(font(10));
    const ChartUnitTexts words(canvas.scene.units);
    std::vector<GridLabel> labels;
    for (const ChartLine& line : lines) {
        if (line.family == LineFamily::Saturation) {
            continue;
        }
        // The value is written in a darker shade of its family's line colour.
        GridLabel label{words.lineValue(line), styleOf(line.family).colour.darker(140), {}, {}};
        Offers(painter, canvas, line, label).byFamily();
        labels.push_back(std::move(label));
    }
    painter.restore();
    return labels;
}

void paintGridLabels(QPainter& painter, TextWriter& write, chart::LabelBoard& board,
                     const std::vector<GridLabel>& labels) {
    // Leaves the painter's font at the labels' size after it returns.
    painter.setFont(font(10));
    for (const GridLabel& label : labels) {
        std::vector<chart::Box> places;
        for (const QRectF& place : label.places) {
            places.push_back(toBox(place));
        }
        // Labels are placed in list order, so earlier lines take room first; a negative answer
        // means no place was free, and that value is not drawn.
        const int chosen = board.place(places);
        if (chosen < 0) {
            continue;
        }
        const QLineF& stem = label.stems[static_cast<std::size_t>(chosen)];
        if (!stem.isNull()) {
            // The stem is drawn in a lighter shade of the label's ink, before its text.
            painter.setPen(QPen(label.ink.lighter(140), 0.8));
            painter.drawLine(stem);
        }
        write.onGround(label.places[static_cast<std::size_t>(chosen)], label.text, label.ink);
    }
}

}  // namespace plenova
