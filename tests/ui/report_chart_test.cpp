// The chart on the report: "Include the chart" in the preview adds the chart as a second page
// (A4 landscape, headed with the page title and the date) to "Save as PDF…"; without it the
// PDF is the one report page it always was, and the preview shows every sheet that is sent.
// The command line's function writes the same.
#include <QCheckBox>
#include <QDate>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "report_test_support.h"
#include "ui/report/print_page.h"
#include "ui/report/report_output.h"
#include "ui/report/report_preview.h"

using namespace plenova;

namespace {

QString pageText(const QString& path, int page) {
    const QString number = QString::number(page);
    return report_test::run(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), number, QStringLiteral("-l"), number, path, QStringLiteral("-")});
}

QString pageInfo(const QString& path, int page) {
    const QString number = QString::number(page);
    return report_test::run(QStringLiteral("pdfinfo"),
                            {QStringLiteral("-f"), number, QStringLiteral("-l"), number, path});
}

// The chart's process colours, one per page.
const QColor kPageColours[] = {QColor(0xe8, 0x59, 0x0c), QColor(0x19, 0x71, 0xc2),
                               QColor(0xc2, 0x25, 0x5c)};

// How many pixels of `image` inside `area` lie within a small distance of `colour`.
int pixelsNear(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                 std::abs(c.blue() - colour.blue()) <
                             30
                         ? 1
                         : 0;
        }
    }
    return count;
}

}  // namespace

class ReportChartTest : public report_test::PrintPageTest {
    Q_OBJECT

  private:
    // Saves through the preview with the box as given; returns the path written.
    QString saveFromPreview(bool includeChart, const QString& name) {
        const QString path = dir_.filePath(name);
        bool enabled = false;
        report_test::whilePreviewOpen(*page_, [&](ReportPreview* preview) {
            auto* box = preview->findChild<QCheckBox*>(QStringLiteral("PreviewIncludeChart"));
            enabled = box != nullptr && box->isEnabled() && !box->isChecked();
            if (box != nullptr) {
                box->setChecked(includeChart);
                QCOMPARE(box->text(), QStringLiteral("Include the chart"));
            }
            preview->savePdfTo(path);
        });
        return enabled ? path : QString();
    }

    // Page 2 is the chart: landscape A4, its title and legend, the report's title and today.
    void expectChartPage(const QString& path, const QString& title) {
        QVERIFY2(pageInfo(path, 2).contains(QStringLiteral("842 x 595 pts (A4)")),
                 qPrintable(pageInfo(path, 2)));
        const QString chart = pageText(path, 2);
        for (const QString& expected :
             {QStringLiteral("Psychrometric chart"), QStringLiteral("Processes"),
              QStringLiteral("Lines"), QStringLiteral("Saturation"),
              QStringLiteral("Bypass factor 0.06"), QStringLiteral("Hollow: no dew point"), title,
              QDate::currentDate().toString(Qt::ISODate)}) {
            QVERIFY2(chart.contains(expected), qPrintable(expected));
        }
    }

    QTemporaryDir dir_;

  private Q_SLOTS:
    void withoutTheBoxTheReportIsOnePageAsBefore() {
        const QString path = saveFromPreview(false, QStringLiteral("report.pdf"));
        QVERIFY(!path.isEmpty());
        QCOMPARE(report_test::pdfPageCount(path), 1);
        const QString reference = dir_.filePath(QStringLiteral("reference.pdf"));
        savePdf(ReportPage::capture(calc_->report), reference);
        QCOMPARE(report_test::pdfText(path), report_test::pdfText(reference));
        QVERIFY(pageInfo(path, 1).contains(QStringLiteral("595 x 842 pts (A4)")));
    }

    // Page 1 exactly the report page, page 2 the chart.
    void withTheBoxTheChartFollows() {
        calc_->EditQRtitle.setText("AHU 3 commissioning");
        const QString path = saveFromPreview(true, QStringLiteral("report-with-chart.pdf"));
        QVERIFY(!path.isEmpty());
        QCOMPARE(report_test::pdfPageCount(path), 2);
        const QString reference = dir_.filePath(QStringLiteral("reference.pdf"));
        savePdf(ReportPage::capture(calc_->report), reference);
        QCOMPARE(pageText(path, 1), report_test::pdfText(reference));
        QVERIFY(pageInfo(path, 1).contains(QStringLiteral("595 x 842 pts (A4)")));
        expectChartPage(path, QStringLiteral("AHU 3 commissioning"));
    }

    // The preview shows what is sent: the report's sheet alone, as many sheets as the PDF
    // has pages; with the box ticked the chart's landscape sheet too, at the same scale and
    // drawn in the processes' colours; unticked, the one sheet again.
    void previewShowsEverySheetSent() {
        QList<int> counts;
        QList<int> pages;
        report_test::whilePreviewOpen(*page_, [&](ReportPreview* preview) {
            auto* box = preview->findChild<QCheckBox*>(QStringLiteral("PreviewIncludeChart"));
            auto* view = preview->findChild<ReportSheetView*>(QStringLiteral("PreviewSheets"));
            QVERIFY(box != nullptr && view != nullptr);
            QCOMPARE(view, preview->sheets());
            for (bool ticked : {false, true, false}) {
                box->setChecked(ticked);
                const std::vector<QRectF> sheets = view->sheetAreas();
                counts.append(static_cast<int>(sheets.size()));
                const QString pdf =
                    dir_.filePath(QStringLiteral("shown-%1.pdf").arg(counts.size()));
                preview->savePdfTo(pdf);
                pages.append(report_test::pdfPageCount(pdf));
                QVERIFY(sheets.front().height() > sheets.front().width());
                if (sheets.size() < 2) {
                    continue;
                }
                // A4 both, at one scale; apart, and inside the view.
                QVERIFY(sheets[1].width() > sheets[1].height());
                QVERIFY(std::abs(sheets[0].width() - sheets[1].height()) < 0.5);
                QVERIFY(!sheets[0].intersects(sheets[1]));
                QVERIFY(QRectF(view->rect()).contains(sheets[0].united(sheets[1])));
                // The chart drawn there: each page's process colour shows on its sheet.
                const QImage shown = view->grab().toImage();
                for (const QColor& colour : kPageColours) {
                    QVERIFY(pixelsNear(shown, sheets[1].toAlignedRect(), colour) >= 3);
                }
            }
            // Unticked again, no process colour shows anywhere.
            const QImage alone = view->grab().toImage();
            for (const QColor& colour : kPageColours) {
                QCOMPARE(pixelsNear(alone, alone.rect(), colour), 0);
            }
        });
        QCOMPARE(counts, QList<int>({1, 2, 1}));
        QCOMPARE(pages, counts);
    }

    // The command line's export: the same pages, and a reason where it cannot write.
    void commandLineExport() {
        const QString one = dir_.filePath(QStringLiteral("one.pdf"));
        const QString two = dir_.filePath(QStringLiteral("two.pdf"));
        QString reason;
        QVERIFY(writeReportPdf(one, *calc_, false, &reason));
        QVERIFY(writeReportPdf(two, *calc_, true, &reason));
        QCOMPARE(report_test::pdfPageCount(one), 1);
        QCOMPARE(report_test::pdfPageCount(two), 2);
        QCOMPARE(pageText(two, 1), report_test::pdfText(one));
        QVERIFY(report_test::pdfText(one).contains(QStringLiteral("Plenova Results")));
        expectChartPage(two, QStringLiteral("Plenova Results"));

        const QString nowhere = dir_.filePath(QStringLiteral("missing/report.pdf"));
        QVERIFY(!writeReportPdf(nowhere, *calc_, true, &reason));
        QVERIFY2(reason.startsWith(
                     QStringLiteral("The report could not be saved as \"%1\": ").arg(nowhere)),
                 qPrintable(reason));
        QVERIFY(!QFile::exists(nowhere));
    }
};

QTEST_MAIN(ReportChartTest)
#include "report_chart_test.moc"
