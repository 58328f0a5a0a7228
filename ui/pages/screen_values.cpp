#include "ui/pages/screen_values.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "files/csv_cell.h"
#include "modules/calculator.h"
#include "modules/reading_scales.h"
#include "ui/pages/page_layout.h"

namespace plenova {

namespace {

bool inGroup(const char* group, const char* other) {
    return std::strcmp(group, other) == 0;
}

// The caption a reader takes for a value: its own export caption where the screen shows none;
// else the nearest caption to its left on its line with no other value between them; failing
// that, the caption of the value above it in the same column (a second unit of the same
// quantity); failing that, the caption on its line to the right. Empty where none stands.
std::string captionOf(const PageLayout& page, const ValueLabelDesign& value) {
    if (value.exportCaption != nullptr) {
        return value.exportCaption;
    }
    const auto onLine = [&](const char* group, int y) {
        return inGroup(group, value.groupBox) && y == value.y;
    };
    const CaptionDesign* nearest = nullptr;
    const CaptionDesign* right = nullptr;
    for (const CaptionDesign& caption : page.captions) {
        if (!onLine(caption.groupBox, caption.y)) {
            continue;
        }
        if (caption.x < value.x && (nearest == nullptr || caption.x > nearest->x)) {
            nearest = &caption;
        }
        if (caption.x > value.x && (right == nullptr || caption.x < right->x)) {
            right = &caption;
        }
    }
    // A value between the caption and this one takes the caption for itself ("SHF 0.78" stands
    // left of the condensate per hour on the same line).
    for (const ValueLabelDesign& other : page.valueLabels) {
        if (nearest != nullptr && onLine(other.groupBox, other.y) && other.x > nearest->x &&
            other.x < value.x) {
            nearest = nullptr;
        }
    }
    if (nearest != nullptr) {
        return nearest->text;
    }
    const ValueLabelDesign* above = nullptr;
    for (const ValueLabelDesign& other : page.valueLabels) {
        if (inGroup(other.groupBox, value.groupBox) && other.x == value.x && other.y < value.y &&
            (above == nullptr || other.y > above->y)) {
            above = &other;
        }
    }
    if (above != nullptr) {
        return captionOf(page, *above);
    }
    return right != nullptr ? right->text : "";
}

void addPage(std::vector<ValueRow>& rows, const PageLayout& page, Calculator& calc) {
    for (const GroupBoxDesign& group : page.groupBoxes) {
        std::vector<const ValueLabelDesign*> values;
        for (const ValueLabelDesign& value : page.valueLabels) {
            if (inGroup(value.groupBox, group.name)) {
                values.push_back(&value);
            }
        }
        std::sort(values.begin(), values.end(), [](const auto* a, const auto* b) {
            return std::tie(a->y, a->x) < std::tie(b->y, b->x);
        });
        for (const ValueLabelDesign* value : values) {
            const std::string text = calc.findLabel(value->name)->text();
            const NumberAndUnit number = splitValueText(text);
            rows.push_back({page.tabCaption, group.caption, captionOf(page, *value), text,
                            number.value, number.unit});
        }
    }
}

}  // namespace

std::string sliderCaption(const std::string& sliderName) {
    const SliderReading* reading = sliderReading(sliderName);
    if (reading == nullptr) {
        return {};
    }
    for (const PageLayout* page :
         {&mixingLayout(), &coolingLayout(), &heatingLayout(), &comfortLayout()}) {
        for (const ValueLabelDesign& value : page->valueLabels) {
            if (std::strcmp(value.name, reading->valueLabel) != 0) {
                continue;
            }
            for (const GroupBoxDesign& group : page->groupBoxes) {
                if (inGroup(group.name, value.groupBox)) {
                    std::string caption = group.caption;
                    caption += ' ';
                    caption += captionOf(*page, value);
                    return caption;
                }
            }
        }
    }
    return {};
}

std::vector<ValueRow> screenValues(Calculator& calc) {
    std::vector<ValueRow> rows;
    for (const PageLayout* page :
         {&mixingLayout(), &coolingLayout(), &heatingLayout(), &comfortLayout()}) {
        addPage(rows, *page, calc);
    }
    rows.push_back({"Print", "", "Page Title", inertCsvText(calc.EditQRtitle.text()), "", ""});
    return rows;
}

}  // namespace plenova
