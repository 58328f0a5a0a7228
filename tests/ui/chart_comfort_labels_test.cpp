// The label sweep with a comfort zone on the chart: the zone at 1.1 met, 0.50 clo and
// 0.10 m/s, the room (the Mixing page's return air) tagged "Room", and the zone's and the
// room's lines in the legend. No two texts meet and none leaves its frame, in named states and
// a thousand states of a random session, in SI and in IP, at the smallest chart, the window's
// usual size and a full screen; the room's tag is there once wherever the room lies on the chart.
#include <QtTest>

#include "chart/chart_scene.h"
#include "chart/process_path.h"
#include "chart_label_sweep.h"
#include "comfort_drawing_support.h"
#include "core/fpenv.h"
#include "modules/calculator.h"
#include "random_user.h"
#include "ui/chart/chart_picture.h"

using namespace plenova;
using plenova::test::comfortDrawing;
using plenova::test::drawn;
using plenova::test::firstFault;

namespace {

const QSize kSizes[] = {QSize(700, 480), QSize(900, 650), QSize(1920, 1080)};

// The legend's rows joined back into its lines: every text that is not on the plot, in order.
QString legendText(const std::vector<DrawnText>& texts) {
    QStringList rows;
    for (const DrawnText& t : texts) {
        if (!t.inPlot) {
            rows.append(t.text);
        }
    }
    return rows.join(u' ');
}

}  // namespace

class ChartComfortLabelsTest : public QObject {
    Q_OBJECT

  private:
    // The scene with its zone, at every size with each page active in turn.
    void check(chart::ChartScene scene, const QString& state) {
        scene.comfort = comfortDrawing(scene);
        const chart::ComfortZoneDrawing& zone = *scene.comfort;
        QVERIFY2(zone.rows.size() >= 2, qPrintable(state));
        const bool roomShown = chart::insideRange(zone.room, scene.range);
        for (std::size_t s = 0; s < std::size(kSizes); ++s) {
            const QRectF area(QPointF(0, 0), QSizeF(kSizes[s]));
            for (chart::ChartPage page :
                 {chart::ChartPage::Mixing, chart::ChartPage::Cooling, chart::ChartPage::Heating}) {
                const ChartPicture picture(scene, page);
                const std::vector<DrawnText> texts = drawn(picture, kSizes[s], grids_[s]);
                const QString fault = firstFault(texts, area, ChartPicture::plotArea(area));
                const QString where = QStringLiteral("%1 at %2 x %3, page %4")
                                          .arg(state)
                                          .arg(kSizes[s].width())
                                          .arg(kSizes[s].height())
                                          .arg(static_cast<int>(page));
                QVERIFY2(fault.isEmpty(), qPrintable(where + QStringLiteral(": ") + fault));
                const auto rooms = std::count_if(texts.begin(), texts.end(), [](auto& t) {
                    return t.inPlot && t.text == QStringLiteral("Room");
                });
                QVERIFY2(rooms == (roomShown ? 1 : 0), qPrintable(where));
                const QString legend = legendText(texts);
                QVERIFY2(legend.contains(QString::fromStdString(zone.zoneText)), qPrintable(where));
                QVERIFY2(legend.contains(QString::fromStdString(zone.roomText)), qPrintable(where));
                for (const chart::ProcessPoint& p : scene.points) {
                    const QString tag = QString::fromStdString(p.tag);
                    QVERIFY2(std::count_if(texts.begin(), texts.end(),
                                           [&](auto& t) { return t.inPlot && t.text == tag; }) == 1,
                             qPrintable(where + QStringLiteral(": tag ") + tag));
                }
            }
        }
    }

    ChartGrid grids_[std::size(kSizes)];

  private Q_SLOTS:
    void initTestCase() { setArithmeticEnvironment(); }

    void namedStates_data() {
        QTest::addColumn<bool>("ip");
        QTest::addColumn<int>("altitude");  // the slider's position: metres, or feet in IP
        QTest::newRow("SI start") << false << 0;
        QTest::newRow("SI 2000 m") << false << 2000;
        QTest::newRow("IP start") << true << 0;
        QTest::newRow("IP 6561 ft") << true << 6561;
    }

    void namedStates() {
        QFETCH(bool, ip);
        QFETCH(int, altitude);
        Calculator calc;
        calc.FormCreate();
        if (ip) {
            calc.switchUnits(UnitSystem::IP);
        }
        calc.altitude.mAltScrollBar.setPosition(altitude);
        check(chart::captureScene(calc), QString::fromLatin1(QTest::currentDataTag()));
    }

    void randomSession_data() {
        QTest::addColumn<bool>("ip");
        QTest::newRow("SI") << false;
        QTest::newRow("IP") << true;
    }

    void randomSession() {
        QFETCH(bool, ip);
        Calculator calc;
        calc.FormCreate();
        if (ip) {
            calc.switchUnits(UnitSystem::IP);
        }
        testing::RandomUser user(calc, 20261213);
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
};

QTEST_MAIN(ChartComfortLabelsTest)
#include "chart_comfort_labels_test.moc"
