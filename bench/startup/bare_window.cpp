// The toolkit's floor for the start-up benchmark: a bare Qt 6 Widgets window of the calculator's
// size with the same kinds and about the same numbers of widgets as its main window (a menu bar
// with the same items, five tab pages, 200 labels, 20 scroll bars) and nothing of the program's
// own: default style, no icon. It does what the program cannot avoid and nothing more: its
// labels are in the fonts the program must load (Arial 8 pt, regular and bold), and each is
// sized to its text when Qt polishes it on show, as any window that places its labels by hand
// must do (Qt polishes the hidden pages then too). It reports its first paint through the
// program's own start-up probe (PLENOVA_STARTUP_PROBE), so both are timed by the same code.
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>

#include "ui/app/startup_probe.h"

namespace {

constexpr int kLabels = 200;
constexpr int kScrollBars = 20;
constexpr int kCalculationPages = 3;  // the labels and scroll bars stand on the first three

// Arial 8 pt at 96 dpi, 11 pixels high, as the program draws its pages.
QFont arial8(bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// Outside a layout a label must be sized to its text to show all of it: once, when Qt polishes
// it before it is first shown.
class FittedLabel : public QLabel {
  public:
    FittedLabel(const QString& text, const QFont& font, QWidget* parent) : QLabel(text, parent) {
        setFont(font);
    }

  protected:
    bool event(QEvent* event) override {
        const bool handled = QLabel::event(event);
        if (event->type() == QEvent::Polish) {
            adjustSize();
        }
        return handled;
    }
};

// A calculation page: labels in two columns of captions and values, scroll bars beside them.
QWidget* calculationPage(int page) {
    auto* widget = new QWidget;
    const QFont caption = arial8(false);
    const QFont value = arial8(true);
    const int labels = kLabels / kCalculationPages + (page < kLabels % kCalculationPages ? 1 : 0);
    for (int i = 0; i < labels; ++i) {
        auto* label = i % 2 == 0
                          ? new FittedLabel(QStringLiteral("Dry Bulb %1").arg(i), caption, widget)
                          : new FittedLabel(QStringLiteral("%1.5 °C").arg(i), value, widget);
        label->move(16 + 136 * (i % 4), 8 + 10 * (i / 4));
    }
    const int bars =
        kScrollBars / kCalculationPages + (page < kScrollBars % kCalculationPages ? 1 : 0);
    for (int i = 0; i < bars; ++i) {
        auto* bar = new QScrollBar(Qt::Horizontal, widget);
        bar->setRange(0, 500);
        bar->setGeometry(16 + 272 * (i % 2), 8 + 48 * (i / 2), 145, 9);
    }
    return widget;
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does: design pixels, no rescaling.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Print"));
    file->addAction(QStringLiteral("Close"));
    window.menuBar()->addAction(QStringLiteral("Kelvaro"));

    auto* pages = new QTabWidget;
    pages->setFixedSize(559, 406);
    window.setCentralWidget(pages);
    const char* captions[] = {"Mixing", "Cooling", "Heating", "Print", "Instructions"};
    for (int page = 0; page < 5; ++page) {
        pages->addTab(page < kCalculationPages ? calculationPage(page) : new QWidget,
                      QString::fromLatin1(captions[page]));
    }

    if (plenova::startupProbeRequested()) {
        plenova::reportFirstPaintAndQuit(window);
    }
    window.show();
    return QApplication::exec();
}
