// Export Values: the texts on screen as a CSV file for a spreadsheet (UTF-8, with a byte-order
// mark so that spreadsheets read it as UTF-8; every field quoted as RFC 4180 describes; lines
// end in CR LF).
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "files/file_outcome.h"

namespace plenova {

struct ValueRow {
    std::string page;
    std::string group;
    std::string caption;
    std::string text;     // exactly as shown
    std::string value{};  // the number of the text with a full stop; empty for a placeholder
    std::string unit{};   // the unit as shown after the number
};

// The number and the unit of a value label's text, for a spreadsheet: "25,5 °C" gives "25.5"
// and "°C", "1.8E-6 m³/s" gives "1.8E-6" and "m³/s", "70% RA" gives "70" and "% RA", and the
// placeholder "~ °C" gives no number and "°C". Only the program's own value texts come here,
// never free text.
struct NumberAndUnit {
    std::string value;
    std::string unit;
};
NumberAndUnit splitValueText(const std::string& text);

// The header row (page, group, caption, text, value, unit), then one row for each value.
std::string valuesCsv(const std::vector<ValueRow>& rows);

// Writes valuesCsv(rows); an earlier file stays whole when the write fails.
FileOutcome exportValuesFile(const QString& path, const std::vector<ValueRow>& rows);

}  // namespace plenova
