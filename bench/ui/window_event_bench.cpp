// The window's heaviest user events, end to end through the real widgets, offscreen: from the
// user's input into a scroll bar (a key press), onto an import button (a mouse click) or into a
// typed reading's editor (Enter) until every value label shows its new text at its new size,
// and on until the frame that shows them has been painted. The same event on the models alone,
// without a window, for comparison. Then every event again with the chart window open at
// 900 x 650 px, where the frame is painted only once the chart too shows the new state (its
// labels placed afresh).
// Medians over many repetitions, in microseconds, against the 4 ms of one frame at 240 Hz.
//
// Then the undo and redo of the heaviest step (the import above, as Edit > Undo and Redo run
// it), until the window is painted, and the memory the undo history takes per step.
//
//   plenova_ui_bench [REPETITIONS]      (default 300; QT_QPA_PLATFORM defaults to offscreen)
//   plenova_ui_bench REPETITIONS undo   (the undo and redo figures alone)
#include <malloc.h>
#include <time.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fpenv.h"
#include "modules/typed_label.h"
#include "ui/app/program.h"
#include "ui/chart/chart_view.h"
#include "ui/chart/chart_window.h"
#include "ui/report/report_output.h"
#include "ui/report/report_page.h"
#include "ui/widgets/slider_bar.h"
#include "ui/widgets/value_label.h"
#include "ui/window/undo_history.h"

namespace plenova {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetMicroseconds = 1e6 / 240;

// The processor time the calling thread has used.
double threadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
    return samples[index];
}

// Both mixing streams saturated at 50.0 °C, half and half: the wet-bulb search takes its
// longest walk.
void saturateMixing(Calculator& calc) {
    Mixing& m = calc.mixing;
    for (Slider* s :
         {&m.ScrollBarMARAdb, &m.ScrollBarMARAwb, &m.ScrollBarMAOAdb, &m.ScrollBarMAOAwb}) {
        s->setPosition(600);
    }
    m.ScrollBarMApercent.setPosition(50);
}

// The four cooling temperatures together at one position (each set keeps the rules).
void coolingTemperaturesAt(Calculator& calc, int position) {
    Cooling& c = calc.cooling;
    for (Slider* s : {&c.RAdbScrollBar, &c.RAwbScrollBar, &c.SAdbScrollBar, &c.SAwbScrollBar}) {
        s->setPosition(position);
    }
}

// One user event: the state it starts from (set through the models before every repetition,
// not timed), and the control the user works: a slider with a key, a button, or a label that
// takes a typed reading (its editor opened and the text typed before the clock starts; Enter
// is the event).
struct Event {
    const char* name;
    std::function<void(Calculator&)> prepare;
    const char* control;
    Qt::Key key = Qt::Key_unknown;  // none for a button
    const char* typed = nullptr;    // a label's reading, applied with Enter
};

std::vector<Event> events() {
    return {
        {"Cooling return-air volume, one step (the lightest move)",
         [](Calculator& calc) { calc.cooling.RAvolScrollBar.setPosition(1837); }, "RAvolScrollBar",
         Qt::Key_Right},
        {"Cooling return-air dry bulb below the three other temperatures",
         [](Calculator& calc) { coolingTemperaturesAt(calc, 300); }, "RAdbScrollBar", Qt::Key_Left},
        {"Mixing share, both streams saturated at 50 °C (longest wet-bulb search)",
         [](Calculator& calc) { saturateMixing(calc); }, "ScrollBarMApercent", Qt::Key_Right},
        {"Mixing return-air dry bulb below its wet bulb, both streams saturated at 50 °C",
         [](Calculator& calc) { saturateMixing(calc); }, "ScrollBarMARAdb", Qt::Key_Left},
        {"Altitude (all three modules)",
         [](Calculator& calc) { calc.altitude.ScrollBarMAmAltitude.setPosition(0); },
         "ScrollBarMAmAltitude", Qt::Key_Right},
        {"Altitude, mixing streams saturated at 50 °C",
         [](Calculator& calc) {
             saturateMixing(calc);
             calc.altitude.ScrollBarMAmAltitude.setPosition(0);
         },
         "ScrollBarMAmAltitude", Qt::Key_Right},
        {"RH typed on the cooling supply air, cooling temperatures all at 50 °C",
         [](Calculator& calc) {
             coolingTemperaturesAt(calc, 500);
             calc.cooling.SAwbScrollBar.setPosition(0);
         },
         "SArhLabel", Qt::Key_Return, "55"},
        {"Dew point typed on the mixing return air, both streams saturated at 50 °C",
         [](Calculator& calc) { saturateMixing(calc); }, "LabelMARAdp", Qt::Key_Return, "-20"},
        {"Import Mixing Results, cooling temperatures all at 50 °C",
         [](Calculator& calc) {
             coolingTemperaturesAt(calc, 500);
             calc.cooling.RAvolScrollBar.setPosition(0);
         },
         "Button1"},
        {"Import Cooling Results, heating temperatures all at 50 °C",
         [](Calculator& calc) {
             Heating& h = calc.heating;
             h.ScrollBarHeatSupplyAirDryBulb.setPosition(600);
             h.ScrollBarHeatReturnAirDryBulb.setPosition(600);
             h.ScrollBarHeatReturnAirWetBulb.setPosition(600);
             h.ScrollBarHeatRAvolume.setPosition(0);
         },
         "Button2"},
    };
}

// Where a key sends a slider (Left steps down, Right steps up).
long long keyTarget(const Slider& slider, Qt::Key key) {
    return slider.position() + (key == Qt::Key_Left ? -slider.smallStep() : slider.smallStep());
}

// The event on the models alone, as the window would call them.
void actOnModels(Calculator& calc, const Event& event) {
    if (event.typed != nullptr) {
        const LabelReading reading = readTypedLabel(calc, event.control, event.typed, '.');
        calc.findSlider(reading.slider)->setPosition(reading.position);
        return;
    }
    if (event.key == Qt::Key_unknown) {
        std::string(event.control) == "Button1" ? calc.cooling.Button1Click()
                                                : calc.heating.Button2Click();
        return;
    }
    Slider& slider = *calc.findSlider(event.control);
    slider.setPosition(keyTarget(slider, event.key));
}

[[noreturn]] void fail(const Event& event, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", event.name, why.c_str());
    std::exit(1);
}

// Counts the paint events of the value labels, to know when the frame that shows the new texts
// has been painted (a pressed button paints itself at once, before any handler runs).
class LabelPaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<ValueLabel*>(watched) != nullptr) {
            ++paints;
        }
        return false;
    }
};

struct Figures {
    int recalculations = 0;
    double model = 0;
    double labels = 0;
    double frame = 0;
    double frameP90 = 0;
    int gridRenders = 0;  // times the chart's grid was drawn afresh in the timed events
};

class WindowBench {
  public:
    explicit WindowBench(bool withChart) {
        program_.calc.setRecalculationObserver([this](const char*) { ++recalculations_; });
        program_.show();
        if (withChart) {
            program_.Plenova.ChartClick();
            chart_ = program_.Plenova.chartWindow()->view();
            chart_->setFixedSize(900, 650);
            if (!QTest::qWaitForWindowExposed(program_.Plenova.chartWindow())) {
                std::fprintf(stderr, "the chart window was not shown\n");
                std::exit(1);
            }
        }
        program_.Plenova.activateWindow();
        if (!QTest::qWaitForWindowActive(&program_.Plenova)) {
            std::fprintf(stderr, "the window did not become active\n");
            std::exit(1);
        }
        qApp->installEventFilter(&paints_);
        for (ValueLabel* label : program_.Plenova.findChildren<ValueLabel*>()) {
            labels_.push_back({label, program_.calc.findLabel(label->objectName().toStdString())});
        }
    }

    Figures measure(const Event& event, int repetitions) {
        Figures figures;
        figures.model = onModels(event, repetitions);
        QWidget* control = program_.Plenova.findChild<QWidget*>(event.control);
        if (control == nullptr) {
            fail(event, "no such control");
        }
        QTabWidget* pages = program_.Plenova.pageControl();
        std::vector<double> labels;
        std::vector<double> frames;
        for (int i = -repetitions / 10; i < repetitions; ++i) {  // the first tenth warms up
            event.prepare(program_.calc);
            showPageOf(pages, control);
            QWidget* target = control;
            if (event.typed != nullptr) {
                // The editor opened over the label and the reading typed, not timed.
                QTest::mouseDClick(control, Qt::LeftButton);
                auto* editor = program_.Plenova.findChild<QLineEdit*>(control->objectName() +
                                                                      QStringLiteral("Editor"));
                if (editor == nullptr || !editor->isVisible()) {
                    fail(event, "the editor did not open");
                }
                editor->setText(QString::fromLatin1(event.typed));
                target = editor;
            } else if (event.key != Qt::Key_unknown) {
                control->setFocus(Qt::TabFocusReason);
            }
            QCoreApplication::processEvents();  // the state on the screen, painted
            recalculations_ = 0;
            paints_.paints = 0;
            const int chartPaints = chart_ != nullptr ? chart_->paintCount() : 0;
            const int gridRenders = chart_ != nullptr ? chart_->grid().renderCount() : 0;

            const Clock::time_point start = Clock::now();
            if (event.key != Qt::Key_unknown) {
                QTest::keyClick(target, event.key);
            } else {
                QTest::mouseClick(control, Qt::LeftButton);
            }
            const double untilLabels = microsecondsSince(start);
            // The frame: the pending updates are painted when the event loop next runs.
            while (paints_.paints == 0 ||
                   (chart_ != nullptr && chart_->paintCount() == chartPaints)) {
                QCoreApplication::processEvents();
                if (microsecondsSince(start) > 1e6) {
                    fail(event, "no frame was painted");
                }
            }
            const double untilFrame = microsecondsSince(start);

            checkScreen(event);
            if (i >= 0) {
                labels.push_back(untilLabels);
                frames.push_back(untilFrame);
                if (chart_ != nullptr) {
                    figures.gridRenders += chart_->grid().renderCount() - gridRenders;
                }
            }
        }
        figures.recalculations = recalculations_;
        figures.labels = percentile(labels, 0.5);
        figures.frame = percentile(frames, 0.5);
        figures.frameP90 = percentile(frames, 0.9);
        return figures;
    }

    // Edit > Undo and Edit > Redo of the import, in turn: each from the input until the frame
    // that shows its texts has been painted, in wall-clock time and in the processor time of
    // the thread (which a machine shared with other work disturbs far less), with the module
    // recalculations each ran.
    struct UndoFigures {
        double undo = 0;
        double redo = 0;
        double undoCpu = 0;
        double redoCpu = 0;
        int undoRecalculations = 0;
        int redoRecalculations = 0;
    };

    UndoFigures undoRedo(const Event& event, int repetitions) {
        event.prepare(program_.calc);
        UndoHistory& history = program_.Plenova.undoHistory();
        history.start();  // the prepared state is the first; the import is the one step
        QWidget* control = program_.Plenova.findChild<QWidget*>(event.control);
        showPageOf(program_.Plenova.pageControl(), control);
        QTest::mouseClick(control, Qt::LeftButton);
        if (history.stack().count() != 1) {
            fail(event, "the import is not one step");
        }
        auto* undo = program_.Plenova.findChild<QAction*>(QStringLiteral("Undo"));
        auto* redo = program_.Plenova.findChild<QAction*>(QStringLiteral("Redo"));
        std::vector<double> undos;
        std::vector<double> redos;
        std::vector<double> undoCpus;
        std::vector<double> redoCpus;
        UndoFigures figures;
        for (int i = -repetitions / 10; i < 2 * repetitions; ++i) {
            QAction* action = history.stack().canUndo() ? undo : redo;
            QCoreApplication::processEvents();
            recalculations_ = 0;
            paints_.paints = 0;
            const double cpuStart = threadCpuMicroseconds();
            const Clock::time_point start = Clock::now();
            action->trigger();
            while (paints_.paints == 0) {
                QCoreApplication::processEvents();
                if (microsecondsSince(start) > 1e6) {
                    fail(event, "no frame was painted after an undo or redo");
                }
            }
            const double elapsed = microsecondsSince(start);
            const double cpu = threadCpuMicroseconds() - cpuStart;
            checkScreen(event);
            if (i >= 0) {
                (action == undo ? undos : redos).push_back(elapsed);
                (action == undo ? undoCpus : redoCpus).push_back(cpu);
                (action == undo ? figures.undoRecalculations : figures.redoRecalculations) =
                    recalculations_;
            }
        }
        figures.undo = percentile(undos, 0.5);
        figures.redo = percentile(redos, 0.5);
        figures.undoCpu = percentile(undoCpus, 0.5);
        figures.redoCpu = percentile(redoCpus, 0.5);
        return figures;
    }

    // View > Units > IP and View > Units > SI, in turn, with the chart open: each from the
    // menu command until the frame that shows every label and the chart in the other units
    // has been painted.
    std::pair<double, double> unitSwitches(int repetitions) {
        auto* toIp = program_.Plenova.findChild<QAction*>(QStringLiteral("UnitsIP"));
        auto* toSi = program_.Plenova.findChild<QAction*>(QStringLiteral("UnitsSI"));
        const Event whole{"View > Units", [](Calculator&) {}, "UnitsIP"};
        std::vector<double> ips;
        std::vector<double> sis;
        for (int i = -repetitions / 10; i < 2 * repetitions; ++i) {
            QAction* action = program_.calc.units() == UnitSystem::SI ? toIp : toSi;
            QCoreApplication::processEvents();
            recalculations_ = 0;
            paints_.paints = 0;
            const int chartPaints = chart_ != nullptr ? chart_->paintCount() : 0;
            const Clock::time_point start = Clock::now();
            action->trigger();
            while (paints_.paints == 0 ||
                   (chart_ != nullptr && chart_->paintCount() == chartPaints)) {
                QCoreApplication::processEvents();
                if (microsecondsSince(start) > 1e6) {
                    fail(whole, "no frame was painted after a switch of units");
                }
            }
            const double elapsed = microsecondsSince(start);
            checkScreen(whole);
            if (i >= 0) {
                (action == toIp ? ips : sis).push_back(elapsed);
            }
        }
        return {percentile(ips, 0.5), percentile(sis, 0.5)};
    }

    // The heap the undo history takes for `steps` steps, each a move of a mixing slider.
    double bytesForSteps(int steps) {
        UndoHistory& history = program_.Plenova.undoHistory();
        history.start();
        Slider& share = program_.calc.mixing.ScrollBarMApercent;
        const auto heap = [] { return static_cast<double>(mallinfo2().uordblks); };
        const double before = heap();
        for (int i = 0; i < steps; ++i) {
            share.setPosition(i % 2 == 0 ? 30 : 70);
            history.record(QStringLiteral("% OA"));
        }
        const double after = heap();
        if (history.stack().count() != steps) {
            std::fprintf(stderr, "the history holds %d steps, not %d\n", history.stack().count(),
                         steps);
            std::exit(1);
        }
        return after - before;
    }

  private:
    static void showPageOf(QTabWidget* pages, QWidget* control) {
        for (QWidget* w = control; w != nullptr; w = w->parentWidget()) {
            if (pages->indexOf(w) >= 0) {
                pages->setCurrentWidget(w);
                return;
            }
        }
    }

    // The event did something, and every label shows its model's text at the size of it.
    void checkScreen(const Event& event) {
        if (recalculations_ == 0) {
            fail(event, "nothing was recalculated");
        }
        for (const auto& [widget, model] : labels_) {
            if (widget->text().toStdString() != model->text() ||
                widget->size() != widget->sizeHint()) {
                fail(event, model->name() + " does not show its text");
            }
        }
    }

    double onModels(const Event& event, int repetitions) {
        Calculator calc;
        calc.FormCreate();
        std::vector<double> samples;
        for (int i = -repetitions / 10; i < repetitions; ++i) {
            event.prepare(calc);
            const Clock::time_point start = Clock::now();
            actOnModels(calc, event);
            const double elapsed = microsecondsSince(start);
            if (i >= 0) {
                samples.push_back(elapsed);
            }
        }
        return percentile(samples, 0.5);
    }

    PlenovaProgram program_;
    ChartView* chart_ = nullptr;  // the open chart's view, if any
    LabelPaintCounter paints_;
    int recalculations_ = 0;
    std::vector<std::pair<ValueLabel*, const Label*>> labels_;
};

std::string cpuModel() {
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : cpuinfo.readAll().split('\n')) {
            if (line.startsWith("model name")) {
                return line.mid(line.indexOf(':') + 1).trimmed().toStdString();
            }
        }
    }
    return "unknown";
}

// The report laid out and written as a one-page PDF in memory, as "Save as PDF…" writes it
// (less the disk) and "Print" hands it to CUPS.
double reportToPdfMicroseconds(int repetitions) {
    Calculator calc;
    calc.FormCreate();
    const ReportPage page = ReportPage::capture(calc.report);
    std::vector<double> samples;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = Clock::now();
        const QByteArray pdf = reportPdf(page);
        samples.push_back(microsecondsSince(start));
        if (pdf.isEmpty()) {
            std::abort();  // nothing was laid out: the figure would mean nothing
        }
    }
    return percentile(samples, 0.5);
}

}  // namespace
}  // namespace plenova

int main(int argc, char** argv) {
    using namespace plenova;
    const int repetitions = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    setArithmeticEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");  // as the program runs
    QApplication app(argc, argv);

    std::printf("CPU: %s; Qt platform: %s; %d repetitions, medians in microseconds\n\n",
                cpuModel().c_str(), qPrintable(QGuiApplication::platformName()), repetitions);
    const bool undoAlone = argc > 2 && std::string_view(argv[2]) == "undo";
    std::printf(
        "Recalculations: the module recalculations the event ran (MixedAirCalc, RAcalcs, "
        "SAcalcs, VolumeCalc and HeatRAcalcs count one each).\n\n");
    std::printf(
        "| User event | Recalculations | Models alone | Until the labels show it | "
        "Until painted | Painted, 90th percentile | Share of a 240 Hz frame |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (bool withChart : {false, true}) {
        if (undoAlone) {
            break;
        }
        if (withChart) {
            std::printf(
                "\nWith the chart window open (chart 900 x 650 px): until painted is until "
                "the window and the chart are painted.\n\n");
            std::printf(
                "| User event | Recalculations | Models alone | Until the labels show it | "
                "Until painted | Painted, 90th percentile | Share of a 240 Hz frame | "
                "Grid drawn afresh |\n");
            std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
        }
        for (const Event& event : events()) {
            WindowBench bench(withChart);  // each event from the start state
            const Figures f = bench.measure(event, repetitions);
            std::printf("| %s | %d | %.0f | %.0f | %.0f | %.0f | %.0f %% |", event.name,
                        f.recalculations, f.model, f.labels, f.frame, f.frameP90,
                        100 * f.frame / kFrameBudgetMicroseconds);
            if (withChart) {
                std::printf(" %d |", f.gridRenders);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    {
        const std::vector<Event> all = events();
        const Event& heaviest = *std::find_if(all.begin(), all.end(), [](const Event& event) {
            return std::string_view(event.name).starts_with("Import Mixing Results");
        });
        WindowBench bench(false);
        const auto f = bench.undoRedo(heaviest, repetitions);
        std::printf(
            "\n| Edit > Undo / Redo of \"%s\" | Recalculations | Until painted | Processor "
            "time of the thread |\n|---|---:|---:|---:|\n",
            heaviest.name);
        std::printf("| Undo | %d | %.0f | %.0f |\n| Redo | %d | %.0f | %.0f |\n",
                    f.undoRecalculations, f.undo, f.undoCpu, f.redoRecalculations, f.redo,
                    f.redoCpu);
        const int steps = static_cast<int>(kUndoSteps);
        const double bytes = bench.bytesForSteps(steps);
        std::printf("\nThe undo history with %d steps: %.0f KiB, %.0f bytes a step\n", steps,
                    bytes / 1024, bytes / steps);
    }
    if (undoAlone) {
        return 0;
    }
    {
        WindowBench bench(true);
        const auto [toIp, toSi] = bench.unitSwitches(repetitions);
        std::printf(
            "\n| View > Units with the chart open, until the window and the chart are painted "
            "| to IP %.0f | to SI %.0f |\n",
            toIp, toSi);
    }
    std::printf("\nThe report rendered to a one-page PDF in memory: %.0f\n",
                reportToPdfMicroseconds(std::max(10, repetitions / 10)));
    return 0;
}
