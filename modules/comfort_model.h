// Thermal comfort of people in a room: Fanger's predicted mean vote (PMV) and the predicted
// percentage of dissatisfied (PPD), as ISO 7730:2005 computes them. No Qt, no state.
#pragma once

#include <optional>

namespace plenova {

struct ComfortInputs {
    double airTemperature;      // ta, °C
    double radiantTemperature;  // tr, mean radiant temperature, °C
    double airSpeed;            // var, relative air speed, m/s
    double vapourPressure;      // pa, Pa
    double met;                 // metabolic rate, met (1 met = 58.15 W/m²)
    double clo;                 // clothing insulation, clo (1 clo = 0.155 m²K/W)
};

struct ComfortResult {
    double pmv;
    double ppd;              // percent
    double clothingSurface;  // tcl, °C
    // False when the clothing surface temperature did not settle within the iteration cap
    // (only far outside the model's range); the figures are then those of the last step.
    bool converged = true;
};

// ISO 7730:2005's procedure (section 4, Annex D's iteration for tcl stopped at 0.00015), double
// precision, no external work. Finite figures for any finite inputs with an air speed and a
// clothing of zero or more, also far outside the model's range.
ComfortResult predictedMeanVote(const ComfortInputs& in);

// Which input lies outside the range the model holds for (ta 10..30 °C, tr 10..40 °C, air speed
// 0..1 m/s, pa 0..2700 Pa, met 0.8..4, clo 0..2), first in that order; nullopt when all hold.
// The limits themselves hold; a NaN never does.
enum class ComfortInput { AirTemperature, RadiantTemperature, AirSpeed, VapourPressure, Met, Clo };
std::optional<ComfortInput> firstInputOutOfRange(const ComfortInputs& in);

// PMV itself is only valid from -2 to +2 (the page shows "~" outside).
bool pmvInRange(double pmv);

}  // namespace plenova
