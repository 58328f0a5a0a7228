// A random session through the real window, offscreen: keys on the focused slider, clicks on
// its arrows and its trough, drags of its thumb, both import buttons, page changes on the tabs
// and Ctrl+P with no printer. After every action: the models keep their rules and their texts,
// the moved slider stands where the input sent it, every scroll bar shows its model's position,
// every value label shows its model's text at the size of that text, a page change or a print
// has filled the report, and no other window has shown (the watchdog records any modal one).
// PLENOVA_WIDGET_ACTIONS sets the length (default 3000), PLENOVA_SEED the seed.
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "session_invariants.h"
#include "ui/widgets/value_label.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

namespace {

long long fromEnvironment(const char* name, long long fallback) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : value.toLongLong();
}

int clamped(const Slider& slider, long long position) {
    return static_cast<int>(std::clamp<long long>(position, slider.min(), slider.max()));
}

// The tab page a widget lies on.
int pageOf(QTabWidget* pages, QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const int index = pages->indexOf(w);
        if (index >= 0) {
            return index;
        }
    }
    return -1;
}

struct PlacedBar {
    SliderBar* bar;
    int page;
};

struct ShownLabel {
    ValueLabel* widget;
    const Label* model;
};

struct ImportButton {
    QPushButton* button;
    int page;
    int clicks = 0;  // counted from the button's clicked signal
};

// The keys of a slider, arrows most often, then page steps, then the ends.
const Qt::Key kSliderKeys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,     Qt::Key_Down,
                               Qt::Key_Left,   Qt::Key_Right,    Qt::Key_PageUp, Qt::Key_PageDown,
                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End};

// Where a key sends a slider: Left/Up and Page Up step down, Right/Down and Page Down step up.
int keyTarget(const Slider& s, Qt::Key key) {
    const long long at = s.position();
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return clamped(s, at - s.smallStep());
        case Qt::Key_Right:
        case Qt::Key_Down:
            return clamped(s, at + s.smallStep());
        case Qt::Key_PageUp:
            return clamped(s, at - s.largeStep());
        case Qt::Key_PageDown:
            return clamped(s, at + s.largeStep());
        case Qt::Key_Home:
            return s.min();
        default:
            return s.max();
    }
}

// What one action did and what it must have left behind besides the rules that always hold.
struct Outcome {
    explicit Outcome(std::string what = {}) : description(std::move(what)) {}

    std::string description;
    std::string fault;              // found while the action ran (mid-drag)
    const Slider* moved = nullptr;  // the slider the user moved, and where to
    int target = 0;
    bool filled = false;  // a page change or a print: the report holds the screen's texts
};

}  // namespace

class RandomWidgetSessionTest : public ProgramTest {
    Q_OBJECT

  private:
    std::vector<PlacedBar> bars;
    std::vector<ShownLabel> labels;
    std::vector<ImportButton> imports;
    std::mt19937_64 random;

    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    }
    long long between(long long low, long long high) {
        return std::uniform_int_distribution<long long>(low, high)(random);
    }

    QTabWidget* pages() { return program->Plenova.pageControl(); }

    // As the user would: a click on the page's tab, where it is not the active page already.
    std::string goToPage(int page) {
        if (pages()->currentIndex() != page) {
            QTabBar* tabs = pages()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        }
        if (pages()->currentIndex() != page) {
            return "the click on tab " + std::to_string(page + 1) + " did not change the page";
        }
        return {};
    }

    // Everything the screen and the models must show after any action.
    std::string screenFault() {
        if (!watchdog->unexpected().isEmpty()) {
            return "a modal window showed: " + watchdog->unexpected().join(", ").toStdString();
        }
        const std::string rules = testing::checkInvariants(program->calc);
        if (!rules.empty()) {
            return rules;
        }
        for (const PlacedBar& placed : bars) {
            const SliderBar* bar = placed.bar;
            if (bar->value() != bar->model().position() || bar->sliderPosition() != bar->value()) {
                return bar->model().name() + " shows " + std::to_string(bar->value()) + " (thumb " +
                       std::to_string(bar->sliderPosition()) + "), its model " +
                       std::to_string(bar->model().position());
            }
        }
        for (const ShownLabel& shown : labels) {
            const QString text = QString::fromStdString(shown.model->text());
            if (shown.widget->text() != text) {
                return shown.model->name() + " shows '" + shown.widget->text().toStdString() +
                       "', its model '" + shown.model->text() + "'";
            }
            if (shown.widget->size() != shown.widget->sizeHint()) {
                return shown.model->name() + " is not the size of its text '" +
                       shown.model->text() + "'";
            }
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != &program->Plenova) {
                return std::string("a window showed: ") + window->metaObject()->className() + " '" +
                       window->windowTitle().toStdString() + "'";
            }
        }
        return {};
    }

    // The report holds what a fill would copy now.
    std::string reportFault() {
        std::vector<std::string> before;
        for (const Label* label : program->calc.report.labels()) {
            before.push_back(label->text());
        }
        program->calc.report.QRGenerate();
        const auto now = program->calc.report.labels();
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i]->text() != before[i]) {
                return "the report was not filled: " + now[i]->name() + " showed '" + before[i] +
                       "', the screen '" + now[i]->text() + "'";
            }
        }
        return {};
    }

    Outcome pressKey(const PlacedBar& placed) {
        SliderBar* bar = placed.bar;
        const Qt::Key key = kSliderKeys[pick(std::size(kSliderKeys))];
        Outcome outcome{"key " + QKeySequence(key).toString().toStdString() + " on " +
                        bar->model().name()};
        outcome.fault = goToPage(placed.page);
        bar->setFocus(Qt::TabFocusReason);
        if (!bar->hasFocus()) {
            outcome.fault = bar->model().name() + " did not take the focus";
        }
        if (outcome.fault.empty()) {
            outcome.moved = &bar->model();
            outcome.target = keyTarget(bar->model(), key);
            QTest::keyClick(bar, key);
        }
        return outcome;
    }

    Outcome clickPart(const PlacedBar& placed) {
        struct Part {
            QStyle::SubControl control;
            const char* name;
            int small;  // steps of each size the click makes
            int large;
        };
        static const Part parts[] = {
            {QStyle::SC_ScrollBarSubLine, "left arrow", -1, 0},
            {QStyle::SC_ScrollBarAddLine, "right arrow", 1, 0},
            {QStyle::SC_ScrollBarSubPage, "trough left of the thumb", 0, -1},
            {QStyle::SC_ScrollBarAddPage, "trough right of the thumb", 0, 1},
        };
        SliderBar* bar = placed.bar;
        const Slider& model = bar->model();
        std::size_t index = pick(std::size(parts));
        Outcome outcome;
        outcome.fault = goToPage(placed.page);
        // A thumb at an end leaves no trough beside it: the other side then.
        if (partOf(bar, parts[index].control).width() <= 0) {
            index ^= 1;
        }
        const Part& part = parts[index];
        outcome.description = std::string("click ") + part.name + " of " + model.name();
        if (outcome.fault.empty()) {
            outcome.moved = &model;
            outcome.target =
                clamped(model, static_cast<long long>(model.position()) +
                                   part.small * model.smallStep() + part.large * model.largeStep());
            QTest::mouseClick(bar, Qt::LeftButton, {}, pointOn(bar, part.control));
        }
        return outcome;
    }

    // The thumb held and moved through a few positions, mostly near, sometimes far, sometimes
    // past an end; checked at every position.
    Outcome drag(const PlacedBar& placed) {
        SliderBar* bar = placed.bar;
        const Slider& model = bar->model();
        Outcome outcome{"drag " + model.name() + " through"};
        outcome.fault = goToPage(placed.page);
        if (!outcome.fault.empty()) {
            return outcome;
        }
        const long long span = model.max() - model.min();
        long long position = model.position();
        bar->setSliderDown(true);
        for (std::size_t moves = 2 + pick(7); moves > 0 && outcome.fault.empty(); --moves) {
            position = pick(8) == 0
                           ? between(model.min() - span / 8, model.max() + span / 8)
                           : position + between(-3LL * model.largeStep(), 3LL * model.largeStep());
            // Appended piece by piece: `" " + std::to_string(...)` inserts at the front of a
            // temporary, where GCC 12 at -O3 reports a false -Wrestrict overlap.
            outcome.description.append(" ").append(std::to_string(position));
            bar->setSliderPosition(static_cast<int>(position));
            if (model.position() != clamped(model, position)) {
                outcome.fault =
                    "the drag left " + model.name() + " at " + std::to_string(model.position());
            } else {
                outcome.fault = screenFault();
            }
        }
        bar->setSliderDown(false);
        outcome.moved = &model;
        outcome.target = clamped(model, position);
        return outcome;
    }

    Outcome clickImport(ImportButton& import) {
        Outcome outcome{"click " + import.button->objectName().toStdString()};
        outcome.fault = goToPage(import.page);
        if (!outcome.fault.empty()) {
            return outcome;
        }
        const int before = import.clicks;
        QTest::mouseClick(import.button, Qt::LeftButton);
        if (import.clicks != before + 1) {
            outcome.fault = "the click did not reach " + import.button->objectName().toStdString();
        }
        return outcome;
    }

    Outcome changePage() {
        int to = static_cast<int>(pick(pages()->count() - 1));
        if (to >= pages()->currentIndex()) {
            ++to;
        }
        Outcome outcome{"page " + pages()->tabText(to).toStdString()};
        outcome.fault = goToPage(to);
        outcome.filled = true;
        return outcome;
    }

    Outcome print() {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &program->Plenova, Qt::Key_P,
                        Qt::ControlModifier);
        Outcome outcome{"Ctrl+P"};
        outcome.filled = true;
        return outcome;
    }

    Outcome act() {
        const std::size_t roll = pick(100);
        const PlacedBar& placed = bars[pick(bars.size())];
        if (roll < 35) {
            return pressKey(placed);
        }
        if (roll < 55) {
            return clickPart(placed);
        }
        if (roll < 73) {
            return drag(placed);
        }
        if (roll < 87) {
            return clickImport(imports[roll < 80 ? 0 : 1]);
        }
        if (roll < 95) {
            return changePage();
        }
        return print();
    }

    std::string outcomeFault(const Outcome& outcome) {
        if (!outcome.fault.empty()) {
            return outcome.fault;
        }
        const std::string screen = screenFault();
        if (!screen.empty()) {
            return screen;
        }
        if (outcome.moved != nullptr && outcome.moved->position() != outcome.target) {
            return outcome.moved->name() + " stands at " +
                   std::to_string(outcome.moved->position()) + ", the input sent it to " +
                   std::to_string(outcome.target);
        }
        return outcome.filled ? reportFault() : std::string();
    }

  private Q_SLOTS:
    void initTestCase() {
        // Printing goes nowhere: no CUPS server to reach, no printer named by the environment.
        qputenv("CUPS_SERVER", "/nonexistent/plenova-random-session/cups.sock");
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a printer is reachable");
    }

    void init() {
        ProgramTest::init();
        for (SliderBar* bar : program->Plenova.findChildren<SliderBar*>()) {
            bars.push_back({bar, pageOf(pages(), bar)});
        }
        for (ValueLabel* label : program->Plenova.findChildren<ValueLabel*>()) {
            labels.push_back({label, program->calc.findLabel(label->objectName().toStdString())});
            QVERIFY2(labels.back().model != nullptr, qPrintable(label->objectName()));
        }
        for (const char* name : {"Button1", "Button2"}) {
            auto* button = find<QPushButton>(QString::fromLatin1(name));
            QVERIFY2(button != nullptr, name);
            imports.push_back({button, pageOf(pages(), button)});
        }
        for (ImportButton& import : imports) {
            connect(import.button, &QPushButton::clicked, this, [&import] { ++import.clicks; });
        }
        // Every model control is on the screen once.
        QCOMPARE(bars.size(), program->calc.sliders().size());
        QCOMPARE(labels.size(), program->calc.valueLabels().size());
        for (const PlacedBar& placed : bars) {
            QVERIFY(placed.page >= 0 && placed.page < 4);  // a calculation page
            QCOMPARE(program->calc.findSlider(placed.bar->model().name()), &placed.bar->model());
        }
    }

    void cleanup() {
        bars.clear();
        labels.clear();
        imports.clear();
        ProgramTest::cleanup();
    }

    void everyActionKeepsTheRulesAndTheScreen() {
        const auto seed = static_cast<std::uint64_t>(fromEnvironment("PLENOVA_SEED", 20261211));
        const long long actions = fromEnvironment("PLENOVA_WIDGET_ACTIONS", 3000);
        random.seed(seed);
        std::deque<std::string> recent;
        auto failure = [&](long long action, const std::string& fault) {
            std::string text = "seed " + std::to_string(seed) + ", after action " +
                               std::to_string(action) + ": " + fault + "; last actions:";
            for (const std::string& done : recent) {
                text += "\n  " + done;
            }
            return QString::fromStdString(text);
        };

        const std::string start = screenFault();
        QVERIFY2(start.empty(), qPrintable(failure(-1, start)));
        for (long long i = 0; i < actions; ++i) {
            const Outcome outcome = act();
            if (recent.size() == 8) {
                recent.pop_front();
            }
            recent.push_back(outcome.description);
            // Painting, and the watchdog's look for a modal window.
            QCoreApplication::processEvents();
            std::string fault = outcomeFault(outcome);
            if (fault.empty() && i % 97 == 0) {
                fault = testing::checkRecalculationIsStable(program->calc, false);
            }
            QVERIFY2(fault.empty(), qPrintable(failure(i, fault)));
        }
    }
};

QTEST_MAIN(RandomWidgetSessionTest)
#include "random_widget_session_test.moc"
