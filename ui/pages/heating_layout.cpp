/*
 * Lays out the Heating page: return air, supply air, heating results and a greyed reheat box, with
 * five sliders and one import button, each placed by pixel inside its box. Unlike Cooling, the
 * supply-air box has only a dry-bulb slider and no wet-bulb caption. The return-air captions here
 * name their face outright. The layout is built once and every call returns a reference to it.
 */
#include "ui/pages/page_layout.h"

namespace plenova {

// The numbers in each row are positional: x and y, then width and height for boxes and buttons, or
// width alone for sliders.
const PageLayout& heatingLayout() {
    constexpr auto Bold = Weight::Bold;
    constexpr auto Regular = Weight::Regular;
    // The return-air captions of this page were drawn in MS Sans Serif; its "Altitude" in Arial.
    constexpr auto MsSansSerif = CaptionDesign::Face::MsSansSerif;
    // Arial is also the default face of a caption row. So the supply-air, results and reheat
    // captions, which name none, take it as well.
    constexpr auto Arial = CaptionDesign::Face::Arial;
    // The four boxes stack at 5 to 166, 168 to 273, 275 to 316 and 320 to 369 inside the 374-pixel
    // panel. In the reheat box, captions (8, 156, 303, 451) and values (93, 214, 351, 488)
    // alternate along one line. Each value's nearest caption to the left is therefore its own: the
    // sensible value at 214 takes "Sensible" at 156, not "Effective Duty" at 8.
    static const PageLayout layout{
        "TabSheet3",
        "Heating",
        "Panel3",
        {
            {"GroupBoxHeatReturnAir", "(Cooled) Return Air", 8, 5, 537, 161},
            {"GroupBoxHeatSupplyAir", "Supply Air", 8, 168, 537, 105},
            {"GroupBox3", "Heating Results", 8, 275, 537, 41},
            {"GroupBoxReHeat", "If Heat Is Reheat After Cooling", 8, 320, 537, 49,
             GroupBoxDesign::Look::Greyed},
        },
        {
            {"GroupBoxHeatReturnAir", "Volume Flow", 16, 24, MsSansSerif},
            {"GroupBoxHeatReturnAir", "Altitude", 344, 24, Arial},
            {"GroupBoxHeatReturnAir", "Dry Bulb", 16, 80, MsSansSerif},
            {"GroupBoxHeatReturnAir", "Wet Bulb", 16, 120, MsSansSerif},
            {"GroupBoxHeatReturnAir", "RH", 328, 80, MsSansSerif},
            {"GroupBoxHeatReturnAir", "Dew Point", 328, 96, MsSansSerif},
            {"GroupBoxHeatReturnAir", "Moisture Content", 328, 112, MsSansSerif},
            {"GroupBoxHeatReturnAir", "Enthalpy", 328, 128, MsSansSerif},
            {"GroupBoxHeatReturnAir", "Air Density", 328, 144, MsSansSerif},
            {"GroupBoxHeatSupplyAir", "Dry Bulb", 16, 24},
            {"GroupBoxHeatSupplyAir", "RH", 328, 24},
            {"GroupBoxHeatSupplyAir", "Dew Point", 328, 40},
            {"GroupBoxHeatSupplyAir", "Moisture Content", 328, 56},
            {"GroupBoxHeatSupplyAir", "Enthalpy", 328, 72},
            {"GroupBoxHeatSupplyAir", "Air Density", 328, 88},
            {"GroupBox3", "Heat Added", 16, 16},
            {"GroupBox3", "Air Mass Flow", 328, 16},
            {"GroupBoxReHeat", "Effective Duty", 8, 16},
            {"GroupBoxReHeat", "Sensible", 156, 16},
            {"GroupBoxReHeat", "Latent", 303, 16},
            {"GroupBoxReHeat", "SHF", 451, 16},
        },
        {
            {"GroupBoxHeatReturnAir", "LabelHeatRAvolume", 224, 24, Bold, nullptr,
             "Return air volume"},
            {"GroupBoxHeatReturnAir", "LabelHeatRAvolPerHr", 224, 56, Regular, nullptr,
             "Return air volume per hour"},
            {"GroupBoxHeatReturnAir", "LabelHeatMetersAltitude", 448, 24, Bold, nullptr,
             "Altitude"},
            {"GroupBoxHeatReturnAir", "LabelHeatkPa", 448, 56, Regular, "Pressure",
             "Atmospheric pressure"},
            {"GroupBoxHeatReturnAir", "LabelHeatReturnAirDryBulb", 128, 80, Bold, nullptr,
             "Return air dry bulb"},
            {"GroupBoxHeatReturnAir", "LabelHeatReturnAirWetBulb", 128, 120, Bold, nullptr,
             "Return air wet bulb"},
            {"GroupBoxHeatReturnAir", "LabelHeatRArh", 448, 80, Bold, nullptr, "Return air RH"},
            {"GroupBoxHeatReturnAir", "LabelHeatRAdp", 448, 96, Regular, nullptr,
             "Return air dew point"},
            {"GroupBoxHeatReturnAir", "LabelHeatReturnAirX", 448, 112, Regular, nullptr,
             "Return air moisture content"},
            {"GroupBoxHeatReturnAir", "LabelHeatRAtotalEnthalpy", 448, 128, Regular, nullptr,
             "Return air enthalpy"},
            {"GroupBoxHeatReturnAir", "LabelHeatRAdensity", 448, 144, Regular, nullptr,
             "Return air density"},
            {"GroupBoxHeatSupplyAir", "LabelHeatSAvol", 224, 16, Bold, "Volume Flow",
             "Supply air volume"},
            {"GroupBoxHeatSupplyAir", "LabelHeatSAvolPerHr", 224, 40, Regular, nullptr,
             "Supply air volume per hour"},
            {"GroupBoxHeatSupplyAir", "LabelHeatSupplyAirDryBulb", 128, 24, Bold, nullptr,
             "Supply air dry bulb"},
            {"GroupBoxHeatSupplyAir", "LabelHeatSupplyAirRH", 448, 24, Bold, nullptr,
             "Supply air RH"},
            {"GroupBoxHeatSupplyAir", "LabelHeatSAdp", 448, 40, Regular, nullptr,
             "Supply air dew point"},
            {"GroupBoxHeatSupplyAir", "LabelHeatSupplyAirX", 448, 56, Regular, nullptr,
             "Supply air moisture content"},
            {"GroupBoxHeatSupplyAir", "LabelHeatSAtotalEnthalpy", 448, 72, Regular, nullptr,
             "Supply air enthalpy"},
            {"GroupBoxHeatSupplyAir", "LabelHeatSAdensity", 448, 88, Regular, nullptr,
             "Supply air density"},
            {"GroupBox3", "LabelHeatkW", 128, 16, Bold, nullptr, "Heat added"},
            {"GroupBox3", "LabelHeatAirMassFlow", 448, 16, Regular, nullptr, "Air mass flow"},
            {"GroupBoxReHeat", "LabelReHeatkW", 93, 16, Regular, nullptr, "Reheat effective duty"},
            {"GroupBoxReHeat", "LabelReHeatSensible", 214, 16, Regular, nullptr,
             "Reheat sensible duty"},
            {"GroupBoxReHeat", "LabelReHeatLatent", 351, 16, Regular, nullptr,
             "Reheat latent duty"},
            {"GroupBoxReHeat", "LabelReHeatSHF", 488, 16, Regular, nullptr, "Reheat SHF"},
        },
        {
            {"GroupBoxHeatReturnAir", "ScrollBarHeatRAvolume", 16, 40, 305, "Return air volume"},
            {"GroupBoxHeatReturnAir", "ScrollBarHeatMetersAltitude", 344, 40, 185, "Altitude"},
            {"GroupBoxHeatReturnAir", "ScrollBarHeatReturnAirDryBulb", 16, 96, 145,
             "Return air dry bulb"},
            {"GroupBoxHeatReturnAir", "ScrollBarHeatReturnAirWetBulb", 16, 136, 145,
             "Return air wet bulb"},
            {"GroupBoxHeatSupplyAir", "ScrollBarHeatSupplyAirDryBulb", 16, 40, 145,
             "Supply air dry bulb"},
        },
        {
            {"GroupBoxHeatReturnAir", "Button2", "Import Cooling Results", 192, 88, 113, 17,
             "Import Cooling Results: the cooled supply air and its volume become the heating "
             "return air"},
        },
    };
    // The supply volume at (224, 16) stands on a line with no caption, hence its export caption
    // "Volume Flow". Its per-hour value at (224, 40) has only "Dew Point" to its right, but it
    // takes "Volume Flow" from the value above before that fallback is reached. The return-air
    // per-hour volume gets "Volume Flow" the same way, through the value at (224, 24). The import
    // button stands where Cooling's does, at 192, 88 in the return-air box.
    return layout;
}

}  // namespace plenova
