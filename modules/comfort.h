// The Comfort page: whether the people in the room are comfortable. The room air is the Mixing
// page's return air; four sliders give the mean radiant temperature (as an offset from the
// air), the air speed, the activity and the clothing; the results are the operative
// temperature, PMV, PPD, the ISO 7730 category and a verdict.
#pragma once

#include <vector>

#include "core/units.h"
#include "modules/controls.h"
#include "modules/recalc_observer.h"

namespace plenova {

class Mixing;

class Comfort {
  public:
    explicit Comfort(const Mixing& mixing);
    Comfort(const Comfort&) = delete;
    Comfort& operator=(const Comfort&) = delete;

    // Sliders, at their design ranges and start positions: tenths of a kelvin of offset from
    // the air, hundredths of m/s (IP: fpm), tenths of a met, hundredths of a clo.
    Slider ScrollBarComfortRadiant{"ScrollBarComfortRadiant", -100, 100, 0, 1, 10};
    Slider ScrollBarComfortAirSpeed{"ScrollBarComfortAirSpeed", 0, 100, 10, 1, 10};
    Slider ScrollBarComfortMet{"ScrollBarComfortMet", 8, 40, 11, 1, 10};
    Slider ScrollBarComfortClo{"ScrollBarComfortClo", 0, 200, 50, 1, 10};

    // Result labels, in the order a recalculation writes them.
    Label LabelComfortAirDb{"LabelComfortAirDb"};
    Label LabelComfortAirRh{"LabelComfortAirRh"};
    Label LabelComfortRadiant{"LabelComfortRadiant"};
    Label LabelComfortAirSpeed{"LabelComfortAirSpeed"};
    Label LabelComfortMet{"LabelComfortMet"};
    Label LabelComfortClo{"LabelComfortClo"};
    Label LabelComfortOperative{"LabelComfortOperative"};
    Label LabelComfortPMV{"LabelComfortPMV"};
    Label LabelComfortPPD{"LabelComfortPPD"};
    Label LabelComfortCategory{"LabelComfortCategory"};
    Label LabelComfortVerdict{"LabelComfortVerdict"};

    // What the last recalculation computed, kept for the chart: the room air's dry bulb (°C)
    // and vapour pressure (Pa), the inputs of the sliders in SI, and the room's PMV and PPD
    // (meaningful only where `modelHolds`).
    double roomTa = 0;
    double roomPa = 0;
    double radiantTemperature = 0;  // °C
    double airSpeed = 0;            // m/s
    double met = 0;
    double clo = 0;
    double PMV = 0;
    double PPD = 0;
    bool modelHolds = false;  // every input within the model's range and PMV within ±2

    // Announces itself to the observer, then recomputes every label from the sliders and
    // Mixing's return air.
    void ComfortCalc();
    // The same without the announcement: the room air changed within a Mixing recalculation,
    // whose announcement stands for both.
    void RoomAirChanged();

    // Attaches the handlers to the sliders; called once every start position is in place.
    void connect();

    std::vector<Slider*> sliders();
    std::vector<Label*> labels();

    char decimalSeparator = '.';
    UnitSystem units = UnitSystem::SI;
    RecalculationObserver onRecalculation;

  private:
    const Mixing& mixing_;
};

// The air speed a position of the air-speed slider gives, in m/s, on the grid of `units`.
double comfortAirSpeed(UnitSystem units, int position);

}  // namespace plenova
