// The rows of Export Values: every value label of the calculation pages in screen order
// (page by page, group box by group box, then line by line from the left), with its page, its
// group box and the caption that stands beside it, then the report title.
#pragma once

#include <vector>

#include "files/values_export.h"

namespace plenova {

class Calculator;

std::vector<ValueRow> screenValues(Calculator& calc);

// What a reader calls the value a slider sets: its group box and the caption beside its
// value label ("Outside Air Dry Bulb"); empty for a name that is not a slider's.
std::string sliderCaption(const std::string& sliderName);

}  // namespace plenova
