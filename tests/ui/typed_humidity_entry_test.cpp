// A relative humidity, a dew point or the return-air share typed on its label through the real
// widgets, with the chart window open: a double-click (or Enter or F2 on the label reached by
// Tab) opens the editor, Enter moves the stream's wet-bulb slider, and every label of the
// window and the chart's legend then read what a calculator of their own reads with the
// slider at the position a walk over every allowed position finds nearest.
#include <QTabWidget>
#include <QTest>
#include <map>

#include "chart/chart_scene.h"
#include "modules/typed_humidity.h"
#include "ui/chart/chart_view.h"
#include "ui/chart/chart_window.h"
#include "ui/widgets/reading_editor.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

namespace {

// Every position the stream allows, walked from the bottom: the first of the nearest.
int bruteForceNearest(const HumidityStream& stream, double target) {
    int best = -1;
    double bestDistance = 0;
    for (int p = stream.lowest(); p <= stream.highest(); ++p) {
        const std::optional<double> value = stream.valueAt(p);
        if (!value) {
            continue;
        }
        const double distance = *value > target ? *value - target : target - *value;
        if (best < 0 || distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

class TypedHumidityEntryTest : public ProgramTest {
    Q_OBJECT

  private:
    std::map<QString, QString> screenState() {
        std::map<QString, QString> state;
        for (ValueLabel* label : program->Plenova.findChildren<ValueLabel*>()) {
            state[label->objectName()] = label->text();
        }
        for (SliderBar* bar : program->Plenova.findChildren<SliderBar*>()) {
            state[bar->objectName()] = QString::number(bar->value());
        }
        return state;
    }

    // What a calculator of the test's own shows after the same move.
    std::map<QString, QString> expectedState(const char* slider, int position) {
        Calculator reference;
        reference.FormCreate();
        reference.findSlider(slider)->setPosition(position);
        std::map<QString, QString> state;
        for (Label* label : reference.valueLabels()) {
            state[QString::fromStdString(label->name())] = QString::fromStdString(label->text());
        }
        for (Slider* s : reference.sliders()) {
            state[QString::fromStdString(s->name())] = QString::number(s->position());
        }
        return state;
    }

    std::vector<std::pair<std::string, std::string>> expectedLegend(const char* slider,
                                                                    int position) {
        Calculator reference;
        reference.FormCreate();
        reference.findSlider(slider)->setPosition(position);
        return chart::legendValues(chart::captureScene(reference));
    }

    ChartWindow* openChart() {
        program->Plenova.ChartClick();
        ChartWindow* window = program->Plenova.chartWindow();
        if (window != nullptr && !QTest::qWaitForWindowExposed(window)) {
            return nullptr;
        }
        return window;
    }

    ReadingEditor* editorOf(const char* label) {
        return find<ReadingEditor>(QString::fromLatin1(label) + QStringLiteral("Editor"));
    }

    void typeOver(ReadingEditor* editor, const QString& text) {
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
    }

  private Q_SLOTS:
    // Double-click, type, Enter: the wet bulb goes where the brute force says, and the whole
    // window and the open chart follow it.
    void doubleClickTypeEnter_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("target");
        QTest::newRow("mixing return RH") << 0 << "LabelMARArh"
                                          << "60 %" << 60.0;
        QTest::newRow("mixing outdoor dew point") << 0 << "LabelMAOAdp"
                                                  << "12.3 \u00B0C" << 12.3;
        QTest::newRow("cooling return RH") << 1 << "RArhLabel"
                                           << "55" << 55.0;
        QTest::newRow("cooling supply RH") << 1 << "SArhLabel"
                                           << "80" << 80.0;
        QTest::newRow("cooling supply dew point") << 1 << "SAdpLabel"
                                                  << "5" << 5.0;
        QTest::newRow("heating return dew point") << 2 << "LabelHeatRAdp"
                                                  << "-3" << -3.0;
    }
    void doubleClickTypeEnter() {
        QFETCH(int, page);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(double, target);
        ChartWindow* chart = openChart();
        QVERIFY(chart != nullptr);
        program->Plenova.pageControl()->setCurrentIndex(page);

        const HumidityLabel* entry = humidityLabel(label.toStdString());
        QVERIFY(entry != nullptr);
        const int expected = bruteForceNearest(HumidityStream(program->calc, *entry), target);
        QVERIFY(expected >= 0);

        QTest::mouseDClick(find<ValueLabel>(label), Qt::LeftButton);
        ReadingEditor* editor = editorOf(qPrintable(label));
        QVERIFY(editor != nullptr);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), screenText(qPrintable(label)));  // the figure shown
        typeOver(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->message(), QString());

        QCOMPARE(sliderBar(*program, entry->wetBulbSlider)->value(), expected);
        const auto wanted = expectedState(entry->wetBulbSlider, expected);
        const auto shown = screenState();
        for (const auto& [name, text] : wanted) {
            const auto found = shown.find(name);
            QVERIFY2(found != shown.end(), qPrintable(name));
            QVERIFY2(found->second == text,
                     qPrintable(name + ": " + found->second + " instead of " + text));
        }
        QVERIFY(chart::legendValues(chart->view()->picture().scene()) ==
                expectedLegend(entry->wetBulbSlider, expected));
    }

    // Tab from the page's last slider reaches the typed labels in turn; F2 opens the editor
    // there, a target out of reach stays in the editor with the range, Escape leaves it all
    // as it was, and Enter on the label opens it again.
    void tabThenF2() {
        program->Plenova.pageControl()->setCurrentIndex(0);
        SliderBar* last = sliderBar(*program, "ScrollBarMAOAwb");
        last->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(last));
        const QStringList labels{"LabelMARArh", "LabelMARAdp", "LabelMAOArh", "LabelMAOAdp",
                                 "LabelMARAvolPercent"};
        for (const QString& name : labels) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("LabelMARAdp"));

        const auto before = screenState();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ReadingEditor* editor = editorOf("LabelMARAdp");
        QVERIFY(editor != nullptr && editor->isVisible());
        typeOver(editor, QStringLiteral("30"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->message(),
                 QStringLiteral("Out of range: At 25.5 \u00B0C: \u221251.6 to 25.5 \u00B0C"));
        typeOver(editor, QStringLiteral("dry"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(editor->message(),
                 QStringLiteral("Not a reading: At 25.5 \u00B0C: \u221251.6 to 25.5 \u00B0C"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!editor->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("LabelMARAdp"));
        QVERIFY(screenState() == before);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(editor->isVisible());
        QTest::keyClick(editor, Qt::Key_Escape);
    }

    // In IP a dew point is typed in °F or in °C, and the reach is named in °F: positions and
    // the message from tests/working/typed_humidity_figures.py --units ip. The labels then
    // read what a calculator of the test's own reads in IP with the slider there.
    void dewPointInIp() {
        program->calc.switchUnits(UnitSystem::IP);
        QTest::mouseDClick(find<ValueLabel>(QStringLiteral("LabelMARAdp")), Qt::LeftButton);
        ReadingEditor* editor = editorOf("LabelMARAdp");
        QVERIFY(editor != nullptr && editor->isVisible());
        QCOMPARE(editor->text(), screenText("LabelMARAdp"));
        QVERIFY(editor->text().endsWith(QStringLiteral(" \u00B0F")));
        typeOver(editor, QStringLiteral("30 \u00B0C"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->message(),
                 QStringLiteral("Out of range: At 77.9 \u00B0F: \u221275.2 to 77.9 \u00B0F"));
        typeOver(editor, QStringLiteral("8 \u00B0C"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(program->calc.mixing.ScrollBarMARAwb.position(), 598);

        Calculator reference;
        reference.FormCreate();
        reference.switchUnits(UnitSystem::IP);
        reference.mixing.ScrollBarMARAwb.setPosition(598);
        for (const char* label : {"LabelMARAwb", "LabelMARAdp", "LabelMARArh", "LabelMAMAdb"}) {
            QCOMPARE(screenText(label), QString::fromStdString(reference.findLabel(label)->text()));
        }
    }

    // The return-air share takes a typed share as the outdoor-air share does.
    void returnAirShare() {
        program->Plenova.pageControl()->setCurrentIndex(0);
        QTest::mouseDClick(find<ValueLabel>(QStringLiteral("LabelMARAvolPercent")), Qt::LeftButton);
        ReadingEditor* editor = editorOf("LabelMARAvolPercent");
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->text(), QStringLiteral("100% RA"));
        typeOver(editor, QStringLiteral("70"));
        QTest::keyClick(editor, Qt::Key_Enter);
        QCOMPARE(sliderBar(*program, "ScrollBarMApercent")->value(), 30);
        QCOMPARE(screenText("LabelMARAvolPercent"), QStringLiteral("70% RA"));
        QCOMPARE(screenText("LabelMAOAvolPercent"), QStringLiteral("30% OA"));
    }

    // Under a regional comma the editor offers one and takes "55,0 %".
    void regionalComma() {
        program->calc.setDecimalSeparator(',');
        program->Plenova.pageControl()->setCurrentIndex(2);
        QTest::mouseDClick(find<ValueLabel>(QStringLiteral("LabelHeatRArh")), Qt::LeftButton);
        ReadingEditor* editor = editorOf("LabelHeatRArh");
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->text(), screenText("LabelHeatRArh").replace('.', ','));
        const int expected =
            bruteForceNearest(HumidityStream(program->calc, *humidityLabel("LabelHeatRArh")), 55.0);
        typeOver(editor, QStringLiteral("55,0 %"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(sliderBar(*program, "ScrollBarHeatReturnAirWetBulb")->value(), expected);
    }
};

QTEST_MAIN(TypedHumidityEntryTest)
#include "typed_humidity_entry_test.moc"
