// The chart window: opened from the menu once, following the pages live, reading out the point
// under the mouse, and writing PNG, SVG and PDF files through the one renderer.
#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

#include "chart/chart_scene.h"
#include "files/readings_file.h"
#include "modules/calculator.h"
#include "report_test_support.h"
#include "small_file_system.h"
#include "ui/chart/chart_output.h"
#include "ui/chart/chart_picture.h"
#include "ui/chart/chart_view.h"
#include "ui/chart/chart_window.h"
#include "ui/window/file_commands.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;
using chart::ChartPage;

namespace {

// The process colours the chart is designed with, one per page.
const QColor kMixing(0xe8, 0x59, 0x0c);
const QColor kCooling(0x19, 0x71, 0xc2);
const QColor kHeating(0xc2, 0x25, 0x5c);

QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(it.next());
    }
    files.sort();
    return files;
}

// The read-out's figures worked independently, in plain double arithmetic, from the moist-air
// formulas: pressure at altitude, saturation pressure, vapour pressure from moisture content,
// the dew point's inverse, the wet bulb found by bisection of the psychrometer equation, and
// enthalpy.
namespace working {
double pressure(double z) {
    return std::exp(-0.0001184 * z) * 101.325;
}
double saturation(double t) {
    return std::exp((16.78 * t - 116.9) / (237.3 + t));
}
double vapour(double x, double P) {
    return x * P / (0.622 + x);
}
double dewPoint(double pw) {
    const double lg = std::log(pw);
    return (lg * 237.3 + 116.9) / (16.78 - lg);
}
double wetBulb(double t, double pw, double P) {
    double low = t - 100, high = t;
    for (int i = 0; i < 200; ++i) {
        const double tw = (low + high) / 2;
        const double A = (0.00115 * tw + 1) * 0.00066;
        (saturation(tw) - A * P * (t - tw) < pw ? low : high) = tw;
    }
    return (low + high) / 2;
}
QString oneDecimal(double v) {
    return QString::number(v, 'f', 1);
}
QString reading(double t, double x, double P) {
    const double pw = vapour(x, P);
    const double h = 1.007 * t - 0.026 + (1.84 * t + 2501) * x;
    return QStringLiteral("%1 \u00B0C   %2 kg/kg   %3 %   wb %4 \u00B0C   dp %5 \u00B0C   %6 kJ/kg")
        .arg(oneDecimal(t), QString::number(x, 'f', 4), oneDecimal(pw / saturation(t) * 100),
             oneDecimal(wetBulb(t, pw, P)), oneDecimal(dewPoint(pw)), oneDecimal(h));
}
}  // namespace working

// The pixel of the view's plot for (t, x) on a chart of -10 to 50 °C and 0 to xMax kg/kg.
QPointF pixelOf(const QWidget* view, double t, double x, double xMax) {
    const QRectF plot = ChartPicture::plotArea(QRectF(view->rect()));
    return {plot.left() + (t + 10) / 60 * plot.width(), plot.bottom() - x / xMax * plot.height()};
}

bool isInk(QRgb pixel) {
    return qRed(pixel) < 245 || qGreen(pixel) < 245 || qBlue(pixel) < 245;
}

// The ink pixels of `image` with no ink of `other` within `reach` pixels.
int strayInk(const QImage& image, const QImage& other, int reach) {
    int stray = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y))) {
                continue;
            }
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    near = other.rect().contains(p) && isInk(other.pixel(p));
                }
            }
            stray += near ? 0 : 1;
        }
    }
    return stray;
}

}  // namespace

class ChartWindowTest : public ProgramTest {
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

    const chart::ChartScene scene() {
        return program->Plenova.chartWindow()->view()->picture().scene();
    }

    // The slider as the user moves it: through the scroll bar, with its handlers.
    void userMoves(const char* name, int position) {
        sliderBar(*program, name)->setValue(position);
    }

    // Points of the three pages apart from one another.
    void spreadThePoints() {
        userMoves("ScrollBarMARAdb", 300);  // 20 °C
        userMoves("ScrollBarMARAwb", 200);  // 10 °C
        userMoves("ScrollBarMApercent", 50);
        userMoves("ScrollBarHeatSupplyAirDryBulb", 400);  // 30 °C
        userMoves("ScrollBarHeatReturnAirDryBulb", 300);  // 20 °C
        userMoves("ScrollBarHeatReturnAirWetBulb", 250);  // 15 °C
    }

  private Q_SLOTS:
    void menuItemAfterTheExistingOnes() {
        const auto items = program->Plenova.menuBar()->actions();
        QCOMPARE(items.size(), 4);  // the Edit menu (undo, redo) last
        QCOMPARE(items[0]->text(), QStringLiteral("&File"));
        QCOMPARE(items[1]->text(), QStringLiteral("&Kelvaro"));
        QCOMPARE(items[2]->text(), QStringLiteral("&View"));  // Alt+V
        const auto view = items[2]->menu()->actions();
        QCOMPARE(view.size(), 2);  // the chart, then the Units submenu
        QCOMPARE(view[0]->text(), QStringLiteral("&Psychrometric Chart"));
        QCOMPARE(view[1]->text(), QStringLiteral("&Units"));
        const QKeySequence shortcut(QStringLiteral("Ctrl+K"));
        QCOMPARE(view[0]->shortcut(), shortcut);
        // No other item of the window answers to it.
        int holders = 0;
        for (QAction* action : program->Plenova.findChildren<QAction*>()) {
            holders += action->shortcut() == shortcut ? 1 : 0;
        }
        QCOMPARE(holders, 1);
    }

    // The shortcut opens it, not modal; a second request raises the same window; closing
    // forgets it, and the next request starts afresh.
    void opensOnceNotModal() {
        QVERIFY(program->Plenova.chartWindow() == nullptr);
        QTest::keyClick(&program->Plenova, Qt::Key_K, Qt::ControlModifier);
        QPointer<ChartWindow> first = program->Plenova.chartWindow();
        QVERIFY(first != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QVERIFY(!first->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(program->Plenova.isEnabled());

        program->Plenova.menuBar()->actions().at(2)->menu()->actions().at(0)->trigger();
        QCOMPARE(program->Plenova.chartWindow(), first.data());
        QCOMPARE(program->Plenova.findChildren<ChartWindow*>().size(), 1);

        first->resize(1200, 900);
        first->close();
        QTRY_VERIFY(first == nullptr);
        ChartWindow* second = openChart();
        QVERIFY(second != nullptr);
        QVERIFY(second->size() != QSize(1200, 900));
    }

    // Slider moves, an import and the altitude reach the open chart at once; the grid is drawn
    // again only for a new altitude.
    void followsThePagesLive() {
        ChartWindow* window = openChart();
        ChartView* view = window->view();
        QTRY_VERIFY(view->paintCount() > 0);
        const int gridRenders = view->grid().renderCount();

        int paints = view->paintCount();
        userMoves("ScrollBarMApercent", 20);
        QTRY_VERIFY(view->paintCount() > paints);
        QCOMPARE(QString::fromStdString(scene().points[chart::kMixMA].dryBulbText),
                 screenText("LabelMAMAdb"));
        QCOMPARE(screenText("LabelMAMAdb"), QStringLiteral("27.4 \u00B0C"));
        QCOMPARE(view->grid().renderCount(), gridRenders);

        paints = view->paintCount();
        program->Plenova.pageControl()->setCurrentIndex(1);
        find<QPushButton>(QStringLiteral("Button1"))->click();
        QTRY_VERIFY(view->paintCount() > paints);
        QCOMPARE(QString::fromStdString(scene().points[chart::kCoolRA].dryBulbText),
                 QStringLiteral("27.4 \u00B0C"));
        QCOMPARE(view->picture().activePage(), ChartPage::Cooling);
        QCOMPARE(view->grid().renderCount(), gridRenders);

        paints = view->paintCount();
        userMoves("mAltScrollBar", 1000);
        QTRY_VERIFY(view->paintCount() > paints);
        QCOMPARE(QString::fromStdString(scene().pressureText), QStringLiteral("90.011 kPa"));
        QCOMPARE(view->grid().renderCount(), gridRenders + 1);

        // Back to sea level: that grid is still kept.
        paints = view->paintCount();
        userMoves("mAltScrollBar", 0);
        QTRY_VERIFY(view->paintCount() > paints);
        QCOMPARE(QString::fromStdString(scene().pressureText), QStringLiteral("101.325 kPa"));
        QCOMPARE(view->grid().renderCount(), gridRenders + 1);
    }

    // The read-out at the point of the start return air, 25.5 °C and 0.0100604 kg/kg, shows
    // what its page shows: 49.4 %, wet bulb 18.3 °C, dew point 14.1 °C, 51.3 kJ/kg.
    void readOutUnderTheMouse() {
        ChartWindow* window = openChart();
        ChartView* view = window->view();
        const ChartPicture picture = view->picture();
        const QRectF plot = ChartPicture::plotArea(QRectF(view->rect()));
        const QPointF at = picture.toPlot({25.5, 0.0100604}, plot);
        QCOMPARE(view->readOutAt(at),
                 QStringLiteral("25.5 \u00B0C   0.0101 kg/kg   49.4 %   wb 18.3 \u00B0C   "
                                "dp 14.1 \u00B0C   51.3 kJ/kg"));

        auto* readOut = window->findChild<QLabel*>(QStringLiteral("ChartReadOut"));
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QCOMPARE(readOut->text(), view->readOutAt(at));
        QMouseEvent outside(QEvent::MouseMove, QPointF(2, 2), view->mapToGlobal(QPointF(2, 2)),
                            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &outside);
        QCOMPARE(readOut->text(), QString());
    }

    void readOutIsHonest_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("xMax");  // the moisture axis as the chart must have grown it
        QTest::addColumn<double>("altitude");
        QTest::addColumn<QString>("expected");  // "air": the working's reading
        QTest::newRow("air at 2000 m") << QStringLiteral("mAltScrollBar=2000") << 21.3 << 0.0083
                                       << 0.030 << 2000.0 << QStringLiteral("air");
        QTest::newRow("air high on an axis grown to 50 g/kg")
            << QStringLiteral(
                   "ScrollBarMARAwb=200 ScrollBarMARAdb=200 ScrollBarMAOAdb=500 "
                   "ScrollBarMAOAwb=500 ScrollBarMApercent=50")
            << 46.2 << 0.0433 << 0.050 << 0.0 << QStringLiteral("air");
        QTest::newRow("fog left of the saturation curve")
            << QString() << -2.7 << 0.0251 << 0.030 << 0.0
            << QStringLiteral("-2.7 \u00B0C   0.0251 kg/kg   fog (supersaturated)");
        // Thinner air holds more water as vapour: the same point is fog at sea level only.
        QTest::newRow("fog at sea level")
            << QString() << 20.0 << 0.0185 << 0.030 << 0.0
            << QStringLiteral("20.0 \u00B0C   0.0185 kg/kg   fog (supersaturated)");
        QTest::newRow("the same point is air at 2000 m")
            << QStringLiteral("mAltScrollBar=2000") << 20.0 << 0.0185 << 0.030 << 2000.0
            << QStringLiteral("air");
        QTest::newRow("below the lower edge")
            << QString() << 20.0 << -0.0004 << 0.030 << 0.0 << QString();
        QTest::newRow("left of the dry-bulb axis")
            << QString() << -10.5 << 0.005 << 0.030 << 0.0 << QString();
        QTest::newRow("above a grown axis")
            << QStringLiteral(
                   "ScrollBarMARAwb=200 ScrollBarMARAdb=200 ScrollBarMAOAdb=500 "
                   "ScrollBarMAOAwb=500 ScrollBarMApercent=50")
            << 45.0 << 0.0502 << 0.050 << 0.0 << QString();
    }

    // Inside the chart the read-out gives the state at the chart's own pressure and range;
    // left of the saturation curve it says fog and gives no humidity; elsewhere nothing.
    void readOutIsHonest() {
        QFETCH(QString, moves);
        QFETCH(double, t);
        QFETCH(double, x);
        QFETCH(double, xMax);
        QFETCH(double, altitude);
        QFETCH(QString, expected);
        ChartWindow* window = openChart();
        for (const QString& move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = move.split(QLatin1Char('='));
            userMoves(qPrintable(parts[0]), parts[1].toInt());
        }
        QCOMPARE(scene().range.xMax, xMax);
        const QString reading = window->view()->readOutAt(pixelOf(window->view(), t, x, xMax));
        if (expected == QStringLiteral("air")) {
            expected = working::reading(t, x, working::pressure(altitude));
        }
        QCOMPARE(reading, expected);
        QVERIFY(!reading.contains(
            QRegularExpression(QStringLiteral("\\b(1[0-9]{2}|[2-9][0-9]{2})\\.[0-9] %"))));
    }

    void closesByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }

    // Escape and Ctrl+W close the chart window, the plot focused or a button.
    void closesByKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        for (const char* focus : {"ChartView", "ChartSaveAs"}) {
            QPointer<ChartWindow> window = openChart();
            QVERIFY(window != nullptr);
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QWidget* target = window->findChild<QWidget*>(QString::fromLatin1(focus));
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, static_cast<Qt::Key>(key),
                            static_cast<Qt::KeyboardModifiers>(modifiers));
            QTRY_VERIFY2(window == nullptr, focus);
            QVERIFY(program->Plenova.chartWindow() == nullptr);
        }
    }

    // With the plot focused, the arrow keys move a cross-hair from the middle of the chart in
    // steps of 0.1 °C and 0.1 g/kg (Shift: 1 °C and 1 g/kg), never past the axes, and the
    // read-out follows it.
    void arrowKeysDriveTheReadOut() {
        ChartWindow* window = openChart();
        ChartView* view = window->view();
        auto* readOut = window->findChild<QLabel*>(QStringLiteral("ChartReadOut"));
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->hasFocus());
        QVERIFY(!view->crossHair());

        // The middle of the chart, 20 °C and 15 g/kg, lies just left of the saturation curve.
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(readOut->text(),
                 QStringLiteral("20.1 \u00B0C   0.0150 kg/kg   fog (supersaturated)"));
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(readOut->text(), working::reading(20.1, 0.0139, 101.325));
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        }
        QVERIFY2(readOut->text().startsWith(QStringLiteral("-10.0 \u00B0C   0.0139 kg/kg")),
                 qPrintable(readOut->text()));
        QVERIFY(readOut->text().contains(QStringLiteral("fog (supersaturated)")));
        QCOMPARE(view->crossHair()->t, -10.0);

        // The key stays in the plot: another widget's arrows are not taken.
        QTest::keyClick(view, Qt::Key_Tab);
        QVERIFY(!view->hasFocus());
    }

    // The SVG drawn by an SVG renderer shows what the window shows at the same size: no ink of
    // one lies more than two pixels from ink of the other, in a humid mix where texts crowd
    // the top of a grown axis.
    void svgMatchesTheScreen() {
        ChartWindow* window = openChart();
        ChartView* view = window->view();
        userMoves("ScrollBarMARAwb", 200);
        userMoves("ScrollBarMARAdb", 200);
        userMoves("ScrollBarMAOAdb", 500);
        userMoves("ScrollBarMAOAwb", 500);
        userMoves("ScrollBarMApercent", 50);
        QCOMPARE(scene().range.xMax, 0.050);
        // The focus outline is the window's own and no file's: the plot unfocused.
        window->findChild<QWidget*>(QStringLiteral("ChartSaveAs"))->setFocus(Qt::TabFocusReason);
        QVERIFY(!view->hasFocus());
        view->repaint();
        const QImage screen = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.size(), view->size());

        const QByteArray svg = chartSvg(view->picture(), QSizeF(view->size()), nullptr);
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QImage drawn(view->size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(view->size())));
        }
        const int svgStray = strayInk(drawn, screen, 2);
        const int screenStray = strayInk(screen, drawn, 2);
        QVERIFY2(svgStray == 0, qPrintable(QStringLiteral("%1 pixels of SVG ink").arg(svgStray)));
        QVERIFY2(screenStray == 0,
                 qPrintable(QStringLiteral("%1 pixels of screen ink").arg(screenStray)));
    }

    // A saved chart carries the report's page title and the date above the plot.
    void savedChartSaysWhatItShows() {
        QTemporaryDir dir;
        ChartWindow* window = openChart();
        program->calc.EditQRtitle.setText("AHU 3 north wing");
        const QString path = dir.filePath(QStringLiteral("chart.pdf"));
        window->saveTo(path);
        const QString words = report_test::pdfText(path);
        QVERIFY2(words.contains(QStringLiteral("AHU 3 north wing")), qPrintable(words));
        QVERIFY(words.contains(QDate::currentDate().toString(Qt::ISODate)));
    }

    // "Save as…" starts in the open readings file's folder, else where a chart was last saved.
    void saveDialogStartsWhereTheWorkIs() {
        QTemporaryDir readings;
        QTemporaryDir charts;
        ChartWindow* window = openChart();
        const QString name = QStringLiteral("psychrometric-chart.png");
        window->saveTo(charts.filePath(QStringLiteral("first.svg")));
        QCOMPARE(window->saveStartPath(), QDir(charts.path()).filePath(name));

        const QString file = readings.filePath(QStringLiteral("ahu3.plenova"));
        QVERIFY(saveReadingsFile(file, program->calc).ok);
        QVERIFY(program->Plenova.fileCommands().openFile(file));
        QCOMPARE(window->saveStartPath(), QDir(readings.path()).filePath(name));
    }

    void printNeedsADefaultPrinter() {
        ChartWindow* window = openChart();
        auto* print = window->findChild<QPushButton*>(QStringLiteral("ChartPrint"));
        QVERIFY(!print->isEnabled());
        QCOMPARE(print->toolTip(), QStringLiteral("No default printer is installed"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("ChartPrinterNote"))->text(),
                 QStringLiteral("No default printer is installed"));
    }

    // Every family of lines in its colour, with its name, and every point with its tag.
    void svgHoldsTheLinesAndPoints() {
        QTemporaryDir dir;
        ChartWindow* window = openChart();
        const QString path = dir.filePath(QStringLiteral("chart.svg"));
        window->saveTo(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();

        QXmlStreamReader xml(svg);
        QStringList texts;
        QSet<QString> strokes;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                const QString stroke = xml.attributes().value(QStringLiteral("stroke")).toString();
                if (!stroke.isEmpty()) {
                    strokes.insert(stroke.toLower());
                }
                if (xml.name() == QStringLiteral("text")) {
                    texts << xml.readElementText().simplified();
                }
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        for (const char* name : {"Saturation",
                                 "Relative humidity, %",
                                 "Wet bulb, \u00B0C",
                                 "Enthalpy, kJ/kg",
                                 "Density, kg/m\u00B3",
                                 "RA",
                                 "OA",
                                 "MA",
                                 "C-RA",
                                 "C-SA",
                                 "H-RA",
                                 "H-SA",
                                 "ADP",
                                 "50 %",
                                 "15 \u00B0C",
                                 "50 kJ/kg",
                                 "1.20 kg/m\u00B3",
                                 "Pressure 101.325 kPa at altitude 0 m",
                                 "ADP 11.9 \u00B0C",
                                 "Bypass factor 0.06   Contact factor 0.94"}) {
            QVERIFY2(texts.contains(QString::fromUtf8(name).simplified()), name);
        }
        for (const char* colour : {"#1a3e7a", "#6c8ebf", "#5f9e5f", "#b07d48", "#a47cc0", "#e8590c",
                                   "#1971c2", "#c2255c"}) {
            QVERIFY2(strokes.contains(QString::fromLatin1(colour)), colour);
        }
    }

    // Each process point sits at the pixel its dry bulb and moisture content map to: the
    // picture is laid out on 1123 x 794 units and written at twice that.
    void pngShowsEachPointWhereTheGeometryPutsIt() {
        QTemporaryDir dir;
        ChartWindow* window = openChart();
        spreadThePoints();
        const QString path = dir.filePath(QStringLiteral("chart.png"));
        window->saveTo(path);
        const QImage image(path);
        QCOMPARE(image.size(), QSize(2246, 1588));

        const chart::ChartScene s = scene();
        // Below the band that names the report and the date.
        const QRectF plot = ChartPicture::plotArea(chartPictureArea(QSizeF(1123, 794), true));
        const QColor colours[] = {kMixing, kCooling, kHeating};
        for (const chart::ProcessPoint& p : s.points) {
            const double fx = (p.at.t - s.range.tMin) / (s.range.tMax - s.range.tMin);
            const double fy = (p.at.x - s.range.xMin) / (s.range.xMax - s.range.xMin);
            const QPoint pixel(qRound(2 * (plot.left() + fx * plot.width())),
                               qRound(2 * (plot.bottom() - fy * plot.height())));
            const QColor expected = colours[static_cast<int>(p.page)];
            QVERIFY2(image.pixelColor(pixel).rgb() == expected.rgb(), p.name.c_str());
        }
    }

    void pdfIsOneLandscapePage() {
        QTemporaryDir dir;
        ChartWindow* window = openChart();
        const QString path = dir.filePath(QStringLiteral("chart.pdf"));
        window->saveTo(path);
        QCOMPARE(report_test::pdfPageCount(path), 1);
        const QString info = report_test::run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));
        const QString words = report_test::pdfText(path);
        QVERIFY(words.contains(QStringLiteral("Psychrometric chart")));
        QVERIFY(words.contains(QStringLiteral("Bypass factor 0.06")));
    }

    // "Save as…" asks before it replaces a file, about the name with the extension added: a
    // name typed without one replaced chart_noext.png unasked. Cancel leaves the file; Replace
    // writes the chart. A name with another extension gets the error box naming the three.
    void saveAsAsksAboutTheNameWithItsExtension() {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("chart_noext.png"));
        QFile earlier(existing);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();
        ChartWindow* window = openChart();
        auto* saveAs = window->findChild<QPushButton*>(QStringLiteral("ChartSaveAs"));
        QVERIFY(saveAs != nullptr);

        // The name typed into the dialog's name box, as the user would, PNG chosen.
        auto typeName = [&](const QString& typed) {
            watchdog->expectModal([typed](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog != nullptr);
                auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(nameBox != nullptr);
                nameBox->setText(typed);
                static_cast<QDialog*>(dialog)->accept();
            });
        };
        for (const bool replace : {false, true}) {
            SeenModal question;
            typeName(dir.filePath(QStringLiteral("chart_noext")));
            watchdog->expectModal([&question, replace](QWidget* modal) {
                record(question)(modal);
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box != nullptr);
                if (replace) {
                    for (QAbstractButton* button : box->buttons()) {
                        if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                            button->click();
                        }
                    }
                }
            });
            saveAs->click();
            QVERIFY(waitForExpectedModals(*watchdog));
            QVERIFY(question.seen);
            QCOMPARE(question.title, QStringLiteral("Kelvaro Plenova"));
            QVERIFY2(question.text.startsWith(QStringLiteral("\"chart_noext.png\" already exists")),
                     qPrintable(question.text));
            QFile after(existing);
            QVERIFY(after.open(QIODevice::ReadOnly));
            const QByteArray bytes = after.readAll();
            if (replace) {
                QVERIFY(bytes.startsWith("\x89PNG"));
            } else {
                QCOMPARE(bytes, QByteArray("earlier"));
            }
        }

        SeenModal refused;
        typeName(dir.filePath(QStringLiteral("chart.jpg")));
        watchdog->expectModal(record(refused));
        saveAs->click();
        QVERIFY(waitForExpectedModals(*watchdog));
        QCOMPARE(refused.icon, QMessageBox::Critical);
        QCOMPARE(refused.text, QStringLiteral("\"chart.jpg\" cannot be saved: the file name must "
                                              "end in .png, .svg or .pdf."));
        QCOMPARE(filesUnder(dir.path()), QStringList{existing});
        QVERIFY(watchdog->unexpected().isEmpty());
    }

    // A disk that fills up while the chart is written: the error box says so, and the earlier
    // file of that name stays byte for byte, with nothing left beside it.
    void fullDiskKeepsTheEarlierFile_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"chart.png", "chart.svg", "chart.pdf"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void fullDiskKeepsTheEarlierFile() {
        QFETCH(QString, name);
        plenova::testing::SmallFileSystem disk("size=16k,mode=0700");
        if (!disk.mounted()) {
            QSKIP("a tmpfs cannot be mounted here (the test needs root)");
        }
        const QString path = disk.filePath(name);
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();
        QVERIFY(disk.fillUp());
        const QStringList before = filesUnder(disk.path());

        ChartWindow* window = openChart();
        SeenModal seen;
        watchdog->expectModal(record(seen));
        window->saveTo(path);
        QVERIFY(waitForExpectedModals(*watchdog));
        QCOMPARE(seen.text, QStringLiteral("The chart could not be saved as \"%1\": it cannot be "
                                           "written (No space left on device).")
                                .arg(path));
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray("earlier"));
        QCOMPARE(filesUnder(disk.path()), before);
    }

    void unwritablePath_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("missing folder") << QStringLiteral("missing/chart.png");
        QTest::newRow("folder is a file") << QStringLiteral("notes.txt/chart.svg");
        QTest::newRow("path is a folder") << QStringLiteral("charts.pdf");
    }

    // A path that cannot be written gets the error box and leaves no file behind.
    void unwritablePath() {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("charts.pdf")));
        QFile notes(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        const QStringList before = filesUnder(dir.path());

        ChartWindow* window = openChart();
        const QString path = dir.filePath(relativePath);
        SeenModal seen;
        watchdog->expectModal(record(seen));
        window->saveTo(path);
        QVERIFY(waitForExpectedModals(*watchdog));
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Kelvaro Plenova"));
        QVERIFY2(seen.text.startsWith(
                     QStringLiteral("The chart could not be saved as \"%1\": ").arg(path)),
                 qPrintable(seen.text));
        QCOMPARE(filesUnder(dir.path()), before);
    }
};

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
