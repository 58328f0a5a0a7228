#include "ui/app/screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTabWidget>

#include "modules/readings.h"
#include "ui/app/program.h"
#include "ui/chart/chart_view.h"
#include "ui/chart/chart_window.h"
#include "ui/widgets/slider_bar.h"
#include "ui/widgets/value_label.h"

namespace plenova {

QString screenshotFolder() {
    return QString::fromLocal8Bit(qgetenv("PLENOVA_SCREENSHOT_DIR"));
}

namespace {

// What the window's widgets show, a line each, sorted: every value label as NAME=TEXT, every
// slider as NAME=MIN..MAX@POSITION.
bool saveWindowTexts(const TPlenova& window, const QString& path) {
    QStringList lines;
    for (const ValueLabel* label : window.findChildren<ValueLabel*>()) {
        lines << label->objectName() + QLatin1Char('=') + label->text();
    }
    for (const SliderBar* bar : window.findChildren<SliderBar*>()) {
        lines << QStringLiteral("%1=%2..%3@%4")
                     .arg(bar->objectName())
                     .arg(bar->minimum())
                     .arg(bar->maximum())
                     .arg(bar->value());
    }
    lines.sort();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) > 0;
}

// A temperature of the Mixing page's sliders on the grid in use.
int mixingPosition(const Calculator& calc, int siPosition) {
    if (calc.units() == UnitSystem::SI) {
        return siPosition;
    }
    return static_cast<int>(nearestPosition(kOffsetTemperature, siPosition, kFahrenheit));
}

}  // namespace

bool saveScreenshots(PlenovaProgram& program, const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    const QDir dir(folder);
    bool saved = saveWindowTexts(program.Plenova, dir.filePath(QStringLiteral("window.txt")));
    QTabWidget* pages = program.Plenova.pageControl();
    const int start = pages->currentIndex();
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);  // as the user would: each change runs the report fill
        QCoreApplication::processEvents();
        const QString name =
            QStringLiteral("page-%1-%2.png").arg(i + 1).arg(pages->tabText(i).toLower());
        saved = program.Plenova.grab().save(dir.filePath(name)) && saved;
    }
    pages->setCurrentIndex(start);

    TKelvaroForm& about = program.aboutBox();
    about.show();  // not modally: nobody is there to close it
    QCoreApplication::processEvents();
    saved = about.grab().save(dir.filePath(QStringLiteral("about.png"))) && saved;
    about.hide();

    // The chart at the state the pages hold, then at a humid mix: saturated return air at
    // 10 °C and saturated outdoor air at 40 °C, half and half, which supersaturates.
    program.Plenova.ChartClick();
    ChartWindow* chart = program.Plenova.chartWindow();
    QCoreApplication::processEvents();
    saved = chart->grab().save(dir.filePath(QStringLiteral("chart.png"))) && saved;
    Mixing& mixing = program.calc.mixing;
    mixing.ScrollBarMARAwb.setPosition(mixingPosition(program.calc, 200));
    mixing.ScrollBarMARAdb.setPosition(mixingPosition(program.calc, 200));
    mixing.ScrollBarMAOAdb.setPosition(mixingPosition(program.calc, 500));
    mixing.ScrollBarMAOAwb.setPosition(mixingPosition(program.calc, 500));
    mixing.ScrollBarMApercent.setPosition(50);
    QCoreApplication::processEvents();
    saved = chart->grab().save(dir.filePath(QStringLiteral("chart-humid-mixing.png"))) && saved;

    // The start state again at 2000 m, then the window at its smallest.
    applyReadings(program.calc, startReadings(program.calc.units()));
    program.calc.altitude.mAltScrollBar.setPosition(program.calc.altitude.mAltScrollBar.max());
    chart->view()->refresh();
    QCoreApplication::processEvents();
    saved = chart->grab().save(dir.filePath(QStringLiteral("chart-2000m.png"))) && saved;
    chart->resize(chart->minimumSizeHint());
    QCoreApplication::processEvents();
    saved = chart->grab().save(dir.filePath(QStringLiteral("chart-smallest.png"))) && saved;
    chart->close();
    return saved;
}

}  // namespace plenova
