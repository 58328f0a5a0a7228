// Texts on the chart: where a text's box lies for an anchor, and a writer that draws texts and,
// when asked, keeps where each went (the label tests and the collision sweep read that).
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace plenova {

// A text as it was drawn: its box in the painter's device coordinates (from the painter's
// font metrics), and whether it belongs inside the plot.
struct DrawnText {
    QString text;
    QRectF box;
    bool inPlot = false;
};

// The box of `label` in the painter's font, placed with its corner `anchor` (a Qt alignment of
// the box) at `at`.
QRectF anchoredBox(const QPainter& painter, const QPointF& at, const QString& label,
                   Qt::Alignment anchor);

class TextWriter {
  public:
    TextWriter(QPainter& painter, std::vector<DrawnText>* log) : painter_(painter), log_(log) {}

    void inBox(const QRectF& box, const QString& label, bool inPlot = false);
    void at(const QPointF& at, const QString& label, Qt::Alignment anchor);
    // A line's value on a pale ground, legible where it crosses other lines.
    void onGround(const QRectF& box, const QString& label, const QColor& ink);

  private:
    QPainter& painter_;
    std::vector<DrawnText>* log_;
};

}  // namespace plenova
