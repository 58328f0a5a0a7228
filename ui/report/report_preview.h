// The report's own preview window: the page as it stood when the preview opened, scaled to
// fit, with "Print" and "Save as PDF…" (a technician without a printer mails the PDF).
// The window is not modal; Escape closes it. "Include the chart" adds the chart as a second
// page to what "Print" and "Save as PDF…" give, and the preview then shows both sheets.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "ui/chart/chart_picture.h"
#include "ui/report/report_page.h"

class QCheckBox;
class QPushButton;

namespace plenova {

// The sheets of paper drawn as large as the view allows, on a grey desk: the report's, and
// the chart's after it when there is one.
class ReportSheetView : public QWidget {
    Q_OBJECT
  public:
    ReportSheetView(const ReportPage& page, QWidget* parent);

    // The chart's sheet to show after the report's; null for the report's sheet alone.
    void setChart(const ChartPicture* chart);

    // The sheets' rectangles inside the view, centred, in the order they are printed: the
    // report's (A4 portrait), then the chart's (A4 landscape). Both at one scale, as the
    // paper is, one above the other or side by side, whichever shows them larger.
    std::vector<QRectF> sheetAreas() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const ReportPage& page_;
    const ChartPicture* chart_ = nullptr;
};

class ReportPreview : public QWidget {
    Q_OBJECT
  public:
    ReportPreview(ReportPage page, QWidget* parent);

    const ReportPage& page() const { return page_; }

    // The chart "Include the chart" adds; without one the box is disabled.
    void setChart(ChartPicture chart);
    // The chart that goes with the page: none unless the box is checked.
    const ChartPicture* includedChart() const;
    // The sheets shown: the report's, and the chart's when it is included.
    const ReportSheetView* sheets() const { return sheets_; }

    // "Print": the page shown goes to the default printer; a failure is shown in the error box.
    void printShownPage();
    // "Save as PDF…": asks for a path, then saves it with ".pdf" at its end.
    void saveAsPdf();
    // Writes the page shown to `path`; a failure is shown in the error box.
    void savePdfTo(const QString& path);

  private:
    ReportPage page_;
    std::optional<ChartPicture> chart_;
    QString offeredPrinter_;  // the default printer when the window opened; "Print" needs one
    QPushButton* print_;
    QPushButton* save_;
    QCheckBox* includeChart_;
    QPushButton* close_;
    ReportSheetView* sheets_;
};

}  // namespace plenova
