/*
 * Puts an apostrophe before user text whose first character a spreadsheet would read as starting a
 * formula.
 */
#include "files/csv_cell.h"

#include <string_view>

namespace plenova {

std::string inertCsvText(std::string text) {
    constexpr std::string_view kFormulaStarts = "=+-@\t\r";
    if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos) {
        text.insert(text.begin(), '\'');
    }
    return text;
}

}  // namespace plenova
