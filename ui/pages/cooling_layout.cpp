/*
 * Lays out the Cooling page: a return-air box with volume, altitude and air-state values, a
 * supply-air box and a results box, with six sliders and one import button, each placed by pixel
 * inside its box. The values export walks the boxes in the order given here. Within each box it
 * takes the value labels sorted by row and then by column, so reordering the value rows here does
 * not change what the export writes.
 */
#include "ui/pages/page_layout.h"

namespace plenova {

// Returns the same object on every call. The numbers in each row are positional: x and y, then
// width and height for boxes and buttons, or width alone for sliders.
const PageLayout& coolingLayout() {
    constexpr auto Bold = Weight::Bold;
    constexpr auto Regular = Weight::Regular;
    // Fields a row leaves out keep their defaults, so every caption here has the Arial face. The
    // boxes stack at 5 to 166, 168 to 273 and 275 to 372 inside the 374-pixel panel. The import
    // button spans x 192 to 305 and y 88 to 105 of the return-air box. That puts it between the
    // end of the dry-bulb slider at 161 and the captions at 328.
    static const PageLayout layout{
        "TabSheet2",
        "Cooling",
        "Panel2",
        {
            {"GroupBox1", "(Mixed) Return Air", 8, 5, 537, 161},
            {"GroupBox2", "Supply Air", 8, 168, 537, 105},
            {"GroupBox4", "Cooling Results", 8, 275, 537, 97},
        },
        {
            {"GroupBox1", "Air Volume", 16, 24},
            {"GroupBox1", "Altitude", 344, 24},
            {"GroupBox1", "Dry Bulb", 16, 80},
            {"GroupBox1", "Wet Bulb", 16, 120},
            {"GroupBox1", "RH", 328, 80},
            {"GroupBox1", "Dew Point", 328, 96},
            {"GroupBox1", "Moisture Content", 328, 112},
            {"GroupBox1", "Enthalpy", 328, 128},
            {"GroupBox1", "Air Density", 328, 144},
            {"GroupBox2", "Dry Bulb", 16, 24},
            {"GroupBox2", "Wet Bulb", 16, 72},
            {"GroupBox2", "RH", 328, 24},
            {"GroupBox2", "Dew Point", 328, 40},
            {"GroupBox2", "Moisture Content", 328, 56},
            {"GroupBox2", "Enthalpy", 328, 72},
            {"GroupBox2", "Air Density", 328, 88},
            {"GroupBox4", "Duty Achieved", 16, 24},
            {"GroupBox4", "Sensible Duty", 16, 40},
            {"GroupBox4", "Latent Duty", 16, 56},
            {"GroupBox4", "SHF", 16, 72},
            {"GroupBox4", "Tons", 328, 24},
            {"GroupBox4", "Air Mass Flow", 328, 40},
            {"GroupBox4", "Condensate", 328, 56},
        },
        {
            {"GroupBox1", "RAvolLabel", 224, 24, Bold, nullptr, "Return air volume"},
            {"GroupBox1", "RAvolmcubedPhLabel", 224, 56, Regular, nullptr,
             "Return air volume per hour"},
            {"GroupBox1", "mAltLabel", 448, 24, Bold, nullptr, "Altitude"},
            {"GroupBox1", "kPaLabel", 448, 56, Regular, "Pressure", "Atmospheric pressure"},
            {"GroupBox1", "RAdbLabel", 128, 80, Bold, nullptr, "Return air dry bulb"},
            {"GroupBox1", "RAwbLabel", 128, 120, Bold, nullptr, "Return air wet bulb"},
            {"GroupBox1", "RArhLabel", 448, 80, Bold, nullptr, "Return air RH"},
            {"GroupBox1", "RAdpLabel", 448, 96, Regular, nullptr, "Return air dew point"},
            {"GroupBox1", "RAkgPkgLabel", 448, 112, Regular, nullptr,
             "Return air moisture content"},
            {"GroupBox1", "RAhtotLabel", 448, 128, Regular, nullptr, "Return air enthalpy"},
            {"GroupBox1", "RAdLabel", 448, 144, Regular, nullptr, "Return air density"},
            {"GroupBox2", "LabelCoolSAvol", 224, 16, Bold, "Air Volume", "Supply air volume"},
            {"GroupBox2", "LabelSAvolPerHr", 224, 40, Regular, nullptr,
             "Supply air volume per hour"},
            {"GroupBox2", "SAdbLabel", 128, 24, Bold, nullptr, "Supply air dry bulb"},
            {"GroupBox2", "SAwbLabel", 128, 72, Bold, nullptr, "Supply air wet bulb"},
            {"GroupBox2", "SArhLabel", 448, 24, Bold, nullptr, "Supply air RH"},
            {"GroupBox2", "SAdpLabel", 448, 40, Regular, nullptr, "Supply air dew point"},
            {"GroupBox2", "SAkgPkgLabel", 448, 56, Regular, nullptr, "Supply air moisture content"},
            {"GroupBox2", "SAhtotLabel", 448, 72, Regular, nullptr, "Supply air enthalpy"},
            {"GroupBox2", "SAdLabel", 448, 88, Regular, nullptr, "Supply air density"},
            {"GroupBox4", "kWLabel", 128, 24, Bold, nullptr, "Cooling duty achieved"},
            {"GroupBox4", "SloadLabel", 128, 40, Bold, nullptr, "Sensible duty"},
            {"GroupBox4", "LloadLabel", 128, 56, Bold, nullptr, "Latent duty"},
            {"GroupBox4", "SHFLabel", 128, 72, Bold, nullptr, "Cooling SHF"},
            {"GroupBox4", "TonsLabel", 448, 24, Regular, nullptr, "Cooling duty in tons"},
            {"GroupBox4", "AMFLabel", 448, 40, Regular, nullptr, "Air mass flow"},
            {"GroupBox4", "CondensateLabel", 448, 56, Regular, nullptr, "Condensate"},
            {"GroupBox4", "CondensateLpHLabel", 448, 72, Regular, nullptr, "Condensate per hour"},
        },
        {
            {"GroupBox1", "RAvolScrollBar", 16, 40, 305, "Return air volume"},
            {"GroupBox1", "mAltScrollBar", 344, 40, 185, "Altitude"},
            {"GroupBox1", "RAdbScrollBar", 16, 96, 145, "Return air dry bulb"},
            {"GroupBox1", "RAwbScrollBar", 16, 136, 145, "Return air wet bulb"},
            {"GroupBox2", "SAdbScrollBar", 16, 40, 145, "Supply air dry bulb"},
            {"GroupBox2", "SAwbScrollBar", 16, 88, 145, "Supply air wet bulb"},
        },
        {
            {"GroupBox1", "Button1", "Import Mixing Results", 192, 88, 113, 17,
             "Import Mixing Results: the mixed air becomes the cooling return air"},
        },
    };
    // The export finds a caption for each value. The per-hour volume at (224, 56) has no caption
    // on its line, so it takes that of the value above it, at (224, 24), whose nearest left
    // caption is "Air Volume". The condensate per hour at (448, 72) loses "SHF" to the SHF value
    // at 128, which stands between them, and borrows "Condensate" from the value above. The supply
    // volume at (224, 16) shares its line with no caption, so it needs its own export caption,
    // which its per-hour value below inherits.
    return layout;
}

}  // namespace plenova
