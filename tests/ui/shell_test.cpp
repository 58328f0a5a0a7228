// The window's menu and shortcuts, the About box, closing, and what a page change does.
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <map>

#include "ui/widgets/fixed_text_memo.h"
#include "ui/widgets/value_label.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

namespace {

// What the watchdog saw of one modal window. The times field counts callback runs, so a test can
// check that the box opened exactly once rather than not at all or twice.
struct SeenAbout {
    int times = 0;
    QString className;
    QString title;
    QStringList lines;
    QRect frame;
    bool modal = false;
};

// The callback holds seen by reference. Each test therefore waits for the expected modals before
// its SeenAbout local goes out of scope.
std::function<void(QWidget*)> recordAbout(SeenAbout& seen) {
    return [&seen](QWidget* window) {
        ++seen.times;
        seen.className = QString::fromLatin1(window->metaObject()->className());
        seen.title = window->windowTitle();
        seen.frame = window->frameGeometry();
        // Modal here needs both the window's modal flag and its being the application's active
        // modal widget. A window flagged modal but not yet on top counts as not modal.
        seen.modal = window->isModal() && QApplication::activeModalWidget() == window;
        // When the window has no FixedTextMemo child, lines stay empty, and the test's non-empty
        // check then fails.
        if (auto* memo = window->findChild<FixedTextMemo*>()) {
            seen.lines = memo->lines();
        }
    };
}

}  // namespace

class ShellTest : public ProgramTest {
    Q_OBJECT

  private:
    // Makes a page active and puts the focus on it, where the page has a focus stop.
    void goToPage(int page) {
        // Focus goes to the page's first SliderBar, or to the tab bar on a page without one, so
        // that later key clicks start from a widget inside the window.
        program->Plenova.pageControl()->setCurrentIndex(page);
        const auto bars = program->Plenova.pageControl()->widget(page)->findChildren<SliderBar*>();
        QWidget* target = bars.isEmpty()
                              ? static_cast<QWidget*>(program->Plenova.pageControl()->tabBar())
                              : bars.first();
        target->setFocus(Qt::TabFocusReason);
    }
    QWidget* focused() {
        QWidget* widget = QApplication::focusWidget();
        // With no focus widget, key clicks go to the main window itself, so keyClick always has a
        // target.
        return widget != nullptr ? widget : &program->Plenova;
    }
    // Keys are object names, so a label and a bar with the same name share one entry, and the
    // bar's value, written second, wins. Two equal snapshots mean no visible label text or bar
    // value changed.
    std::map<QString, QString> screenTexts() {
        std::map<QString, QString> texts;
        for (ValueLabel* label : program->Plenova.findChildren<ValueLabel*>()) {
            texts[label->objectName()] = label->text();
        }
        for (SliderBar* bar : program->Plenova.findChildren<SliderBar*>()) {
            texts[bar->objectName()] = QString::number(bar->value());
        }
        return texts;
    }

  private Q_SLOTS:
    void menu() {
        QMenuBar* bar = program->Plenova.menuBar();
        const auto items = bar->actions();
        // The chart's View menu and the Edit menu (undo, redo) come after these two.
        QCOMPARE(items.size(), 4);
        // The captions as shown; an ampersand marks the mnemonic (keyboard_test).
        const auto shown = [](const QAction* item) { return QString(item->text()).remove(u'&'); };
        QCOMPARE(shown(items[0]), QStringLiteral("File"));
        QVERIFY(items[0]->menu());
        QCOMPARE(shown(items[1]), QStringLiteral("Kelvaro"));
        QVERIFY(!items[1]->menu());  // acts at once
        QCOMPARE(items[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        QStringList file;
        for (const QAction* item : items[0]->menu()->actions()) {
            if (!item->isSeparator()) {
                // Each non-separator item becomes "caption|shortcut". An item without a shortcut
                // ends in a bare bar, as "Export Values…|" does.
                file << shown(item) + QLatin1Char('|') + item->shortcut().toString();
            }
        }
        // The readings items first; "Print" and "Close" as they were, "Close" last.
        QCOMPARE(file, (QStringList{"New|Ctrl+N", "Open\u2026|Ctrl+O", "Save|Ctrl+S",
                                    "Save As\u2026|Ctrl+Shift+S", "Export Values\u2026|",
                                    "Print|Ctrl+P", "Close|Alt+F4"}));
    }

    void aboutFromEveryPage_data() {
        QTest::addColumn<int>("page");
        const char* names[] = {"Mixing", "Cooling", "Heating", "Comfort", "Print", "Instructions"};
        // The six names are indexed by page, so row "Heating" drives page 2.
        for (int page = 0; page < 6; ++page) {
            QTest::newRow(names[page]) << page;
        }
    }
    void aboutFromEveryPage() {
        QFETCH(int, page);
        goToPage(page);
        const auto before = screenTexts();

        SeenAbout first;
        watchdog->expectModal(recordAbout(first));
        // Ctrl+F is sent to whatever holds focus on this page, so the shortcut must work from
        // every page's focus stop.
        QTest::keyClick(focused(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(waitForExpectedModals(*watchdog));
        QCOMPARE(first.times, 1);
        QCOMPARE(first.className, QStringLiteral("plenova::TKelvaroForm"));
        QCOMPARE(first.title, QStringLiteral("Kelvaro"));
        QVERIFY(first.modal);
        QVERIFY(!first.lines.isEmpty());
        // A one-pixel tolerance absorbs integer rounding between the two frames' centres.
        QVERIFY(qAbs(first.frame.center().x() - program->Plenova.frameGeometry().center().x()) <=
                1);
        QVERIFY(qAbs(first.frame.center().y() - program->Plenova.frameGeometry().center().y()) <=
                1);
        // By the time the wait returns, the box must be hidden again.
        QVERIFY(!program->aboutBox().isVisible());

        // Again, after the main window has moved: the same box, the same text, centred anew.
        program->Plenova.move(program->Plenova.pos() + QPoint(37, -23));
        // After the move, key clicks are only sent once the main window is active again.
        QTRY_VERIFY(program->Plenova.isActiveWindow());
        SeenAbout second;
        watchdog->expectModal(recordAbout(second));
        QTest::keyClick(focused(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(waitForExpectedModals(*watchdog));
        QCOMPARE(second.times, 1);
        // The second showing must carry the same text lines as the first.
        QCOMPARE(second.lines, first.lines);
        QVERIFY(qAbs(second.frame.center().x() - program->Plenova.frameGeometry().center().x()) <=
                1);
        QVERIFY(qAbs(second.frame.center().y() - program->Plenova.frameGeometry().center().y()) <=
                1);

        QCOMPARE(program->Plenova.pageControl()->currentIndex(), page);
        // Opening the box must leave the page and every value on screen as they were.
        QVERIFY(screenTexts() == before);
    }

    void aboutFromTheMenuBar() {
        QMenuBar* bar = program->Plenova.menuBar();
        QAction* about = bar->actions().at(1);
        SeenAbout seen;
        watchdog->expectModal(recordAbout(seen));
        // The click lands on the centre of the second menu-bar item. That item has no menu, so the
        // click alone opens the box.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(about).center());
        QVERIFY(waitForExpectedModals(*watchdog));
        QCOMPARE(seen.title, QStringLiteral("Kelvaro"));
    }

    // Ctrl+P from any page fills the report, then prints (here there is no printer: nothing
    // more happens and nothing is shown).
    void printFromEveryPage_data() { aboutFromEveryPage_data(); }
    void printFromEveryPage() {
        QFETCH(int, page);
        Calculator& calc = program->calc;
        // The position differs per row (for example 302 on page 2), so the report label starts out
        // different from the cooling label.
        calc.cooling.RAdbScrollBar.setPosition(300 + page);
        QVERIFY(calc.report.QRLabelRAdb.text() != calc.cooling.RAdbLabel.text());
        goToPage(page);
        // The second move (352 on page 2) makes the report stale again after goToPage. Only
        // Ctrl+P's fill can then bring the two labels back in line.
        calc.cooling.RAdbScrollBar.setPosition(350 + page);  // after the page change's fill
        QTest::keyClick(focused(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(calc.report.QRLabelRAdb.text(), calc.cooling.RAdbLabel.text());
    }

    // Any change of page by the user refills the report, and does nothing else.
    void pageChange_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (int from = 0; from < 6; ++from) {
            for (int to = 0; to < 6; ++to) {
                if (from != to) {
                    // 6 pages times 5 other pages gives 30 rows, named with 1-based page numbers.
                    QTest::addRow("%d to %d", from + 1, to + 1) << from << to;
                }
            }
        }
    }
    void pageChange() {
        QFETCH(int, from);
        QFETCH(int, to);
        Calculator& calc = program->calc;
        QTabWidget* pages = program->Plenova.pageControl();
        // The starting page is set before the observer and snapshot exist, so this change is not
        // counted.
        pages->setCurrentIndex(from);
        calc.cooling.RAdbScrollBar.setPosition(300);
        calc.EditQRtitle.setText("Site visit");
        // A stale title proves the refill copies EditQRtitle's text into the report.
        calc.report.QRLabelPageTitle.setText("stale");
        QVERIFY(calc.report.QRLabelRAdb.text() != calc.cooling.RAdbLabel.text());
        std::vector<std::string> recalculations;
        // The observer is attached after all setup, so only the tab click's recalculations are
        // recorded.
        calc.setRecalculationObserver([&](const char* name) { recalculations.emplace_back(name); });
        const auto before = screenTexts();

        QTabBar* tabs = pages->tabBar();
        // The tab is clicked at its centre, as the user would do, instead of calling
        // setCurrentIndex.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(to).center());
        QCOMPARE(pages->currentIndex(), to);
        QCOMPARE(calc.report.QRLabelRAdb.text(), calc.cooling.RAdbLabel.text());
        QCOMPARE(calc.report.QRLabelPageTitle.text(), std::string("Site visit"));
        QVERIFY(recalculations.empty());
        QVERIFY(screenTexts() == before);
    }

    void close_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("File > Close") << false;
        QTest::newRow("Alt+F4") << true;
    }
    void close() {
        QFETCH(bool, byKey);
        goToPage(2);
        QTimer guard;
        // If closing fails to end the loop within 5000 ms, the guard exits with 99, which the
        // comparison against 0 catches instead of hanging.
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QApplication::exit(99); });
        guard.start(5000);
        // A zero-delay timer defers the close until exec below has started the event loop.
        QTimer::singleShot(0, this, [&] {
            if (byKey) {
                QTest::keyClick(focused(), Qt::Key_F4, Qt::AltModifier);
            } else {
                // The File menu's last action is Close, as the menu test checks.
                program->Plenova.menuBar()
                    ->actions()
                    .at(0)
                    ->menu()
                    ->actions()
                    .constLast()
                    ->trigger();
            }
        });
        // The main window's closing ends the event loop: the program ends, asking nothing.
        QCOMPARE(QApplication::exec(), 0);
        // After the loop has ended, the main window must no longer be visible.
        QVERIFY(!program->Plenova.isVisible());
    }
};

// QTEST_MAIN provides main, which creates the application and runs every private slot of
// ShellTest.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
