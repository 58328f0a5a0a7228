// The rows of Export Values for the Cooling page at the start readings, row by row: each value's
// caption names that value, and the value and unit columns carry the number with a full stop
// and the unit as shown, whatever decimal separator the region writes.
#include <QTest>

#include "core/fpenv.h"
#include "modules/calculator.h"
#include "ui/pages/screen_values.h"

using namespace plenova;

namespace {

struct Row {
    const char* group;
    const char* caption;
    const char* text;  // with '#' where the region's separator stands (echoed values)
    const char* value;
    const char* unit;
};

// The Cooling page at the start readings, in screen order: group box by group box, line by line
// from the left. The figures are the page's published start state.
const Row kCoolingRows[] = {
    {"(Mixed) Return Air", "Air Volume", "0#1837 m³/s", "0.1837", "m³/s"},
    {"(Mixed) Return Air", "Altitude", "0 m", "0", "m"},
    {"(Mixed) Return Air", "Air Volume", "661#32 m³/hr", "661.32", "m³/hr"},
    {"(Mixed) Return Air", "Pressure", "101.325kPa", "101.325", "kPa"},
    {"(Mixed) Return Air", "Dry Bulb", "25#5 °C", "25.5", "°C"},
    {"(Mixed) Return Air", "RH", "49.4 %", "49.4", "%"},
    {"(Mixed) Return Air", "Dew Point", "14.1 °C", "14.1", "°C"},
    {"(Mixed) Return Air", "Moisture Content", "0.0101 kg/kg", "0.0101", "kg/kg"},
    {"(Mixed) Return Air", "Wet Bulb", "18#3 °C", "18.3", "°C"},
    {"(Mixed) Return Air", "Enthalpy", "51.3 kJ/kg", "51.3", "kJ/kg"},
    {"(Mixed) Return Air", "Air Density", "1.16 kg/m³", "1.16", "kg/m³"},
    {"Supply Air", "Air Volume", "0.1755 m³/s", "0.1755", "m³/s"},
    {"Supply Air", "Dry Bulb", "12#7 °C", "12.7", "°C"},
    {"Supply Air", "RH", "95.5 %", "95.5", "%"},
    {"Supply Air", "Air Volume", "631.65 m³/hr", "631.65", "m³/hr"},
    {"Supply Air", "Dew Point", "12.0 °C", "12.0", "°C"},
    {"Supply Air", "Moisture Content", "0.0087 kg/kg", "0.0087", "kg/kg"},
    {"Supply Air", "Wet Bulb", "12#3 °C", "12.3", "°C"},
    {"Supply Air", "Enthalpy", "34.8 kJ/kg", "34.8", "kJ/kg"},
    {"Supply Air", "Air Density", "1.22 kg/m³", "1.22", "kg/m³"},
    {"Cooling Results", "Duty Achieved", "3.518 kW", "3.518", "kW"},
    {"Cooling Results", "Tons", "1.00 Ton", "1.00", "Ton"},
    {"Cooling Results", "Sensible Duty", "2.754 kW", "2.754", "kW"},
    {"Cooling Results", "Air Mass Flow", "0.21 kg/s", "0.21", "kg/s"},
    {"Cooling Results", "Latent Duty", "0.763 kW", "0.763", "kW"},
    {"Cooling Results", "Condensate", "0.0003 kg/s", "0.0003", "kg/s"},
    {"Cooling Results", "SHF", "0.78", "0.78", ""},
    {"Cooling Results", "Condensate", "1.02 litres/hr", "1.02", "litres/hr"},
};

}  // namespace

class ValuesExportRowsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { setArithmeticEnvironment(); }

    void coolingPageRows_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("full stop") << '.';
        QTest::newRow("comma") << ',';
    }
    void coolingPageRows() {
        QFETCH(char, separator);
        Calculator calc;
        calc.setDecimalSeparator(separator);
        calc.FormCreate();
        std::vector<ValueRow> cooling;
        for (const ValueRow& row : screenValues(calc)) {
            if (row.page == "Cooling") {
                cooling.push_back(row);
            }
        }
        QCOMPARE(cooling.size(), std::size(kCoolingRows));
        for (std::size_t i = 0; i < cooling.size(); ++i) {
            const Row& want = kCoolingRows[i];
            std::string text = want.text;
            if (const auto mark = text.find('#'); mark != std::string::npos) {
                text[mark] = separator;
            }
            const ValueRow& got = cooling[i];
            const QByteArray where = "row " + QByteArray::number(static_cast<int>(i)) + " (" +
                                     QByteArray(want.text) + ")";
            QVERIFY2(got.group == want.group, where + ": group " + QByteArray(got.group.c_str()));
            QVERIFY2(got.caption == want.caption,
                     where + ": caption " + QByteArray(got.caption.c_str()));
            QVERIFY2(got.text == text, where + ": text " + QByteArray(got.text.c_str()));
            QVERIFY2(got.value == want.value, where + ": value " + QByteArray(got.value.c_str()));
            QVERIFY2(got.unit == want.unit, where + ": unit " + QByteArray(got.unit.c_str()));
        }
    }

    // The other pages' values without a caption of their own on screen.
    void pressureAndSupplyVolumesNameThemselves() {
        Calculator calc;
        calc.FormCreate();
        for (const ValueRow& row : screenValues(calc)) {
            if (row.unit == "kPa") {
                QCOMPARE(row.caption, std::string("Pressure"));
            }
            if (row.group == "Supply Air" && (row.unit == "m³/s" || row.unit == "m³/hr")) {
                QVERIFY2(row.caption == "Air Volume" || row.caption == "Volume Flow",
                         row.caption.c_str());
            }
            QVERIFY2(!row.caption.empty(), (row.page + ", " + row.text).c_str());
        }
    }

    // The title is free text: its number-looking start is never taken for a value.
    void theTitleHasNoValueOrUnit() {
        Calculator calc;
        calc.FormCreate();
        calc.EditQRtitle.setText("25 Main Street");
        const ValueRow title = screenValues(calc).back();
        QCOMPARE(title.caption, std::string("Page Title"));
        QCOMPARE(title.text, std::string("25 Main Street"));
        QVERIFY(title.value.empty());
        QVERIFY(title.unit.empty());
    }
};

QTEST_APPLESS_MAIN(ValuesExportRowsTest)

#include "values_export_rows_test.moc"
