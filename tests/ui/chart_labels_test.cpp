// No two texts of the chart meet, and none leaves its frame, at any state, size and unit
// system: a thousand states of a random session (the driver's and the model tests' random
// user) and a few named ones, in SI and in IP, each drawn at the smallest chart, the window's
// usual size and a full screen. Every text's box comes from the painter's font metrics as it
// was drawn. In IP no text carries an SI unit.
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include "chart/chart_scene.h"
#include "chart_label_sweep.h"
#include "core/fpenv.h"
#include "modules/calculator.h"
#include "modules/readings.h"
#include "random_user.h"
#include "ui/chart/chart_output.h"
#include "ui/chart/chart_picture.h"

using namespace plenova;
using plenova::test::drawn;
using plenova::test::firstFault;

namespace {

// The chart view's smallest size, the size the benchmarks use, and a full-HD screen.
const QSize kSizes[] = {QSize(700, 480), QSize(900, 650), QSize(1920, 1080)};

}  // namespace

class ChartLabelsTest : public QObject {
    Q_OBJECT

  private:
    // At every size with each of `pages` active.
    void check(const chart::ChartScene& scene, const QString& state,
               std::vector<chart::ChartPage> pages = {chart::ChartPage::Mixing,
                                                      chart::ChartPage::Cooling,
                                                      chart::ChartPage::Heating}) {
        for (std::size_t s = 0; s < std::size(kSizes); ++s) {
            const QSize size = kSizes[s];
            const QRectF area(QPointF(0, 0), QSizeF(size));
            for (chart::ChartPage page : pages) {
                const ChartPicture picture(scene, page);
                const std::vector<DrawnText> texts = drawn(picture, size, grids_[s]);
                const QString fault = firstFault(texts, area, ChartPicture::plotArea(area));
                if (!fault.isEmpty()) {
                    for (auto& p : scene.points)
                        qDebug() << p.tag.c_str() << p.at.t << p.at.x;
                    for (auto& t : texts)
                        if (t.inPlot)
                            qDebug() << t.text << t.box;
                }
                if (scene.units == UnitSystem::IP) {
                    for (const DrawnText& t : texts) {
                        QVERIFY2(!siUnit.match(t.text).hasMatch(),
                                 qPrintable(state + QStringLiteral(": \"") + t.text +
                                            QStringLiteral("\" in IP")));
                    }
                }
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 at %2 x %3, page %4: %5")
                                                         .arg(state)
                                                         .arg(size.width())
                                                         .arg(size.height())
                                                         .arg(static_cast<int>(page))
                                                         .arg(fault)));
                // Every point's tag is there, once.
                for (const chart::ProcessPoint& p : scene.points) {
                    const QString tag = QString::fromStdString(p.tag);
                    const auto count = std::count_if(texts.begin(), texts.end(), [&](auto& t) {
                        return t.inPlot && t.text == tag;
                    });
                    QVERIFY2(count == 1, qPrintable(state + QStringLiteral(": tag ") + tag));
                }
            }
        }
    }

    ChartGrid grids_[std::size(kSizes)];
    // An SI unit, or the metre of an altitude.
    const QRegularExpression siUnit{
        QStringLiteral("\u00B0C|kg|kJ|m\u00B3|kPa|kW|litres|\\d m$|\\bg/")};

  private Q_SLOTS:
    void initTestCase() { setArithmeticEnvironment(); }

    void namedStates_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("ip");  // positions on the IP grids: tenths of °F, feet
        QTest::newRow("start") << QString() << false;
        QTest::newRow("humid mix 10/10 with 40/40, half and half")
            << QStringLiteral(
                   "ScrollBarMARAwb=200 ScrollBarMARAdb=200 ScrollBarMAOAdb=500 "
                   "ScrollBarMAOAwb=500 ScrollBarMApercent=50")
            << false;
        QTest::newRow("2000 m") << QStringLiteral("mAltScrollBar=2000") << false;
        QTest::newRow("cold dry outdoor air below the lower edge")
            << QStringLiteral("ScrollBarMAOAwb=0 ScrollBarMAOAdb=0 ScrollBarMApercent=80") << false;
        QTest::newRow("IP start") << QString() << true;
        QTest::newRow("IP humid mix 50/50 with 104/104 \u00B0F, half and half")
            << QStringLiteral(
                   "ScrollBarMARAwb=500 ScrollBarMARAdb=500 ScrollBarMAOAdb=1040 "
                   "ScrollBarMAOAwb=1040 ScrollBarMApercent=50")
            << true;
        QTest::newRow("IP 6561 ft") << QStringLiteral("mAltScrollBar=6561") << true;
        QTest::newRow("IP saturated outdoor air at 122 \u00B0F and 6561 ft, a grown axis")
            << QStringLiteral("mAltScrollBar=6561 ScrollBarMAOAdb=1220 ScrollBarMAOAwb=1220")
            << true;
        QTest::newRow("IP cold dry outdoor air below the lower edge")
            << QStringLiteral("ScrollBarMAOAwb=140 ScrollBarMAOAdb=140 ScrollBarMApercent=80")
            << true;
    }

    void namedStates() {
        QFETCH(QString, moves);
        QFETCH(bool, ip);
        Calculator calc;
        calc.FormCreate();
        if (ip) {
            calc.switchUnits(UnitSystem::IP);
        }
        for (const QString& move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = move.split(QLatin1Char('='));
            bool found = false;
            for (Slider* s : calc.sliders()) {
                if (QString::fromStdString(s->name()) == parts[0]) {
                    s->setPosition(parts[1].toInt());
                    found = true;
                }
            }
            QVERIFY2(found, qPrintable(parts[0]));
        }
        check(chart::captureScene(calc), QString::fromLatin1(QTest::currentDataTag()));
    }

    void randomSession_data() {
        QTest::addColumn<bool>("ip");
        QTest::newRow("SI") << false;
        QTest::newRow("IP") << true;
    }

    // A thousand states of a random session, the active page in turn.
    void randomSession() {
        QFETCH(bool, ip);
        Calculator calc;
        calc.FormCreate();
        if (ip) {
            calc.switchUnits(UnitSystem::IP);
        }
        testing::RandomUser user(calc, 20261212);
        for (int i = 0; i < 1000; ++i) {
            const std::string action = user.act();
            check(
                chart::captureScene(calc),
                QStringLiteral("after action %1 (%2)").arg(i).arg(QString::fromStdString(action)));
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

    // The saved page: the heading's title and date meet nothing either, a long title too.
    void exportedPage_data() {
        QTest::addColumn<bool>("ip");
        QTest::newRow("SI") << false;
        QTest::newRow("IP") << true;
    }

    void exportedPage() {
        QFETCH(bool, ip);
        Calculator calc;
        calc.FormCreate();
        if (ip) {
            calc.switchUnits(UnitSystem::IP);
        }
        const ChartPicture picture(chart::captureScene(calc), chart::ChartPage::Mixing);
        const QSizeF page(1123, 794);
        for (const QString& title :
             {QStringLiteral("Plenova Results"),
              QStringLiteral("AHU 3 north wing, level 2 plant room: commissioning readings after "
                             "the coil was cleaned and the fan belt replaced, all sensors "
                             "checked against the reference instrument")}) {
            QImage image(page.toSize(), QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            std::vector<DrawnText> texts;
            const ChartHeading heading{title, QStringLiteral("2026-12-12")};
            paintChartPage(picture, painter, page, &heading, &texts);
            const QRectF area = chartPictureArea(page, true);
            const QString fault =
                firstFault(texts, QRectF(QPointF(), page), ChartPicture::plotArea(area));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QVERIFY(std::any_of(texts.begin(), texts.end(),
                                [](auto& t) { return t.text == QStringLiteral("2026-12-12"); }));
        }
    }
};

QTEST_MAIN(ChartLabelsTest)
#include "chart_labels_test.moc"
