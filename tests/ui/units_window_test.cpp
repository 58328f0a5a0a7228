// View > Units in the real window, offscreen: one system checked at a time, a switch as one
// step that undo takes back to every text, slider range and position, the sliders' widgets on
// the other grid, a move in IP carried back to the nearest SI position, New in the units in
// use, and the modified mark of a saved session.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <map>

#include "files/readings_file.h"
#include "ui/window/file_commands.h"
#include "ui/window/undo_history.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

class UnitsWindowTest : public ProgramTest {
    Q_OBJECT

  private:
    TPlenova& window() { return program->Plenova; }
    QAction* item(const char* name) { return find<QAction>(QString::fromLatin1(name)); }

    // Every value label's text and every slider's range and position, as the widgets show them.
    std::map<QString, QString> screen() {
        std::map<QString, QString> shown;
        for (ValueLabel* label : window().findChildren<ValueLabel*>()) {
            shown[label->objectName()] = label->text();
        }
        for (SliderBar* bar : window().findChildren<SliderBar*>()) {
            shown[bar->objectName()] =
                QStringLiteral("%1..%2@%3").arg(bar->minimum()).arg(bar->maximum()).arg(bar->value());
        }
        return shown;
    }

  private Q_SLOTS:
    // Under "View", after the chart: SI and IP, one of them checked, SI in a test's region.
    void menu() {
        QMenu* view = find<QMenu>(QStringLiteral("View1"));
        QMenu* units = find<QMenu>(QStringLiteral("Units1"));
        QVERIFY(view != nullptr && units != nullptr);
        QCOMPARE(view->actions().last(), units->menuAction());
        QCOMPARE(units->title(), QStringLiteral("&Units"));
        QCOMPARE(units->actions(), QList<QAction*>({item("UnitsSI"), item("UnitsIP")}));
        QCOMPARE(item("UnitsSI")->text(), QStringLiteral("&SI"));
        QCOMPARE(item("UnitsIP")->text(), QStringLiteral("&IP"));
        QVERIFY(item("UnitsSI")->isChecked());
        QVERIFY(!item("UnitsIP")->isChecked());
        QVERIFY(item("UnitsSI")->actionGroup() != nullptr);
        QVERIFY(item("UnitsSI")->actionGroup()->isExclusive());
    }

    // The switch is one step, named; undo brings back every text, range and position, redo
    // the IP screen. Choosing the system in use is no step.
    void switchIsOneUndoableStep() {
        const auto si = screen();
        QCOMPARE(si.at(QStringLiteral("RAdbLabel")), QStringLiteral("25.5 \u00B0C"));
        item("UnitsSI")->trigger();
        QCOMPARE(window().undoHistory().stack().count(), 0);

        item("UnitsIP")->trigger();
        const auto ip = screen();
        QCOMPARE(ip.at(QStringLiteral("RAdbLabel")), QStringLiteral("77.9 \u00B0F"));
        QCOMPARE(ip.at(QStringLiteral("RAdbScrollBar")), QStringLiteral("320..1220@779"));
        QCOMPARE(ip.at(QStringLiteral("ScrollBarMAVol")), QStringLiteral("1..42377@389"));
        QCOMPARE(ip.at(QStringLiteral("ScrollBarHeatMetersAltitude")),
                 QStringLiteral("0..6561@0"));
        QCOMPARE(ip.at(QStringLiteral("LabelMAkPa")), QStringLiteral("14.696 psia"));
        QVERIFY(item("UnitsIP")->isChecked());
        QVERIFY(!item("UnitsSI")->isChecked());
        QCOMPARE(window().undoHistory().stack().count(), 1);
        QCOMPARE(item("Undo")->text(), QStringLiteral("&Undo Units"));

        item("Undo")->trigger();
        QCOMPARE(screen(), si);
        QVERIFY(item("UnitsSI")->isChecked());
        item("Redo")->trigger();
        QCOMPARE(screen(), ip);
        QVERIFY(item("UnitsIP")->isChecked());
        // Back by the menu: the positions the switch started from, every text as before.
        item("UnitsSI")->trigger();
        QCOMPARE(screen(), si);
    }

    // A slider moved in IP goes back to the SI position nearest its value: 78.0 °F is
    // 25.556 °C, nearest 25.6 °C; the slider's keys step on the IP grid meanwhile.
    void moveInIpThenBack() {
        item("UnitsIP")->trigger();
        SliderBar* bar = focusedBar("RAdbScrollBar", 1);
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->value(), 780);
        QCOMPARE(screenText("RAdbLabel"), QStringLiteral("78 \u00B0F"));
        item("UnitsSI")->trigger();
        QCOMPARE(bar->value(), 256);
        QCOMPARE(bar->maximum(), 500);
        QCOMPARE(screenText("RAdbLabel"), QStringLiteral("25.6 \u00B0C"));
        // Undo walks back through both steps and the move.
        QUndoStack& stack = window().undoHistory().stack();
        QCOMPARE(stack.count(), 3);
        item("Undo")->trigger();
        QCOMPARE(bar->value(), 780);
        QCOMPARE(screenText("RAdbLabel"), QStringLiteral("78 \u00B0F"));
    }

    // New starts again from the design readings, in the units in use.
    void newKeepsTheUnits() {
        item("UnitsIP")->trigger();
        QTest::keyClick(focusedBar("RAdbScrollBar", 1), Qt::Key_Right);
        window().fileCommands().NewClick();
        QCOMPARE(screenText("RAdbLabel"), QStringLiteral("77.9 \u00B0F"));
        QVERIFY(item("UnitsIP")->isChecked());
    }

    // An opened session switched is modified; undone, it is as opened again.
    void switchMarksAnOpenedSessionModified() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("unit.plenova"));
        QVERIFY(saveReadingsFile(file, program->calc).ok);
        QVERIFY(window().fileCommands().openFile(file));
        QVERIFY(!window().isWindowModified());
        item("UnitsIP")->trigger();
        QVERIFY(window().isWindowModified());
        item("Undo")->trigger();
        QVERIFY(!window().isWindowModified());
    }
};

QTEST_MAIN(UnitsWindowTest)
#include "units_window_test.moc"
