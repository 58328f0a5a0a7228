/*
 * Compares the shown text exactly against the three no-result placeholders, the two dew-point ones
 * first, and copies any other text unchanged.
 */
#include "modules/spoken_value.h"

#include "modules/suffixes.h"

namespace plenova {

std::string spokenValue(std::string_view shown) {
    if (shown == placeholder::kNoResultCelsius || shown == placeholder::kNoResultFahrenheit) {
        return "no dew point";
    }
    if (shown == placeholder::kNoResult) {
        return "not defined";
    }
    return std::string(shown);
}

}  // namespace plenova
