/*
 * Draws the heading band: the date at the right, then the title in the room left of it. The
 * title's bold font shrinks from 14 to 8 pixels until it fits, and any text that still does not
 * fit is elided. When `texts` is given, both boxes are recorded after mapping through the
 * painter's current transform, so they come out in device terms.
 */
#include "ui/chart/chart_heading.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "ui/chart/chart_text_writer.h"

namespace plenova {

namespace {

// The band's margins, and its texts' sizes at most and at least.
constexpr double kHeadingMargin = 16;
// The title's largest and smallest pixel sizes; the date always uses 12 pixels.
constexpr int kHeadingPixels = 14;
constexpr int kSmallestHeadingPixels = 8;

QFont headingFont(int pixels, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace

void paintChartHeading(QPainter& painter, const QSizeF& page, const ChartHeading& heading,
                       std::vector<DrawnText>* texts) {
    painter.save();
    painter.setPen(QColor(0x22, 0x22, 0x22));
    // The band spans the page's width less one margin on each side.
    const QRectF band(kHeadingMargin, 0, page.width() - 2 * kHeadingMargin, kChartHeadingHeight);
    const QFont dateFont = headingFont(12, false);
    const QFontMetricsF dateMetrics(dateFont);
    const QRectF dateBox(band.right() - dateMetrics.horizontalAdvance(heading.date) - 2,
                         band.top() + 8, dateMetrics.horizontalAdvance(heading.date) + 2,
                         dateMetrics.height());
    painter.setFont(dateFont);
    painter.drawText(dateBox, Qt::AlignCenter, heading.date);
    // The title may reach the date's left edge less one margin.
    const double room = dateBox.left() - band.left() - kHeadingMargin;
    int pixels = kHeadingPixels;
    QString title = heading.title;
    // The loop stops at 8 pixels even when the title is still too wide; the elision below then
    // cuts it at the right end.
    while (pixels > kSmallestHeadingPixels &&
           QFontMetricsF(headingFont(pixels, true)).horizontalAdvance(title) + 2 > room) {
        --pixels;
    }
    const QFont titleFont = headingFont(pixels, true);
    const QFontMetricsF titleMetrics(titleFont);
    title = titleMetrics.elidedText(title, Qt::ElideRight, room - 2);
    // Vertically centred on the date's row, so both texts share a middle line.
    const QRectF titleBox(band.left(),
                          band.top() + 8 + (dateMetrics.height() - titleMetrics.height()) / 2,
                          titleMetrics.horizontalAdvance(title) + 2, titleMetrics.height());
    painter.setFont(titleFont);
    painter.drawText(titleBox, Qt::AlignCenter, title);
    if (texts != nullptr) {
        texts->push_back({heading.date, painter.transform().mapRect(dateBox), false});
        texts->push_back({title, painter.transform().mapRect(titleBox), false});
    }
    painter.restore();
}

ChartHeading todaysHeading(const QString& pageTitle) {
    // The date is written as year, month and day, in ISO order.
    return {pageTitle, QDate::currentDate().toString(Qt::ISODate)};
}

}  // namespace plenova
