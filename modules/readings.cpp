/*
 * Captures the calculator's whole input as Readings: slider positions by name, the report title,
 * the kept reheat duties, the mixed wet bulb and the unit system. checkReadings judges a Readings
 * set against a calculator and returns the first problem as text, or empty text when none is
 * found. applyReadings and applyReadingsChanges look up every slider with map::at, so they expect
 * a set that has passed that check. applyReadingsChanges recalculates only the modules the changes
 * reach and falls back to applyReadings when it cannot.
 */
#include "modules/readings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "modules/reading_scales.h"
#include "modules/typed_reading.h"

namespace plenova {

namespace {

// The longest title the title box holds: 32767 UTF-16 units, and a UTF-8 text never has
// fewer bytes than UTF-16 units.
constexpr std::size_t kLongestTitleBytes = 32767;

// No coil on these sliders reaches this: 20 m³/s of air at most 1.3 kg/m³ with at most
// 400 kJ/kg between the two enthalpies is 10,400 kW. The bound keeps every reheat figure far
// from an overflow.
constexpr double kLargestDuty = 100000;

// The search's trial wet bulbs run from -10.99 °C to about 51 °C.
constexpr double kLowestMixedWetBulb = -11;
// A stored mixed wet bulb outside -11 to 52 is rejected by checkReadings.
constexpr double kHighestMixedWetBulb = 52;

// Two positions the handlers keep in order: `low` never stands above `high`.
struct OrderingRule {
    const char* low;
    const char* high;
    const char* broken;  // what the technician reads when it is not so
};

// Each rule is checked with a strict greater-than, so equal positions pass, matching the Mixing
// handlers that allow a wet bulb equal to its dry bulb.
constexpr OrderingRule kOrderingRules[] = {
    {"ScrollBarMARAwb", "ScrollBarMARAdb",
     "on the Mixing page the return-air wet bulb stands above its dry bulb"},
    {"ScrollBarMAOAwb", "ScrollBarMAOAdb",
     "on the Mixing page the outdoor-air wet bulb stands above its dry bulb"},
    {"RAwbScrollBar", "RAdbScrollBar",
     "on the Cooling page the return-air wet bulb stands above its dry bulb"},
    {"SAwbScrollBar", "SAdbScrollBar",
     "on the Cooling page the supply-air wet bulb stands above its dry bulb"},
    {"SAdbScrollBar", "RAdbScrollBar",
     "on the Cooling page the supply-air dry bulb stands above the return-air dry bulb"},
    {"SAwbScrollBar", "RAwbScrollBar",
     "on the Cooling page the supply-air wet bulb stands above the return-air wet bulb"},
    {"ScrollBarHeatReturnAirWetBulb", "ScrollBarHeatReturnAirDryBulb",
     "on the Heating page the return-air wet bulb stands above its dry bulb"},
    {"ScrollBarHeatReturnAirDryBulb", "ScrollBarHeatSupplyAirDryBulb",
     "on the Heating page the return-air dry bulb stands above the supply-air dry bulb"},
};

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// "Cooling, return-air dry bulb: 999.9 °C is outside 0.0 to 50.0 °C (RAdbScrollBar)": the
// reading as the page shows it, and the slider's name for whoever edited the file by hand.
std::string outOfRange(const Slider& slider, int position, UnitSystem units) {
    // A slider with no table entry falls back to its raw positions and its own min and max.
    const SliderReading* reading = sliderReading(slider.name());
    if (reading == nullptr) {
        return "the slider " + quoted(slider.name()) + " stands at " + std::to_string(position) +
               ", outside its range of " + std::to_string(slider.min()) + " to " +
               std::to_string(slider.max());
    }
    std::string text = reading->reading;
    text += ": ";
    // The grid of the readings' unit system is used, so the position is judged and shown on the
    // grid it was saved on. A '.' separator is always used here.
    const SliderGrid grid = sliderGrid(slider, units);
    text += positionText(grid.scale, position, '.');
    text += " is outside ";
    text += rangeText(grid.scale, grid.min, grid.max, '.');
    text += " (";
    text += slider.name();
    text += ")";
    return text;
}

// "the reading of Cooling, return-air dry bulb is missing (RAdbScrollBar)"
std::string missing(const Slider& slider) {
    const SliderReading* reading = sliderReading(slider.name());
    if (reading == nullptr) {
        return "the reading of the slider " + quoted(slider.name()) + " is missing";
    }
    std::string text = "the reading of ";
    text += reading->reading;
    text += " is missing (";
    text += slider.name();
    text += ")";
    return text;
}

// The checks run in a fixed order and return the first failure. Names unknown to the calculator
// come first, then missing or out-of-range positions, then altitude agreement, then the ordering
// rules.
std::string checkPositions(Calculator& calc, const std::map<std::string, int>& positions,
                           UnitSystem units) {
    for (const auto& [name, position] : positions) {
        if (calc.findSlider(name) == nullptr) {
            return "it holds a reading for an unknown slider " + quoted(name);
        }
    }
    for (const Slider* slider : calc.sliders()) {
        const auto found = positions.find(slider->name());
        if (found == positions.end()) {
            return missing(*slider);
        }
        const SliderGrid grid = sliderGrid(*slider, units);
        if (found->second < grid.min || found->second > grid.max) {
            return outOfRange(*slider, found->second, units);
        }
    }
    // This is reached only after every slider of calc.sliders() has been found present and in
    // range.
    const int altitude = positions.at(calc.altitude.ScrollBarMAmAltitude.name());
    if (positions.at(calc.altitude.mAltScrollBar.name()) != altitude ||
        positions.at(calc.altitude.ScrollBarHeatMetersAltitude.name()) != altitude) {
        return "the three altitude sliders stand at different altitudes";
    }
    for (const OrderingRule& rule : kOrderingRules) {
        if (positions.at(rule.low) > positions.at(rule.high)) {
            return rule.broken;
        }
    }
    return {};
}

bool within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

// A duty is raised to 0 when it is not positive, so it is never -0.
bool isDuty(double value) {
    // -0.0 passes the comparisons in within, so signbit is what rejects it.
    return within(value, 0, kLargestDuty) && !std::signbit(value);
}

}  // namespace

// Positions are keyed by slider name; for a repeated name, emplace keeps the first position.
Readings captureReadings(Calculator& calc) {
    Readings readings;
    for (const Slider* slider : calc.sliders()) {
        readings.positions.emplace(slider->name(), slider->position());
    }
    readings.title = calc.EditQRtitle.text();
    readings.reheatDuties = calc.heating.reheatDuties();
    readings.mixedWetBulb = calc.mixing.MAMAwb;
    readings.units = calc.units();
    return readings;
}

// A throwaway calculator run through FormCreate for the requested units gives the start readings
// of that system.
Readings startReadings(UnitSystem units) {
    Calculator fresh;
    fresh.FormCreate(units);
    return captureReadings(fresh);
}

void putComfortAtStart(Readings& readings) {
    // Built once for both systems. Each Comfort slider's SI position is mapped to the nearest
    // position on the target grid, then clamped to that grid because nearestPosition does not
    // clamp. Only the air speed's grid differs, so the other Comfort sliders keep their positions.
    static const std::map<UnitSystem, std::map<std::string, int>> start = [] {
        std::map<UnitSystem, std::map<std::string, int>> byUnits;
        Calculator designed;
        for (const UnitSystem units : {UnitSystem::SI, UnitSystem::IP}) {
            for (const Slider* slider : designed.comfort.sliders()) {
                const SliderGrid si = sliderGrid(*slider, UnitSystem::SI);
                const SliderGrid grid = sliderGrid(*slider, units);
                const long long nearest = nearestPosition(si.scale, slider->position(), grid.scale);
                byUnits[units][slider->name()] =
                    static_cast<int>(std::clamp<long long>(nearest, grid.min, grid.max));
            }
        }
        return byUnits;
    }();
    // Only the Comfort positions are overwritten; every other reading is left as it was.
    for (const auto& [name, position] : start.at(readings.units)) {
        readings.positions[name] = position;
    }
}

std::string checkReadings(Calculator& calc, const Readings& readings) {
    if (std::string problem = checkPositions(calc, readings.positions, readings.units);
        !problem.empty()) {
        return problem;
    }
    if (!isDuty(readings.reheatDuties.Sload) || !isDuty(readings.reheatDuties.Lload)) {
        return "the cooling duties kept for the reheat figures cannot occur";
    }
    if (!within(readings.mixedWetBulb, kLowestMixedWetBulb, kHighestMixedWetBulb)) {
        return "the mixed-air wet bulb cannot occur";
    }
    // The length is counted in bytes against the UTF-16 bound given above.
    if (readings.title.size() > kLongestTitleBytes) {
        return "the report title is longer than the title box holds";
    }
    return {};
}

// The units are set first so the positions are placed on the grids they were saved on. FormCreate
// with the saved duties then recalculates from the placed positions.
void applyReadings(Calculator& calc, const Readings& readings) {
    calc.useUnits(readings.units);
    for (Slider* slider : calc.sliders()) {
        slider->place(readings.positions.at(slider->name()));
    }
    calc.EditQRtitle.setText(readings.title);
    // Read by the import; a mixed humidity that is not negative replaces it at once.
    calc.mixing.MAMAwb = readings.mixedWetBulb;
    calc.FormCreate(readings.reheatDuties);
}

void applyReadingsChanges(Calculator& calc, const Readings& readings) {
    const Readings current = captureReadings(calc);
    // Under changed units every position is on another grid, and an unsettled calculator has no
    // trustworthy current state, so the whole set is applied instead.
    if (current.units != readings.units || !calc.settled()) {
        applyReadings(calc, readings);
        return;
    }
    const Calculator::KeptValues was{current.reheatDuties, current.mixedWetBulb};
    const Calculator::KeptValues becomes{readings.reheatDuties, readings.mixedWetBulb};
    const auto moves = [&](const Slider* slider) {
        return current.positions.at(slider->name()) != readings.positions.at(slider->name());
    };
    const std::vector<Calculator::Module>& modules = calc.modules();
    std::vector<bool> recalculated(modules.size(), false);
    // Single pass in module order. A module recalculates when one of its own sliders moves, when
    // its kept values differ, or when an earlier recalculated module's name equals its reads. A
    // module that reads a later module is not triggered by it.
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const Calculator::Module& module = modules[i];
        bool differs = std::any_of(module.sliders.begin(), module.sliders.end(), moves) ||
                       module.keptValuesDiffer(was, becomes);
        for (std::size_t earlier = 0; earlier < i && module.reads != nullptr; ++earlier) {
            differs = differs || (recalculated[earlier] &&
                                  std::strcmp(modules[earlier].name, module.reads) == 0);
        }
        recalculated[i] = differs;
    }
    for (Slider* slider : calc.sliders()) {
        if (moves(slider)) {
            slider->place(readings.positions.at(slider->name()));
        }
    }
    // The title is set unconditionally, then only the flagged modules recalculate, using the new
    // kept values.
    calc.EditQRtitle.setText(readings.title);
    calc.recalculateModules(recalculated, becomes);
}

}  // namespace plenova
