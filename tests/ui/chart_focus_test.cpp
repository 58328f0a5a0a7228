// The focused plot is outlined in the highlight colour, as a focused slider is, so that the
// arrow keys never move the cross-hair unseen. The outline belongs to the window alone: a PNG
// or SVG saved with the plot focused is byte for byte the one saved without the focus.
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/chart/chart_view.h"
#include "ui/chart/chart_window.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

namespace {

// How many pixels of the image's outermost rows and columns have `colour`.
int borderPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        count += image.pixel(x, 0) == colour ? 1 : 0;
        count += image.pixel(x, image.height() - 1) == colour ? 1 : 0;
    }
    for (int y = 1; y < image.height() - 1; ++y) {
        count += image.pixel(0, y) == colour ? 1 : 0;
        count += image.pixel(image.width() - 1, y) == colour ? 1 : 0;
    }
    return count;
}

// How many pixels of the whole image have `colour`.
int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ChartFocusTest : public ProgramTest {
    Q_OBJECT

  private:
    ChartWindow* openChart() {
        program->Plenova.ChartClick();
        ChartWindow* window = program->Plenova.chartWindow();
        if (window != nullptr) {
            window->view()->resize(900, 650);
            if (!QTest::qWaitForWindowExposed(window)) {
                return nullptr;
            }
        }
        return window;
    }

    static QRgb highlight(const QWidget* view) {
        return view->palette().color(QPalette::Highlight).rgb();
    }

  private Q_SLOTS:
    // Focused: the whole outline, kept while the arrow keys work; focus elsewhere: none.
    void outlinedWhileFocused() {
        ChartWindow* window = openChart();
        QVERIFY(window != nullptr);
        ChartView* view = window->view();
        const int perimeter = 2 * (view->width() + view->height()) - 4;

        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->hasFocus());
        QCOMPARE(borderPixels(view->grab().toImage(), highlight(view)), perimeter);
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(view->crossHair());
        QCOMPARE(borderPixels(view->grab().toImage(), highlight(view)), perimeter);

        window->findChild<QPushButton*>(QStringLiteral("ChartSaveAs"))
            ->setFocus(Qt::TabFocusReason);
        QVERIFY(!view->hasFocus());
        QCOMPARE(borderPixels(view->grab().toImage(), highlight(view)), 0);
    }

    void filesCarryNoOutline_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << QStringLiteral("chart.png");
        QTest::newRow("SVG") << QStringLiteral("chart.svg");
    }

    // Saved with the plot focused and outlined on screen, and again without the focus: the
    // same bytes; and the PNG has no pixel of the outline's colour.
    void filesCarryNoOutline() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        ChartWindow* window = openChart();
        QVERIFY(window != nullptr);
        ChartView* view = window->view();

        view->setFocus(Qt::TabFocusReason);
        QVERIFY(borderPixels(view->grab().toImage(), highlight(view)) > 0);
        const QString focused = dir.filePath(QStringLiteral("focused-") + name);
        window->saveTo(focused);

        window->findChild<QPushButton*>(QStringLiteral("ChartSaveAs"))
            ->setFocus(Qt::TabFocusReason);
        QVERIFY(!view->hasFocus());
        const QString unfocused = dir.filePath(QStringLiteral("unfocused-") + name);
        window->saveTo(unfocused);

        const QByteArray bytes = contents(focused);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(bytes == contents(unfocused));
        if (name.endsWith(QStringLiteral(".png"))) {
            const QImage image(focused);
            QVERIFY(!image.isNull());
            QCOMPARE(pixelsOf(image, highlight(view)), 0);
        }
    }
};

QTEST_MAIN(ChartFocusTest)
#include "chart_focus_test.moc"
