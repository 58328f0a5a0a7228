// The chart window's costs, offscreen, at 900 x 650 px: the first draw of the grid (lines
// computed and drawn into the cached image), and a repaint during a slider drag (the pages
// read afresh, the cached grid copied, the processes and legend drawn). Medians and 90th
// percentiles over many repetitions, in milliseconds.
//
// Then the comfort sliders, through the window: a slider's step recalculates the Comfort page,
// the chart reads the pages again with the zone for the page's activity, clothing, air speed and
// pressure (computed where it is new, else taken from the zone cache) and repaints. A drag over
// the clothing or activity slider meets a new zone at each step (the sweep passes more
// conditions than the cache keeps); returning between two positions finds both kept. The first
// drawing with the zone is a chart view opened afresh (its grid not drawn yet) on a zone not
// kept, until painted.
//
//   plenova_chart_bench [REPETITIONS]      (default 200; QT_QPA_PLATFORM defaults to offscreen)
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "chart/chart_scene.h"
#include "chart/comfort_zone.h"
#include "core/fpenv.h"
#include "modules/calculator.h"
#include "ui/app/program.h"
#include "ui/chart/chart_picture.h"
#include "ui/chart/chart_view.h"
#include "ui/chart/chart_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// This thread's processor time in milliseconds: on a machine shared with other work it shows
// what the repaint costs, where the wall clock also shows the waiting.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

// The machine's load while measuring (1, 5 and 15 minutes), which the wall clock reflects.
std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

struct Samples {
    std::vector<double> wall;
    std::vector<double> cpu;
};

template <typename Step>
Samples measure(int repetitions, Step step) {
    Samples samples;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = Clock::now();
        const double cpu = threadMilliseconds();
        step(i);
        samples.cpu.push_back(threadMilliseconds() - cpu);
        samples.wall.push_back(millisecondsSince(start));
    }
    return samples;
}

void printRow(const char* what, const Samples& samples) {
    std::printf("| %s | %.2f ms | %.2f ms | %.2f ms |\n", what, percentile(samples.wall, 0.5),
                percentile(samples.wall, 0.9), percentile(samples.cpu, 0.5));
}

// The chart as the window paints it, with the zone for the Comfort page's values: the scene
// read from the pages, the zone looked up (or computed), the picture painted on `grid`.
}  // namespace

int main(int argc, char** argv) {
    using namespace plenova;
    const int repetitions = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    setArithmeticEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);

    PlenovaProgram program;
    program.show();
    program.Plenova.ChartClick();
    ChartView* view = program.Plenova.chartWindow()->view();
    view->setFixedSize(900, 650);
    QApplication::processEvents();
    view->repaint();

    // First draw of the grid: a fresh cache each time.
    std::vector<double> grid;
    std::vector<double> gridCpu;
    const chart::ChartScene scene = view->picture().scene();
    for (int i = 0; i < std::max(10, repetitions / 10); ++i) {
        ChartGrid fresh;
        const auto start = Clock::now();
        const double cpu = threadMilliseconds();
        fresh.imageFor(scene, QRectF(view->rect()), 1);
        gridCpu.push_back(threadMilliseconds() - cpu);
        grid.push_back(millisecondsSince(start));
    }

    // A drag of the mixing share: each position recalculates the page, then the chart repaints.
    Slider& share = program.calc.mixing.ScrollBarMApercent;
    std::vector<double> repaint;
    std::vector<double> repaintCpu;
    const int rendersBefore = view->grid().renderCount();
    for (int i = 0; i < repetitions; ++i) {
        share.setPosition(i % 100 + 1);
        const auto start = Clock::now();
        const double cpu = threadMilliseconds();
        view->repaint();
        repaintCpu.push_back(threadMilliseconds() - cpu);
        repaint.push_back(millisecondsSince(start));
    }

    std::printf("Qt platform: %s; chart view %d x %d px\n",
                qPrintable(QGuiApplication::platformName()), view->width(), view->height());
    std::printf(
        "| What | Median | 90th percentile | Processor time, median |\n|---|---:|---:|---:|\n");
    std::printf("| First draw of the grid | %.2f ms | %.2f ms | %.2f ms |\n", percentile(grid, 0.5),
                percentile(grid, 0.9), percentile(gridCpu, 0.5));
    std::printf("| Repaint during a slider drag | %.2f ms | %.2f ms | %.2f ms |\n",
                percentile(repaint, 0.5), percentile(repaint, 0.9), percentile(repaintCpu, 0.5));
    std::printf("Grid drawn again during the drag: %d times\n",
                view->grid().renderCount() - rendersBefore);

    Comfort& comfort = program.calc.comfort;
    Slider& clo = comfort.ScrollBarComfortClo;
    Slider& met = comfort.ScrollBarComfortMet;
    const int cloSpan = clo.max() - clo.min() + 1;
    const int metSpan = met.max() - met.min() + 1;
    int zonesMissing = 0;  // paints whose zone had nothing to draw would flatter the figures
    const auto countZone = [&](const ChartView& shown) {
        const chart::ChartScene scene = shown.picture().scene();
        zonesMissing += !scene.comfort || scene.comfort->rows.size() < 2 ? 1 : 0;
    };

    const int rendersBeforeComfort = view->grid().renderCount();
    const int paintsBefore = view->paintCount();
    const Samples cloDrag = measure(repetitions, [&](int i) {
        clo.setPosition(clo.min() + i % cloSpan);
        view->repaint();
    });
    countZone(*view);
    clo.setPosition(50);
    const Samples metDrag = measure(repetitions, [&](int i) {
        met.setPosition(met.min() + i % metSpan);
        view->repaint();
    });
    countZone(*view);
    met.setPosition(11);
    const Samples returning = measure(repetitions, [&](int i) {
        clo.setPosition(i % 2 == 0 ? 50 : 51);
        view->repaint();
    });
    countZone(*view);
    const int comfortPaints = view->paintCount() - paintsBefore;
    const int rendersDuringComfort = view->grid().renderCount() - rendersBeforeComfort;

    // The first drawing with the zone: a chart view opened afresh, its grid not drawn yet, on a
    // clothing the sweep has not met for more than the cache holds.
    const int firstCount = std::max(10, repetitions / 10);
    int unpainted = 0;
    const auto openView = [&] {
        ChartView opened(program.calc, nullptr);
        opened.setFixedSize(900, 650);
        opened.show();
        // Painted once the platform exposes the new window, as when the user opens it.
        for (int spin = 0; opened.paintCount() == 0 && spin < 1000; ++spin) {
            QApplication::processEvents();
        }
        unpainted += opened.paintCount() == 0 ? 1 : 0;
        countZone(opened);
    };
    // The clothing is set, and the open chart window has repainted, before the clock starts.
    Samples firstDrawing;
    for (int i = 0; i < firstCount; ++i) {
        clo.setPosition(clo.min() + (i * 17) % cloSpan);
        QApplication::processEvents();
        const Samples one = measure(1, [&](int) { openView(); });
        firstDrawing.wall.push_back(one.wall.front());
        firstDrawing.cpu.push_back(one.cpu.front());
    }
    // The same with the zone kept: what the zone's computation adds to the opening.
    const Samples keptZoneOpening = measure(firstCount, [&](int) { openView(); });
    // Where the zone's share goes: the zone alone, computed afresh.
    const ComfortZoneConditions conditions{comfort.met, comfort.clo, comfort.airSpeed,
                                           view->picture().scene().pressure};
    const Samples zoneAlone = measure(repetitions, [&](int i) {
        ComfortZoneConditions c = conditions;
        c.clo += 0.01 * (i % 2);
        if (computeComfortZone(c).empty()) {
            std::abort();  // no zone at the start conditions: nothing was measured
        }
    });

    // The first drawing of the picture itself, without opening a window: the pages read with a
    // zone not kept (computed), the grid drawn afresh and everything painted into an image of
    // the view's size.
    QImage canvas(view->size(), QImage::Format_RGB32);
    Samples firstPicture;
    for (int i = 0; i < firstCount; ++i) {
        clo.setPosition(clo.min() + (i * 23 + 5) % cloSpan);
        QApplication::processEvents();
        const Samples one = measure(1, [&](int) {
            const chart::ChartScene scene = chart::captureScene(program.calc);
            zonesMissing += !scene.comfort || scene.comfort->rows.size() < 2 ? 1 : 0;
            ChartGrid fresh;
            QPainter painter(&canvas);
            ChartPicture(scene, chart::ChartPage::Mixing)
                .paint(painter, QRectF(QPointF(), QSizeF(view->size())), &fresh);
        });
        firstPicture.wall.push_back(one.wall.front());
        firstPicture.cpu.push_back(one.cpu.front());
    }

    std::printf("\nComfort sliders, the chart view %d x %d px:\n", view->width(), view->height());
    std::printf(
        "| What | Median | 90th percentile | Processor time, median |\n|---|---:|---:|---:|\n");
    printRow("Clothing drag, a new zone at each step", cloDrag);
    printRow("Activity drag, a new zone at each step", metDrag);
    printRow("Returning between two kept zones", returning);
    printRow("First drawing with the zone (view opened, grid and zone new)", firstDrawing);
    printRow("The same, the zone kept (grid new)", keptZoneOpening);
    printRow("First drawing of the picture with the zone (zone and grid new, into an image)",
             firstPicture);
    printRow("The zone alone, computed afresh", zoneAlone);
    std::printf("Paints during the comfort drags: %d of %d steps; grid drawn again: %d times\n",
                comfortPaints, 3 * repetitions, rendersDuringComfort);
    std::printf("Paints whose zone had nothing to draw: %d; views opened but never painted: %d\n",
                zonesMissing, unpainted);
    std::printf("Load average at the end: %s\n", loadAverage().c_str());
    return 0;
}
