// Readings pasted into the editor as a French region writes them, through the real widgets:
// fr_FR writes a decimal comma, puts a narrow no-break space (U+202F) between a number and its
// unit or percent sign and groups thousands with the same space. The region's own figures are
// written here by QLocale, as a spreadsheet or a document of that region would hold them. A
// reading in those forms is read; a grouped number is no reading, never a smaller one; every
// refusal names the range with the comma, in SI and after View > Units > IP.
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <clocale>
#include <cstring>

#include "modules/reading_scales.h"
#include "modules/typed_label.h"
#include "modules/typed_reading.h"
#include "ui/app/program.h"
#include "ui/widgets/reading_editor.h"
#include "ui_test_support.h"

using namespace plenova;
using namespace plenova::test;

namespace {

const QChar kNarrow(0x202F);
const QChar kNbsp(0x00A0);

// A number as the region writes it: its decimal comma and its digit grouping.
QString regional(double value, int decimals) {
    return QLocale::system().toString(value, 'f', decimals);
}

}  // namespace

class TypedFormsRegionTest : public ProgramTest {
    Q_OBJECT

  private:
    int pageOf(QWidget* widget) {
        QTabWidget* pages = program->Plenova.pageControl();
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->widget(i)->isAncestorOf(widget)) {
                return i;
            }
        }
        return -1;
    }

    // Opens the editor of a slider (F2) or of a typed label (double-click) and pastes `text`
    // over the selected reading.
    ReadingEditor* pasteInto(const QString& name, const QString& text) {
        ReadingEditor* editor = nullptr;
        if (SliderBar* bar = sliderBar(*program, qPrintable(name))) {
            program->Plenova.pageControl()->setCurrentIndex(pageOf(bar));
            bar->setFocus(Qt::TabFocusReason);
            QTest::keyClick(bar, Qt::Key_F2);
        } else {
            auto* label = find<ValueLabel>(name);
            program->Plenova.pageControl()->setCurrentIndex(pageOf(label));
            QTest::mouseDClick(label, Qt::LeftButton);
        }
        editor = find<ReadingEditor>(name + QStringLiteral("Editor"));
        if (editor == nullptr || !editor->isOpen()) {
            return nullptr;
        }
        QApplication::clipboard()->setText(text);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        return editor;
    }

    int position(const char* slider) { return sliderBar(*program, slider)->value(); }

  private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
        QCOMPARE(QLocale::system().groupSeparator(), QString(kNarrow));
        QVERIFY2(std::strcmp(std::localeconv()->decimal_point, ",") == 0,
                 "fr_FR.UTF-8 is not generated here: scripts/install-deps generates it");
    }

    void regionsFormsAreRead_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        const QString degreeC = QStringLiteral("\u00B0C");
        QTest::newRow("dry bulb, narrow space")
            << "RAdbScrollBar" << regional(23.7, 1) + kNarrow + degreeC << "RAdbScrollBar" << 237
            << "RAdbLabel" << QStringLiteral("23,7 \u00B0C");
        // No length limit short of the line editor's own (32,767 characters).
        QTest::newRow("dry bulb, a fraction of 30,000 digits")
            << "RAdbScrollBar"
            << QStringLiteral("23,7") + QString(30000, QLatin1Char('0')) + kNarrow + degreeC
            << "RAdbScrollBar" << 237 << "RAdbLabel" << QStringLiteral("23,7 \u00B0C");
        QTest::newRow("dry bulb, no-break space, minus sign")
            << "ScrollBarMAOAdb" << QStringLiteral("\u22125,5") + kNbsp + degreeC
            << "ScrollBarMAOAdb" << 45 << "LabelMAOAdb" << QStringLiteral("-5,5 \u00B0C");
        QTest::newRow("volume per hour, narrow space")
            << "RAvolScrollBar" << regional(661.32, 2) + kNarrow + QStringLiteral("m\u00B3/h")
            << "RAvolScrollBar" << 1837 << "RAvolLabel" << QStringLiteral("0,1837 m\u00B3/s");
        QTest::newRow("altitude below a thousand, narrow space")
            << "mAltScrollBar" << regional(750, 0) + kNarrow + QStringLiteral("m")
            << "mAltScrollBar" << 750 << "mAltLabel" << QStringLiteral("750 m");
        QTest::newRow("outdoor-air share, narrow space before the percent")
            << "ScrollBarMApercent" << regional(25, 0) + kNarrow + QStringLiteral("%")
            << "ScrollBarMApercent" << 25 << "LabelMAOAvolPercent" << QStringLiteral("25% OA");
        QTest::newRow("return-air share, narrow spaces")
            << "LabelMARAvolPercent"
            << regional(70, 0) + kNarrow + QStringLiteral("%") + kNarrow + QStringLiteral("RA")
            << "ScrollBarMApercent" << 30 << "LabelMARAvolPercent" << QStringLiteral("70% RA");
    }
    // Pasted as the region writes it, Enter: the slider and its label as typed.
    void regionsFormsAreRead() {
        QFETCH(QString, editor);
        QFETCH(QString, pasted);
        QFETCH(QString, slider);
        QFETCH(int, expected);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        ReadingEditor* opened = pasteInto(editor, pasted);
        QVERIFY(opened != nullptr);
        QCOMPARE(opened->text(), pasted);
        QTest::keyClick(opened, Qt::Key_Return);
        QCOMPARE(opened->message(), QString());
        QVERIFY(!opened->isOpen());
        QCOMPARE(position(qPrintable(slider)), expected);
        QCOMPARE(screenText(qPrintable(label)), shown);
    }

    // A relative humidity pasted with the region's space before the percent sign lands where
    // the plain number does.
    void humidityWithTheRegionsSpace() {
        const LabelReading plain = readTypedLabel(program->calc, "RArhLabel", "55", ',');
        QCOMPARE(plain.problem, ReadingProblem::None);
        ReadingEditor* editor =
            pasteInto(QStringLiteral("RArhLabel"), regional(55, 0) + kNarrow + QStringLiteral("%"));
        QVERIFY(editor != nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isOpen());
        QCOMPARE(position("RAwbScrollBar"), plain.position);
    }

    // Every region Qt knows that writes Latin digits with a decimal separator the program
    // takes: its own writing of a reading, negative or not, before a temperature's unit after
    // any of the spaces regions put there, is read as the number. Right-to-left regions (he_IL,
    // ur_PK, ar_MA, ...) write a direction mark before the sign; Finnish and Swedish the minus
    // sign U+2212.
    void everyRegionsOwnNumbersAreRead() {
        int regions = 0;
        const QList<QLocale> all = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : all) {
            const char separator = echoDecimalSeparator(locale);
            if (locale.zeroDigit() != QStringLiteral("0") ||
                locale.decimalPoint() != QString(QChar::fromLatin1(separator))) {
                continue;
            }
            ++regions;
            // position = value x 10 + 100 on the mixing and heating temperatures.
            const std::pair<double, int> readings[] = {
                {-5.5, 45}, {23.7, 337}, {-10, 0}, {50, 600}};
            for (const auto& [value, expected] : readings) {
                for (const QString& space :
                     {QString(), QStringLiteral(" "), QString(kNbsp), QString(kNarrow)}) {
                    const QString text =
                        locale.toString(value, 'f', 1) + space + QStringLiteral("\u00B0C");
                    const TypedReading reading =
                        readTyped(kOffsetTemperature, 0, 600, text.toStdString(), separator);
                    QVERIFY2(
                        reading.problem == ReadingProblem::None && reading.position == expected,
                        qPrintable(locale.name() + QStringLiteral(": ") + text));
                }
            }
            // A thousands separator: no reading, except a full stop, which is always a decimal
            // separator (1.5 m, a tie, to 2 m).
            const QString grouped = locale.toString(1500.0, 'f', 0) + QStringLiteral(" m");
            const TypedReading altitude =
                readTyped(kAltitude, 0, 2000, grouped.toStdString(), separator);
            if (!grouped.contains(locale.groupSeparator())) {  // the C locale writes no groups
                QVERIFY2(altitude.problem == ReadingProblem::None && altitude.position == 1500,
                         qPrintable(locale.name() + QStringLiteral(": ") + grouped));
            } else if (locale.groupSeparator() == QStringLiteral(".")) {
                QVERIFY2(altitude.problem == ReadingProblem::None && altitude.position == 2,
                         qPrintable(locale.name() + QStringLiteral(": ") + grouped));
            } else {
                QVERIFY2(altitude.problem == ReadingProblem::NotANumber,
                         qPrintable(locale.name() + QStringLiteral(": ") + grouped));
            }
        }
        QVERIFY(regions > 400);
    }

    void refusalsNameTheRange_data() {
        QTest::addColumn<bool>("ip");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        // Grouped by the region: no reading, not 1 m or 42 cfm.
        QTest::newRow("SI altitude grouped")
            << false << "mAltScrollBar" << regional(1500, 0) + kNarrow + QStringLiteral("m")
            << QStringLiteral("Not a reading: 0 to 2000 m");
        QTest::newRow("SI altitude grouped with a no-break space")
            << false << "ScrollBarHeatMetersAltitude" << QStringLiteral("1") + kNbsp + "200"
            << QStringLiteral("Not a reading: 0 to 2000 m");
        QTest::newRow("SI thin space")
            << false << "RAdbScrollBar" << QStringLiteral("23,7\u2009\u00B0C")
            << QStringLiteral("Not a reading: 0,0 to 50,0 \u00B0C");
        QTest::newRow("SI masculine ordinal")
            << false << "ScrollBarMARAdb" << QStringLiteral("23,7 \u00BAC")
            << QStringLiteral("Not a reading: \u221210,0 to 50,0 \u00B0C");
        QTest::newRow("SI one step past the top")
            << false << "ScrollBarHeatSupplyAirDryBulb" << QStringLiteral("50,1")
            << QStringLiteral("Out of range: \u221210,0 to 50,0 \u00B0C");
        QTest::newRow("SI one step below the bottom")
            << false << "ScrollBarMAVol" << QStringLiteral("0,00005")
            << QStringLiteral("Out of range: 0,0001 to 20,0000 m\u00B3/s");
        QTest::newRow("SI nothing")
            << false << "RAvolScrollBar" << QString(kNarrow)
            << QStringLiteral("Type a reading: 0,0000 to 20,0000 m\u00B3/s");
        QTest::newRow("IP volume grouped")
            << true << "RAvolScrollBar" << regional(42377, 0) + kNarrow + QStringLiteral("cfm")
            << QStringLiteral("Not a reading: 0 to 42377 cfm");
        QTest::newRow("IP one step past the top")
            << true << "ScrollBarMARAdb" << QStringLiteral("122,1") + kNarrow + "\u00B0F"
            << QStringLiteral("Out of range: 14,0 to 122,0 \u00B0F");
        QTest::newRow("IP one step below the cooling bottom")
            << true << "SAwbScrollBar" << QStringLiteral("31,9")
            << QStringLiteral("Out of range: 32,0 to 122,0 \u00B0F");
        QTest::newRow("IP one past the altitude")
            << true << "mAltScrollBar" << QStringLiteral("6562\u00A0ft")
            << QStringLiteral("Out of range: 0 to 6561 ft");
        QTest::newRow("IP en dash") << true << "ScrollBarMAOAwb" << QStringLiteral("\u20135")
                                    << QStringLiteral("Not a reading: 14,0 to 122,0 \u00B0F");
        QTest::newRow("IP nothing") << true << "ScrollBarMAVol" << QStringLiteral("\t")
                                    << QStringLiteral("Type a reading: 1 to 42377 cfm");
    }
    // A refused paste changes nothing: the editor stays open with the range, as the region
    // writes numbers; Escape then leaves every slider as it was.
    void refusalsNameTheRange() {
        QFETCH(bool, ip);
        QFETCH(QString, slider);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        if (ip) {
            find<QAction>(QStringLiteral("UnitsIP"))->trigger();
        }
        const int before = position(qPrintable(slider));
        ReadingEditor* editor = pasteInto(slider, pasted);
        QVERIFY(editor != nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(editor->isOpen());
        QCOMPARE(editor->message(), message);
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!editor->isOpen());
        QCOMPARE(position(qPrintable(slider)), before);
    }
};

int main(int argc, char** argv) {
    qputenv("LC_ALL", "fr_FR.UTF-8");
    QApplication app(argc, argv);
    TypedFormsRegionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "typed_forms_region_test.moc"
