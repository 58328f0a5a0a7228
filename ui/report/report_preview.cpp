/*
 * Shows a captured ReportPage in a window of its own: ReportPreview owns the page copy and an
 * optional chart, and ReportSheetView paints them on a dark desk at the largest scale that fits.
 * setChart, called after construction, enables the checkbox. Ticking the box hands includedChart()
 * to the sheet view, and printing and saving read the same pointer. Print and save run inside
 * runHandler.
 */
#include "ui/report/report_preview.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/chart/chart_output.h"
#include "ui/print/cups_job.h"
#include "ui/report/report_output.h"
#include "ui/report/report_template.h"
#include "ui/widgets/handler_boundary.h"
#include "ui/widgets/key_push_button.h"
#include "ui/widgets/save_question.h"

namespace plenova {

namespace {

constexpr double kPaperWidth = report_geometry::kPaperWidth;    // mm, A4 portrait
constexpr double kPaperHeight = report_geometry::kPaperHeight;  // mm
constexpr double kSheetAspect = kPaperWidth / kPaperHeight;
// Pixels between the widget's edge and the sheets, and also the gap between two sheets.
constexpr int kDeskMargin = 12;

// Sheets of `sizes` (mm) at the largest scale that fits `room`, `gap` apart, one above the
// other or side by side; the group centred in the room.
std::vector<QRectF> laidOut(const QRectF& room, const std::vector<QSizeF>& sizes, double gap) {
    // Both arrangements are scored by the scale they allow, and the larger wins. Take a 600×400
    // room, 210×297 and 297×210 sheets and a gap of 12: stacked gives min(600/297, 388/507) ≈
    // 0.765, side by side gives min(588/507, 400/297) ≈ 1.160, so the sheets go across.
    double width = 0, height = 0, widest = 0, tallest = 0;
    for (const QSizeF& size : sizes) {
        width += size.width();
        height += size.height();
        widest = std::max(widest, size.width());
        tallest = std::max(tallest, size.height());
    }
    const double gaps = gap * static_cast<double>(sizes.size() - 1);
    const double stacked = std::min(room.width() / widest, (room.height() - gaps) / height);
    const double sideBySide = std::min((room.width() - gaps) / width, room.height() / tallest);
    const bool across = sideBySide > stacked;
    const double scale = across ? sideBySide : stacked;
    const QSizeF group = across ? QSizeF(width * scale + gaps, tallest * scale)
                                : QSizeF(widest * scale, height * scale + gaps);
    // Across, every sheet shares the group's top edge; stacked, each is centred horizontally in
    // the room.
    QPointF at = room.center() - QPointF(group.width() / 2, group.height() / 2);
    std::vector<QRectF> sheets;
    for (const QSizeF& size : sizes) {
        QRectF sheet(QPointF(), size * scale);
        if (across) {
            sheet.moveTopLeft(at);
            at.rx() += sheet.width() + gap;
        } else {
            sheet.moveTopLeft(QPointF(room.center().x() - sheet.width() / 2, at.y()));
            at.ry() += sheet.height() + gap;
        }
        sheets.push_back(sheet);
    }
    return sheets;
}

}  // namespace

ReportSheetView::ReportSheetView(const ReportPage& page, QWidget* parent)
    : QWidget(parent), page_(page) {
    // A4's size in millimetres, taken as pixels, is the smallest the view may become.
    setMinimumSize(210, 297);
}

// Only the pointer is kept; it points into the preview's optional chart, which outlives this child
// view.
void ReportSheetView::setChart(const ChartPicture* chart) {
    chart_ = chart;
    update();
}

std::vector<QRectF> ReportSheetView::sheetAreas() const {
    const QRectF room =
        QRectF(rect()).adjusted(kDeskMargin, kDeskMargin, -kDeskMargin, -kDeskMargin);
    // With a chart, the portrait page and a landscape sheet (the paper's sides swapped) share the
    // room.
    if (chart_ != nullptr) {
        return laidOut(room, {QSizeF(kPaperWidth, kPaperHeight), QSizeF(kPaperHeight, kPaperWidth)},
                       kDeskMargin);
    }
    // Fitted to the height first, then to the width if that is too wide: a 400×300 room gives
    // about 212×300.
    QSizeF size(room.height() * kSheetAspect, room.height());
    if (size.width() > room.width()) {
        size = QSizeF(room.width(), room.width() / kSheetAspect);
    }
    QRectF sheet(QPointF(), size);
    sheet.moveCenter(room.center());
    return {sheet};
}

void ReportSheetView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const std::vector<QRectF> sheets = sheetAreas();
    // Whitened first: paint fills only the detail band, so the rest of the paper would otherwise
    // show the desk.
    painter.fillRect(sheets.front(), Qt::white);
    page_.paint(painter, sheets.front());
    if (chart_ != nullptr) {
        const ChartHeading heading = reportChartHeading(page_);
        paintChartOnSheet(*chart_, painter, sheets.back(), &heading);
    }
}

// The default printer is looked up once, when the window opens; it decides whether Print is
// enabled and is the fallback in printShownPage.
ReportPreview::ReportPreview(ReportPage page, QWidget* parent)
    : QWidget(parent, Qt::Window), page_(std::move(page)), offeredPrinter_(defaultPrinterName()) {
    setWindowTitle(QString::fromUtf8(kReportTitle));
    setAttribute(Qt::WA_DeleteOnClose);

    print_ = new KeyPushButton(tr("Print"), this);
    save_ = new KeyPushButton(tr("Save as PDF…"), this);
    close_ = new KeyPushButton(tr("Close"), this);
    includeChart_ = new QCheckBox(tr("Include the chart"), this);
    includeChart_->setObjectName(QStringLiteral("PreviewIncludeChart"));
    // Stays disabled until setChart supplies a chart, so a preview without a chart source never
    // offers it.
    includeChart_->setEnabled(false);
    print_->setObjectName(QStringLiteral("PreviewPrint"));
    save_->setObjectName(QStringLiteral("PreviewSavePdf"));
    close_->setObjectName(QStringLiteral("PreviewClose"));
    if (offeredPrinter_.isEmpty()) {
        print_->setEnabled(false);
        print_->setToolTip(tr("No printer is installed"));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print_);
    buttons->addWidget(save_);
    buttons->addWidget(includeChart_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    sheets_ = new ReportSheetView(page_, this);
    sheets_->setObjectName(QStringLiteral("PreviewSheets"));
    layout->addWidget(sheets_, 1);

    connect(print_, &QPushButton::clicked, this, &ReportPreview::printShownPage);
    connect(save_, &QPushButton::clicked, this, &ReportPreview::saveAsPdf);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // What the box adds to the paper shows at once.
    connect(includeChart_, &QCheckBox::toggled, this,
            [this] { sheets_->setChart(includedChart()); });
    // A window-wide action, so Escape closes the window whichever control has focus.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    // As tall as the screen comfortably allows, in the sheet's proportions.
    int height = 900;
    // Without a parent screen the height stays 900; otherwise it is capped at nine tenths of the
    // available height, so 1040 px available gives min(900, 936) = 900, and the width is then 636
    // + 24.
    if (const QScreen* screen = parent != nullptr ? parent->screen() : nullptr) {
        height = std::min(height, screen->availableGeometry().height() * 9 / 10);
    }
    resize(static_cast<int>(height * kSheetAspect) + 2 * kDeskMargin, height);
}

void ReportPreview::setChart(ChartPicture chart) {
    chart_.emplace(std::move(chart));
    includeChart_->setEnabled(true);
}

// Null unless a chart was given and the box is ticked.
const ChartPicture* ReportPreview::includedChart() const {
    return chart_ && includeChart_->isChecked() ? &*chart_ : nullptr;
}

void ReportPreview::printShownPage() {
    // The default printer as it is now. When none answers any more, the job goes to the one
    // this window offered, so that the failure is shown with its name instead of nothing
    // happening after a click on an enabled "Print".
    runHandler(this, [this] {
        const QString printer = defaultPrinterName();
        printReport(page_, printer.isEmpty() ? offeredPrinter_ : printer, includedChart());
    });
}

void ReportPreview::saveAsPdf() {
    QFileDialog dialog(
        this, tr("Save as PDF"),
        QDir::home().filePath(QString::fromUtf8(kReportTitle) + QStringLiteral(".pdf")),
        tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Asked below about the name with ".pdf" at its end, the one that is written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    // The path this returns, not necessarily the one typed, is the one written; an empty path
    // means nothing is saved.
    const QString path =
        confirmedSavePath(this, dialog.selectedFiles().constFirst(), {QStringLiteral("pdf")},
                          QStringLiteral("pdf"), OtherExtension::Append);
    if (!path.isEmpty()) {
        savePdfTo(path);
    }
}

void ReportPreview::savePdfTo(const QString& path) {
    runHandler(this, [&] { savePdf(page_, path, includedChart()); });
}

}  // namespace plenova
