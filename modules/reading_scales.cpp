#include "modules/reading_scales.h"

namespace plenova {

const std::vector<SliderReading>& sliderReadings() {
    static const std::vector<SliderReading> table = {
        {"ScrollBarMAVol", "LabelMAvol", kVolumeFlow, "Mixing, mixed-air total volume"},
        {"ScrollBarMAmAltitude", "LabelMAmAltitude", kAltitude, "Mixing, altitude"},
        {"ScrollBarMApercent", "LabelMAOAvolPercent", kOutdoorAirShare,
         "Mixing, outdoor-air share"},
        {"ScrollBarMARAdb", "LabelMARAdb", kOffsetTemperature, "Mixing, return-air dry bulb"},
        {"ScrollBarMARAwb", "LabelMARAwb", kOffsetTemperature, "Mixing, return-air wet bulb"},
        {"ScrollBarMAOAdb", "LabelMAOAdb", kOffsetTemperature, "Mixing, outdoor-air dry bulb"},
        {"ScrollBarMAOAwb", "LabelMAOAwb", kOffsetTemperature, "Mixing, outdoor-air wet bulb"},
        {"RAvolScrollBar", "RAvolLabel", kVolumeFlow, "Cooling, return-air volume"},
        {"mAltScrollBar", "mAltLabel", kAltitude, "Cooling, altitude"},
        {"RAdbScrollBar", "RAdbLabel", kCoolingTemperature, "Cooling, return-air dry bulb"},
        {"RAwbScrollBar", "RAwbLabel", kCoolingTemperature, "Cooling, return-air wet bulb"},
        {"SAdbScrollBar", "SAdbLabel", kCoolingTemperature, "Cooling, supply-air dry bulb"},
        {"SAwbScrollBar", "SAwbLabel", kCoolingTemperature, "Cooling, supply-air wet bulb"},
        {"ScrollBarHeatRAvolume", "LabelHeatRAvolume", kVolumeFlow, "Heating, return-air volume"},
        {"ScrollBarHeatMetersAltitude", "LabelHeatMetersAltitude", kAltitude, "Heating, altitude"},
        {"ScrollBarHeatReturnAirDryBulb", "LabelHeatReturnAirDryBulb", kOffsetTemperature,
         "Heating, return-air dry bulb"},
        {"ScrollBarHeatReturnAirWetBulb", "LabelHeatReturnAirWetBulb", kOffsetTemperature,
         "Heating, return-air wet bulb"},
        {"ScrollBarHeatSupplyAirDryBulb", "LabelHeatSupplyAirDryBulb", kOffsetTemperature,
         "Heating, supply-air dry bulb"},
    };
    return table;
}

const SliderReading* sliderReading(std::string_view sliderName) {
    for (const SliderReading& entry : sliderReadings()) {
        if (sliderName == entry.slider) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace plenova
