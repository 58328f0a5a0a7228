/*
 * Paints the group box as two rectangles, a grey one and a light one a pixel lower and to the
 * right, clipped away behind the title, which is then drawn in the gap.
 */
#include "ui/widgets/design_group_box.h"

#include <QPainter>
#include <QRegion>

namespace plenova {

namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;
const QColor kShadow(160, 160, 160);

}  // namespace

void DesignGroupBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Half the font height puts the frame's top line through the middle of the caption.
    const int frameTop = metrics.height() / 2;

    QRect caption;
    // With no title the caption rect stays null, so the clip removes nothing and no text is drawn.
    if (!title().isEmpty()) {
        caption = QRect(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                        metrics.height());
    }

    // The etched frame, with a gap where the caption stands.
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(caption)));
    // Two pixels short in each direction, so the light copy shifted by one still ends inside the
    // widget.
    const QRect frame(0, frameTop, width() - 2, height() - frameTop - 2);
    painter.setPen(kShadow);
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.restore();

    if (!caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        // The caption width holds padding on both sides but the text is inset only on the left, so
        // the gap extends past the text at each end.
        painter.drawText(caption.adjusted(kCaptionPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         title());
    }
}

}  // namespace plenova
