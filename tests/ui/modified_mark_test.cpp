// The modified mark as the title bar shows it, and the question before unsaved changes are
// lost, through the real window offscreen. Every kind of change to what a readings file keeps
// marks a saved session and its undo clears the mark; nothing else marks it; Close, New and
// Open ask exactly when the title bar shows the mark. The title is read as the platform window
// carries it: Qt resolves the "[*]" placeholder there to "*" while the window is modified and
// drops it otherwise.
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWindow>
#include <functional>
#include <map>

#include "files/readings_file.h"
#include "report_test_support.h"
#include "ui/chart/chart_window.h"
#include "ui/pages/calculation_page.h"
#include "ui/report/print_page.h"
#include "ui/widgets/reading_editor.h"
#include "ui/window/file_commands.h"
#include "ui/window/undo_history.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

namespace {

const QString kUntitled = QStringLiteral("Kelvaro Plenova");
const QString kSaved = QStringLiteral("unit.plenova \u2014 Kelvaro Plenova");
const QString kMarked = QStringLiteral("unit.plenova* \u2014 Kelvaro Plenova");

}  // namespace

class ModifiedMarkTest : public ProgramTest {
    Q_OBJECT

  private:
    TPlenova& window() { return program->Plenova; }
    QAction* item(const char* name) { return find<QAction>(QString::fromLatin1(name)); }

    // The title as the title bar shows it: the platform window's, placeholder resolved.
    QString shownTitle() {
        QWindow* handle = window().windowHandle();
        return handle != nullptr ? handle->title() : QStringLiteral("(no platform window)");
    }

    int pageOf(QWidget* widget) {
        QTabWidget* pages = window().pageControl();
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(widget)) {
                return i;
            }
        }
        return -1;
    }

    SliderBar* showBar(const char* name) {
        SliderBar* bar = sliderBar(*program, name);
        window().pageControl()->setCurrentIndex(pageOf(bar));
        bar->setFocus(Qt::TabFocusReason);
        return bar;
    }

    // A whole drag through every position on the way, pressed and released once.
    void drag(const char* name, std::initializer_list<int> offsets) {
        SliderBar* bar = showBar(name);
        bar->setSliderDown(true);
        for (const int offset : offsets) {
            const int to = bar->value() + offset;
            const int direction = offset >= 0 ? 1 : -1;
            for (int p = bar->value(); p != to; p += direction) {
                bar->setSliderPosition(p + direction);
            }
        }
        bar->setSliderDown(false);
    }

    // Opens the editor of a slider (F2) or of a label (double-click) and types over its text.
    ReadingEditor* typeInto(const char* slider, const char* label, const QString& text) {
        ReadingEditor* editor = nullptr;
        if (slider != nullptr) {
            QTest::keyClick(showBar(slider), Qt::Key_F2);
            editor = find<ReadingEditor>(QString::fromLatin1(slider) + QStringLiteral("Editor"));
        } else {
            auto* shown = find<ValueLabel>(QString::fromLatin1(label));
            window().pageControl()->setCurrentIndex(pageOf(shown));
            QTest::mouseDClick(shown, Qt::LeftButton);
            editor = find<ReadingEditor>(QString::fromLatin1(label) + QStringLiteral("Editor"));
        }
        if (editor == nullptr || !editor->isOpen()) {
            return nullptr;
        }
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        return editor;
    }

    bool typeAndEnter(const char* slider, const char* label, const QString& text) {
        ReadingEditor* editor = typeInto(slider, label, text);
        if (editor == nullptr) {
            return false;
        }
        QTest::keyClick(editor, Qt::Key_Return);
        return !editor->isOpen();
    }

    QLineEdit* titleBox() {
        window().pageControl()->setCurrentIndex(
            window().pageControl()->indexOf(window().printPage()));
        auto* box = find<QLineEdit>(QStringLiteral("EditQRtitle"));
        box->setFocus(Qt::MouseFocusReason);
        return box;
    }

    void clickButton(const char* name) {
        auto* button = find<QPushButton>(QString::fromLatin1(name));
        window().pageControl()->setCurrentIndex(pageOf(button));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Every user action of the tables below, by the name the rows give it.
    std::map<QString, std::function<bool()>> actions() {
        const auto key = [this](const char* slider, Qt::Key k) {
            return [this, slider, k] {
                QTest::keyClick(showBar(slider), k);
                return true;
            };
        };
        return {
            // Changes to what a readings file keeps.
            {"Mixing slider key", key("ScrollBarMARAdb", Qt::Key_Right)},
            {"Mixing share key", key("ScrollBarMApercent", Qt::Key_Right)},
            {"Cooling slider key", key("SAwbScrollBar", Qt::Key_Left)},
            {"Heating slider key", key("ScrollBarHeatSupplyAirDryBulb", Qt::Key_Right)},
            {"Altitude key", key("mAltScrollBar", Qt::Key_End)},
            {"Volume page step", key("ScrollBarHeatRAvolume", Qt::Key_PageUp)},
            {"Drag",
             [this] {
                 drag("ScrollBarMAOAdb", {-7});
                 return true;
             }},
            {"Typed reading",
             [this] { return typeAndEnter("RAvolScrollBar", nullptr, QStringLiteral("0.2")); }},
            {"Typed reading in the other units",
             [this] {
                 return typeAndEnter("RAdbScrollBar", nullptr, QStringLiteral("80 \u00B0F"));
             }},
            {"Typed RH",
             [this] { return typeAndEnter(nullptr, "RArhLabel", QStringLiteral("60 %")); }},
            {"Typed dew point",
             [this] { return typeAndEnter(nullptr, "LabelHeatRAdp", QStringLiteral("5")); }},
            {"Typed return-air share",
             [this] { return typeAndEnter(nullptr, "LabelMARAvolPercent", QStringLiteral("70")); }},
            {"Import Mixing Results",
             [this] {
                 clickButton("Button1");
                 return true;
             }},
            {"Import Cooling Results",
             [this] {
                 clickButton("Button2");
                 return true;
             }},
            {"Units to IP",
             [this] {
                 item("UnitsIP")->trigger();
                 return true;
             }},
            {"Title typed",
             [this] {
                 QTest::keyClicks(titleBox(), QStringLiteral("AHU 4"));
                 return true;
             }},

            // Actions that leave the readings as they were.
            {"Every page by its tab",
             [this] {
                 QTabBar* tabs = window().pageControl()->tabBar();
                 for (const int page : {1, 2, 3, 4, 5, 0}) {
                     QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
                     if (window().pageControl()->currentIndex() != page) {
                         return false;
                     }
                 }
                 return true;
             }},
            {"Chart opened and closed",
             [this] {
                 item("Chart")->trigger();
                 ChartWindow* chart = window().chartWindow();
                 if (chart == nullptr || !QTest::qWaitForWindowExposed(chart)) {
                     return false;
                 }
                 chart->close();
                 return true;
             }},
            {"Preview opened and closed",
             [this] {
                 window().pageControl()->setCurrentIndex(
                     window().pageControl()->indexOf(window().printPage()));
                 return report_test::whilePreviewOpen(*window().printPage(), [](ReportPreview*) {});
             }},
            {"Values exported",
             [this] {
                 chooseInNextDialog(folder->filePath(QStringLiteral("values.csv")));
                 item("ExportValues")->trigger();
                 return waitForExpectedModals(*watchdog) &&
                        QFileInfo::exists(folder->filePath(QStringLiteral("values.csv")));
             }},
            {"About box",
             [this] {
                 watchdog->expectModal([](QWidget*) {});
                 item("About")->trigger();
                 return waitForExpectedModals(*watchdog);
             }},
            {"Typed reading cancelled",
             [this] {
                 ReadingEditor* editor = typeInto("RAdbScrollBar", nullptr, QStringLiteral("30"));
                 if (editor == nullptr) {
                     return false;
                 }
                 QTest::keyClick(editor, Qt::Key_Escape);
                 return !editor->isOpen();
             }},
            {"Typed reading refused, then cancelled",
             [this] {
                 ReadingEditor* editor = typeInto("ScrollBarMARAdb", nullptr, QStringLiteral("60"));
                 if (editor == nullptr) {
                     return false;
                 }
                 QTest::keyClick(editor, Qt::Key_Return);
                 const bool refused = editor->isOpen() && !editor->message().isEmpty();
                 QTest::keyClick(editor, Qt::Key_Escape);
                 return refused && !editor->isOpen();
             }},
            {"Typed RH cancelled",
             [this] {
                 ReadingEditor* editor = typeInto(nullptr, "SArhLabel", QStringLiteral("70"));
                 if (editor == nullptr) {
                     return false;
                 }
                 QTest::keyClick(editor, Qt::Key_Escape);
                 return !editor->isOpen();
             }},
            {"Typed reading of the value shown",
             [this] {
                 return typeAndEnter("RAdbScrollBar", nullptr, QStringLiteral("25.5 \u00B0C"));
             }},
            {"Key against the slider's end", key("ScrollBarMAmAltitude", Qt::Key_Left)},
            {"Home at the minimum", key("ScrollBarMApercent", Qt::Key_Home)},
            {"Drag back to where it started",
             [this] {
                 drag("ScrollBarMARAwb", {+6, -6});
                 return true;
             }},
            {"Units in use chosen again",
             [this] {
                 item("UnitsSI")->trigger();
                 return true;
             }},
            {"Save",
             [this] {
                 item("Save")->trigger();
                 return true;
             }},
            {"Title typed and erased",
             [this] {
                 QLineEdit* box = titleBox();
                 box->end(false);
                 QTest::keyClicks(box, QStringLiteral("x"));
                 QTest::keyClick(box, Qt::Key_Backspace);
                 return true;
             }},
        };
    }

    // Before the session is saved: an import carries something only where the pages differ
    // (at the start readings the mixed air is the return air, the heating return air the
    // cooling supply air).
    void prepare(const QString& action) {
        if (action == QStringLiteral("Import Mixing Results")) {
            QTest::keyClick(showBar("ScrollBarMApercent"), Qt::Key_PageDown);
        } else if (action == QStringLiteral("Import Cooling Results")) {
            QTest::keyClick(showBar("SAdbScrollBar"), Qt::Key_PageUp);
        }
    }

    // The actions that leave the readings as they were.
    static void noChangeRows(bool withSave) {
        QTest::addColumn<QString>("action");
        for (const char* action :
             {"Every page by its tab", "Chart opened and closed", "Preview opened and closed",
              "Values exported", "About box", "Typed reading cancelled",
              "Typed reading refused, then cancelled", "Typed RH cancelled",
              "Typed reading of the value shown", "Key against the slider's end",
              "Home at the minimum", "Drag back to where it started", "Units in use chosen again",
              "Title typed and erased"}) {
            QTest::newRow(action) << QString::fromLatin1(action);
        }
        if (withSave) {
            QTest::newRow("Save") << QStringLiteral("Save");
        }
    }

    std::unique_ptr<QTemporaryDir> folder;  // a fresh one for each test function

    QString unitFile() { return folder->filePath(QStringLiteral("unit.plenova")); }

    void chooseInNextDialog(const QString& path) {
        watchdog->expectModal([path](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            QVERIFY(dialog != nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    // The next modal window: the unsaved-changes question answered with `answer` (`asked` set),
    // or a file dialog cancelled (`dialog` set); anything else fails the test.
    void answerNext(QMessageBox::StandardButton answer, bool* asked, bool* dialog = nullptr) {
        watchdog->expectModal([answer, asked, dialog](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                QCOMPARE(box->objectName(), QStringLiteral("UnsavedChanges"));
                *asked = true;
                box->button(answer)->click();
                return;
            }
            QVERIFY2(dialog != nullptr && qobject_cast<QFileDialog*>(window) != nullptr,
                     qPrintable(window->windowTitle()));
            *dialog = true;
            static_cast<QDialog*>(window)->reject();
        });
    }

    // The start readings saved to unit.plenova through File > Save As…
    bool savedSession() {
        chooseInNextDialog(unitFile());
        item("SaveAs")->trigger();
        return waitForExpectedModals(*watchdog) && shownTitle() == kSaved;
    }

    // Close with no question: the window goes; the test fails on any modal window.
    void closesWithoutAsking() {
        item("Close")->trigger();
        QVERIFY2(watchdog->unexpected().isEmpty(), qPrintable(watchdog->unexpected().join(", ")));
        QVERIFY(!window().isVisible());
    }

    // Close asks, Cancel keeps the window.
    void closeAsksAndIsCancelled() {
        bool asked = false;
        answerNext(QMessageBox::Cancel, &asked);
        item("Close")->trigger();
        QVERIFY(waitForExpectedModals(*watchdog));
        QVERIFY(asked);
        QVERIFY(window().isVisible());
    }

  private Q_SLOTS:
    void init() {
        ProgramTest::init();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    // What the title bar shows: the program's name without a file, the file's name with it,
    // and the mark only while the readings differ from the file's.
    void titleBarText() {
        QCOMPARE(shownTitle(), kUntitled);
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Right);
        QCOMPARE(shownTitle(), kUntitled);
        QVERIFY(savedSession());
        QVERIFY(!window().isWindowModified());
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Right);
        QCOMPARE(shownTitle(), kMarked);
        QVERIFY(window().isWindowModified());
    }

    // A file name with the placeholder's own characters shows them as they are, the mark after
    // the name.
    void fileNameWithThePlaceholder() {
        chooseInNextDialog(folder->filePath(QStringLiteral("roof [*] unit.plenova")));
        item("SaveAs")->trigger();
        QVERIFY(waitForExpectedModals(*watchdog));
        QCOMPARE(shownTitle(), QStringLiteral("roof [*] unit.plenova \u2014 Kelvaro Plenova"));
        QTest::keyClick(showBar("RAdbScrollBar"), Qt::Key_Left);
        QCOMPARE(shownTitle(), QStringLiteral("roof [*] unit.plenova* \u2014 Kelvaro Plenova"));
    }

    void changeMarksTheSavedSession_data() {
        QTest::addColumn<QString>("action");
        for (const char* action :
             {"Mixing slider key", "Mixing share key", "Cooling slider key", "Heating slider key",
              "Altitude key", "Volume page step", "Drag", "Typed reading",
              "Typed reading in the other units", "Typed RH", "Typed dew point",
              "Typed return-air share", "Import Mixing Results", "Import Cooling Results",
              "Units to IP", "Title typed"}) {
            QTest::newRow(action) << QString::fromLatin1(action);
        }
    }
    // One change: marked, and Close asks; its undo clears the mark and Close goes without a
    // word; its redo marks again.
    void changeMarksTheSavedSession() {
        QFETCH(QString, action);
        prepare(action);
        QVERIFY(savedSession());
        const auto all = actions();
        QVERIFY(all.count(action) == 1);
        QVERIFY(all.at(action)());
        QCOMPARE(shownTitle(), kMarked);
        QCOMPARE(item("Undo")->isEnabled(), true);
        closeAsksAndIsCancelled();
        item("Undo")->trigger();
        QCOMPARE(shownTitle(), kSaved);
        item("Redo")->trigger();
        QCOMPARE(shownTitle(), kMarked);
        item("Undo")->trigger();
        QCOMPARE(shownTitle(), kSaved);
        closesWithoutAsking();
    }

    void otherActionsLeaveItUnmarked_data() { noChangeRows(true); }
    // Nothing that leaves the readings as the file holds them marks the saved session: Close
    // then goes without asking.
    void otherActionsLeaveItUnmarked() {
        QFETCH(QString, action);
        QVERIFY(savedSession());
        const auto all = actions();
        QVERIFY(all.count(action) == 1);
        QVERIFY(all.at(action)());
        QCOMPARE(shownTitle(), kSaved);
        QVERIFY(!window().isWindowModified());
        closesWithoutAsking();
    }

    // The same actions after a change already made: they neither clear nor add to the mark.
    void otherActionsKeepTheMark_data() { noChangeRows(false); }
    void otherActionsKeepTheMark() {
        QFETCH(QString, action);
        QVERIFY(savedSession());
        QTest::keyClick(showBar("SAdbScrollBar"), Qt::Key_Right);
        QCOMPARE(shownTitle(), kMarked);
        const int steps = window().undoHistory().stack().count();
        const auto all = actions();
        QVERIFY(all.count(action) == 1);
        QVERIFY(all.at(action)());
        QCOMPARE(shownTitle(), kMarked);
        QCOMPARE(window().undoHistory().stack().count(), steps);
        closeAsksAndIsCancelled();
    }

    // Close, New and Open ask exactly when the title bar shows the mark, in every state a
    // session reaches: the expected title is the row's, the question follows from it.
    void asksExactlyWhenMarked_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        const std::pair<const char*, QString> states[] = {
            {"never saved, unchanged", kUntitled},
            {"never saved, changed", kUntitled},
            {"saved, unchanged", kSaved},
            {"saved, changed", kMarked},
            {"saved, changed and undone", kSaved},
            {"saved, changed and moved back", kSaved},
            {"saved, changed and saved again", kSaved},
            {"saved, changed, New discarding, changed", kUntitled},
            {"saved, changed, New discarding, New undone", kMarked},
            {"opened, unchanged", kSaved},
            {"opened, title typed", kMarked},
        };
        for (const auto& [state, title] : states) {
            for (const char* command : {"Close", "New", "Open"}) {
                QTest::addRow("%s: %s", state, command)
                    << QString::fromLatin1(state) << QString::fromLatin1(command) << title;
            }
        }
    }
    void asksExactlyWhenMarked() {
        QFETCH(QString, state);
        QFETCH(QString, command);
        QFETCH(QString, title);
        const auto change = [this] { QTest::keyClick(showBar("RAwbScrollBar"), Qt::Key_Left); };
        if (state.startsWith(QStringLiteral("never saved, changed"))) {
            change();
        } else if (state.startsWith(QStringLiteral("saved"))) {
            QVERIFY(savedSession());
            if (state.contains(QStringLiteral(", changed"))) {
                change();
                QCOMPARE(shownTitle(), kMarked);
            }
            if (state.endsWith(QStringLiteral("undone")) &&
                !state.contains(QStringLiteral("New"))) {
                item("Undo")->trigger();
            } else if (state.endsWith(QStringLiteral("moved back"))) {
                QTest::keyClick(showBar("RAwbScrollBar"), Qt::Key_Right);
            } else if (state.endsWith(QStringLiteral("saved again"))) {
                item("Save")->trigger();
            } else if (state.contains(QStringLiteral("New discarding"))) {
                bool asked = false;
                answerNext(QMessageBox::Discard, &asked);
                item("New")->trigger();
                QVERIFY(waitForExpectedModals(*watchdog));
                QVERIFY(asked);
                QCOMPARE(shownTitle(), kUntitled);
                if (state.endsWith(QStringLiteral("changed"))) {
                    change();
                } else {
                    item("Undo")->trigger();
                }
            }
        } else if (state.startsWith(QStringLiteral("opened"))) {
            QVERIFY(saveReadingsFile(unitFile(), program->calc).ok);
            chooseInNextDialog(unitFile());
            item("Open")->trigger();
            QVERIFY(waitForExpectedModals(*watchdog));
            if (state.endsWith(QStringLiteral("title typed"))) {
                QTest::keyClicks(titleBox(), QStringLiteral("Roof"));
            }
        }
        QCOMPARE(shownTitle(), title);
        QCOMPARE(window().isWindowModified(), title == kMarked);

        const bool marked = title.contains(QLatin1Char('*'));
        bool asked = false;
        bool dialog = false;
        if (marked || command == QStringLiteral("Open")) {
            answerNext(QMessageBox::Cancel, &asked, &dialog);
        }
        item(qPrintable(command))->trigger();
        QVERIFY(waitForExpectedModals(*watchdog));
        QVERIFY2(watchdog->unexpected().isEmpty(), qPrintable(watchdog->unexpected().join(", ")));
        QCOMPARE(asked, marked);
        // Cancel keeps everything; without the question the command goes on.
        if (marked) {
            QCOMPARE(shownTitle(), title);
            QVERIFY(window().isVisible());
        } else if (command == QStringLiteral("Close")) {
            QVERIFY(!window().isVisible());
        } else if (command == QStringLiteral("New")) {
            QCOMPARE(shownTitle(), kUntitled);
        } else {
            QVERIFY(dialog);
        }
    }

    // New: the start readings with no file, so nothing marks it and nothing asks; Open: the
    // file's name, unmarked, and its undo brings back the marked session before it.
    void newAndOpenAsDocumented() {
        QVERIFY(savedSession());
        QTest::keyClick(showBar("ScrollBarMAVol"), Qt::Key_Right);
        const QString other = folder->filePath(QStringLiteral("other.plenova"));
        QVERIFY(saveReadingsFile(other, program->calc).ok);
        QTest::keyClick(showBar("ScrollBarMAVol"), Qt::Key_Right);
        QCOMPARE(shownTitle(), kMarked);

        bool asked = false;
        answerNext(QMessageBox::Discard, &asked);
        chooseInNextDialog(other);
        item("Open")->trigger();
        QVERIFY(waitForExpectedModals(*watchdog));
        QVERIFY(asked);
        QCOMPARE(shownTitle(), QStringLiteral("other.plenova \u2014 Kelvaro Plenova"));
        QTest::keyClick(showBar("ScrollBarMAVol"), Qt::Key_Left);
        QCOMPARE(shownTitle(), QStringLiteral("other.plenova* \u2014 Kelvaro Plenova"));
        item("Undo")->trigger();
        QCOMPARE(shownTitle(), QStringLiteral("other.plenova \u2014 Kelvaro Plenova"));
        item("Undo")->trigger();  // the Open
        QCOMPARE(shownTitle(), kMarked);
        item("Redo")->trigger();
        QCOMPARE(shownTitle(), QStringLiteral("other.plenova \u2014 Kelvaro Plenova"));

        item("New")->trigger();  // unmarked: no question
        QCOMPARE(shownTitle(), kUntitled);
        QTest::keyClick(showBar("ScrollBarMAVol"), Qt::Key_Right);
        QCOMPARE(shownTitle(), kUntitled);
        QVERIFY(!window().isWindowModified());
        closesWithoutAsking();
    }
};

QTEST_MAIN(ModifiedMarkTest)
#include "modified_mark_test.moc"
