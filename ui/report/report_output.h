// The page on paper and in a file: the system's default printer and PDF, both through the
// one renderer.
#pragma once

#include <QByteArray>
#include <QString>

#include "ui/chart/chart_heading.h"

class QPageLayout;
class QRectF;

namespace plenova {

class Calculator;
class ChartPicture;
class ReportPage;

// A4 portrait with 10 mm margins all round.
QPageLayout reportPageLayout();

// The whole sheet's rectangle for a painter on a device with this layout and resolution: the
// painter's origin lies at the top-left corner of the printable area.
QRectF sheetRect(const QPageLayout& layout, int resolution);

// The heading of the chart's page that follows the report: the report's page title, today.
ChartHeading reportChartHeading(const ReportPage& page);

// The one page as a PDF document in memory; with a chart, the chart follows on a second page (A4
// landscape, headed with the report's page title and the date). Throws std::runtime_error when
// it cannot be laid out.
QByteArray reportPdf(const ReportPage& page, const ChartPicture* chart = nullptr);

// Sends the one page to `printer` as one copy of one A4 page, the job titled "Plenova
// Results". Throws when the page cannot be laid out, and PrintFailure (naming the printer and
// CUPS's reason) when the job is refused or the print server cannot be reached.
// With a chart, its page goes in the same job, after the report's.
void printReport(const ReportPage& page, const QString& printer,
                 const ChartPicture* chart = nullptr);

// Sends the one page straight to the system's default printer: no dialog, no progress, one
// copy, the job titled "Plenova Results". Without a printer it does nothing and returns false.
// Throws as printReport does.
bool printOnDefaultPrinter(const ReportPage& page);

// The path with ".pdf" appended unless it already ends in ".pdf" (in any case): a chosen name
// such as "AHU3.north" still gives a file that opens as a PDF.
QString withPdfSuffix(const QString& path);

// Writes the one page as a PDF file. The file appears complete or not at all: an existing
// file keeps its old content when the write fails. Throws std::runtime_error, describing the
// path and the reason, when it cannot be written.
// With a chart, its page follows the report's.
void savePdf(const ReportPage& page, const QString& path, const ChartPicture* chart = nullptr);

// The report as the Print page would print it now (the report filled first), written to
// `path` as a PDF, with the chart on a second page when asked (the Mixing page's process drawn
// strongest). For the command line: returns false with the reason in `reason` instead of
// throwing.
bool writeReportPdf(const QString& path, Calculator& calc, bool withChart, QString* reason);

}  // namespace plenova
