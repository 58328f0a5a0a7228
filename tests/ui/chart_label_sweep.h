// What the label sweeps share: the first fault among the texts drawn into a chart (two texts
// that meet, a text that leaves the chart, a plot text that leaves the plot), and a picture
// drawn as the window draws it, the grid from a kept cache.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "ui/chart/chart_picture.h"

namespace plenova::test {

// The first fault among the texts drawn into `area`, or an empty string.
inline QString firstFault(const std::vector<DrawnText>& texts, const QRectF& area,
                          const QRectF& plot) {
    const double slack = 0.01;  // rounding of the painter's transform
    const QRectF inArea = area.adjusted(-slack, -slack, slack, slack);
    const QRectF inPlot = plot.adjusted(-slack, -slack, slack, slack);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& a = texts[i];
        if (!inArea.contains(a.box)) {
            return QStringLiteral("\"%1\" leaves the chart").arg(a.text);
        }
        if (a.inPlot && !inPlot.contains(a.box)) {
            return QStringLiteral("\"%1\" leaves the plot").arg(a.text);
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF meet = a.box.intersected(texts[j].box);
            if (meet.width() > slack && meet.height() > slack) {
                return QStringLiteral("\"%1\" meets \"%2\"").arg(a.text, texts[j].text);
            }
        }
    }
    return {};
}

// Drawn as the window draws it, the grid from a cache of its own (one per size).
inline std::vector<DrawnText> drawn(const ChartPicture& picture, const QSize& size,
                                    ChartGrid& grid) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    std::vector<DrawnText> texts;
    picture.paint(painter, QRectF(QPointF(), QSizeF(size)), &grid, &texts);
    return texts;
}

}  // namespace plenova::test
