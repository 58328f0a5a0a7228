#include "files/values_export.h"

#include <csv.h>

#include "files/whole_file_write.h"

namespace plenova {

namespace {

// libcsv quotes the field and doubles every quote inside it.
void appendField(std::string& out, const std::string& field) {
    const std::size_t needed = csv_write(nullptr, 0, field.data(), field.size());
    const std::size_t at = out.size();
    out.resize(at + needed);
    csv_write(out.data() + at, needed, field.data(), field.size());
}

void appendRow(std::string& out, const ValueRow& row) {
    appendField(out, row.page);
    out += ',';
    appendField(out, row.group);
    out += ',';
    appendField(out, row.caption);
    out += ',';
    appendField(out, row.text);
    out += ',';
    appendField(out, row.value);
    out += ',';
    appendField(out, row.unit);
    out += "\r\n";
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the run of digits at `at`.
std::size_t digitsAt(const std::string& text, std::size_t at) {
    std::size_t n = 0;
    while (at + n < text.size() && isDigit(text[at + n])) {
        ++n;
    }
    return n;
}

}  // namespace

NumberAndUnit splitValueText(const std::string& text) {
    // A value text is a number in the echo or fixed format ([-]digits[sep digits][E[-]digits],
    // the separator a full stop or the regional one) followed by its unit, or a placeholder.
    std::size_t at = 0;
    std::string number;
    if (at < text.size() && text[at] == '-') {
        number += '-';
        ++at;
    }
    std::size_t n = digitsAt(text, at);
    if (n == 0) {
        // "~" or "~ °C": no number, the unit as shown.
        const auto unit = text.find_first_not_of("~ ");
        return {"", unit == std::string::npos ? "" : text.substr(unit)};
    }
    number += text.substr(at, n);
    at += n;
    if (at + 1 < text.size() && (text[at] == '.' || text[at] == ',') && isDigit(text[at + 1])) {
        n = digitsAt(text, at + 1);
        number += '.';
        number += text.substr(at + 1, n);
        at += 1 + n;
    }
    if (at < text.size() && text[at] == 'E') {
        const std::size_t sign = text[at + 1] == '-' ? 1 : 0;
        n = digitsAt(text, at + 1 + sign);
        if (n > 0) {
            number += text.substr(at, 1 + sign + n);
            at += 1 + sign + n;
        }
    }
    const auto unit = text.find_first_not_of(' ', at);
    return {number, unit == std::string::npos ? "" : text.substr(unit)};
}

std::string valuesCsv(const std::vector<ValueRow>& rows) {
    std::string out = "\xEF\xBB\xBF";
    appendRow(out, {"page", "group", "caption", "text", "value", "unit"});
    for (const ValueRow& row : rows) {
        appendRow(out, row);
    }
    return out;
}

FileOutcome exportValuesFile(const QString& path, const std::vector<ValueRow>& rows) {
    if (std::string problem = writeWholeFile(path, valuesCsv(rows)); !problem.empty()) {
        return {false,
                "The values cannot be exported to " + shownPath(path) + ": " + problem + "."};
    }
    return {};
}

}  // namespace plenova
