// The coil's rows in the chart's legend: the apparatus dew point with the bypass and contact
// factors where the coil line reaches saturation; where it does not, the ADP's row says so in
// words ("ADP: none (the coil line does not reach saturation)") and both factors read "~".
// Moved through the window's sliders, in SI and in IP; read from what the chart window draws,
// from its saved SVG and from the report's chart page. The row stays inside the chart and
// meets no other text.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "modules/calculator.h"
#include "report_test_support.h"
#include "ui/chart/chart_picture.h"
#include "ui/chart/chart_view.h"
#include "ui/chart/chart_window.h"
#include "ui/report/report_output.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

namespace {

const QString kNoAdp = QStringLiteral("ADP: none (the coil line does not reach saturation)");

// The texts of an SVG drawing, in document order, their runs of spaces as one.
QStringList svgTexts(const QString& path) {
    QFile file(path);
    QStringList texts;
    if (!file.open(QIODevice::ReadOnly)) {
        return texts;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QStringLiteral("text")) {
            texts.append(xml.readElementText().simplified());
        }
    }
    return texts;
}

}  // namespace

class ChartCoilLegendTest : public ProgramTest {
    Q_OBJECT

  private Q_SLOTS:
    void coilRows_data() {
        QTest::addColumn<bool>("ip");
        QTest::addColumn<QStringList>("moves");  // slider=position, through the scroll bars
        QTest::addColumn<QString>("adpRow");
        QTest::addColumn<QString>("factorsRow");
        QTest::newRow("SI start, a coil that reaches saturation")
            << false << QStringList() << QStringLiteral("ADP 11.9 \u00B0C")
            << QStringLiteral("Bypass factor 0.06   Contact factor 0.94");
        QTest::newRow("SI supply air as warm as the return air")
            << false << QStringList{QStringLiteral("SAdbScrollBar=255")} << kNoAdp
            << QStringLiteral("Bypass factor ~   Contact factor ~");
        QTest::newRow("SI supply air dried at the return air's dry bulb")
            << false
            << QStringList{QStringLiteral("SAdbScrollBar=250"), QStringLiteral("SAwbScrollBar=100")}
            << kNoAdp << QStringLiteral("Bypass factor ~   Contact factor ~");
        QTest::newRow("IP supply air as warm as the return air")
            << true << QStringList{QStringLiteral("SAdbScrollBar=779")} << kNoAdp
            << QStringLiteral("Bypass factor ~   Contact factor ~");
    }

    void coilRows() {
        QFETCH(bool, ip);
        QFETCH(QStringList, moves);
        QFETCH(QString, adpRow);
        QFETCH(QString, factorsRow);
        if (ip) {
            find<QAction>(QStringLiteral("UnitsIP"))->trigger();
        }
        program->Plenova.ChartClick();
        ChartWindow* window = program->Plenova.chartWindow();
        QVERIFY(window != nullptr);
        window->view()->resize(900, 650);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (const QString& move : moves) {
            const QStringList parts = move.split(u'=');
            SliderBar* bar = sliderBar(*program, qPrintable(parts[0]));
            QVERIFY(bar != nullptr);
            bar->setValue(parts[1].toInt());
        }

        // What the window draws, at its size and at the smallest chart: both rows, once each,
        // inside the chart, meeting no other text.
        for (const QSize size : {window->view()->size(), QSize(700, 480)}) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            std::vector<DrawnText> texts;
            const QRectF area(QPointF(0, 0), QSizeF(size));
            window->view()->picture().paint(painter, area, nullptr, &texts);
            for (const QString& row : {adpRow, factorsRow}) {
                const auto drawn = std::find_if(texts.begin(), texts.end(),
                                                [&](const DrawnText& t) { return t.text == row; });
                QVERIFY2(drawn != texts.end(), qPrintable(row));
                QVERIFY2(area.contains(drawn->box), qPrintable(row));
                for (const DrawnText& other : texts) {
                    if (&other != &*drawn) {
                        const QRectF meet = drawn->box.intersected(other.box);
                        QVERIFY2(meet.width() <= 0.01 || meet.height() <= 0.01,
                                 qPrintable(row + QStringLiteral(" meets ") + other.text));
                    }
                }
            }
            QVERIFY(std::none_of(texts.begin(), texts.end(), [](const DrawnText& t) {
                return t.text.contains(QStringLiteral("no ADP"));
            }));
        }

        // The saved SVG.
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("chart.svg"));
        window->saveTo(svg);
        const QStringList saved = svgTexts(svg);
        QVERIFY2(saved.contains(adpRow.simplified()), qPrintable(saved.join(u'|')));
        QVERIFY(saved.contains(factorsRow.simplified()));

        // The report's chart page.
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QString reason;
        QVERIFY2(writeReportPdf(pdf, program->calc, true, &reason), qPrintable(reason));
        const QString page =
            report_test::run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                              QStringLiteral("2"), pdf, QStringLiteral("-")});
        QVERIFY2(page.contains(adpRow), qPrintable(page));
        QVERIFY(!page.contains(QStringLiteral("no ADP")));
    }
};

QTEST_MAIN(ChartCoilLegendTest)
#include "chart_coil_legend_test.moc"
