// The design of a calculation page as data, without the toolkit (the values export reads it
// headless): where every group box, caption, value label,
// slider and import button stands. Positions are pixels inside the parent group box (the
// group boxes themselves inside the page's white panel). Texts and ranges are not here: the
// value labels and sliders take them from their models. What a screen reader says a slider, a
// value label or a button is comes from here too, in the same row that places it; a row that
// leaves those words out still compiles, and a page without them is unnamed for a listener.
#pragma once

#include <vector>

#include "ui/widgets/font_weight.h"

namespace plenova {

struct GroupBoxDesign {
    enum class Look { Standard, Greyed };  // Greyed: grey, regular caption and contents

    const char* name;
    const char* caption;
    int x, y, width, height;
    Look look = Look::Standard;
};

struct CaptionDesign {
    enum class Face { Arial, MsSansSerif };

    const char* groupBox;
    const char* text;
    int x, y;
    Face face = Face::Arial;
};

struct ValueLabelDesign {
    const char* groupBox;
    const char* name;  // the model label of the same name
    int x, y;
    Weight weight;
    // What the value is called in the values export where no caption of its own stands on
    // screen (the pressure under the altitude, the supply-air volume); null elsewhere.
    const char* exportCaption = nullptr;
    // What a listener hears the value called: its group and caption in words ("Mixed air RH").
    const char* spoken = nullptr;
};

struct SliderDesign {
    const char* groupBox;
    const char* name;  // the model slider of the same name
    int x, y, width;
    // The reading in words, unique on its page ("Return air dry bulb"): a listener hears it
    // as the slider's name.
    const char* spoken = nullptr;
};

struct ButtonDesign {
    const char* groupBox;
    const char* name;
    const char* caption;
    int x, y, width, height;
    // What pressing it carries where, for a listener ("Import Mixing Results: ...").
    const char* description = nullptr;
};

struct PageLayout {
    const char* tabSheet;
    const char* tabCaption;
    const char* panel;
    std::vector<GroupBoxDesign> groupBoxes;
    std::vector<CaptionDesign> captions;
    std::vector<ValueLabelDesign> valueLabels;
    std::vector<SliderDesign> sliders;  // in keyboard focus order
    std::vector<ButtonDesign> buttons;  // each comes in the focus order after its box's sliders
};

inline constexpr int kSliderHeight = 9;
inline constexpr int kPanelWidth = 554;
inline constexpr int kPanelHeight = 374;

const PageLayout& mixingLayout();
const PageLayout& coolingLayout();
const PageLayout& heatingLayout();
const PageLayout& comfortLayout();

}  // namespace plenova
