// The chart window in IP units: axes, key and legend in °F, gr/lb, Btu/lb and lb/ft³ where the
// plane maps them; the read-out under the mouse and the keyboard's cross-hair in IP; a switch of
// units with the chart open redraws its grid; the SVG carries no SI unit. Figures from
// tests/working/ip_chart_figures.py.
#include <QAction>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "chart/chart_scene.h"
#include "modules/calculator.h"
#include "ui/chart/chart_picture.h"
#include "ui/chart/chart_view.h"
#include "ui/chart/chart_window.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

namespace {

// Turns a Fahrenheit figure into the Celsius that toPlot and the cross-hair take, since the scene
// stays in SI whatever the units shown: 68 °F gives (68 - 32) / 1.8 = 20 °C. Moisture goes the
// same way as grains / 7000, so 105 gr/lb is 0.015 kg/kg.
double celsius(double fahrenheit) {
    return (fahrenheit - 32) / 1.8;
}

// An SI unit, or the metre of an altitude.
const QRegularExpression kSiUnit(
    QStringLiteral("\u00B0C|kg|kJ|m\u00B3|kPa|kW|litres|\\d m$|\\bg/"));

// The picture painted afresh, without a kept grid, with every text it draws.
QImage painted(const ChartPicture& picture, const QSize& size, std::vector<DrawnText>* texts) {
    // RGB32 on white, so that the result can be compared pixel for pixel with a view's grab
    // converted to the same format.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // texts may be null where only the pixels matter, as in the redraw comparison.
    picture.paint(painter, QRectF(QPointF(), QSizeF(size)), nullptr, texts);
    return image;
}

// Returns the first drawn text equal to `text`, or null. The pointer points into `texts` and is
// valid only while that vector lives unchanged. The first match only, so a text drawn twice, such
// as "20" under the plot and beside it, needs a narrower search.
const DrawnText* drawnText(const std::vector<DrawnText>& texts, const QString& text) {
    for (const DrawnText& t : texts) {
        if (t.text == text) {
            return &t;
        }
    }
    return nullptr;
}

}  // namespace

// Each slot works on the running program that ProgramTest holds in `program`, through its
// calculator and its chart window.
class ChartWindowIpTest : public ProgramTest {
    Q_OBJECT

  private:
    // Sizes the view to 900 x 650 so that plotArea of its rect is a known frame, and returns null
    // if there is no window or it is never exposed; every caller verifies non-null first.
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

    // Mixing streams 75.0/62.5 °F and 95.0/75.0 °F, 30 % outdoor air; the coil from 80.0/67.0 °F
    // to 55.0/54.0 °F.
    void setWorkedState(Calculator& calc) {
        // Units switch first, so that each position is read on the IP grids: 750 is 75.0 °F, 625
        // is 62.5 °F, and the percentage 30 is 30 %.
        calc.switchUnits(UnitSystem::IP);
        for (auto [slider, position] : {std::pair{&calc.mixing.ScrollBarMARAdb, 750},
                                        {&calc.mixing.ScrollBarMARAwb, 625},
                                        {&calc.mixing.ScrollBarMAOAdb, 950},
                                        {&calc.mixing.ScrollBarMAOAwb, 750},
                                        {&calc.mixing.ScrollBarMApercent, 30},
                                        {&calc.cooling.RAdbScrollBar, 800},
                                        {&calc.cooling.RAwbScrollBar, 670},
                                        {&calc.cooling.SAdbScrollBar, 550},
                                        {&calc.cooling.SAwbScrollBar, 540}}) {
            slider->setPosition(position);
        }
    }

  private Q_SLOTS:
    // The dry-bulb numbers every 10 °F under their dry bulbs, the moisture numbers every
    // 20 gr/lb beside theirs, the titles, the key and the legend in IP.
    void axesKeyAndLegendInIp() {
        Calculator& calc = program->calc;
        setWorkedState(calc);
        const ChartPicture picture(chart::captureScene(calc), chart::ChartPage::Cooling);
        const QSize size(900, 650);
        std::vector<DrawnText> texts;
        painted(picture, size, &texts);
        const QRectF plot = ChartPicture::plotArea(QRectF(QPointF(), QSizeF(size)));

        QStringList below;
        QStringList right;
        for (const DrawnText& t : texts) {
            // A text counts as below the plot only if it lies wholly in the 22-pixel band under
            // its bottom, and as right of it only if it lies wholly within 40 pixels of its right
            // edge; both lists keep the order of drawing.
            if (t.box.top() > plot.bottom() && t.box.bottom() < plot.bottom() + 22) {
                below << t.text;
            }
            if (t.box.left() > plot.right() && t.box.right() < plot.right() + 40) {
                right << t.text;
            }
        }
        QStringList expectedBelow;
        // Eleven numbers, 20 to 120 °F. Each one's centre must sit within 0.01 px of the x that
        // toPlot gives its temperature, e.g. 50 °F at 10 °C.
        for (int f = 20; f <= 120; f += 10) {
            expectedBelow << QString::number(f);
            const DrawnText* number = drawnText(texts, QString::number(f));
            QVERIFY(number != nullptr);
            const QPointF at = picture.toPlot({celsius(f), 0}, plot);
            QVERIFY2(std::fabs(number->box.center().x() - at.x()) < 0.01, qPrintable(number->text));
        }
        QCOMPARE(below, expectedBelow);
        QStringList expectedRight;
        // Eleven numbers, 0 to 200 gr/lb; 140 gr/lb maps to 0.02 kg/kg. Only the y of the mapped
        // point is compared, so the 20 °C merely places it.
        for (int grains = 0; grains <= 200; grains += 20) {
            expectedRight << QString::number(grains);
            const QPointF at = picture.toPlot({20, grains / 7000.0}, plot);
            // The right-of-plot condition skips the dry-bulb number of the same text under the
            // axis.
            const auto number = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) {
                return t.text == QString::number(grains) && t.box.left() > plot.right();
            });
            QVERIFY(number != texts.end());
            QVERIFY2(std::fabs(number->box.center().y() - at.y()) < 0.01, qPrintable(number->text));
        }
        // Exact lists: no other text may fall in either band, and the numbers must be drawn in
        // ascending order.
        QCOMPARE(right, expectedRight);

        for (const char* text : {"Dry bulb, \u00B0F", "Moisture content, gr/lb",
                                 "Wet bulb, \u00B0F", "Enthalpy, Btu/lb", "Density, lb/ft\u00B3",
                                 "Relative humidity, %", "Pressure 14.696 psia at altitude 0 ft",
                                 "75 \u00B0F   63.6 gr/lb", "95 \u00B0F   96.7 gr/lb",
                                 "ADP 52.5 \u00B0F", "Bypass factor 0.09   Contact factor 0.91",
                                 "65 \u00B0F", "30 Btu/lb", "0.0725 lb/ft\u00B3", "50 %"}) {
            // Each expected string must be one whole drawn text, not pieced together from several.
            QVERIFY2(drawnText(texts, QString::fromUtf8(text)) != nullptr, text);
        }
        for (const DrawnText& t : texts) {
            // kSiUnit also catches "m" after a digit at the end, so an altitude in metres fails
            // here.
            QVERIFY2(!kSiUnit.match(t.text).hasMatch(), qPrintable(t.text));
        }
    }

    // The read-out under the mouse at 77.9 °F and 70.2 gr/lb, at sea level and 6561 ft.
    void readOutUnderTheMouse_data() {
        QTest::addColumn<int>("feet");
        QTest::addColumn<double>("fahrenheit");
        QTest::addColumn<double>("grains");
        QTest::addColumn<QString>("expected");
        QTest::newRow("return air at sea level")
            << 0 << 77.9 << 70.2
            << QStringLiteral(
                   "77.9 \u00B0F   70.2 gr/lb   49.2 %   wb 64.9 \u00B0F   "
                   "dp 57.3 \u00B0F   29.7 Btu/lb");
        // The same 68 °F, 130 gr/lb point is fog at sea level yet air at 99.1 % at 6561 ft,
        // because the lower pressure there lets air hold more moisture.
        QTest::newRow("fog at sea level")
            << 0 << 68.0 << 130.0
            << QStringLiteral("68.0 \u00B0F   130.0 gr/lb   fog (supersaturated)");
        QTest::newRow("the same point is air at 6561 ft")
            << 6561 << 68.0 << 130.0
            << QStringLiteral(
                   "68.0 \u00B0F   130.0 gr/lb   99.1 %   wb 67.8 \u00B0F   "
                   "dp 67.7 \u00B0F   36.6 Btu/lb");
    }

    void readOutUnderTheMouse() {
        QFETCH(int, feet);
        QFETCH(double, fahrenheit);
        QFETCH(double, grains);
        QFETCH(QString, expected);
        ChartWindow* window = openChart();
        QVERIFY(window != nullptr);
        // Units switch before the altitude is set, so that the position is read in feet.
        program->calc.switchUnits(UnitSystem::IP);
        program->calc.mixing.ScrollBarMAmAltitude.setPosition(feet);
        ChartView* view = window->view();
        // The point is mapped with the same plot frame the view paints into, so the mouse lands on
        // it.
        const QRectF plot = ChartPicture::plotArea(QRectF(view->rect()));
        const QPointF at = view->picture().toPlot({celsius(fahrenheit), grains / 7000}, plot);
        // A plain move with no button, sent synchronously, so the read-out label is updated before
        // it is compared.
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("ChartReadOut"))->text(), expected);
    }

    // The arrow keys step 0.1 °F and 1 gr/lb (Shift: 1 °F and 10 gr/lb) from the middle of
    // the chart, 68 °F and 105 gr/lb, never past the axes.
    void arrowKeysStepInIp() {
        ChartWindow* window = openChart();
        QVERIFY(window != nullptr);
        program->calc.switchUnits(UnitSystem::IP);
        ChartView* view = window->view();
        auto* readOut = window->findChild<QLabel*>(QStringLiteral("ChartReadOut"));
        view->setFocus(Qt::TabFocusReason);
        // From the middle, 68 °F and 105 gr/lb, one step right is 0.1 °F: 68.1 °F.
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(readOut->text(),
                 QStringLiteral("68.1 \u00B0F   105.0 gr/lb   fog (supersaturated)"));
        // Shift goes to the 10 gr/lb line below, 105 to 100, not 10 below; the plain step then
        // gives 99.
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);  // to the 10 gr/lb below
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(readOut->text(),
                 QStringLiteral("68.1 \u00B0F   99.0 gr/lb   96.0 %   "
                                "wb 67.3 \u00B0F   dp 66.9 \u00B0F   31.8 Btu/lb"));
        // Sixty 1 °F steps from 68.1 °F would reach 8.1 °F; the cross-hair stops at the axis, 14
        // °F, which is -10 °C.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        }
        QCOMPARE(readOut->text(),
                 QStringLiteral("14.0 \u00B0F   99.0 gr/lb   fog (supersaturated)"));
        QCOMPARE(view->crossHair()->t, -10.0);
    }

    // With the chart open, View > Units > IP redraws it in IP as if drawn afresh, and undoing
    // the switch finds the first grid kept.
    void unitSwitchRedrawsTheGrid() {
        ChartWindow* window = openChart();
        QVERIFY(window != nullptr);
        ChartView* view = window->view();
        // The focus outline is the window's own, not the picture's: the plot unfocused.
        window->findChild<QWidget*>(QStringLiteral("ChartSaveAs"))->setFocus(Qt::TabFocusReason);
        QVERIFY(!view->hasFocus());
        view->repaint();
        // The SI view kept for the comparison after undo.
        const QImage si = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The count of grid renders before the switch, so that each later count shows whether the
        // grid was drawn again or taken from the cache.
        const int renders = view->grid().renderCount();

        find<QAction>(QStringLiteral("UnitsIP"))->trigger();
        view->repaint();
        QCOMPARE(view->picture().scene().units, UnitSystem::IP);
        // The switch costs exactly one grid render, the IP one.
        QCOMPARE(view->grid().renderCount(), renders + 1);
        const QImage ip = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The IP view equals a fresh paint with no kept grid, so the cached grid leaves no trace
        // of the SI drawing.
        QVERIFY(ip == painted(view->picture(), view->size(), nullptr));
        QVERIFY(ip != si);

        find<QAction>(QStringLiteral("Undo"))->trigger();
        view->repaint();
        QCOMPARE(view->picture().scene().units, UnitSystem::SI);
        // Undo adds no render: the SI grid comes back from the cache, and the pixels match the
        // first grab.
        QCOMPARE(view->grid().renderCount(), renders + 1);
        QVERIFY(view->grab().toImage().convertToFormat(QImage::Format_RGB32) == si);
    }

    // The saved drawing's texts are IP texts.
    void svgInIp() {
        QTemporaryDir dir;
        ChartWindow* window = openChart();
        QVERIFY(window != nullptr);
        program->calc.switchUnits(UnitSystem::IP);
        const QString path = dir.filePath(QStringLiteral("chart.svg"));
        window->saveTo(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(file.readAll());
        QStringList texts;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QStringLiteral("text")) {
                texts << xml.readElementText().simplified();
            }
        }
        // An XML error would end the loop early with few texts, so a broken SVG could otherwise
        // pass the SI-unit check.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(texts.contains(QStringLiteral("Dry bulb, \u00B0F")));
        // The altitude is 0 ft because nothing in this slot sets it.
        QVERIFY(texts.contains(QStringLiteral("Pressure 14.696 psia at altitude 0 ft")));
        for (const QString& text : texts) {
            QVERIFY2(!kSiUnit.match(text).hasMatch(), qPrintable(text));
        }
    }
};

// One QApplication for all slots, so each slot's state carries into the next unless it sets its
// own.
QTEST_MAIN(ChartWindowIpTest)
#include "chart_window_ip_test.moc"
