// The readings file's text: a small UTF-8 JSON document.
//
//   {"format": "Kelvaro Plenova readings", "version": 3, "units": "si",
//    "sliders": {"ScrollBarMAVol": 1837, ...every slider by name...},
//    "reportTitle": "Plenova Results",
//    "reheatCoolingDuties": {"Sload": 9.87, "Lload": 1.23},
//    "MAMAwb": 21.4}
//
// The positions are on the grids of "units" ("si" or "ip"). A version 1 file has no "units"
// entry and was saved in SI. Versions 1 and 2 have no Comfort page: its four sliders open at
// their start positions. Reading is strict: every entry must be there once, with its
// type, and nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modules/calculator.h"
#include "modules/readings.h"

namespace plenova {

inline constexpr const char* kReadingsFormat = "Kelvaro Plenova readings";
inline constexpr int kReadingsVersion = 3;

std::string readingsToJson(Calculator& calc, const Readings& readings);

struct ReadingsParse {
    std::optional<Readings> readings;
    std::string problem;  // in a technician's words, when there are no readings
};

// Parses and checks (checkReadings) a readings file's text; nothing is applied.
ReadingsParse readingsFromJson(Calculator& calc, std::string_view text);

}  // namespace plenova
