/*
 * Holds the look the layers share: each page's colour, Arial fonts sized in pixels, the line
 * families' strokes in the key's order, and where the title band, plot, axes and legend stand
 * inside the picture's area. It also holds the linear mapping between a plane point (t, x) and
 * plot pixels.
 */
#include "ui/chart/chart_style.h"

namespace plenova::chart_style {

using chart::ChartPage;
using chart::LineFamily;

namespace {

const FamilyStyle kFamilies[] = {
    {LineFamily::Saturation, kSaturationColour, 1.8, Qt::SolidLine},
    {LineFamily::RelativeHumidity, kRelativeHumidityColour, 0.9, Qt::SolidLine},
    {LineFamily::WetBulb, kWetBulbColour, 0.8, Qt::DashLine},
    {LineFamily::Enthalpy, kEnthalpyColour, 0.8, Qt::SolidLine},
    {LineFamily::Density, kDensityColour, 0.8, Qt::DotLine},
};

}  // namespace

QColor pageColour(ChartPage page) {
    switch (page) {
        case ChartPage::Mixing:
            return QColor(0xe8, 0x59, 0x0c);
        case ChartPage::Cooling:
            return QColor(0x19, 0x71, 0xc2);
        case ChartPage::Heating:
            return QColor(0xc2, 0x25, 0x5c);
    }
    // Reached only for a value outside the three pages.
    return Qt::black;
}

QFont font(double pixels, bool bold) {
    QFont f(QStringLiteral("Arial"));
    // The pixel size is truncated to an integer: 11.5 becomes 11.
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(bold);
    return f;
}

QString text(const std::string& s) {
    // The explicit length keeps any embedded null characters.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::span<const FamilyStyle> familyStyles() {
    return kFamilies;
}

const FamilyStyle& styleOf(LineFamily family) {
    for (const FamilyStyle& style : kFamilies) {
        if (style.family == family) {
            return style;
        }
    }
    // A family not in the table gets the saturation line's stroke.
    return kFamilies[0];
}

QRectF plotRect(const QRectF& area) {
    // For a 1000 by 700 area at (0, 0): left 16, top 44, width 1000 − 16 − 52 − 250 = 682, height
    // 700 − 36 − 8 − 44 = 612.
    return QRectF(area.left() + kLeftMargin, area.top() + kTitleHeight + kGap,
                  area.width() - kLeftMargin - kRightAxis - kLegendWidth,
                  area.height() - kTitleHeight - kGap - kBottomAxis);
}

QRectF legendArea(const QRectF& area, const QRectF& plot) {
    // In the same example the legend's left edge is 1000 − 250 + 8 = 758, its width 234 and its
    // height 612 + 44 − 8 = 648, reaching into the bottom axis's band.
    return QRectF(area.right() - kLegendWidth + kGap, plot.top(), kLegendWidth - 2 * kGap,
                  plot.height() + kBottomAxis - kGap);
}

double legendListBottom(const QRectF& legend) {
    // The heading, three page rows with their gaps (3 × 22), two rows per point (29 each), the
    // coil's two rows and the note.
    return legend.top() + kLegendHeading + 3 * (kPageRow + kPageGap) +
           static_cast<double>(chart::kPointCount) * kPointRows + kCoilRows + kNoteHeight;
}

QRectF textFrame(const QRectF& plot) {
    return plot.adjusted(1, 1, -1, -1);
}

QPointF toPlot(const chart::ChartRange& r, const chart::ChartPoint& point, const QRectF& plot) {
    // y runs upwards: xMin sits on the plot's bottom edge. With t from 0 to 50 on a 500 px plot, t
    // = 10 lands 100 px from the left.
    return {plot.left() + (point.t - r.tMin) / (r.tMax - r.tMin) * plot.width(),
            plot.bottom() - (point.x - r.xMin) / (r.xMax - r.xMin) * plot.height()};
}

chart::ChartPoint fromPlot(const chart::ChartRange& r, const QPointF& pixel, const QRectF& plot) {
    // The inverse of toPlot(); a zero range span or an empty plot gives non-finite results in
    // both.
    return {r.tMin + (pixel.x() - plot.left()) / plot.width() * (r.tMax - r.tMin),
            r.xMin + (plot.bottom() - pixel.y()) / plot.height() * (r.xMax - r.xMin)};
}

chart::Box toBox(const QRectF& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

QRectF toRect(const chart::Box& b) {
    return QRectF(b.left, b.top, b.width, b.height);
}

}  // namespace plenova::chart_style
