/*
 * Lays out the Mixing page: a box on top for the mixed volume, altitude and percentages, then
 * return air and outdoor air side by side, and the mixed-air results below, with seven sliders and
 * no import button. The layout is built once and every call returns a reference to it. The
 * pressure under the altitude is the only value with an export caption of its own.
 */
#include "ui/pages/page_layout.h"

namespace plenova {

// The numbers in each row are positional: x and y, then width and height for boxes, or width alone
// for sliders.
const PageLayout& mixingLayout() {
    constexpr auto Bold = Weight::Bold;
    constexpr auto Regular = Weight::Regular;
    // Return air spans x 8 to 233 and outdoor air 320 to 545, with a gap between them. Both boxes
    // share one inner layout, captions at 16 and values at 136, so their values export under the
    // same caption words. Only the group caption tells them apart. The percentage slider runs from
    // 104 to 449, from under the return-air share at 104 to past the outdoor-air share at 408.
    static const PageLayout layout{
        "TabSheet1",
        "Mixing",
        "Panel1",
        {
            {"GroupBoxMAmAltitude", "Mixed Air Volume And Percentages", 8, 5, 537, 116},
            {"GroupBoxMARAtemp", "Return Air", 8, 128, 225, 145},
            {"GroupBoxMAOAtemps", "Outdoor Air", 320, 128, 225, 145},
            {"GroupBoxMAMixedAir", "Mixed Air Results", 8, 280, 537, 89},
        },
        {
            {"GroupBoxMAmAltitude", "Mixed Air Total Volume", 16, 24},
            {"GroupBoxMAmAltitude", "Altitude", 344, 24},
            {"GroupBoxMAmAltitude", "% Mix", 263, 80},
            {"GroupBoxMARAtemp", "Dry Bulb", 16, 16},
            {"GroupBoxMARAtemp", "Wet Bulb", 16, 48},
            {"GroupBoxMARAtemp", "Volume Flow", 16, 80},
            {"GroupBoxMARAtemp", "Mass Flow", 16, 96},
            {"GroupBoxMARAtemp", "Dew Point", 16, 112},
            {"GroupBoxMARAtemp", "RH", 16, 128},
            {"GroupBoxMAOAtemps", "Dry Bulb", 16, 16},
            {"GroupBoxMAOAtemps", "Wet Bulb", 16, 48},
            {"GroupBoxMAOAtemps", "Volume Flow", 16, 80},
            {"GroupBoxMAOAtemps", "Mass Flow", 16, 96},
            {"GroupBoxMAOAtemps", "Dew Point", 16, 112},
            {"GroupBoxMAOAtemps", "RH", 16, 128},
            {"GroupBoxMAMixedAir", "Dry Bulb", 16, 16},
            {"GroupBoxMAMixedAir", "Wet Bulb", 16, 32},
            {"GroupBoxMAMixedAir", "RH", 16, 48},
            {"GroupBoxMAMixedAir", "Dew Point", 328, 16},
            {"GroupBoxMAMixedAir", "Moisture Content", 328, 32},
            {"GroupBoxMAMixedAir", "Enthalpy", 328, 48},
            {"GroupBoxMAMixedAir", "Air Density", 328, 64},
        },
        {
            {"GroupBoxMAmAltitude", "LabelMAvol", 224, 24, Bold},
            {"GroupBoxMAmAltitude", "LabelMAvolPerHr", 224, 56, Regular},
            {"GroupBoxMAmAltitude", "LabelMAmAltitude", 448, 24, Bold},
            {"GroupBoxMAmAltitude", "LabelMAkPa", 448, 56, Regular, "Pressure"},
            {"GroupBoxMAmAltitude", "LabelMARAvolPercent", 104, 80, Bold},
            {"GroupBoxMAmAltitude", "LabelMAOAvolPercent", 408, 80, Bold},
            {"GroupBoxMARAtemp", "LabelMARAdb", 136, 16, Bold},
            {"GroupBoxMARAtemp", "LabelMARAwb", 136, 48, Bold},
            {"GroupBoxMARAtemp", "LabelMARAvol", 136, 80, Regular},
            {"GroupBoxMARAtemp", "LabelMARAmf", 136, 96, Regular},
            {"GroupBoxMARAtemp", "LabelMARAdp", 136, 112, Regular},
            {"GroupBoxMARAtemp", "LabelMARArh", 136, 128, Bold},
            {"GroupBoxMAOAtemps", "LabelMAOAdb", 136, 16, Bold},
            {"GroupBoxMAOAtemps", "LabelMAOAwb", 136, 48, Bold},
            {"GroupBoxMAOAtemps", "LabelMAOAvol", 136, 80, Regular},
            {"GroupBoxMAOAtemps", "LabelMAOAmf", 136, 96, Regular},
            {"GroupBoxMAOAtemps", "LabelMAOAdp", 136, 112, Regular},
            {"GroupBoxMAOAtemps", "LabelMAOArh", 136, 128, Bold},
            {"GroupBoxMAMixedAir", "LabelMAMAdb", 136, 16, Bold},
            {"GroupBoxMAMixedAir", "LabelMAMAwb", 136, 32, Bold},
            {"GroupBoxMAMixedAir", "LabelMAMArh", 136, 48, Bold},
            {"GroupBoxMAMixedAir", "LabelMAMAdp", 448, 16, Regular},
            {"GroupBoxMAMixedAir", "LabelMAMAx", 448, 32, Regular},
            {"GroupBoxMAMixedAir", "LabelMAMAtotalh", 448, 48, Regular},
            {"GroupBoxMAMixedAir", "LabelMAMAd", 448, 64, Regular},
        },
        {
            {"GroupBoxMAmAltitude", "ScrollBarMAVol", 16, 40, 305},
            {"GroupBoxMAmAltitude", "ScrollBarMAmAltitude", 344, 40, 185},
            {"GroupBoxMAmAltitude", "ScrollBarMApercent", 104, 98, 345},
            {"GroupBoxMARAtemp", "ScrollBarMARAdb", 16, 32, 145},
            {"GroupBoxMARAtemp", "ScrollBarMARAwb", 16, 64, 145},
            {"GroupBoxMAOAtemps", "ScrollBarMAOAdb", 16, 32, 145},
            {"GroupBoxMAOAtemps", "ScrollBarMAOAwb", 16, 64, 145},
        },
        {},
    };
    // In the export, the top box yields its values row by row, left to right: total volume,
    // altitude, volume per hour, pressure, then the two percentages. Both percentages export as "%
    // Mix". The outdoor share at 408 finds that caption at 263, to its left. The return share at
    // 104 has no caption to its left and no value above it, so it falls back to the caption on its
    // right.
    return layout;
}

}  // namespace plenova
