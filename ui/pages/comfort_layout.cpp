/*
 * Lays out the Comfort page as one shared layout: three boxes stacked top to bottom, the room air,
 * the readings and the results, with four sliders and no import button. Only the readings box
 * holds sliders, two columns of two. The room-air and results boxes hold captions and values
 * alone.
 */
#include "ui/pages/page_layout.h"

namespace plenova {

// The room air judged (Mixing's return air, repeated), the four readings with their sliders
// in two columns, and the results; the verdict has a line of its own, wide enough for the
// longest ("Vapour pressure 0.453 psia: the comfort model holds from 0.000 to 0.392 psia").
const PageLayout& comfortLayout() {
    constexpr auto Bold = Weight::Bold;
    constexpr auto Regular = Weight::Regular;
    // A function-local static is built once, on the first call, and every caller gets a reference
    // to that one object. The char pointers in it point at string literals, which last for the
    // whole run. The boxes stack without overlap inside the panel: 5 to 50, 57 to 170 and 177 to
    // 282 of its 374-pixel height, each spanning 8 to 545 of its 554-pixel width.
    static const PageLayout layout{
        "TabSheetComfort",
        "Comfort",
        "PanelComfort",
        {
            {"GroupBoxComfortRoom", "Room Air (Mixing Return Air)", 8, 5, 537, 45},
            {"GroupBoxComfortReadings", "People And Room", 8, 57, 537, 113},
            {"GroupBoxComfortResults", "Comfort Results", 8, 177, 537, 105},
        },
        {
            {"GroupBoxComfortRoom", "Dry Bulb", 16, 20},
            {"GroupBoxComfortRoom", "RH", 328, 20},
            {"GroupBoxComfortReadings", "Mean Radiant Temperature", 16, 24},
            {"GroupBoxComfortReadings", "Air Speed", 280, 24},
            {"GroupBoxComfortReadings", "Activity", 16, 72},
            {"GroupBoxComfortReadings", "Clothing", 280, 72},
            {"GroupBoxComfortResults", "Operative Temperature", 16, 20},
            {"GroupBoxComfortResults", "PMV", 16, 36},
            {"GroupBoxComfortResults", "PPD", 16, 52},
            {"GroupBoxComfortResults", "ISO 7730 Category", 16, 68},
            {"GroupBoxComfortResults", "Verdict", 16, 84},
        },
        {
            {"GroupBoxComfortRoom", "LabelComfortAirDb", 136, 20, Bold, nullptr,
             "Room air dry bulb"},
            {"GroupBoxComfortRoom", "LabelComfortAirRh", 448, 20, Bold, nullptr, "Room air RH"},
            {"GroupBoxComfortReadings", "LabelComfortRadiant", 184, 24, Bold, nullptr,
             "Mean radiant temperature"},
            {"GroupBoxComfortReadings", "LabelComfortAirSpeed", 448, 24, Bold, nullptr,
             "Air speed"},
            {"GroupBoxComfortReadings", "LabelComfortMet", 184, 72, Bold, nullptr, "Activity"},
            {"GroupBoxComfortReadings", "LabelComfortClo", 448, 72, Bold, nullptr, "Clothing"},
            {"GroupBoxComfortResults", "LabelComfortOperative", 136, 20, Bold, nullptr,
             "Operative temperature"},
            {"GroupBoxComfortResults", "LabelComfortPMV", 136, 36, Bold, nullptr, "PMV"},
            {"GroupBoxComfortResults", "LabelComfortPPD", 136, 52, Bold, nullptr, "PPD"},
            {"GroupBoxComfortResults", "LabelComfortCategory", 136, 68, Bold, nullptr,
             "ISO 7730 category"},
            {"GroupBoxComfortResults", "LabelComfortVerdict", 88, 84, Regular, nullptr,
             "Comfort verdict"},
        },
        {
            {"GroupBoxComfortReadings", "ScrollBarComfortRadiant", 16, 40, 241,
             "Mean radiant temperature"},
            {"GroupBoxComfortReadings", "ScrollBarComfortAirSpeed", 280, 40, 241, "Air speed"},
            {"GroupBoxComfortReadings", "ScrollBarComfortMet", 16, 88, 241, "Activity"},
            {"GroupBoxComfortReadings", "ScrollBarComfortClo", 280, 88, 241, "Clothing"},
        },
        {},
    };
    // The slider columns run from 16 to 257 and from 280 to 521, under the captions at 16 and 280.
    // In the values export the air speed at x 448 takes "Air Speed" at 280, its nearest caption to
    // the left. The verdict value starts at 88, 48 pixels left of the other results at 136, and
    // still finds "Verdict" at 16 as its caption.
    return layout;
}

}  // namespace plenova
