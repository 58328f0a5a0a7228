// What a screen reader finds in the window, in process: each slider named after its reading
// and saying its value label's text and its range, a fresh value-change event whatever moved
// it, value labels named with their captions, the typed-reading editor named after its reading
// and a refused reading announced, the import buttons described, the chart's plot named and
// described by its legend. Every event goes through an installed update handler.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

#include "chart/chart_scene.h"
#include "files/readings_file.h"
#include "modules/reading_scales.h"
#include "ui/chart/chart_view.h"
#include "ui/chart/chart_window.h"
#include "ui/widgets/reading_editor.h"
#include "ui/window/file_commands.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

namespace {

// An event as the handler saw it, with the object's accessible texts at that moment.
struct SeenEvent {
    QObject* object;
    QAccessible::Event type;
    QString name;
    QString description;
};

std::vector<SeenEvent>& seenEvents() {
    static std::vector<SeenEvent> events;
    return events;
}

void recordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    seenEvents().push_back({event->object(), event->type(),
                            iface ? iface->text(QAccessible::Name) : QString(),
                            iface ? iface->text(QAccessible::Description) : QString()});
}

QString accessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface == nullptr ? QString() : iface->text(text);
}

// The Unicode minus sign: the slider range text writes a negative lower bound with it instead of
// an ASCII hyphen, so the expected text must use it too.
const QString kMinus = QString(QChar(0x2212));

}  // namespace

// QtTest calls init before and cleanup after every test function and every data row, so each row
// starts with an empty event list and a fresh handler.
class AccessibilityTest : public ProgramTest {
    Q_OBJECT

  private:
    // The handler that was installed before init, put back in cleanup so that recording does not
    // outlast one test function.
    QAccessible::UpdateHandler previous_ = nullptr;
    // Holds readings.json for the open rows; each of those rows writes the file again before
    // opening it.
    QTemporaryDir files_;

    // Finds the slider's reading by its model's name, then finds the value label whose object name
    // that reading's valueLabel field gives.
    ValueLabel* valueLabelOf(SliderBar* bar) {
        return find<ValueLabel>(
            QString::fromLatin1(sliderReading(bar->model().name())->valueLabel));
    }

    // The last value-change event of `bar` that the handler saw, or null.
    const SeenEvent* lastValueChange(SliderBar* bar) {
        // Scans every event so that a later value change replaces an earlier one. The returned
        // pointer points into the vector, so it is only valid until events are added or cleared.
        const SeenEvent* last = nullptr;
        for (const SeenEvent& seen : seenEvents()) {
            if (seen.object == bar && seen.type == QAccessible::ValueChanged) {
                last = &seen;
            }
        }
        return last;
    }

    // Looks a menu action up by its object name, such as "UnitsIP", "UnitsSI" or "Undo", so it can
    // be triggered directly.
    QAction* item(const char* name) { return find<QAction>(QString::fromLatin1(name)); }

    // Whether events reach the handler: not on the offscreen platform, which has no bridge.
    static bool eventsFlow() { return QAccessible::isActive(); }

  private Q_SLOTS:
    void init() {
        ProgramTest::init();
        // Cleared before the handler goes in, so that events recorded in an earlier test function
        // are never counted here.
        seenEvents().clear();
        // installUpdateHandler returns the handler it replaces; that handler is kept so cleanup
        // can restore it.
        previous_ = QAccessible::installUpdateHandler(recordEvent);
        // As when a screen reader is running: Qt raises no event for nobody. The offscreen
        // platform has no accessibility bridge to switch on; the xcb run has.
        QAccessible::setActive(true);
    }
    void cleanup() {
        // The previous handler comes back before the base class cleans up, so events raised during
        // ProgramTest::cleanup are not recorded.
        QAccessible::installUpdateHandler(previous_);
        ProgramTest::cleanup();
    }

    // The reading in words, each page's names unique.
    void sliderNames_data() {
        // The page column is the page control's index: 0 Mixing, 1 Cooling, 2 Heating, 3 Comfort.
        // "Altitude" appears on several pages, so names need to be unique only within a page.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Mixing") << 0
                                << QStringList{"Mixed air total volume", "Altitude",
                                               "Outdoor air share",      "Return air dry bulb",
                                               "Return air wet bulb",    "Outdoor air dry bulb",
                                               "Outdoor air wet bulb"};
        QTest::newRow("Cooling") << 1 << QStringList{"Return air volume",   "Altitude",
                                                     "Return air dry bulb", "Return air wet bulb",
                                                     "Supply air dry bulb", "Supply air wet bulb"};
        QTest::newRow("Heating") << 2
                                 << QStringList{"Return air volume", "Altitude",
                                                "Return air dry bulb", "Return air wet bulb",
                                                "Supply air dry bulb"};
        QTest::newRow("Comfort") << 3
                                 << QStringList{"Mean radiant temperature", "Air speed", "Activity",
                                                "Clothing"};
    }
    void sliderNames() {
        QFETCH(int, page);
        QFETCH(QStringList, names);
        QWidget* sheet = program->Plenova.pageControl()->widget(page);
        QStringList found;
        for (const SliderBar* bar : sheet->findChildren<SliderBar*>()) {
            // The cast is needed only because accessibleText takes a non-const QObject pointer;
            // the loop reads from the bar and never changes it.
            found << accessibleText(const_cast<SliderBar*>(bar), QAccessible::Name);
        }
        // A set drops repeated names, so if two sliders on this page share a name the sizes differ
        // and the test fails here, before the sorted lists are compared.
        QCOMPARE(QSet<QString>(found.begin(), found.end()).size(), found.size());
        found.sort();
        names.sort();
        QCOMPARE(found, names);
    }

    // Every slider says what its label shows, then its range.
    void sliderValueText() {
        // Searches the whole window, so sliders on every page are checked, not just the one on
        // show.
        for (SliderBar* bar : program->Plenova.findChildren<SliderBar*>()) {
            const QString description = accessibleText(bar, QAccessible::Description);
            const QString expected = valueLabelOf(bar)->text() + QStringLiteral(", from ");
            QVERIFY2(description.startsWith(expected), qPrintable(description));
        }
    }

    // The range in words, in the units of the moment: -10.0 to 50.0 °C is 14.0 to 122.0 °F.
    void sliderRangeFollowsUnits() {
        // In SI this slider's range ends with ", from −10.0 to 50.0 °C". After the switch to IP,
        // −10 × 1.8 + 32 = 14.0 and 50 × 1.8 + 32 = 122.0, which gives the °F text checked below.
        SliderBar* bar = sliderBar(*program, "ScrollBarMARAdb");
        QVERIFY(accessibleText(bar, QAccessible::Description)
                    .endsWith(QStringLiteral(", from ") + kMinus +
                              QStringLiteral("10.0 to 50.0 \u00B0C")));
        item("UnitsIP")->trigger();
        const QString description = accessibleText(bar, QAccessible::Description);
        QVERIFY2(description.endsWith(QStringLiteral(", from 14.0 to 122.0 \u00B0F")),
                 qPrintable(description));
        // The description's leading part must follow the unit switch as well, matching the value
        // label's text as it now reads.
        QVERIFY(description.startsWith(valueLabelOf(bar)->text() + QStringLiteral(", ")));
    }

    // Whatever moves a slider, a value-change event follows once the text it reads is in place.
    void eventAfterEveryChange_data() {
        // Each row names what moves the slider and the object name of the slider watched; the last
        // two rows differ only in the units the file was saved in.
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("slider");
        QTest::newRow("key") << "key"
                             << "RAdbScrollBar";
        QTest::newRow("drag") << "drag"
                              << "SAdbScrollBar";
        QTest::newRow("code") << "code"
                              << "ScrollBarMAOAdb";
        QTest::newRow("typed reading") << "typed"
                                       << "SAwbScrollBar";
        QTest::newRow("import") << "import"
                                << "RAdbScrollBar";
        QTest::newRow("unit switch") << "units"
                                     << "ScrollBarHeatReturnAirDryBulb";
        QTest::newRow("undo") << "undo"
                              << "RAwbScrollBar";
        QTest::newRow("open") << "open"
                              << "RAdbScrollBar";
        QTest::newRow("open in the other units") << "open IP"
                                                 << "SAdbScrollBar";
    }
    void eventAfterEveryChange() {
        // With no bridge active no events are raised, so the event checks below could not pass;
        // the test is skipped rather than failed.
        if (!eventsFlow()) {
            QSKIP("no accessibility bridge on this platform: the xcb run checks the events");
        }
        QFETCH(QString, cause);
        QFETCH(QString, slider);
        SliderBar* bar = sliderBar(*program, qPrintable(slider));
        // Setup comes before the "before" text is captured. Moving the mixed-air share to 50 makes
        // the imported mixed air differ from the cooling return air, so the import really changes
        // the slider and "after" differs from "before".
        if (cause == "import") {
            // Mixed air that differs from the cooling return air.
            sliderBar(*program, "ScrollBarMApercent")->model().setPosition(50);
        } else if (cause == "undo") {
            // A Home key press first gives Undo a move to take back, and the text captured next is
            // the moved state.
            focusedBar("RAwbScrollBar", 1);
            QTest::keyClick(bar, Qt::Key_Home);
        } else if (cause.startsWith(QStringLiteral("open"))) {
            // A file of the readings as they stand, then a move that the file takes back.
            if (cause == "open IP") {
                item("UnitsIP")->trigger();
            }
            QVERIFY(saveReadingsFile(files_.filePath("readings.json"), program->calc).ok);
            if (cause == "open IP") {
                item("UnitsSI")->trigger();
            }
            // Moving the slider with Home after saving makes opening the file bring back a
            // different reading than the one now shown.
            focusedBar(qPrintable(slider), 1);
            QTest::keyClick(bar, Qt::Key_Home);
        }
        const QString before = accessibleText(bar, QAccessible::Description);
        // Cleared so that only events raised by the action below are inspected.
        seenEvents().clear();
        if (cause == "key") {
            focusedBar("RAdbScrollBar", 1);
            QTest::keyClick(bar, Qt::Key_Left);
        } else if (cause == "drag") {
            focusedBar(qPrintable(slider), 1);
            // Holding the slider down around the position change makes it behave as a drag of 40
            // positions rather than a single set.
            bar->setSliderDown(true);
            bar->setSliderPosition(bar->value() + 40);
            bar->setSliderDown(false);
        } else if (cause == "code") {
            // Moves the model directly with no widget input, to show that a change made in code is
            // also announced.
            bar->model().setPosition(bar->model().position() + 17);
        } else if (cause == "typed") {
            focusedBar("SAwbScrollBar", 1);
            // F2 opens a reading editor named after the slider plus "Editor"; its text is replaced
            // with 11.1 and Return commits it.
            QTest::keyClick(bar, Qt::Key_F2);
            auto* editor = find<ReadingEditor>(slider + QStringLiteral("Editor"));
            QVERIFY(editor != nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("11.1"));
            QTest::keyClick(editor, Qt::Key_Return);
        } else if (cause == "import") {
            // The Cooling page is shown first, then its Button1 imports the mixed air (Button1's
            // description begins "Import Mixing Results").
            program->Plenova.pageControl()->setCurrentIndex(1);
            find<QPushButton>(QStringLiteral("Button1"))->click();
        } else if (cause == "units") {
            item("UnitsIP")->trigger();
        } else if (cause == "undo") {
            item("Undo")->trigger();
        } else if (cause.startsWith(QStringLiteral("open"))) {
            QVERIFY(program->Plenova.fileCommands().openFile(files_.filePath("readings.json")));
        }
        const QString after = accessibleText(bar, QAccessible::Description);
        // If the text is the same, the action moved nothing and the event check below would prove
        // nothing; the old text is printed on failure.
        QVERIFY2(after != before, qPrintable(before));
        QVERIFY(after.startsWith(valueLabelOf(bar)->text() + QStringLiteral(", from ")));
        const SeenEvent* event = lastValueChange(bar);
        QVERIFY(event != nullptr);
        // The description recorded with the last value-change event must equal the text now shown,
        // so the event was raised only after the new text was in place.
        QCOMPARE(event->description, after);
        // The value label's new name is announced as well.
        ValueLabel* label = valueLabelOf(bar);
        // Built the same way as valueLabelNames expects: the spoken caption, a comma and a space,
        // then the label's text.
        const QString named = label->spokenCaption() + QStringLiteral(", ") + label->text();
        QVERIFY(std::any_of(seenEvents().begin(), seenEvents().end(), [&](const SeenEvent& seen) {
            return seen.object == label && seen.type == QAccessible::NameChanged &&
                   seen.name == named;
        }));
    }

    // A value label says its caption and its value; one that takes typing says so.
    void valueLabelNames_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("typing");
        // The typing column marks labels that accept a typed reading; only those carry the "press
        // Enter" description.
        QTest::newRow("mixed air RH") << "LabelMAMArh"
                                      << "Mixed air RH" << false;
        QTest::newRow("mixing return air RH") << "LabelMARArh"
                                              << "Return air RH" << true;
        QTest::newRow("cooling return air dew point") << "RAdpLabel"
                                                      << "Return air dew point" << true;
        QTest::newRow("cooling SHF") << "SHFLabel"
                                     << "Cooling SHF" << false;
        QTest::newRow("heating supply air density") << "LabelHeatSAdensity"
                                                    << "Supply air density" << false;
        QTest::newRow("return air share") << "LabelMARAvolPercent"
                                          << "Return air share" << true;
        QTest::newRow("comfort room RH") << "LabelComfortAirRh"
                                         << "Room air RH" << false;
        QTest::newRow("comfort PMV") << "LabelComfortPMV"
                                     << "PMV" << false;
        QTest::newRow("comfort verdict") << "LabelComfortVerdict"
                                         << "Comfort verdict" << false;
    }
    void valueLabelNames() {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(bool, typing);
        auto* shown = find<ValueLabel>(label);
        QCOMPARE(accessibleText(shown, QAccessible::Name),
                 caption + QStringLiteral(", ") + shown->text());
        QCOMPARE(accessibleText(shown, QAccessible::Description),
                 typing ? QStringLiteral("press Enter to type a reading") : QString());
    }

    // A dew point that does not exist is said in words, never as a tilde: 50 °C dry bulb over
    // a -10 °C wet bulb holds no water at all.
    void placeholdersSpoken_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        QTest::newRow("Mixing") << "LabelMAOAdp"
                                << "~ \u00B0C"
                                << "Outdoor air dew point, no dew point";
        QTest::newRow("Heating") << "LabelHeatRAdp"
                                 << "~"
                                 << "Return air dew point, not defined";
    }
    void placeholdersSpoken() {
        QFETCH(QString, label);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        // The data tag's label name decides the page: "LabelMA" labels belong to Mixing, the rest
        // to Heating, and each row moves that page's own dry-bulb slider to 600 and wet-bulb
        // slider to 0.
        const bool mixing = label.startsWith(QStringLiteral("LabelMA"));
        sliderBar(*program, mixing ? "ScrollBarMAOAdb" : "ScrollBarHeatReturnAirDryBulb")
            ->model()
            .setPosition(600);
        sliderBar(*program, mixing ? "ScrollBarMAOAwb" : "ScrollBarHeatReturnAirWetBulb")
            ->model()
            .setPosition(0);
        auto* placeholder = find<ValueLabel>(label);
        // On screen the label keeps its tilde, with the unit in the Mixing row and without it in
        // the Heating row, while its accessible name gives words instead.
        QCOMPARE(placeholder->text(), shown);
        QCOMPARE(accessibleText(placeholder, QAccessible::Name), name);
    }

    // Every value label of the three pages has a caption in its name.
    void everyValueLabelNamed() {
        // Every value label in the window must have a non-empty caption; the object name is
        // printed on failure so the label without one can be found.
        for (ValueLabel* label : program->Plenova.findChildren<ValueLabel*>()) {
            QVERIFY2(!label->spokenCaption().isEmpty(), qPrintable(label->objectName()));
            QVERIFY(accessibleText(label, QAccessible::Name)
                        .startsWith(label->spokenCaption() + QStringLiteral(", ")));
        }
    }

    // The editor is named after its reading; a refused reading is its description, with the
    // change event, until the editor closes.
    void refusedReadingAnnounced() {
        if (!eventsFlow()) {
            QSKIP("no accessibility bridge on this platform: the xcb run checks the events");
        }
        // F2 on the focused slider opens its editor. Typing 99 and pressing Return is expected to
        // be refused, leaving a non-empty message.
        SliderBar* bar = focusedBar("RAdbScrollBar", 1);
        QTest::keyClick(bar, Qt::Key_F2);
        auto* editor = find<ReadingEditor>(QStringLiteral("RAdbScrollBarEditor"));
        QVERIFY(editor != nullptr);
        QCOMPARE(accessibleText(editor, QAccessible::Name),
                 QStringLiteral("Return air dry bulb, type a reading"));
        seenEvents().clear();
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("99"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->message().isEmpty());
        QCOMPARE(accessibleText(editor, QAccessible::Description), editor->message());
        // Looks at every recorded event, since the description change need not be the last event
        // raised after Return.
        bool described = false;
        for (const SeenEvent& seen : seenEvents()) {
            described = described ||
                        (seen.object == editor && seen.type == QAccessible::DescriptionChanged &&
                         seen.description == editor->message());
        }
        QVERIFY(described);
        // Escape closes the editor, and its description must then be empty again, so the refusal
        // message lasts only as long as the editor is open.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(accessibleText(editor, QAccessible::Description), QString());
    }

    void labelEditorNamed() {
        // The Cooling page is shown so the supply-air RH label can take focus, and Return on it
        // opens an editor named after the label plus "Editor".
        program->Plenova.pageControl()->setCurrentIndex(1);
        auto* label = find<ValueLabel>(QStringLiteral("SArhLabel"));
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Return);
        auto* editor = find<ReadingEditor>(QStringLiteral("SArhLabelEditor"));
        QVERIFY(editor != nullptr);
        QCOMPARE(accessibleText(editor, QAccessible::Name),
                 QStringLiteral("Supply air RH, type a reading"));
        // Escape closes the editor without committing, so no reading changes and no editor is left
        // open.
        QTest::keyClick(editor, Qt::Key_Escape);
    }

    void importButtonsDescribed_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("starts");
        // Only the start of each description is checked, so later wording can change without
        // breaking this test.
        QTest::newRow("Button1") << "Button1"
                                 << "Import Mixing Results: the mixed air becomes";
        QTest::newRow("Button2") << "Button2"
                                 << "Import Cooling Results: the cooled supply air";
    }
    void importButtonsDescribed() {
        QFETCH(QString, button);
        QFETCH(QString, starts);
        auto* pressed = find<QPushButton>(button);
        QVERIFY(accessibleText(pressed, QAccessible::Description).startsWith(starts));
        // The caption stays the name.
        QCOMPARE(accessibleText(pressed, QAccessible::Name), pressed->text());
    }

    // The plot is named and described by its legend's points, and follows the pages.
    void chartDescribed() {
        // ChartClick opens the chart window; its view is the object that carries the plot's
        // accessible name and description.
        program->Plenova.ChartClick();
        ChartWindow* window = program->Plenova.chartWindow();
        QVERIFY(window != nullptr);
        ChartView* view = window->view();
        QCOMPARE(accessibleText(view, QAccessible::Name), QStringLiteral("Psychrometric chart"));
        // For every point in the current scene, its tag, dry-bulb text and moisture text must
        // appear in the description. The sections must then begin with Mixing and include Cooling
        // and Heating; qWarning names the missing point, since QVERIFY reports only false.
        const auto legendHolds = [&] {
            const QString description = accessibleText(view, QAccessible::Description);
            // The scene is read again on every call, so the second check compares against the
            // points after the slider has moved.
            const chart::ChartScene scene = view->picture().scene();
            for (const chart::ProcessPoint& p : scene.points) {
                const QString point =
                    QString::fromStdString(p.tag + " " + p.dryBulbText + ", " + p.moistureText);
                if (!description.contains(point)) {
                    qWarning("missing %s in %s", qPrintable(point), qPrintable(description));
                    return false;
                }
            }
            return description.startsWith(QStringLiteral("Mixing: ")) &&
                   description.contains(QStringLiteral(". Cooling: ")) &&
                   description.contains(QStringLiteral(". Heating: "));
        };
        QVERIFY(legendHolds());
        const QString before = accessibleText(view, QAccessible::Description);
        sliderBar(*program, "ScrollBarMAOAdb")->model().setPosition(123);
        // QTRY_VERIFY keeps processing events until the description changes or its timeout passes,
        // so an update delivered later through the event loop is still seen.
        QTRY_VERIFY(accessibleText(view, QAccessible::Description) != before);
        QVERIFY(legendHolds());
    }

    // The keyboard cross-hair's read-out is text that raises an event as it changes.
    void chartReadOutAnnounced() {
        if (!eventsFlow()) {
            QSKIP("no accessibility bridge on this platform: the xcb run checks the events");
        }
        program->Plenova.ChartClick();
        ChartWindow* window = program->Plenova.chartWindow();
        QVERIFY(window != nullptr);
        // The window must be shown and exposed before the view can take focus and receive the key
        // press.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* readOut = window->findChild<QLabel*>(QStringLiteral("ChartReadOut"));
        seenEvents().clear();
        window->view()->setFocus();
        // The Right key moves the keyboard cross-hair, which fills the read-out label; that
        // label's name must equal its text and a NameChanged event must carry that same text.
        QTest::keyClick(window->view(), Qt::Key_Right);
        QVERIFY(!readOut->text().isEmpty());
        QCOMPARE(accessibleText(readOut, QAccessible::Name), readOut->text());
        bool announced = false;
        for (const SeenEvent& seen : seenEvents()) {
            announced =
                announced || (seen.object == readOut && seen.type == QAccessible::NameChanged &&
                              seen.name == readOut->text());
        }
        QVERIFY(announced);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
