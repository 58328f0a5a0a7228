/*
 * Turns a ChartPicture into PNG, SVG or PDF bytes, or a printed page. Every route ends in
 * paintChartPage, which lays out one page in 96-dpi units: a white ground, an optional heading
 * band, and the picture below it. Each caller maps those units to its device through the painter's
 * transform. saveChart builds the whole file in memory, then writes it, throwing a runtime_error
 * that names the path and the reason when either step fails.
 */
#include "ui/chart/chart_output.h"

#include <QBuffer>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <stdexcept>

#include "files/whole_file_write.h"
#include "ui/chart/chart_heading.h"
#include "ui/chart/chart_picture.h"
#include "ui/print/cups_job.h"

namespace plenova {

namespace {

// A file or a sheet is laid out as a 96-dpi page of this size (A4 landscape), then scaled.
const QSizeF kPageSize(1123, 794);
// PNG files have twice the page's pixels: 2246 by 1588.
constexpr double kPngScale = 2;
constexpr double kPdfMargin = 10;  // mm
const QString kCreator = QStringLiteral("Kelvaro Plenova");
const QString kTitle = QStringLiteral("Psychrometric chart");

std::runtime_error saveFailure(const QString& path, const QString& reason) {
    return std::runtime_error(QStringLiteral("The chart could not be saved as \"%1\": %2")
                                  .arg(path, reason)
                                  .toStdString());
}

}  // namespace

// Shared by PDF output and sheet drawing, so both lay out the same A4 landscape page with 10 mm
// margins.
QPageLayout chartPageLayout() {
    const double m = kPdfMargin;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(m, m, m, m),
                       QPageLayout::Millimeter);
}

// The heading's band is taken off the top: a 794-high page with a heading gives a picture 764
// high, starting at 30.
QRectF chartPictureArea(const QSizeF& page, bool withHeading) {
    const double top = withHeading ? kChartHeadingHeight : 0;
    return QRectF(0, top, page.width(), page.height() - top);
}

void paintChartPage(const ChartPicture& picture, QPainter& painter, const QSizeF& page,
                    const ChartHeading* heading, std::vector<DrawnText>* texts) {
    painter.fillRect(QRectF(QPointF(), page), Qt::white);
    if (heading != nullptr) {
        paintChartHeading(painter, page, *heading, texts);
    }
    picture.paint(painter, chartPictureArea(page, heading != nullptr), nullptr, texts);
}

void paintChartOnPage(const ChartPicture& picture, QPainter& painter, const QPageLayout& layout,
                      int resolution, const ChartHeading* heading) {
    // The printable area in 96-dpi units, keeping the picture's proportions.
    const QRectF printable(QPointF(), layout.paintRectPixels(resolution).size());
    const double scale = resolution / 96.0;
    painter.save();
    painter.scale(scale, scale);
    paintChartPage(picture, painter, printable.size() / scale, heading);
    painter.restore();
}

void paintChartOnSheet(const ChartPicture& picture, QPainter& painter, const QRectF& sheet,
                       const ChartHeading* heading) {
    const QPageLayout layout = chartPageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    // Sheet units per millimetre of the paper's width. The painter is moved to the printable
    // corner, then scaled from 96-dpi units into sheet units; a sheet 1123 wide gives about 3.78
    // per mm, which matches 96 / 25.4, so the scale is close to 1.
    const double perMm = sheet.width() / paper.width();
    constexpr double kUnitsPerMm = 96 / 25.4;
    painter.save();
    painter.fillRect(sheet, Qt::white);
    painter.translate(sheet.topLeft() + printable.topLeft() * perMm);
    painter.scale(perMm / kUnitsPerMm, perMm / kUnitsPerMm);
    paintChartPage(picture, painter, printable.size() * kUnitsPerMm, heading);
    painter.restore();
}

QByteArray chartSvg(const ChartPicture& picture, const QSizeF& size, const ChartHeading* heading) {
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The size is rounded to whole pixels, while the view box keeps the exact size at 96 dpi, so
    // one unit stays one unit.
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(), size));
    generator.setResolution(96);
    generator.setTitle(kTitle);
    generator.setDescription(kCreator);
    QPainter painter;
    // A failed begin or end gives empty bytes, which saveChart reads as a failure.
    if (!painter.begin(&generator)) {
        return {};
    }
    paintChartPage(picture, painter, size, heading);
    if (!painter.end()) {
        return {};
    }
    return svg;
}

// Matches the suffix ignoring case; on false, `format` is left unchanged.
bool chartFileFormat(const QString& path, ChartFileFormat& format) {
    const QString lower = path.toLower();
    if (lower.endsWith(QStringLiteral(".png"))) {
        format = ChartFileFormat::Png;
    } else if (lower.endsWith(QStringLiteral(".svg"))) {
        format = ChartFileFormat::Svg;
    } else if (lower.endsWith(QStringLiteral(".pdf"))) {
        format = ChartFileFormat::Pdf;
    } else {
        return false;
    }
    return true;
}

QByteArray chartPdf(const ChartPicture& picture, const ChartHeading* heading) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and its painter live in this inner scope, so the PDF is finished in the
        // buffer before it is returned.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(chartPageLayout());
        writer.setTitle(kTitle);
        writer.setCreator(kCreator);
        QPainter painter(&writer);
        paintChartOnPage(picture, painter, writer.pageLayout(), writer.resolution(), heading);
    }
    return pdf;
}

void saveChart(const ChartPicture& picture, const QString& path, ChartFileFormat format,
               const ChartHeading* heading) {
    // The whole file is made in memory, then written through the one checked path that
    // replaces the target only once every byte is on the disk.
    QByteArray bytes;
    bool made = true;
    switch (format) {
        case ChartFileFormat::Png: {
            QImage image((kPageSize * kPngScale).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            {
                // The painter ends with its scope, before the image is encoded.
                QPainter painter(&image);
                painter.scale(kPngScale, kPngScale);
                paintChartPage(picture, painter, kPageSize, heading);
            }
            QBuffer buffer(&bytes);
            made = buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
            break;
        }
        case ChartFileFormat::Svg: {
            bytes = chartSvg(picture, kPageSize, heading);
            made = !bytes.isEmpty();
            break;
        }
        case ChartFileFormat::Pdf:
            bytes = chartPdf(picture, heading);
            break;
    }
    // The PDF branch leaves `made` true, so only the empty check catches a failure there.
    if (!made || bytes.isEmpty()) {
        throw saveFailure(path, QStringLiteral("it could not be drawn"));
    }
    // A non-empty answer names the problem; an empty one means the file was written.
    const std::string problem =
        writeWholeFile(path, std::string_view(bytes.constData(), bytes.size()));
    if (!problem.empty()) {
        throw saveFailure(path, QString::fromStdString(problem));
    }
}

bool printChart(const ChartPicture& picture, const QString& title, const ChartHeading* heading) {
    // Without a default printer nothing is drawn and false is returned.
    if (!hasDefaultPrinter()) {
        return false;
    }
    // The same submission as the report's: every answer of the print server is checked.
    printPdfOnDefaultPrinter(chartPdf(picture, heading), title);
    return true;
}

}  // namespace plenova
