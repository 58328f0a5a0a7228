/*
 * Sends each typed label reading one of two ways. The return-air share label is read here against
 * the share slider's range turned round to the return air's side, through readTyped. Every other
 * label is looked up in the humidity table, and placeHumidity places it on a HumidityStream built
 * at the moment of the call. Both ways fill a LabelReading that names the slider to move.
 * labelReadingText gives the editor its starting text from the same two kinds of label.
 */
#include "modules/typed_label.h"

#include <algorithm>
#include <stdexcept>

#include "modules/calculator.h"
#include "modules/reading_scales.h"
#include "modules/typed_humidity.h"

namespace plenova {

namespace {

constexpr std::string_view kReturnAirShareLabel = "LabelMARAvolPercent";
constexpr std::string_view kShareSlider = "ScrollBarMApercent";

// The share slider holds the outdoor-air share; the return air has the rest of 100.
int returnAirShare(int sharePosition) {
    // The mapping is its own inverse, since 100 - (100 - p) = p, so it converts both ways: a share
    // position of 30 reads as 70 for the return air, and a typed 70 goes back to 30.
    return 100 - sharePosition;
}

}  // namespace

const std::vector<std::string>& typedLabelNames() {
    // The list is built once, on the first call, and is then returned by reference.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const HumidityLabel& entry : humidityLabels()) {
            all.emplace_back(entry.label);
            // The first four table entries carry the mixing page's wet-bulb sliders, so inserting
            // the share label when the size first reaches 4 keeps it with its page. The size
            // passes 4 only once.
            if (all.size() == 4) {
                all.emplace_back(kReturnAirShareLabel);  // the mixing page's
            }
        }
        return all;
    }();
    return names;
}

bool takesTypedReading(std::string_view labelName) {
    return labelName == kReturnAirShareLabel || humidityLabel(labelName) != nullptr;
}

LabelReading readTypedLabel(const Calculator& calc, std::string_view labelName,
                            std::string_view text, char separator) {
    LabelReading reading;
    if (labelName == kReturnAirShareLabel) {
        const Slider& share = calc.mixing.ScrollBarMApercent;
        // The share slider's range read from the return air's side.
        const int least = returnAirShare(share.max());
        const int most = returnAirShare(share.min());
        const TypedReading typed = readTyped(kReturnAirShare, least, most, text, separator);
        reading.slider = kShareSlider;
        reading.problem = typed.problem;
        if (typed.problem == ReadingProblem::None) {
            // The typed position is in return-air terms, so it is turned back into a share slider
            // position.
            reading.position = returnAirShare(typed.position);
        } else {
            reading.message =
                problemText(typed.problem, rangeText(kReturnAirShare, least, most, separator));
        }
        return reading;
    }
    const HumidityLabel* entry = humidityLabel(labelName);
    if (entry == nullptr) {
        throw std::logic_error("the label " + std::string(labelName) + " takes no reading");
    }
    const HumidityPlacement placement =
        placeHumidity(HumidityStream(calc, *entry), text, separator);
    reading.slider = entry->wetBulbSlider;
    reading.problem = placement.problem;
    reading.position = placement.position;
    reading.message = placement.message;
    return reading;
}

std::string labelReadingText(const Calculator& calc, std::string_view labelName, char separator) {
    if (labelName == kReturnAirShareLabel) {
        return readingText(kReturnAirShare,
                           returnAirShare(calc.mixing.ScrollBarMApercent.position()), separator);
    }
    const Label* label = const_cast<Calculator&>(calc).findLabel(labelName);
    if (label == nullptr || !takesTypedReading(labelName)) {
        throw std::logic_error("the label " + std::string(labelName) + " takes no reading");
    }
    std::string text = label->text();
    // A no-result text starts with the tilde ("~", "~ °C", "~ °F"), so it gives empty starting
    // text instead of a figure.
    if (text.empty() || text.front() == '~') {
        return {};
    }
    // Figures are shown with a full stop; the editor offers the regional separator.
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

}  // namespace plenova
