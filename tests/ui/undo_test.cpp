// Undo and redo through the real window, offscreen: random sessions of user input walked
// back to the start and forward again, a drag, an import and the title's typing as one step
// each, New and Open undone; the window's title with the file's name and the modified mark;
// and the question before unsaved changes are lost.
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <map>
#include <random>

#include "files/readings_file.h"
#include "modules/reading_scales.h"
#include "modules/typed_reading.h"
#include "ui/pages/calculation_page.h"
#include "ui/widgets/reading_editor.h"
#include "ui/widgets/value_label.h"
#include "ui/window/file_commands.h"
#include "ui/window/undo_history.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

namespace {

// The window's title while no file is current: the program's name alone, with no modified-mark
// placeholder, which is why a move in an unsaved session never sets the modified mark.
const QString kUntitled = QStringLiteral("Kelvaro Plenova");

}  // namespace

// Each test function gets a fresh program and watchdog from the inherited set-up, plus a fresh
// temporary folder from its own init(); steps are counted on the undo stack behind the window's
// Undo and Redo items, and every check of what the window shows goes through screen().
class UndoTest : public ProgramTest {
    Q_OBJECT

  private:
    TPlenova& window() { return program->Plenova; }
    // QUndoStack's count() is how many steps are recorded and index() how many of them are
    // currently done, so after an undo index() is one less than count().
    QUndoStack& stack() { return window().undoHistory().stack(); }
    // Looked up by object name; the callers dereference the result at once, so the name must
    // exist.
    QAction* item(const char* name) { return find<QAction>(QString::fromLatin1(name)); }

    // Every value label, slider and the title as the window shows them.
    std::map<QString, QString> screen() {
        // Keyed by object name, so two snapshots compare entry by entry with ==, and a failure can
        // name the entries that differ.
        std::map<QString, QString> shown;
        for (ValueLabel* label : window().findChildren<ValueLabel*>()) {
            shown[label->objectName()] = label->text();
        }
        for (SliderBar* bar : window().findChildren<SliderBar*>()) {
            shown[bar->objectName()] = QString::number(bar->value());
        }
        // Read from the calculator's own title rather than from the box on the Print page, so the
        // snapshot follows the model that undo and redo restore.
        shown[QStringLiteral("EditQRtitle")] =
            QString::fromStdString(program->calc.EditQRtitle.text());
        return shown;
    }

    // The entries in which two screens differ, for a failure's message.
    static QString differences(const std::map<QString, QString>& shown,
                               const std::map<QString, QString>& expected) {
        // Only names in `expected` are walked: an entry present only in `shown` is not reported,
        // and one missing from `shown` reads "(none)", giving for instance "RAdbScrollBar: 201,
        // expected 200".
        QStringList lines;
        for (const auto& [name, text] : expected) {
            const auto found = shown.find(name);
            const QString actual = found == shown.end() ? QStringLiteral("(none)") : found->second;
            if (actual != text) {
                lines << QStringLiteral("%1: %2, expected %3").arg(name, actual, text);
            }
        }
        return lines.join(QStringLiteral("; "));
    }

    std::vector<SliderBar*> allSliders() {
        // Gathered page by page from the first three pages, so the index that act() draws picks
        // from one fixed list for each call.
        std::vector<SliderBar*> bars;
        for (int page = 0; page < 3; ++page) {
            auto* calculation =
                qobject_cast<CalculationPage*>(window().pageControl()->widget(page));
            bars.insert(bars.end(), calculation->sliders().begin(), calculation->sliders().end());
        }
        return bars;
    }

    int pageOf(QWidget* widget) {
        QTabWidget* pages = window().pageControl();
        // The index of the tab whose page contains the widget, or -1 when no page does.
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(widget)) {
                return i;
            }
        }
        return -1;
    }

    SliderBar* showBar(const char* name) {
        SliderBar* bar = sliderBar(*program, name);
        // The page is made current before the focus is set, so the key clicks that follow reach a
        // bar that is shown and focused.
        window().pageControl()->setCurrentIndex(pageOf(bar));
        bar->setFocus(Qt::TabFocusReason);
        return bar;
    }

    // A whole drag: pressed, moved through every position on the way, released.
    void drag(SliderBar* bar, int to) {
        window().pageControl()->setCurrentIndex(pageOf(bar));
        // Held down for the whole walk, so the program sees one press, a run of positions and one
        // release; a drag to the value it already has sends no positions at all. From 40 to 43 it
        // sets 41, 42 and 43.
        bar->setSliderDown(true);
        const int direction = to >= bar->value() ? 1 : -1;
        for (int p = bar->value(); p != to; p += direction) {
            bar->setSliderPosition(p + direction);
        }
        bar->setSliderDown(false);
    }

    // Types the reading that position `position` stands for on the slider's own scale, with '.' as
    // separator, into the editor that F2 opens on the focused bar; selectAll() makes the typing
    // replace the figure shown.
    void typeReading(SliderBar* bar, int position) {
        window().pageControl()->setCurrentIndex(pageOf(bar));
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key_F2);
        auto* editor = find<ReadingEditor>(bar->objectName() + QStringLiteral("Editor"));
        QVERIFY(editor != nullptr && editor->isOpen());
        const SliderReading* reading = sliderReading(bar->objectName().toStdString());
        editor->selectAll();
        QTest::keyClicks(editor,
                         QString::fromStdString(readingText(reading->scale, position, '.')));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isOpen());
    }

    QLineEdit* titleBox() {
        // The box lives on the Print page, which must be current before it can take the focus.
        window().pageControl()->setCurrentIndex(4);  // Print
        auto* box = find<QLineEdit>(QStringLiteral("EditQRtitle"));
        box->setFocus(Qt::MouseFocusReason);
        return box;
    }

    // One user action, as the mouse and keyboard give it.
    QString act(std::mt19937& random) {
        // Uniform over 0 to n-1, drawn from the seeded generator, so one seed always replays the
        // same run of actions.
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        // A slider is drawn before the kind of action, even for actions that do not use it, so
        // every action takes the same draws from the sequence in the same order.
        const std::vector<SliderBar*> bars = allSliders();
        SliderBar* bar = bars[pick(static_cast<int>(bars.size()))];
        // Cases 0 and 1 both press a key, giving keys two chances in eight; the default covers
        // only 7, a page change.
        switch (pick(8)) {
            case 0:
            case 1: {
                // The keys a scroll bar takes for a step, a page or an end; at an end some of them
                // move nothing and so record no step.
                const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                        Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
                const Qt::Key key = keys[pick(6)];
                QTest::keyClick(showBar(qPrintable(bar->objectName())), key);
                return QStringLiteral("key %1 on %2").arg(key).arg(bar->objectName());
            }
            case 2: {
                // A drag of up to 60 positions either way, kept inside the bar: from 10 on a bar
                // starting at 0, a draw of 0 gives -50, clamped to 0.
                const int to =
                    std::clamp(bar->value() + pick(121) - 60, bar->minimum(), bar->maximum());
                drag(bar, to);
                return QStringLiteral("drag %1 to %2").arg(bar->objectName()).arg(to);
            }
            case 3: {
                // Any position from minimum to maximum inclusive, reached through the typed
                // reading rather than the bar.
                const int to = bar->minimum() + pick(bar->maximum() - bar->minimum() + 1);
                typeReading(bar, to);
                return QStringLiteral("type %1 at %2").arg(bar->objectName()).arg(to);
            }
            case 4:
                window().pageControl()->setCurrentIndex(1);
                find<QPushButton>(QStringLiteral("Button1"))->click();
                return QStringLiteral("Import Mixing Results");
            case 5:
                window().pageControl()->setCurrentIndex(2);
                find<QPushButton>(QStringLiteral("Button2"))->click();
                return QStringLiteral("Import Cooling Results");
            case 6: {
                QLineEdit* box = titleBox();
                // Either removes a character or adds one, then adds "x" and a digit, so repeated
                // title actions can leave the title different each time.
                QTest::keyClick(box, pick(2) == 0 ? Qt::Key_Backspace : Qt::Key_A);
                QTest::keyClicks(box, QStringLiteral("x%1").arg(pick(10)));
                return QStringLiteral("title typed");
            }
            default:
                // Draws any of the first six tabs, the Print page among them; a page change is
                // never expected to make a step.
                window().pageControl()->setCurrentIndex(pick(6));
                return QStringLiteral("page change");
        }
    }

    // Created anew by init() for every test function, so files saved by one test never reach
    // another.
    std::unique_ptr<QTemporaryDir> folder;  // a fresh one for each test function

    void chooseInNextDialog(const QString& path) {
        // The watchdog runs this later, from its timer, when the next modal window appears; `path`
        // is therefore captured by value.
        watchdog->expectModal([path](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            QVERIFY(dialog != nullptr);
            // The file is chosen by typing into the dialog's name field and accepting, as a user
            // would, instead of through a static call that the test could not reach.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
            QVERIFY(!dialog->isVisible());
        });
    }

    // The next question about unsaved changes is answered with `answer`.
    void answerNextQuestion(QMessageBox::StandardButton answer, QString* text = nullptr) {
        // `text`, when given, must outlive the question, which holds as long as the caller waits
        // with waitForExpectedModals before leaving.
        watchdog->expectModal([answer, text](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box != nullptr);
            // Every question about unsaved changes offers exactly these three buttons; any other
            // set fails here.
            QCOMPARE(box->standardButtons(),
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            if (text != nullptr) {
                *text = box->text();
            }
            box->button(answer)->click();
        });
    }

    // A session saved to `path`, then changed by the user.
    void savedThenChanged(const QString& path) {
        // One move first, so the saved file holds readings that differ from the program's start.
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_PageDown);
        chooseInNextDialog(path);
        item("SaveAs")->trigger();
        QVERIFY(waitForExpectedModals(*watchdog));
        // End puts the outdoor-air share at its maximum, which unsavedChangesQuestion later looks
        // for in the file after a Save.
        QTest::keyClick(showBar("ScrollBarMApercent"), Qt::Key_End);
        QVERIFY(window().isWindowModified());
    }

    QByteArray bytesOf(const QString& path) {
        QFile file(path);
        // An empty array when the file cannot be opened, so two missing files compare equal.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private Q_SLOTS:
    void init() {
        // The base set-up must run first: it creates the program and watchdog that every test
        // function uses.
        ProgramTest::init();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void randomSession_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u}) {
            QTest::addRow("seed %u", seed) << seed;
        }
    }
    // Every step undone shows what the window showed before it, every label and slider;
    // redone, what it showed after it. An action that made no step changed nothing.
    void randomSession() {
        // states[k] is what the window showed with k steps done; after every action the stack's
        // index() must equal states.size() - 1.
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        std::vector<std::map<QString, QString>> states{screen()};
        QStringList actions{QStringLiteral("start")};
        for (int i = 0; i < 80; ++i) {
            const QString action = act(random);
            const int index = stack().index();
            // A new step was recorded: remember what the window shows now and what caused it.
            if (index == static_cast<int>(states.size())) {
                states.push_back(screen());
                actions << action;
            } else if (index == static_cast<int>(states.size()) - 1 &&
                       action == QStringLiteral("title typed") && actions.back() == action) {
                // The second branch covers the title's typing, which extends the step before
                // instead of adding one.
                states.back() = screen();  // the typing merged into the step before
            } else {
                // Any other action must have made no step and changed nothing on the screen.
                QCOMPARE(index, static_cast<int>(states.size()) - 1);
                QVERIFY2(screen() == states.back(), qPrintable(action + " changed without a step"));
            }
        }
        // With 80 actions, fewer than 31 states would mean most actions made no step and the walk
        // back would test little.
        QVERIFY(states.size() > 30);
        // Undo from the last step down: undoing step k+1 must bring back exactly states[k].
        for (int k = static_cast<int>(states.size()) - 2; k >= 0; --k) {
            QVERIFY(item("Undo")->isEnabled());
            item("Undo")->trigger();
            QVERIFY2(screen() == states[k],
                     qPrintable(QStringLiteral("undo of ") + actions[k + 1] + QStringLiteral(": ") +
                                differences(screen(), states[k])));
        }
        // With every step undone, Undo has nothing left and is disabled.
        QVERIFY(!item("Undo")->isEnabled());
        for (std::size_t k = 1; k < states.size(); ++k) {
            QVERIFY(item("Redo")->isEnabled());
            item("Redo")->trigger();
            QVERIFY2(screen() == states[k],
                     qPrintable(QStringLiteral("redo of ") + actions[k] + QStringLiteral(": ") +
                                differences(screen(), states[k])));
        }
        QVERIFY(!item("Redo")->isEnabled());
    }

    // The Edit menu comes after the existing items, its items named after the step they undo
    // and redo.
    void editMenu() {
        const QList<QAction*> bar = window().menuBar()->actions();
        // The Edit menu is the fourth of four, after the window's existing menus.
        QCOMPARE(bar.size(), 4);
        QCOMPARE(bar.at(3)->text(), QStringLiteral("&Edit"));
        QCOMPARE(bar.at(3)->menu()->actions(), QList<QAction*>({item("Undo"), item("Redo")}));
        QCOMPARE(item("Undo")->text(), QStringLiteral("&Undo"));
        QCOMPARE(item("Undo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(item("Redo")->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));
        QVERIFY(!item("Undo")->isEnabled());
        QVERIFY(!item("Redo")->isEnabled());
        const auto start = screen();

        QTest::keyClick(showBar("mAltScrollBar"), Qt::Key_PageDown);
        QCOMPARE(item("Undo")->text(), QStringLiteral("&Undo Altitude"));
        const auto moved = screen();
        // Ctrl+Z is sent to the slider, not to the menu: the window's shortcut must catch it
        // wherever the focus is.
        QTest::keyClick(sliderBar(*program, "mAltScrollBar"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(screen(), start);
        QCOMPARE(item("Redo")->text(), QStringLiteral("&Redo Altitude"));
        QTest::keyClick(sliderBar(*program, "mAltScrollBar"), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(screen(), moved);
        QTest::keyClick(sliderBar(*program, "mAltScrollBar"), Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Shift+Z redoes as well as Ctrl+Y.
        QTest::keyClick(sliderBar(*program, "mAltScrollBar"), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(screen(), moved);
        // Nothing more to redo: nothing happens.
        QTest::keyClick(sliderBar(*program, "mAltScrollBar"), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(screen(), moved);
        // Undo and redo moved along the one recorded step and added none.
        QCOMPARE(stack().count(), 1);
        // A slider's step is named by its group box and the caption of its value.
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Right);
        QCOMPARE(item("Undo")->text(), QStringLiteral("&Undo (Mixed) Return Air Dry Bulb"));
    }

    // A drag is one step, however many positions it passed; a drag back to where it started
    // is none.
    void dragIsOneStep() {
        const auto start = screen();
        SliderBar* bar = sliderBar(*program, "ScrollBarMApercent");
        // Every position between the start and 60 passes through, yet only one step is recorded.
        drag(bar, 60);
        const auto dragged = screen();
        QCOMPARE(stack().count(), 1);
        QVERIFY(item("Undo")->text().startsWith(QStringLiteral("&Undo ")));
        item("Undo")->trigger();
        QCOMPARE(screen(), start);
        item("Redo")->trigger();
        QCOMPARE(screen(), dragged);

        const int at = bar->value();
        bar->setSliderDown(true);
        // Moved 30 away and back before release: the release finds the starting value, so no step
        // is recorded.
        bar->setSliderPosition(at + 30);
        bar->setSliderPosition(at);
        bar->setSliderDown(false);
        QCOMPARE(stack().count(), 1);
        QCOMPARE(screen(), dragged);
    }

    // The heaviest import, with every cascade it runs, is one step, and its undo brings back
    // every text.
    void importIsOneStep() {
        // Both cooling streams driven to their ends and the mixing outdoor dry bulb to its lowest,
        // so the import has many values to change.
        for (const char* name :
             {"RAdbScrollBar", "RAwbScrollBar", "SAdbScrollBar", "SAwbScrollBar"}) {
            QTest::keyClick(showBar(name), Qt::Key_End);
        }
        QTest::keyClick(showBar("ScrollBarMAOAdb"), Qt::Key_Home);
        const int steps = stack().count();
        const auto before = screen();
        window().pageControl()->setCurrentIndex(1);
        find<QPushButton>(QStringLiteral("Button1"))->click();
        const auto after = screen();
        // The import must actually change something, or one step would prove nothing.
        QVERIFY(after != before);
        QCOMPARE(stack().count(), steps + 1);
        QCOMPARE(item("Undo")->text(), QStringLiteral("&Undo Import Mixing Results"));
        item("Undo")->trigger();
        QCOMPARE(screen(), before);
        QCOMPARE(item("Redo")->text(), QStringLiteral("&Redo Import Mixing Results"));
        item("Redo")->trigger();
        QCOMPARE(screen(), after);
        // Importing what is there already is no step.
        find<QPushButton>(QStringLiteral("Button1"))->click();
        QCOMPARE(stack().count(), steps + 1);
    }

    // An RH typed on its label moves the stream's wet bulb: one step, undone like any move.
    void readingTypedOnALabelIsOneStep() {
        // The cooling page holds RArhLabel; the label must be shown for the double-click to open
        // its editor.
        window().pageControl()->setCurrentIndex(1);
        auto* label = find<ValueLabel>(QStringLiteral("RArhLabel"));
        const int steps = stack().count();
        const auto before = screen();
        QTest::mouseDClick(label, Qt::LeftButton);
        auto* editor = find<ReadingEditor>(QStringLiteral("RArhLabelEditor"));
        QVERIFY(editor != nullptr && editor->isOpen());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("70"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isOpen());
        const auto after = screen();
        QVERIFY(after != before);
        QCOMPARE(stack().count(), steps + 1);
        item("Undo")->trigger();
        QCOMPARE(screen(), before);
        item("Redo")->trigger();
        QCOMPARE(screen(), after);
    }

    // The title's typing is one step until something else happens.
    void titleTypingIsOneStep() {
        const auto start = screen();
        QLineEdit* box = titleBox();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("AHU 4"));
        // Five keystrokes make one step named after the title.
        QCOMPARE(stack().count(), 1);
        QCOMPARE(item("Undo")->text(), QStringLiteral("&Undo Page Title"));
        item("Undo")->trigger();
        QCOMPARE(screen(), start);
        // After the undo the box shows the model's title again, not the typing.
        QCOMPARE(box->text(), QString::fromStdString(program->calc.EditQRtitle.text()));
        item("Redo")->trigger();
        QCOMPARE(program->calc.EditQRtitle.text(), std::string("AHU 4"));
        QTest::keyClick(showBar("SAdbScrollBar"), Qt::Key_Left);
        box = titleBox();
        box->end(false);
        QTest::keyClicks(box, QStringLiteral("b"));
        // Three steps: the first typing, the slider move, and the "b", which starts a new step
        // because the move came between.
        QCOMPARE(stack().count(), 3);
    }

    // Undo and redo keys typed in the title box take the window's steps, as everywhere else:
    // the title's typing is one step, and the box's own undo would record a new one.
    void titleBoxKeysAreTheWindowsUndo_data() {
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        QTest::newRow("Ctrl+Shift+Z")
            << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier);
    }

    void titleBoxKeysAreTheWindowsUndo() {
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        const QString path = folder->filePath(QStringLiteral("unit.plenova"));
        // Saved first, so the modified mark follows the readings; without a file the mark never
        // shows.
        chooseInNextDialog(path);
        item("SaveAs")->trigger();
        QVERIFY(waitForExpectedModals(*watchdog));
        // The file dialog took the activation; shortcuts reach only the active window, so the test
        // waits until it has it back.
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Right);
        const auto moved = screen();

        QLineEdit* box = titleBox();
        // Ctrl+Z in the box takes back the window's last step, the typing, and records
        // nothing; again, the move before it.
        box->end(false);
        QTest::keyClicks(box, QStringLiteral(" 4"));
        const auto typed = screen();
        // One step for the move and one for the typing.
        QCOMPARE(stack().count(), 2);
        QVERIFY(window().isWindowModified());

        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        // count() is unchanged: the key undid the window's step, and the box's own undo, which
        // would have recorded a new one, did not run.
        QCOMPARE(stack().count(), 2);
        QCOMPARE(stack().index(), 1);
        QCOMPARE(screen(), moved);
        // The title before the typing, restored by the window's undo.
        QCOMPARE(box->text(), QStringLiteral("Plenova Results"));
        QVERIFY(window().isWindowModified());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stack().index(), 0);
        // Back at the readings saved, so the modified mark clears.
        QVERIFY(!window().isWindowModified());
        // Nothing left to undo: the key changes nothing, in the box either.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stack().index(), 0);
        QCOMPARE(stack().count(), 2);
        QCOMPARE(box->text(), QStringLiteral("Plenova Results"));

        // Kept as an int in the data table and turned back into modifiers here.
        const auto redoKeys = Qt::KeyboardModifiers(redoModifiers);
        QTest::keyClick(box, Qt::Key(redoKey), redoKeys);
        QCOMPARE(screen(), moved);
        QTest::keyClick(box, Qt::Key(redoKey), redoKeys);
        QCOMPARE(stack().index(), 2);
        QCOMPARE(stack().count(), 2);
        QCOMPARE(screen(), typed);
        QCOMPARE(box->text(), QStringLiteral("Plenova Results 4"));
        QVERIFY(window().isWindowModified());
        // Nothing left to redo: nothing changes.
        QTest::keyClick(box, Qt::Key(redoKey), redoKeys);
        QCOMPARE(stack().count(), 2);
        QCOMPARE(screen(), typed);
    }

    // The box's context menu offers the window's Undo too.
    void titleBoxMenuUndoIsTheWindows() {
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Right);
        QLineEdit* box = titleBox();
        box->end(false);
        QTest::keyClicks(box, QStringLiteral("!"));
        QCOMPARE(stack().count(), 2);
        // The event is sent directly, so the box builds its menu and shows it as a popup before
        // sendEvent returns.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(4, 4),
                                    box->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(box, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* undo = nullptr;
        // Found by object name among the menu's actions; the box's menu must carry the window's
        // Undo.
        for (QAction* action : menu->actions()) {
            undo = action->objectName() == QStringLiteral("Undo") ? action : undo;
        }
        QVERIFY(undo != nullptr);
        QVERIFY(undo->isEnabled());
        undo->trigger();
        menu->close();
        // The typing was undone through the window's stack: still two steps, one done.
        QCOMPARE(stack().count(), 2);
        QCOMPARE(stack().index(), 1);
        QCOMPARE(box->text(), QStringLiteral("Plenova Results"));
    }

    // With no file the title is the program's name alone; with one, the file's name and the
    // modified mark while the readings are not those saved.
    void titleAndModifiedMark() {
        QCOMPARE(window().windowTitle(), kUntitled);
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Right);
        QCOMPARE(window().windowTitle(), kUntitled);
        QVERIFY(!window().isWindowModified());

        // A name that contains Qt's modified-mark placeholder, which the title must escape.
        const QString path = folder->filePath(QStringLiteral("roof [*] unit.plenova"));
        chooseInNextDialog(path);
        item("SaveAs")->trigger();
        QVERIFY(waitForExpectedModals(*watchdog));
        // The name's own "[*]" is doubled so it shows literally, and the single "[*]" after the
        // name is the placeholder for the modified mark.
        QCOMPARE(window().windowTitle(),
                 QStringLiteral("roof [*][*] unit.plenova[*] \u2014 Kelvaro Plenova"));
        QVERIFY(!window().isWindowModified());
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Right);
        QVERIFY(window().isWindowModified());
        item("Undo")->trigger();
        QVERIFY(!window().isWindowModified());
        item("Redo")->trigger();
        QVERIFY(window().isWindowModified());
        // Back to the saved readings by another way: not modified either.
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Left);
        // The mark compares the readings with those saved, not the step count: a move back by
        // another way clears it.
        QVERIFY(!window().isWindowModified());
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Left);
        QVERIFY(window().isWindowModified());
        item("Save")->trigger();
        QVERIFY(!window().isWindowModified());
    }

    // Undo of New brings back the session and its file; undo of Open the session before it,
    // and the file on disk stays as it is.
    void undoOfNewAndOpen() {
        const auto start = screen();
        const QString path = folder->filePath(QStringLiteral("unit.plenova"));
        savedThenChanged(path);
        const auto changed = screen();
        // The file's bytes, to show later that undoing Open leaves the file on disk as it was.
        const QByteArray file = bytesOf(path);

        // The session has a file and changed readings, so New asks first; Discard lets it go on.
        answerNextQuestion(QMessageBox::Discard);
        item("New")->trigger();
        QVERIFY(waitForExpectedModals(*watchdog));
        QCOMPARE(screen(), start);
        QCOMPARE(window().windowTitle(), kUntitled);
        QCOMPARE(item("Undo")->text(), QStringLiteral("&Undo New"));

        item("Undo")->trigger();
        QCOMPARE(screen(), changed);
        QCOMPARE(window().fileCommands().currentFile(), path);
        // Undo of New brings back the file too, with the mark since the readings still differ from
        // it.
        QCOMPARE(window().windowTitle(), QStringLiteral("unit.plenova[*] \u2014 Kelvaro Plenova"));
        QVERIFY(window().isWindowModified());
        item("Redo")->trigger();
        QCOMPARE(screen(), start);
        QVERIFY(window().fileCommands().currentFile().isEmpty());

        chooseInNextDialog(path);
        // After the redone New no file is current, so Open shows only the file dialog.
        item("Open")->trigger();  // a session without a file: no question
        QVERIFY(waitForExpectedModals(*watchdog));
        const auto opened = screen();
        QVERIFY(opened != start);
        QCOMPARE(item("Undo")->text(), QStringLiteral("&Undo Open"));
        QVERIFY(!window().isWindowModified());
        item("Undo")->trigger();
        QCOMPARE(screen(), start);
        QVERIFY(window().fileCommands().currentFile().isEmpty());
        QCOMPARE(window().windowTitle(), kUntitled);
        QCOMPARE(bytesOf(path), file);
        item("Redo")->trigger();
        QCOMPARE(screen(), opened);
        QCOMPARE(window().fileCommands().currentFile(), path);
    }

    // Nine rows, each command with each answer; the answer is stored as an int.
    void unsavedChangesQuestion_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        for (const char* command : {"Close", "New", "Open"}) {
            QTest::addRow("%s, Cancel", command) << command << int(QMessageBox::Cancel);
            QTest::addRow("%s, Discard", command) << command << int(QMessageBox::Discard);
            QTest::addRow("%s, Save", command) << command << int(QMessageBox::Save);
        }
    }
    // Close, New and Open on changed readings of a file ask first: Cancel changes nothing,
    // Discard goes on, Save saves and goes on.
    void unsavedChangesQuestion() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        const QString path = folder->filePath(QStringLiteral("asked.plenova"));
        savedThenChanged(path);
        const auto changed = screen();
        const QByteArray file = bytesOf(path);
        QString text;
        answerNextQuestion(QMessageBox::StandardButton(answer), &text);
        // Past the question, Open shows the file dialog; the watchdog hands it over and then
        // closes it, so the opening is cancelled there.
        if (command == QStringLiteral("Open") && answer != QMessageBox::Cancel) {
            watchdog->expectModal(
                [](QWidget* dialog) { QVERIFY(qobject_cast<QFileDialog*>(dialog)); });
        }
        item(qPrintable(command))->trigger();
        QVERIFY(waitForExpectedModals(*watchdog));
        // The question names the file and is the same for all three commands.
        QCOMPARE(text,
                 QStringLiteral("The readings have changed since \"asked.plenova\" was saved. "
                                "Save the changes?"));
        const bool goesOn = answer != QMessageBox::Cancel;
        // Only Close that goes on hides the window.
        QCOMPARE(window().isVisible(), !(goesOn && command == QStringLiteral("Close")));
        if (command == QStringLiteral("New")) {
            // New that goes on replaces the readings; Cancel leaves them.
            QCOMPARE(screen() == changed, !goesOn);
        } else {
            QCOMPARE(screen(), changed);  // Close leaves the models; Open was cancelled
        }
        if (answer == QMessageBox::Save) {
            // A calculator of the test's own reads the file back, to show that Save wrote the
            // changed readings.
            Calculator reread;
            reread.FormCreate();
            QVERIFY(openReadingsFile(path, reread).ok);
            QCOMPARE(reread.mixing.ScrollBarMApercent.position(),
                     program->calc.mixing.ScrollBarMApercent.max());
        } else {
            // Without Save the file's bytes are untouched.
            QCOMPARE(bytesOf(path), file);
        }
    }

    // A session never saved closes without a word, changed or not.
    void neverSavedClosesWithoutAsking() {
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Right);
        // A never-saved session has no file, so no question; one would be closed by the watchdog,
        // recorded, and fail the test in cleanup().
        item("Close")->trigger();
        QVERIFY(!window().isVisible());
    }
};

// Runs each private slot as a test function, once per data row, with init() and cleanup() around
// each.
QTEST_MAIN(UndoTest)
#include "undo_test.moc"
