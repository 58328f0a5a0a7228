// The heading of a chart on paper or in a file: the report's page title and the date, in a band
// above the picture. The chart window's files and printing, and the report's chart page, take
// it from here.
#pragma once

#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

namespace plenova {

struct DrawnText;

// What stands above an exported chart.
struct ChartHeading {
    QString title;  // the report's page title
    QString date;   // the day it was written, as 2026-12-12
};

// The heading for the report's page title, dated today.
ChartHeading todaysHeading(const QString& pageTitle);

// The height of the heading's band, in 96-dpi units.
constexpr double kChartHeadingHeight = 30;

// The report's title on the left, as large as fits beside the date; the date on the right; in
// the band at the top of a page of `page` 96-dpi units. With `texts`, both are added to it.
void paintChartHeading(QPainter& painter, const QSizeF& page, const ChartHeading& heading,
                       std::vector<DrawnText>* texts);

}  // namespace plenova
