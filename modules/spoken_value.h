// A value label's text as a screen reader should say it: the placeholders a page shows where
// a result does not exist read as words, not as a tilde; every other text as it stands.
#pragma once

#include <string>
#include <string_view>

namespace plenova {

// "~ °C" and "~ °F" (a dew point that does not exist) -> "no dew point"; "~" -> "not defined".
std::string spokenValue(std::string_view shown);

}  // namespace plenova
