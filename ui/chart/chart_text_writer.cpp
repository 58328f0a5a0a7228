/*
 * Places and draws chart texts. anchoredBox sizes a label in the painter's font and shifts its box
 * so the anchor lands on the point. at and onGround both end in inBox, which draws the label
 * centred and, when a log was given, records its box mapped to device coordinates.
 */
#include "ui/chart/chart_text_writer.h"

#include <QFontMetricsF>
#include <QPainter>

namespace plenova {

QRectF anchoredBox(const QPainter& painter, const QPointF& at, const QString& label,
                   Qt::Alignment anchor) {
    const QFontMetricsF metrics(painter.font());
    QRectF box(QPointF(), QSizeF(metrics.horizontalAdvance(label) + 2, metrics.height()));
    QPointF corner = at;
    // Right takes precedence over HCenter; with neither, at is the left edge. Example: a 40-wide
    // box with AlignRight at x=100 starts at x=60.
    if (anchor & Qt::AlignRight) {
        corner.rx() -= box.width();
    } else if (anchor & Qt::AlignHCenter) {
        corner.rx() -= box.width() / 2;
    }
    if (anchor & Qt::AlignBottom) {
        corner.ry() -= box.height();
    } else if (anchor & Qt::AlignVCenter) {
        corner.ry() -= box.height() / 2;
    }
    box.moveTopLeft(corner);
    return box;
}

void TextWriter::inBox(const QRectF& box, const QString& label, bool inPlot) {
    painter_.drawText(box, Qt::AlignCenter, label);
    if (log_ != nullptr) {
        log_->push_back({label, painter_.transform().mapRect(box), inPlot});
    }
}

void TextWriter::at(const QPointF& at, const QString& label, Qt::Alignment anchor) {
    inBox(anchoredBox(painter_, at, label, anchor), label);
}

void TextWriter::onGround(const QRectF& box, const QString& label, const QColor& ink) {
    painter_.fillRect(box, QColor(255, 255, 255, 210));
    painter_.setPen(ink);
    inBox(box, label, true);
}

}  // namespace plenova
