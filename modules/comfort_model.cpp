#include "modules/comfort_model.h"

#include <algorithm>
#include <cmath>

namespace plenova {

namespace {

constexpr double kWattsPerMet = 58.15;     // W/m² per met
constexpr double kClothingPerClo = 0.155;  // m²K/W per clo
constexpr double kEpsilon = 0.00015;       // the tcl iteration's stop, in hundreds of kelvin
constexpr int kMaxIterations = 150;        // the tcl iteration gives up after this many
constexpr double kKelvin = 273.0;          // the model's own offset to absolute temperature

// Clothing area factor: ratio of the clothed body's surface to the nude one's.
double clothingAreaFactor(double icl) {
    return icl <= 0.078 ? 1.00 + 1.290 * icl : 1.05 + 0.645 * icl;
}

// The larger of the natural (from the clothing-to-air difference) and the forced (from the air
// speed) convective heat transfer coefficients, W/(m²K).
double convectiveCoefficient(double tclKelvin, double taKelvin, double forced) {
    return std::max(2.38 * std::pow(std::abs(tclKelvin - taKelvin), 0.25), forced);
}

struct ClothingSurface {
    double xn;  // tcl in hundreds of kelvin
    double hc;
    bool converged;
};

// The terms of the heat balance for the clothing surface, in hundreds of kelvin as the
// iteration works: tcl = (p5 + p4 hc - p2 tcl^4) / (100 + p3 hc), hc taken at tcl.
struct SurfaceBalance {
    double taa;  // air, K
    double p2, p3, p4, p5;
    double hcForced;

    double hcAt(double x) const { return convectiveCoefficient(100 * x, taa, hcForced); }
    // tcl's side minus the other, times the denominator: rises with x (for x > 0).
    double excess(double x) const {
        const double hc = hcAt(x);
        return x * (100 + p3 * hc) - (p5 + p4 * hc - p2 * std::pow(x, 4));
    }
};

// A trial surface temperature this far out (100,000 K), or not above absolute zero, means the
// iteration has run away; caught here, before its fourth power could overflow.
constexpr double kRunawayX = 1000.0;

// Where the damped iteration runs away (only far outside the model's range), the balance's one
// root by bisection between 1 K and wherever the balance turns positive. Finite always.
ClothingSurface bisectClothingSurface(const SurfaceBalance& b) {
    double low = 0.01;
    double high = 10.0;
    for (int i = 0; i < 64 && b.excess(high) < 0; ++i) {
        low = high;
        high *= 2;
    }
    for (int i = 0; i < 200 && high - low > 1e-15 * high; ++i) {
        const double mid = low + (high - low) / 2;
        (b.excess(mid) < 0 ? low : high) = mid;
    }
    const double x = low + (high - low) / 2;
    return {x, b.hcAt(x), false};
}

// The clothing surface temperature solves tcl = 35.7 - 0.028 (M - W) - Icl (radiation +
// convection from tcl). The iteration works on tcl/100 in kelvin and damps each step by
// averaging with the previous guess.
ClothingSurface solveClothingSurface(const ComfortInputs& in, double icl, double fcl, double mw,
                                     double hcForced) {
    const double taa = in.airTemperature + kKelvin;
    const double tra = in.radiantTemperature + kKelvin;
    const double tcla = taa + (35.5 - in.airTemperature) / (3.5 * icl + 0.1);  // first guess
    const double p1 = icl * fcl;
    const SurfaceBalance b{taa,
                           p1 * 3.96,
                           p1 * 100,
                           p1 * taa,
                           308.7 - 0.028 * mw + p1 * 3.96 * std::pow(tra / 100, 4),
                           hcForced};
    double xn = tcla / 100;
    double xf = tcla / 50;
    double hc = hcForced;
    for (int n = 0; n < kMaxIterations; ++n) {
        if (std::abs(xn - xf) <= kEpsilon) {
            return {xn, hc, true};
        }
        xf = (xf + xn) / 2;
        if (!(xf > 0 && xf < kRunawayX)) {
            break;
        }
        hc = b.hcAt(xf);
        xn = (b.p5 + b.p4 * hc - b.p2 * std::pow(xf, 4)) / (100 + b.p3 * hc);
    }
    return bisectClothingSurface(b);
}

}  // namespace

ComfortResult predictedMeanVote(const ComfortInputs& in) {
    const double pa = in.vapourPressure;
    const double ta = in.airTemperature;
    const double icl = kClothingPerClo * in.clo;
    const double m = in.met * kWattsPerMet;
    const double mw = m;  // no external work
    const double fcl = clothingAreaFactor(icl);
    const double hcForced = 12.1 * std::sqrt(in.airSpeed);
    const ClothingSurface s = solveClothingSurface(in, icl, fcl, mw, hcForced);
    const double tcl = 100 * s.xn - kKelvin;
    const double tra = in.radiantTemperature + kKelvin;

    // Heat losses, W/m²: skin diffusion, sweating (only for activity above 58.15 W/m², never
    // negative), latent and dry respiration, radiation and convection from the clothing (with
    // the hc of the iteration's last step).
    const double hl1 = 3.05 * 0.001 * (5733 - 6.99 * mw - pa);
    const double hl2 = mw > kWattsPerMet ? 0.42 * (mw - kWattsPerMet) : 0.0;
    const double hl3 = 1.7 * 0.00001 * m * (5867 - pa);
    const double hl4 = 0.0014 * m * (34 - ta);
    const double hl5 = 3.96 * fcl * (std::pow(s.xn, 4) - std::pow(tra / 100, 4));
    const double hl6 = fcl * s.hc * (tcl - ta);
    const double ts = 0.303 * std::exp(-0.036 * m) + 0.028;
    const double pmv = ts * (mw - hl1 - hl2 - hl3 - hl4 - hl5 - hl6);
    const double ppd =
        100.0 - 95.0 * std::exp(-0.03353 * std::pow(pmv, 4) - 0.2179 * std::pow(pmv, 2));
    return {pmv, ppd, tcl, s.converged};
}

namespace {

bool within(double v, double low, double high) {
    return v >= low && v <= high;
}

}  // namespace

std::optional<ComfortInput> firstInputOutOfRange(const ComfortInputs& in) {
    if (!within(in.airTemperature, 10, 30)) {
        return ComfortInput::AirTemperature;
    }
    if (!within(in.radiantTemperature, 10, 40)) {
        return ComfortInput::RadiantTemperature;
    }
    if (!within(in.airSpeed, 0, 1)) {
        return ComfortInput::AirSpeed;
    }
    if (!within(in.vapourPressure, 0, 2700)) {
        return ComfortInput::VapourPressure;
    }
    if (!within(in.met, 0.8, 4)) {
        return ComfortInput::Met;
    }
    if (!within(in.clo, 0, 2)) {
        return ComfortInput::Clo;
    }
    return std::nullopt;
}

bool pmvInRange(double pmv) {
    return within(pmv, -2, 2);
}

}  // namespace plenova
