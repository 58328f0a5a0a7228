// The value labels that take a typed reading of their own, beside the slider value labels:
// the ten relative-humidity and dew-point labels of the streams whose wet bulb is a reading,
// and the return-air share "% RA". Text in, the slider to move and its position (or the
// reason and the range) out; the window's editor and the driver both come here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/typed_reading.h"

namespace plenova {

class Calculator;

// The eleven labels, page by page.
const std::vector<std::string>& typedLabelNames();
bool takesTypedReading(std::string_view labelName);

struct LabelReading {
    ReadingProblem problem = ReadingProblem::None;
    std::string slider;   // the slider the reading moves
    int position = 0;     // when there is no problem
    std::string message;  // when there is one
};

// Reads `text` typed on the label; throws std::logic_error for a label that takes none.
LabelReading readTypedLabel(const Calculator& calc, std::string_view labelName,
                            std::string_view text, char separator);

// The text the editor starts from: the label's figure with the regional separator ("49,4 %",
// "70% RA"); empty where the label shows no figure ("~").
std::string labelReadingText(const Calculator& calc, std::string_view labelName, char separator);

}  // namespace plenova
