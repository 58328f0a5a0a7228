/*
 * Builds a free-standing chart window: a ChartView above a bar with the read-out line and the Save
 * as, Print and Close buttons. The view's readOutChanged signal feeds the read-out label. A
 * listener registered on the calculator refreshes the view after each recalculation, and the
 * destructor removes it by its key, so no call reaches a deleted window. Given the main tab
 * widget, the window follows its current page so that page's process is drawn strongest. Saving
 * settles a path's extension and any replacement first; the write and the printout both run inside
 * runHandler.
 */
#include "ui/chart/chart_window.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "modules/calculator.h"
#include "ui/chart/chart_output.h"
#include "ui/chart/chart_view.h"
#include "ui/print/cups_job.h"
#include "ui/widgets/handler_boundary.h"
#include "ui/widgets/save_question.h"

namespace plenova {

namespace {

// Also passed to printChart along with the heading.
const QString kWindowTitle = QStringLiteral("Psychrometric Chart");
const QString kFileFilters =
    QStringLiteral("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)");
// Every save dialog starts with this name; only its folder changes.
const QString kFileName = QStringLiteral("psychrometric-chart.png");

// The folder a chart was last saved in, for as long as the program runs.
QString& lastChartFolder() {
    // A function-local static, shared by every chart window. saveTo sets it once a path's format
    // is known.
    static QString folder;
    return folder;
}

}  // namespace

ChartWindow::ChartWindow(Calculator& calc, QTabWidget* pages, QWidget* parent)
    : QWidget(parent, Qt::Window), calc_(calc) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(kWindowTitle);
    // Closing deletes the window, and with it the view and, through the destructor, the
    // recalculation listener.
    setAttribute(Qt::WA_DeleteOnClose);

    view_ = new ChartView(calc, this);
    view_->setObjectName(QStringLiteral("ChartView"));
    readOut_ = new QLabel(this);
    readOut_->setObjectName(QStringLiteral("ChartReadOut"));
    readOut_->setMinimumWidth(420);
    printerNote_ = new QLabel(this);
    printerNote_->setObjectName(QStringLiteral("ChartPrinterNote"));
    save_ = new QPushButton(tr("Save as…"), this);
    save_->setObjectName(QStringLiteral("ChartSaveAs"));
    print_ = new QPushButton(tr("Print"), this);
    print_->setObjectName(QStringLiteral("ChartPrint"));
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("ChartClose"));
    // Without a default printer the button stays disabled, and the reason shows both as its
    // tooltip and beside the buttons.
    if (!hasDefaultPrinter()) {
        const QString why = tr("No default printer is installed");
        print_->setEnabled(false);
        print_->setToolTip(why);
        printerNote_->setText(why);
    }

    auto* bar = new QHBoxLayout;
    // Stretch 1: the read-out takes the bar's spare width.
    bar->addWidget(readOut_, 1);
    bar->addWidget(printerNote_);
    bar->addWidget(save_);
    bar->addWidget(print_);
    bar->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(bar);

    // The label shows whatever the view emits, including an empty text when nothing can be read
    // out.
    connect(view_, &ChartView::readOutChanged, readOut_, &QLabel::setText);
    connect(save_, &QPushButton::clicked, this, &ChartWindow::saveAs);
    connect(print_, &QPushButton::clicked, this, &ChartWindow::printChartClick);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // Escape and Ctrl+W close it, as Escape closes the preview and the About box.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* closing = new QAction(this);
        closing->setShortcut(keys);
        connect(closing, &QAction::triggered, this, &QWidget::close);
        addAction(closing);
    }
    if (pages != nullptr) {
        connect(pages, &QTabWidget::currentChanged, this, &ChartWindow::followPage);
        // Called once now, so the chart starts on the page already shown; with no tab widget the
        // view keeps its default page.
        followPage(pages->currentIndex());
    }
    // Every recalculation of the three pages repaints the chart once its handler is done.
    listenerKey_ = calc_.addRecalculationListener([this](const char*) { view_->refresh(); });

    resize(940, 720);
}

ChartWindow::~ChartWindow() {
    // Unregisters the listener whose lambda holds this window's view.
    calc_.removeRecalculationListener(listenerKey_);
}

// Tab indexes 0 through Heating map one to one onto ChartPage; a higher index, or -1 from an empty
// tab widget, leaves the active page unchanged.
void ChartWindow::followPage(int index) {
    // The Print and Instructions pages keep the process last shown strongest.
    if (index >= 0 && index <= static_cast<int>(chart::ChartPage::Heating)) {
        view_->setActivePage(static_cast<chart::ChartPage>(index));
    }
}

void ChartWindow::setReadingsFile(std::function<QString()> currentFile) {
    readingsFile_ = std::move(currentFile);
}

QString ChartWindow::saveStartPath() const {
    // readingsFile_ may be unset, and an empty name counts as no open file.
    const QString readings = readingsFile_ ? readingsFile_() : QString();
    if (!readings.isEmpty()) {
        // Example: a readings file in folder D starts the dialog at D/psychrometric-chart.png.
        return QFileInfo(readings).absoluteDir().filePath(kFileName);
    }
    if (!lastChartFolder().isEmpty()) {
        return QDir(lastChartFolder()).filePath(kFileName);
    }
    return QDir::home().filePath(kFileName);
}

void ChartWindow::saveAs() {
    QString filter;
    // The question before a replacement comes once the extension is added, below.
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Save chart as"), saveStartPath(), kFileFilters,
                                     &filter, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) {
        return;
    }
    // No extension: the chosen filter's.
    const QString appended = filter.contains(QStringLiteral("svg"))   ? QStringLiteral("svg")
                             : filter.contains(QStringLiteral("pdf")) ? QStringLiteral("pdf")
                                                                      : QStringLiteral("png");
    // Example: a bare name saved with the SVG filter gets svg appended; png is used when the
    // filter names neither svg nor pdf. An empty result from confirmedSavePath skips the save.
    const QString path = confirmedSavePath(
        this, chosen, {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")},
        appended, OtherExtension::Refuse);
    if (!path.isEmpty()) {
        saveTo(path);
    }
}

void ChartWindow::saveTo(const QString& path) {
    // Everything inside runs under runHandler, so the throw below ends the save before anything is
    // written.
    runHandler(this, [&] {
        ChartFileFormat format;
        // Checked here as well, since saveTo is public and can be given any path.
        if (!chartFileFormat(path, format)) {
            throw std::runtime_error(QStringLiteral("\"%1\" is not a PNG, SVG or PDF file name")
                                         .arg(path)
                                         .toStdString());
        }
        // Remembered before writing, so even a failed write moves the next dialog's start folder.
        lastChartFolder() = QFileInfo(path).absolutePath();
        // The heading carries the report page title's text as it stands now.
        const ChartHeading heading =
            todaysHeading(QString::fromStdString(calc_.report.QRLabelPageTitle.text()));
        saveChart(view_->picture(), path, format, &heading);
    });
}

void ChartWindow::printChartClick() {
    runHandler(this, [&] {
        const ChartHeading heading =
            todaysHeading(QString::fromStdString(calc_.report.QRLabelPageTitle.text()));
        // Prints the picture as the next paint would draw it, so it matches the active page.
        printChart(view_->picture(), kWindowTitle, &heading);
    });
}

}  // namespace plenova
