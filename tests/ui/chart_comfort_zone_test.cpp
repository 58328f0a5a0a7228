// The comfort zone on every output of the chart: on screen, in the SVG, PNG and PDF files and on
// the report's chart page, in SI and in IP. Each is drawn with and without the zone; the zone's
// translucent fill shows where the independent mapping of the zone's rows onto the plot puts
// it, and nothing of the zone leaves the plot where the zone reaches past the chart's edge.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "chart/chart_scene.h"
#include "comfort_drawing_support.h"
#include "core/fpenv.h"
#include "modules/calculator.h"
#include "report_test_support.h"
#include "ui/chart/chart_output.h"
#include "ui/chart/chart_picture.h"
#include "ui/report/report_output.h"
#include "ui/report/report_page.h"

using namespace plenova;
using plenova::test::comfortDrawing;

namespace {

const QSize kScreen(900, 650);
const QSizeF kPage(1123, 794);  // a saved chart's page, in 96-dpi units
const ChartHeading kHeading{QStringLiteral("Plenova Results"), QStringLiteral("2026-12-13")};

// The zone's fill over white paper: greener than red by a margin, and green above blue.
bool tinted(const QColor& c) {
    return c.green() - c.red() >= 18 && c.green() >= c.blue();
}

// Pixels tinted in `with` that are not in `without`: inside `plot`, and outside it but for the
// legend's swatch of the zone, which stands in the band right of the plot above its top.
struct Tint {
    int inside = 0;
    int outside = 0;
};
Tint newTint(const QImage& with, const QImage& without, const QRectF& plot) {
    Tint tint;
    const QRectF legendHead(plot.right(), 0, with.width() - plot.right(), plot.top());
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (tinted(with.pixelColor(x, y)) && !tinted(without.pixelColor(x, y))) {
                const QPointF at(x + 0.5, y + 0.5);
                if (plot.adjusted(-1, -1, 1, 1).contains(at)) {
                    ++tint.inside;
                } else if (!legendHead.contains(at)) {
                    ++tint.outside;
                }
            }
        }
    }
    return tint;
}

// Every pixel tinted in `with` that is not in `without`.
int tintedPixels(const QImage& with, const QImage& without) {
    return newTint(with, without, QRectF(with.rect())).inside;
}

// The pixel of `plot` for (t °C, x kg/kg) on a chart of -10 to 50 °C and 0 to xMax kg/kg.
QPointF pixelOf(const QRectF& plot, double t, double x, double xMax) {
    return {plot.left() + (t + 10) / 60 * plot.width(), plot.bottom() - x / xMax * plot.height()};
}

// How many of the 5 x 5 pixels round `at` are tinted in `with` and not in `without`.
int tintAround(const QImage& with, const QImage& without, const QPointF& at) {
    int count = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            count += tinted(with.pixelColor(p)) && !tinted(without.pixelColor(p)) ? 1 : 0;
        }
    }
    return count;
}

QImage onScreen(const ChartPicture& picture) {
    QImage image(kScreen, QImage::Format_RGB32);
    QPainter painter(&image);
    ChartGrid grid;
    picture.paint(painter, QRectF(QPointF(), QSizeF(kScreen)), &grid);
    return image;
}

QImage fromSvg(const ChartPicture& picture) {
    QSvgRenderer renderer(chartSvg(picture, QSizeF(kScreen), nullptr));
    QImage image(kScreen, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(kScreen)));
    return image;
}

QImage fromPng(const ChartPicture& picture, const QString& path) {
    saveChart(picture, path, ChartFileFormat::Png, &kHeading);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// A page of a PDF rendered in colour at 96 dpi.
QImage pdfPage(const QString& pdf, int page) {
    const QString prefix = pdf + QStringLiteral(".page");
    report_test::run(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                      QString::number(page), QStringLiteral("-l"), QString::number(page),
                      QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    const QImage image(prefix + QStringLiteral(".png"));
    QFile::remove(prefix + QStringLiteral(".png"));
    return image.convertToFormat(QImage::Format_RGB32);
}

QStringList svgTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QStringLiteral("text")) {
            texts.append(xml.readElementText().simplified());
        }
    }
    return texts;
}

}  // namespace

class ChartComfortZoneTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir_;

    chart::ChartScene scene(bool ip) {
        Calculator calc;
        calc.FormCreate();
        if (ip) {
            calc.switchUnits(UnitSystem::IP);
        }
        // The scene without the zone the Comfort page gives it: the test draws its own.
        chart::ChartScene scene = chart::captureScene(calc);
        scene.comfort.reset();
        return scene;
    }

  private Q_SLOTS:
    void initTestCase() {
        setArithmeticEnvironment();
        QVERIFY(dir_.isValid());
    }

    void everyOutput_data() {
        QTest::addColumn<bool>("ip");
        QTest::newRow("SI") << false;
        QTest::newRow("IP") << true;
    }

    // At 1.1 met, 0.50 clo and 0.10 m/s: the fill in each output, at the middle of the zone's
    // 0.006 kg/kg row on screen and in the SVG, nowhere outside the plot; the room's square in
    // its colour; the zone's and the room's lines among the SVG's texts.
    void everyOutput() {
        QFETCH(bool, ip);
        const chart::ChartScene plain = scene(ip);
        chart::ChartScene zoned = plain;
        zoned.comfort = comfortDrawing(plain);
        const ComfortZoneRow& middle = zoned.comfort->rows.at(6);
        QCOMPARE(middle.moisture, 0.006);
        const ChartPicture with(zoned, chart::ChartPage::Mixing);
        const ChartPicture without(plain, chart::ChartPage::Mixing);

        const QRectF screenPlot = ChartPicture::plotArea(QRectF(QPointF(), QSizeF(kScreen)));
        const QPointF centre =
            pixelOf(screenPlot, (middle.coolDb + middle.warmDb) / 2, 0.006, plain.range.xMax);
        for (auto draw : {&onScreen, &fromSvg}) {
            const QImage a = draw(with);
            const QImage b = draw(without);
            const Tint tint = newTint(a, b, screenPlot);
            QVERIFY2(tint.inside > 1000, qPrintable(QString::number(tint.inside)));
            QCOMPARE(tint.outside, 0);
            QVERIFY(tintAround(a, b, centre) >= 20);
        }
        const QImage screen = onScreen(with);
        int roomInk = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                roomInk += screen.pixelColor(x, y) == QColor(0x0a, 0x6e, 0x50) ? 1 : 0;
            }
        }
        // The square's ring: the return air's marker is drawn over its middle.
        QVERIFY2(roomInk >= 20, qPrintable(QString::number(roomInk)));

        const QString joined = svgTexts(chartSvg(with, QSizeF(kScreen), nullptr)).join(u' ');
        QVERIFY2(joined.contains(QString::fromStdString(zoned.comfort->zoneText)),
                 qPrintable(joined));
        QVERIFY(joined.contains(QString::fromStdString(zoned.comfort->roomText)));
        QVERIFY(joined.contains(QStringLiteral("Room")));

        // The PNG at twice the page's size, below the heading.
        const QRectF pagePlot = ChartPicture::plotArea(chartPictureArea(kPage, true));
        const QRectF pngPlot(pagePlot.topLeft() * 2, pagePlot.size() * 2);
        const Tint png =
            newTint(fromPng(with, dir_.filePath(QStringLiteral("with.png"))),
                    fromPng(without, dir_.filePath(QStringLiteral("without.png"))), pngPlot);
        QVERIFY2(png.inside > 4000, qPrintable(QString::number(png.inside)));
        QCOMPARE(png.outside, 0);

        // The PDF and the report's chart page, rendered back: the fill shows.
        const QString withPdf = dir_.filePath(QStringLiteral("with.pdf"));
        const QString withoutPdf = dir_.filePath(QStringLiteral("without.pdf"));
        saveChart(with, withPdf, ChartFileFormat::Pdf, &kHeading);
        saveChart(without, withoutPdf, ChartFileFormat::Pdf, &kHeading);
        const int pdf = tintedPixels(pdfPage(withPdf, 1), pdfPage(withoutPdf, 1));
        QVERIFY2(pdf > 1000, qPrintable(QString::number(pdf)));

        Calculator calc;
        calc.FormCreate();
        const ReportPage page = ReportPage::capture(calc.report);
        const QString withReport = dir_.filePath(QStringLiteral("with-report.pdf"));
        const QString withoutReport = dir_.filePath(QStringLiteral("without-report.pdf"));
        savePdf(page, withReport, &with);
        savePdf(page, withoutReport, &without);
        QCOMPARE(report_test::pdfPageCount(withReport), 2);
        const int report = tintedPixels(pdfPage(withReport, 2), pdfPage(withoutReport, 2));
        QVERIFY2(report > 1000, qPrintable(QString::number(report)));
    }

    // At 3.0 met, 2.00 clo and still air the zone's dry rows reach below -10 °C: the fill stops
    // at the plot's left edge, on screen, in the SVG and in the PNG.
    void clippedAtTheFrame() {
        const chart::ChartScene plain = scene(false);
        chart::ChartScene zoned = plain;
        zoned.comfort = comfortDrawing(plain, 3.0, 2.0, 0.0);
        QVERIFY(zoned.comfort->rows.front().coolDb < -10);
        const ChartPicture with(zoned, chart::ChartPage::Mixing);
        const ChartPicture without(plain, chart::ChartPage::Mixing);
        const QRectF screenPlot = ChartPicture::plotArea(QRectF(QPointF(), QSizeF(kScreen)));
        for (auto draw : {&onScreen, &fromSvg}) {
            const Tint tint = newTint(draw(with), draw(without), screenPlot);
            QVERIFY(tint.inside > 200);
            QCOMPARE(tint.outside, 0);
        }
        const QRectF pagePlot = ChartPicture::plotArea(chartPictureArea(kPage, true));
        const Tint png = newTint(fromPng(with, dir_.filePath(QStringLiteral("wide.png"))),
                                 fromPng(without, dir_.filePath(QStringLiteral("narrow.png"))),
                                 QRectF(pagePlot.topLeft() * 2, pagePlot.size() * 2));
        QVERIFY(png.inside > 800);
        QCOMPARE(png.outside, 0);
    }
};

QTEST_MAIN(ChartComfortZoneTest)
#include "chart_comfort_zone_test.moc"
