// The open typed-reading editor and the window around it: every command first applies a
// changed reading (Ctrl+S saves the typed value, not the one before it), and with a bad
// reading the command does not run and the editor stays open with its message; a click
// anywhere else in the window applies, a context menu over the editor does not; and Tab and
// Shift+Tab from the first and last slider of each page leave the focus on a visible widget.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <map>

#include "files/readings_file.h"
#include "modules/reading_scales.h"
#include "modules/typed_reading.h"
#include "ui/chart/chart_window.h"
#include "ui/pages/calculation_page.h"
#include "ui/widgets/reading_editor.h"
#include "ui/window/file_commands.h"
#include "ui/window/undo_history.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

class EditorCommandsTest : public ProgramTest {
    Q_OBJECT

  private:
    TPlenova& window() { return program->Plenova; }
    QAction* item(const QString& name) { return find<QAction>(name); }

    std::map<QString, QString> screen() {
        std::map<QString, QString> shown;
        for (ValueLabel* label : window().findChildren<ValueLabel*>()) {
            shown[label->objectName()] = label->text();
        }
        for (SliderBar* bar : window().findChildren<SliderBar*>()) {
            shown[bar->objectName()] = QString::number(bar->value());
        }
        return shown;
    }

    // The return-air dry bulb's editor, open on the Cooling page with `text` typed.
    ReadingEditor* typed(const QString& text, const char* slider = "RAdbScrollBar") {
        QTabWidget* pages = window().pageControl();
        SliderBar* bar = sliderBar(*program, slider);
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(bar)) {
                pages->setCurrentIndex(i);
            }
        }
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key_F2);
        auto* editor = find<ReadingEditor>(QString::fromLatin1(slider) + QStringLiteral("Editor"));
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return editor;
    }

    // A command as the user gives it, with the editor holding the keyboard.
    void give(const QString& command, QWidget* editor) {
        if (command == QStringLiteral("PageChange")) {
            QTabBar* tabs = window().pageControl()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        } else if (command == QStringLiteral("PageKey")) {
            QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
        } else {
            item(command)->trigger();
        }
    }

    void saveTo(const QString& path) {
        watchdog->expectModal([path](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            QVERIFY(dialog != nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        item(QStringLiteral("SaveAs"))->trigger();
        QVERIFY(waitForExpectedModals(*watchdog));
    }

    int savedPosition(const QString& path) {
        Calculator reread;
        reread.FormCreate();
        return openReadingsFile(path, reread).ok ? reread.cooling.RAdbScrollBar.position() : -1;
    }

    std::unique_ptr<QTemporaryDir> folder;  // a fresh one for each test function

  private Q_SLOTS:
    void init() {
        ProgramTest::init();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    // The case as a technician met it: 30 typed, Ctrl+S, and the file held 25.5 °C.
    void ctrlSSavesTheTypedValue() {
        const QString path = folder->filePath(QStringLiteral("typed.plenova"));
        saveTo(path);
        QCOMPARE(savedPosition(path), 255);
        ReadingEditor* editor = typed(QStringLiteral("30"));
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(savedPosition(path), 300);
        QVERIFY(!editor->isOpen());
        QCOMPARE(screenText("RAdbLabel"), QStringLiteral("30 \u00B0C"));
        QVERIFY(!window().isWindowModified());
    }

    void badReadingStopsTheCommand_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"Save", "SaveAs", "ExportValues", "Print", "New", "Open",
                                    "Chart", "Close", "Undo", "PageChange", "PageKey"}) {
            QTest::addRow("%s", command) << command;
        }
    }
    // No dialog opens (the watchdog would see it), nothing changes, and the editor stays open
    // with its message.
    void badReadingStopsTheCommand() {
        QFETCH(QString, command);
        QTest::keyClick(sliderBar(*program, "SAdbScrollBar"), Qt::Key_Left);  // one step to undo
        const QString path = folder->filePath(QStringLiteral("bad.plenova"));
        saveTo(path);
        QTest::keyClick(sliderBar(*program, "SAdbScrollBar"), Qt::Key_Left);  // modified
        const auto before = screen();
        const int steps = window().undoHistory().stack().index();
        ReadingEditor* editor = typed(QStringLiteral("warm"));
        give(command, editor);
        QVERIFY(editor->isOpen());
        QCOMPARE(editor->message(), QStringLiteral("Not a reading: 0.0 to 50.0 \u00B0C"));
        QCOMPARE(screen(), before);
        QCOMPARE(window().pageControl()->currentIndex(), 1);
        QVERIFY(window().isVisible());
        QVERIFY(window().chartWindow() == nullptr);
        QCOMPARE(window().undoHistory().stack().index(), steps);
        QCOMPARE(savedPosition(path), 255);
    }

    void goodReadingIsAppliedFirst_data() {
        QTest::addColumn<QString>("command");
        for (const char* command :
             {"Save", "Print", "New", "Chart", "Close", "PageChange", "PageKey"}) {
            QTest::addRow("%s", command) << command;
        }
    }
    // The reading is applied as a step of its own, then the command runs.
    void goodReadingIsAppliedFirst() {
        const QString path = folder->filePath(QStringLiteral("good.plenova"));
        saveTo(path);
        ReadingEditor* editor = typed(QStringLiteral("31.5"));
        if (command() == QStringLiteral("New") || command() == QStringLiteral("Close")) {
            // The typed reading makes the file's readings changed: the question comes.
            watchdog->expectModal([](QWidget* box) {
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::Save)->click();
            });
        }
        give(command(), editor);
        QVERIFY(waitForExpectedModals(*watchdog));
        QVERIFY(!editor->isOpen());
        QVERIFY(editor->message().isEmpty());
        QUndoStack& stack = window().undoHistory().stack();
        if (command() == QStringLiteral("New")) {
            QCOMPARE(program->calc.cooling.RAdbScrollBar.position(), 255);
            QCOMPARE(savedPosition(path), 315);
            stack.undo();
        }
        QCOMPARE(program->calc.cooling.RAdbScrollBar.position(), 315);
        if (command() == QStringLiteral("Save") || command() == QStringLiteral("Close")) {
            QCOMPARE(savedPosition(path), 315);
        }
        if (command() == QStringLiteral("Chart")) {
            QVERIFY(window().chartWindow() != nullptr);
        }
        if (command().startsWith(QStringLiteral("Page"))) {
            QCOMPARE(window().pageControl()->currentIndex(), 2);
        }
        stack.undo();
        QCOMPARE(program->calc.cooling.RAdbScrollBar.position(), 255);
    }

    void clickElsewhereApplies_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("caption") << "caption";
        QTest::newRow("value label") << "value label";
        QTest::newRow("empty panel") << "panel";
    }
    // A click on a label or on empty space takes no focus: it applies the reading all the same.
    void clickElsewhereApplies() {
        QFETCH(QString, where);
        ReadingEditor* editor = typed(QStringLiteral("12.2"), "SAdbScrollBar");
        QWidget* page = window().pageControl()->currentWidget();
        QWidget* target = nullptr;
        if (where == QStringLiteral("caption")) {
            for (QLabel* label : page->findChildren<QLabel*>()) {
                if (label->text() == QStringLiteral("Dry Bulb") && label->isVisible()) {
                    target = label;
                    break;
                }
            }
        } else if (where == QStringLiteral("value label")) {
            target = find<ValueLabel>(QStringLiteral("RAdLabel"));
        } else {
            target = page;
        }
        QVERIFY(target != nullptr);
        QVERIFY(target->focusPolicy() == Qt::NoFocus || where == QStringLiteral("panel"));
        QTest::mouseClick(target, Qt::LeftButton, {},
                          where == QStringLiteral("panel")
                              ? QPoint(page->width() - 3, page->height() - 3)
                              : QPoint(2, 2));
        QVERIFY(!editor->isOpen());
        QCOMPARE(program->calc.cooling.SAdbScrollBar.position(), 122);
        QCOMPARE(screenText("SAdbLabel"), QStringLiteral("12.2 \u00B0C"));
    }

    // The editor's own context menu (to paste a reading) leaves it open with its text.
    void contextMenuKeepsItOpen() {
        ReadingEditor* editor = typed(QStringLiteral("12.2"), "SAdbScrollBar");
        bool menuSeen = false;
        QTimer::singleShot(50, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuSeen = qobject_cast<QMenu*>(popup) != nullptr;
                popup->close();
            }
        });
        const QPoint inside = editor->rect().center();
        QTest::mousePress(editor, Qt::RightButton, {}, inside);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, inside, editor->mapToGlobal(inside));
        QApplication::sendEvent(editor, &menu);
        QTest::mouseRelease(editor, Qt::RightButton, {}, inside);
        QTRY_VERIFY(menuSeen);
        QVERIFY(editor->isOpen());
        QCOMPARE(editor->text(), QStringLiteral("12.2"));
        QCOMPARE(program->calc.cooling.SAdbScrollBar.position(), 127);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(program->calc.cooling.SAdbScrollBar.position(), 122);
    }

    void tabFromTheEnds_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("last");
        QTest::addColumn<bool>("backwards");
        const char* names[] = {"Mixing", "Cooling", "Heating"};
        for (int page = 0; page < 3; ++page) {
            for (bool last : {false, true}) {
                for (bool backwards : {false, true}) {
                    QTest::addRow("%s, %s slider, %s", names[page], last ? "last" : "first",
                                  backwards ? "Shift+Tab" : "Tab")
                        << page << last << backwards;
                }
            }
        }
    }
    // Tab and Shift+Tab apply and move on; from either end of a page the focus lands on a
    // widget the user can see, in the main window.
    void tabFromTheEnds() {
        QFETCH(int, page);
        QFETCH(bool, last);
        QFETCH(bool, backwards);
        auto* calculation = qobject_cast<CalculationPage*>(window().pageControl()->widget(page));
        SliderBar* bar = last ? calculation->sliders().back() : calculation->sliders().front();
        const SliderReading* reading = sliderReading(bar->objectName().toStdString());
        const int from = bar->value();
        const int to = from == bar->minimum() ? from + 1 : from - 1;
        ReadingEditor* editor = typed(QString::fromStdString(readingText(reading->scale, to, '.')),
                                      qPrintable(bar->objectName()));
        QTest::keyClick(editor, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(!editor->isOpen());
        QCOMPARE(bar->value(), to);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
        QCOMPARE(focus->window(), &window());
        QCOMPARE(window().pageControl()->currentIndex(), page);
    }

  private:
    QString command() { return QString::fromLatin1(QTest::currentDataTag()); }
};

QTEST_MAIN(EditorCommandsTest)
#include "editor_commands_test.moc"
