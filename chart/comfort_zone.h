// The comfort zone on the chart: at each moisture content from dry air to 0.012 kg/kg, the dry
// bulbs between which people at the given activity, clothing and air speed vote from -0.5 to
// +0.5 on the comfort model's scale, with the walls at the air's temperature (tr = ta).
#pragma once

#include <vector>

namespace plenova {

struct ComfortZoneConditions {
    double met;
    double clo;
    double airSpeed;     // m/s
    double pressureKPa;  // the chart's atmospheric pressure
    friend bool operator==(const ComfortZoneConditions&, const ComfortZoneConditions&) = default;
};

struct ComfortZoneRow {
    double moisture;  // kg/kg: 0.000, 0.001, ... 0.012
    double coolDb;    // °C dry bulb where PMV = -0.5 (tr = ta) at this humidity ratio
    double warmDb;    // °C dry bulb where PMV = +0.5
};

// Rows from dry air to 0.012 kg/kg in steps of 0.001; the vapour pressure at a humidity ratio is
// the program's moisture-content formula solved for pw at the given pressure; a row whose edge
// lies above saturation is cut at saturation (the zone never goes above it); a row wholly above
// saturation is left out, and so is one whose edge lies beyond -100 or 100 °C.
// Computed once per conditions and kept (a small cache keyed on the conditions). The reference
// stays valid until a later call with other conditions pushes these out of the cache (after at
// least 15 other conditions): use it at once. The GUI thread's alone; not thread-safe.
const std::vector<ComfortZoneRow>& comfortZone(const ComfortZoneConditions& conditions);

// The same rows computed afresh, without the cache.
std::vector<ComfortZoneRow> computeComfortZone(const ComfortZoneConditions& conditions);

}  // namespace plenova
