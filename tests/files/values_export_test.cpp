// Export Values: a CSV file a spreadsheet opens, every field quoted as RFC 4180 describes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "files/values_export.h"
#include "files_test_support.h"

namespace plenova {
namespace {

using namespace plenova::testing;

// Every expected CSV below starts with these three bytes, the one for no rows included.
const std::string kBom = "\xEF\xBB\xBF";
// The header row is six quoted column names ending in CRLF, as every row does.
const std::string kHeader = "\"page\",\"group\",\"caption\",\"text\",\"value\",\"unit\"\r\n";

TEST(ValuesCsv, EveryFieldIsQuotedAndQuotesAreDoubled) {
    // RFC 4180, 2.5 to 2.7: fields in double quotes; a comma, a line break or a quote inside
    // stays inside the quotes, a quote written twice.
    const std::vector<ValueRow> rows{
        {"Mixing", "Return Air", "Dry Bulb", "25,5 \u00B0C", "25.5", "\u00B0C"},
        {"Print", "", "Page Title", "Unit \"A\", roof\r\nlevel 3", "", ""},
    };
    // In this worked example, "25,5 °C" keeps its comma inside the quotes, and Unit "A" becomes
    // Unit ""A"" with its CRLF left inside the field. Empty group, value and unit still get their
    // quotes.
    EXPECT_EQ(
        valuesCsv(rows),
        kBom + kHeader +
            "\"Mixing\",\"Return Air\",\"Dry Bulb\",\"25,5 \u00B0C\",\"25.5\",\"\u00B0C\"\r\n"
            "\"Print\",\"\",\"Page Title\",\"Unit \"\"A\"\", roof\r\nlevel 3\",\"\",\"\"\r\n");
}

// A label text and the value and unit that splitValueText should give for it.
struct SplitCase {
    const char* text;
    const char* value;
    const char* unit;
};

// Quotes the text so that a failing case, including the empty one, reads clearly.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ValueText : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ValueText, SplitsIntoANumberWithAFullStopAndTheUnitAsShown) {
    // The value always comes back with a full stop as its decimal mark: "1,8E-6 m³/s" gives
    // "1.8E-6" and "m³/s".
    const NumberAndUnit split = splitValueText(GetParam().text);
    EXPECT_EQ(split.value, GetParam().value);
    EXPECT_EQ(split.unit, GetParam().unit);
}

// The cases cover comma decimals, a minus sign, exponents, a missing blank, no unit, and "~",
// which leaves the value empty but keeps any unit.
INSTANTIATE_TEST_SUITE_P(
    LabelTexts, ValueText,
    ::testing::Values(SplitCase{"25.5 \u00B0C", "25.5", "\u00B0C"},
                      SplitCase{"25,5 \u00B0C", "25.5", "\u00B0C"},  // a comma region's echo
                      SplitCase{"-3.2 \u00B0C", "-3.2", "\u00B0C"},
                      SplitCase{"-0.000 kW", "-0.000", "kW"}, SplitCase{"0 m", "0", "m"},
                      SplitCase{"2000 m", "2000", "m"},
                      SplitCase{"101.325kPa", "101.325", "kPa"},  // no blank before the unit
                      SplitCase{"1,8E-6 m\u00B3/s", "1.8E-6", "m\u00B3/s"},
                      SplitCase{"1E15 m\u00B3/hr", "1E15", "m\u00B3/hr"},
                      SplitCase{"70% RA", "70", "% RA"}, SplitCase{"0.78", "0.78", ""},
                      SplitCase{"1.02 litres/hr", "1.02", "litres/hr"},
                      SplitCase{"1.00 Ton", "1.00", "Ton"}, SplitCase{"~", "", ""},
                      SplitCase{"~ \u00B0C", "", "\u00B0C"}, SplitCase{"", "", ""}),
    [](const ::testing::TestParamInfo<SplitCase>& info) {
        // Cases are named by index, since texts such as "~" or "" cannot be test names.
        return "Text" + std::to_string(info.index);
    });

TEST(ValuesCsv, NoRowsGiveTheHeaderAlone) {
    // With no rows, the output is still the byte order mark plus the header.
    EXPECT_EQ(valuesCsv({}), kBom + kHeader);
}

TEST(ValuesExport, WritesTheFileOrNamesThePath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<ValueRow> rows{{"Cooling", "Cooling Results", "SHF", "0.78", "0.78", ""}};
    // The file first holds 300 bytes, longer than the CSV, so equality afterwards shows the export
    // replaced it with no leftover tail.
    const QString path = writeFile(dir, "values.csv", QByteArray(300, 'x'));
    ASSERT_TRUE(exportValuesFile(path, rows).ok);
    EXPECT_EQ(readFile(path).toStdString(), valuesCsv(rows));

    // The folder does not exist, so writing fails. Only the message's start is checked, because
    // the reason in parentheses varies.
    const QString nowhere = dir.filePath("missing/values.csv");
    const FileOutcome outcome = exportValuesFile(nowhere, rows);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message.rfind("The values cannot be exported to \"" + nowhere.toStdString() +
                                        "\": it cannot be written (",
                                    0),
              0u)
        << outcome.message;
}

}  // namespace
}  // namespace plenova
