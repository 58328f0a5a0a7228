// A title a spreadsheet would run as a formula is written with a leading apostrophe; any other
// text stays exactly as it is.
#include <gtest/gtest.h>

#include "files/csv_cell.h"

namespace plenova {
namespace {

struct CellCase {
    const char* name;
    std::string typed;
    std::string written;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class InertCsvText : public ::testing::TestWithParam<CellCase> {};

TEST_P(InertCsvText, FormulaStartsGetAnApostrophe) {
    EXPECT_EQ(inertCsvText(GetParam().typed), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, InertCsvText,
    ::testing::Values(
        CellCase{"Hyperlink", "=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
        CellCase{"Equals", "=1+1", "'=1+1"}, CellCase{"Plus", "+1+1", "'+1+1"},
        CellCase{"Minus", "-2+3", "'-2+3"}, CellCase{"At", "@SUM(1)", "'@SUM(1)"},
        CellCase{"Tab", "\t=1+1", "'\t=1+1"}, CellCase{"CarriageReturn", "\r=1", "'\r=1"},
        CellCase{"LoneEquals", "=", "'="},
        // Nothing else changes: the formula sign inside, after a space, or a text that already
        // begins with an apostrophe.
        CellCase{"Plain", "AHU 3 \u2013 roof", "AHU 3 \u2013 roof"}, CellCase{"Empty", "", ""},
        CellCase{"SignInside", "AHU=1+1", "AHU=1+1"}, CellCase{"SpaceFirst", " =1+1", " =1+1"},
        CellCase{"Apostrophe", "'=1", "'=1"}, CellCase{"MinusSign", "\u22122", "\u22122"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plenova
