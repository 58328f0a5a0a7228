/*
 * Turns a captured ReportPage into output. reportPdf paints it through ReportPage::paint into an
 * in-memory PDF, adding a landscape chart page when a chart is given, and printReport,
 * printOnDefaultPrinter and savePdf all start from those bytes. writeReportPdf also fills and
 * captures the report itself, and turns any exception into false with its reason.
 */
#include "ui/report/report_output.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <stdexcept>

#include "chart/chart_scene.h"
#include "files/whole_file_write.h"
#include "modules/calculator.h"
#include "ui/chart/chart_output.h"
#include "ui/chart/chart_picture.h"
#include "ui/print/cups_job.h"
#include "ui/report/report_page.h"
#include "ui/report/report_template.h"

namespace plenova {

namespace {

const QString kCreator = QStringLiteral("Kelvaro Plenova");

std::runtime_error failure(const QString& description) {
    return std::runtime_error(description.toStdString());
}

std::runtime_error saveFailure(const QString& path, const QString& reason) {
    return failure(QStringLiteral("The report could not be saved as \"%1\": %2").arg(path, reason));
}

}  // namespace

QPageLayout reportPageLayout() {
    const double m = report_geometry::kMargin;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                       QPageLayout::Millimeter);
}

// A paged device puts the painter's origin at the printable area's corner, so the full sheet is
// shifted back by that corner. With a 10 mm margin at 1200 dpi (about 472 px), the sheet starts at
// (-472, -472), and paint's margin-inclusive millimetres land on the paper.
QRectF sheetRect(const QPageLayout& layout, int resolution) {
    const QRectF sheet = layout.fullRectPixels(resolution);
    return sheet.translated(-QPointF(layout.paintRectPixels(resolution).topLeft()));
}

ChartHeading reportChartHeading(const ReportPage& page) {
    return todaysHeading(QString::fromStdString(page.pageTitle()));
}

QByteArray reportPdf(const ReportPage& page, const ChartPicture* chart) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // Scoped so that painter.end() and then the writer's destruction both happen before pdf is
        // returned.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(reportPageLayout());
        writer.setTitle(QString::fromUtf8(kReportTitle));
        writer.setCreator(kCreator);
        QPainter painter;
        if (!painter.begin(&writer)) {
            throw failure(QStringLiteral("The report could not be laid out as a PDF"));
        }
        page.paint(painter, sheetRect(writer.pageLayout(), writer.resolution()));
        if (chart != nullptr) {
            // The chart is wider than tall (a legend column beside the plot): it fills a
            // landscape sheet, where portrait would squeeze the plot to half its width.
            if (!writer.setPageLayout(chartPageLayout()) || !writer.newPage()) {
                throw failure(QStringLiteral("The chart's page could not be laid out"));
            }
            // Taken from the captured page's title, so the chart page matches the report page
            // before it.
            const ChartHeading heading = reportChartHeading(page);
            paintChartOnPage(*chart, painter, writer.pageLayout(), writer.resolution(), &heading);
        }
        painter.end();
    }  // the writer finishes the file when it goes
    return pdf;
}

void printReport(const ReportPage& page, const QString& printer, const ChartPicture* chart) {
    printPdf(reportPdf(page, chart), QString::fromUtf8(kReportTitle), printer);
}

// An empty name means no printer: nothing is laid out and false is returned.
bool printOnDefaultPrinter(const ReportPage& page) {
    const QString printer = defaultPrinterName();
    if (printer.isEmpty()) {
        return false;
    }
    printReport(page, printer);
    return true;
}

QString withPdfSuffix(const QString& path) {
    const QString suffix = QStringLiteral(".pdf");
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

void savePdf(const ReportPage& page, const QString& path, const ChartPicture* chart) {
    const QByteArray pdf = reportPdf(page, chart);
    // Replaces the target only once every byte is on the disk.
    const std::string problem = writeWholeFile(path, std::string_view(pdf.constData(), pdf.size()));
    // writeWholeFile reports failure as a message, not an exception; it becomes the same
    // runtime_error as a layout failure.
    if (!problem.empty()) {
        throw saveFailure(path, QString::fromStdString(problem));
    }
}

bool writeReportPdf(const QString& path, Calculator& calc, bool withChart, QString* reason) {
    try {
        // Filled before the capture, so the file shows what the Print button would print; the
        // chart is taken from the calculator at the same moment.
        calc.report.QRGenerate();
        const ReportPage page = ReportPage::capture(calc.report);
        if (withChart) {
            const ChartPicture chart(chart::captureScene(calc), chart::ChartPage::Mixing);
            savePdf(page, path, &chart);
        } else {
            savePdf(page, path);
        }
        return true;
    } catch (const std::exception& error) {
        if (reason != nullptr) {
            *reason = QString::fromUtf8(error.what());
        }
        return false;
    }
}

}  // namespace plenova
