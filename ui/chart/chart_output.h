// The chart on paper and in files, all through ChartPicture::paint(): PNG, SVG, a one-page
// A4 landscape PDF, and the default printer. A saved or printed chart says what it shows: the
// report's page title and the date stand in a band above the picture.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "ui/chart/chart_heading.h"

class QPageLayout;
class QPainter;

namespace plenova {

class ChartPicture;
struct DrawnText;

enum class ChartFileFormat { Png, Svg, Pdf };

// The format a path's suffix names (.png, .svg, .pdf, any case); false for anything else.
bool chartFileFormat(const QString& path, ChartFileFormat& format);

// A4 landscape with 10 mm margins: the chart's page in a PDF, on the printer and in the report.
QPageLayout chartPageLayout();

// The rectangle the picture takes on a page of `page` 96-dpi units: all of it, or below the
// heading's band.
QRectF chartPictureArea(const QSizeF& page, bool withHeading);

// The heading (if any) and the picture on a page of `page` 96-dpi units from the painter's
// origin. With `texts`, every text drawn is added to it.
void paintChartPage(const ChartPicture& picture, QPainter& painter, const QSizeF& page,
                    const ChartHeading* heading, std::vector<DrawnText>* texts = nullptr);

// The same on the printable area of a page with this layout and resolution.
void paintChartOnPage(const ChartPicture& picture, QPainter& painter, const QPageLayout& layout,
                      int resolution, const ChartHeading* heading);

// The whole A4 landscape sheet of chartPageLayout() drawn into `sheet` (painter units, any
// scale): white paper, and the page as paintChartOnPage() puts it inside the margins. For a
// preview of what a PDF or the printer gets.
void paintChartOnSheet(const ChartPicture& picture, QPainter& painter, const QRectF& sheet,
                       const ChartHeading* heading);

// The chart as an SVG drawing of `size` 96-dpi units.
QByteArray chartSvg(const ChartPicture& picture, const QSizeF& size, const ChartHeading* heading);

// The chart as a one-page vector PDF, A4 landscape with 10 mm margins, in memory.
QByteArray chartPdf(const ChartPicture& picture, const ChartHeading* heading = nullptr);

// Writes the chart to `path` in `format`. The file appears complete or not at all. Throws
// std::runtime_error, naming the path and the reason, when it cannot be written.
void saveChart(const ChartPicture& picture, const QString& path, ChartFileFormat format,
               const ChartHeading* heading = nullptr);

// Sends the chart to the system's default printer as one A4 landscape page titled `title`.
// Returns false, doing nothing, where there is no default printer; throws std::runtime_error
// when the job cannot be sent.
bool printChart(const ChartPicture& picture, const QString& title,
                const ChartHeading* heading = nullptr);

}  // namespace plenova
