// A free-text cell of a CSV file made harmless for a spreadsheet: one that begins with a
// character a spreadsheet reads as the start of a formula gets a leading apostrophe, so that
// it is shown as text and never run ("CSV injection").
#pragma once

#include <string>

namespace plenova {

// `text` with an apostrophe in front when it begins with '=', '+', '-', '@', a tab or a
// carriage return; otherwise unchanged. Only for text the user typed: the program's own value
// texts ("-2.3 °C") stay exactly as shown.
std::string inertCsvText(std::string text);

}  // namespace plenova
