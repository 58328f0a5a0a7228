/*
 * Computes the Cooling page in three steps. RAcalcs turns the shared altitude slider and the
 * return-air bulb sliders into pressure, the psychrometer coefficient and the return-air state.
 * SAcalcs reuses that pressure and coefficient for the supply air. VolumeCalc combines both states
 * with the air volume into mass flow, supply volume, duties and condensate. Each slider handler
 * first keeps the four temperature positions in order, then runs all three steps in that order;
 * Button1Click imports the mixing page's values, and connect wires the handlers once the start
 * positions are in place.
 */
#include "modules/cooling.h"

#include "core/fpenv.h"
#include "core/numfmt.h"
#include "core/psychro.h"
#include "core/rounding.h"
#include "modules/mixing.h"
#include "modules/suffixes.h"
#include "modules/unit_text.h"

namespace plenova {

// mAltScrollBar binds to the slider owned by the altitude group rather than to a slider of this
// page, so a move made here is a move of that shared object.
Cooling::Cooling(AltitudeSliders& altitude, const Mixing& mixing, std::string& resultText)
    : mAltScrollBar(altitude.mAltScrollBar),
      altitude_(altitude),
      mixing_(mixing),
      ResultText(resultText) {}

// Position 255 gives 25.5 °C; the quotient is formed in long double and passed through store, so
// every reader sees the same double.
double coolingTemperature(int position) {
    return store(position / 10.0L);
}

// This overload takes no unit system, so the value is shown as given whatever `units` is; here it
// formats relative humidity and tons.
std::string Cooling::fixedText(long double value, int decimals, const char* suffix) {
    return fixedVia(ResultText, value, decimals) + suffix;
}

// Passes `units` and the kind of quantity along with the SI value and its SI suffix, so the text
// follows the page's unit system.
std::string Cooling::fixedText(Quantity quantity, long double value, int decimals,
                               const char* suffix) {
    return quantityText(ResultText, units, quantity, value, decimals, suffix);
}

// On the SI grid position 255 reads 25.5 °C; on the IP grid the position is read through
// kFahrenheit, and the result is still in °C.
double Cooling::temperatureAt(const Slider& slider) const {
    const int position = slider.position();
    return sliderSiValue(units, kFahrenheit, position, coolingTemperature(position));
}

std::string Cooling::temperatureEcho(const Slider& slider, double value) const {
    return sliderEcho(units, kFahrenheit, slider.position(), value, suffix::kCelsius,
                      decimalSeparator);
}

// Must run before SAcalcs and VolumeCalc: only it sets kPa and PsyA, which SAcalcs reuses, and RA,
// whose density, enthalpies and moisture VolumeCalc reads.
void Cooling::RAcalcs() {
    notify(onRecalculation, "RAcalcs");
    clearFloatFlags();
    const int altitudePosition = mAltScrollBar.position();
    // The altitude position doubles as the SI value in metres, so position 300 is 300 m; only the
    // IP grid converts it.
    mAlt = sliderSiValue(units, kFeet, altitudePosition, altitudePosition);
    mAltLabel.setText(
        sliderEcho(units, kFeet, altitudePosition, mAlt, suffix::kMetres, decimalSeparator));
    RAdb = temperatureAt(RAdbScrollBar);
    RAdbLabel.setText(temperatureEcho(RAdbScrollBar, RAdb));
    RAwb = temperatureAt(RAwbScrollBar);
    RAwbLabel.setText(temperatureEcho(RAwbScrollBar, RAwb));
    kPa = store(psychro::atmosphericPressure(mAlt));

    PsyA = store(psychro::psychrometerCoefficient(RAwb));
    // When no dew point exists, dewPointValid is false and the label shows the placeholder instead
    // of a number.
    evaluateAirState(RA, RAdb, RAwb, kPa, PsyA);
    RAdpLabel.setText(RA.dewPointValid
                          ? fixedText(Quantity::Temperature, RA.dewPoint, 1, suffix::kCelsius)
                          : placeholder::kNoResult);
    RArhLabel.setText(fixedText(RA.rh, 1, suffix::kPercent));
    kPaLabel.setText(fixedText(Quantity::Pressure, kPa, 3, suffix::kKPa));
    RAkgPkgLabel.setText(fixedText(Quantity::MoistureContent, RA.x, 4, suffix::kKgPerKg));
    RAhtotLabel.setText(fixedText(Quantity::Enthalpy, RA.h, 1, suffix::kKJPerKg));
    RAdLabel.setText(fixedText(Quantity::Density, RA.density, 2, suffix::kKgPerM3));
}

// Reads kPa and PsyA as the last RAcalcs left them, so called on its own it works with the
// previous altitude and return wet bulb.
void Cooling::SAcalcs() {
    notify(onRecalculation, "SAcalcs");
    clearFloatFlags();
    SAdb = temperatureAt(SAdbScrollBar);
    SAdbLabel.setText(temperatureEcho(SAdbScrollBar, SAdb));
    SAwb = temperatureAt(SAwbScrollBar);
    SAwbLabel.setText(temperatureEcho(SAwbScrollBar, SAwb));

    // The supply air takes the coefficient of the return-air wet bulb.
    evaluateAirState(SA, SAdb, SAwb, kPa, PsyA);
    SAdpLabel.setText(SA.dewPointValid
                          ? fixedText(Quantity::Temperature, SA.dewPoint, 1, suffix::kCelsius)
                          : placeholder::kNoResult);
    SArhLabel.setText(fixedText(SA.rh, 1, suffix::kPercent));
    SAkgPkgLabel.setText(fixedText(Quantity::MoistureContent, SA.x, 4, suffix::kKgPerKg));
    SAhtotLabel.setText(fixedText(Quantity::Enthalpy, SA.h, 1, suffix::kKJPerKg));
    SAdLabel.setText(fixedText(Quantity::Density, SA.density, 2, suffix::kKgPerM3));
}

namespace {

// A duty or flow that is "raised to 0" must never read as negative: -0 becomes +0 too.
double raisedToZero(double value) {
    return value > 0 ? value : 0.0;
}

}  // namespace

// Reads RA and SA as the last RAcalcs and SAcalcs left them.
void Cooling::VolumeCalc() {
    notify(onRecalculation, "VolumeCalc");
    clearFloatFlags();
    const int volumePosition = RAvolScrollBar.position();
    // On the SI grid the position over 10000 gives m³/s: position 1837 is 0.1837 m³/s, which is
    // 661.32 m³/h below.
    RAvol =
        sliderSiValue(units, kCubicFeetPerMinute, volumePosition, store(volumePosition / 10000.0L));
    RAvolLabel.setText(sliderEcho(units, kCubicFeetPerMinute, volumePosition, RAvol,
                                  suffix::kM3PerS, decimalSeparator));
    // Only the IP branch goes through the quantity formatter; the SI branch goes through echo.
    RAvolmcubedPhLabel.setText(
        units == UnitSystem::IP
            ? fixedText(Quantity::VolumeFlowPerHour, checked(RAvol * 3600.0L), 2, suffix::kM3PerHr)
            : echo(checked(RAvol * 3600.0L), decimalSeparator) + suffix::kM3PerHr);

    // The dry-air mass flow in kg/s. The same mass passes both states, so dividing it by the
    // supply density gives the supply volume.
    const long double massFlow = static_cast<long double>(RAvol) * RA.density;
    SAvol = store(massFlow / SA.density);
    SAvolPerHr = store(SAvol * 3600.0L);
    LabelCoolSAvol.setText(fixedText(Quantity::VolumeFlow, SAvol, 4, suffix::kM3PerS));
    LabelSAvolPerHr.setText(
        fixedText(Quantity::VolumeFlowPerHour, SAvolPerHr, 2, suffix::kM3PerHr));

    // The total duty is not raised to zero; it goes negative when the supply enthalpy exceeds the
    // return enthalpy.
    kW = store(massFlow * (static_cast<long double>(RA.h) - SA.h));
    Sload = raisedToZero(store(massFlow * (static_cast<long double>(RA.hs) - SA.hs)));
    Lload = raisedToZero(store(massFlow * (static_cast<long double>(RA.hl) - SA.hl)));
    // The 0.0001 kW keeps the divisor positive when both duties are zero.
    SHF = store(Sload / ((static_cast<long double>(Sload) + Lload) + 0.0001L));
    // With Sload 3 kW and Lload 1 kW, SHF is 3 / 4.0001, shown as 0.75; with both zero it is 0.
    SHFLabel.setText(fixedVia(ResultText, SHF, 2));
    AMF = store(massFlow);
    // Water removed in kg/s; 0.001 kg/s becomes 3.6 per hour, shown with the litres-per-hour
    // suffix.
    Condensate = raisedToZero(store(massFlow * (static_cast<long double>(RA.x) - SA.x)));
    CondensateLpH = store(Condensate * 3600.0L);

    kWLabel.setText(fixedText(Quantity::Duty, kW, 3, suffix::kKW));
    // Divides by 3.516 kW per ton, so 35.16 kW reads 10.00.
    TonsLabel.setText(fixedText(checked(kW / 3.516L), 2, suffix::kTon));
    SloadLabel.setText(fixedText(Quantity::Duty, Sload, 3, suffix::kKW));
    LloadLabel.setText(fixedText(Quantity::Duty, Lload, 3, suffix::kKW));
    AMFLabel.setText(fixedText(Quantity::MassFlow, AMF, 2, suffix::kKgPerS));
    CondensateLabel.setText(
        fixedText(Quantity::CondensateMassFlow, Condensate, 4, suffix::kKgPerS));
    CondensateLpHLabel.setText(
        fixedText(Quantity::CondensateVolumeFlow, CondensateLpH, 2, suffix::kLitresPerHr));
}

void Cooling::recalculate() {
    RAcalcs();
    SAcalcs();
    VolumeCalc();
}

void Cooling::RAvolScrollBarChange() {
    recalculate();
}

// Copies the position to the mixing and heating altitude sliders, whose own handlers then run. A
// setter given the position a slider already has does nothing, so their copies back to this slider
// stop there.
void Cooling::mAltScrollBarChange() {
    altitude_.ScrollBarMAmAltitude.setPosition(mAltScrollBar.position());
    altitude_.ScrollBarHeatMetersAltitude.setPosition(mAltScrollBar.position());
    recalculate();
}

// The four handlers keep SAwb <= SAdb <= RAdb and SAwb <= RAwb <= RAdb as positions. Each setter
// below runs that slider's handler before it returns, so one move can recalculate several times;
// the last pass is this one, with every position settled.
void Cooling::RAdbScrollBarChange() {
    if (RAdbScrollBar.position() < RAwbScrollBar.position()) {
        RAwbScrollBar.setPosition(RAdbScrollBar.position());
    }
    if (RAdbScrollBar.position() < SAdbScrollBar.position()) {
        SAdbScrollBar.setPosition(RAdbScrollBar.position());
    }
    if (RAdbScrollBar.position() < SAwbScrollBar.position()) {
        SAwbScrollBar.setPosition(RAdbScrollBar.position());
    }
    recalculate();
}

// Raises the return dry bulb to the new wet bulb, and pulls the supply wet bulb down to it.
void Cooling::RAwbScrollBarChange() {
    if (RAwbScrollBar.position() > RAdbScrollBar.position()) {
        RAdbScrollBar.setPosition(RAwbScrollBar.position());
    }
    if (RAwbScrollBar.position() < SAwbScrollBar.position()) {
        SAwbScrollBar.setPosition(RAwbScrollBar.position());
    }
    recalculate();
}

// Pulls the supply wet bulb down to the new supply dry bulb, and raises the return dry bulb to it.
void Cooling::SAdbScrollBarChange() {
    if (SAdbScrollBar.position() < SAwbScrollBar.position()) {
        SAwbScrollBar.setPosition(SAdbScrollBar.position());
    }
    if (SAdbScrollBar.position() > RAdbScrollBar.position()) {
        RAdbScrollBar.setPosition(SAdbScrollBar.position());
    }
    recalculate();
}

// Raises the supply dry bulb, return wet bulb and return dry bulb to the new supply wet bulb.
void Cooling::SAwbScrollBarChange() {
    if (SAwbScrollBar.position() > SAdbScrollBar.position()) {
        SAdbScrollBar.setPosition(SAwbScrollBar.position());
    }
    if (SAwbScrollBar.position() > RAwbScrollBar.position()) {
        RAwbScrollBar.setPosition(SAwbScrollBar.position());
    }
    if (SAwbScrollBar.position() > RAdbScrollBar.position()) {
        RAdbScrollBar.setPosition(SAwbScrollBar.position());
    }
    recalculate();
}

void Cooling::Button1Click() {
    // All three positions come from the values as stored, before any slider moves.
    long long d = roundHalfEven(mixing_.MAMAdb * 10.0L);
    long long w = roundHalfEven(mixing_.MAMAwb * 10.0L);
    long long v = roundHalfEven(mixing_.MAvol * 10000.0L);
    if (units == UnitSystem::IP) {
        // The same values on the IP grids.
        d = roundHalfEven(units::fahrenheitFromCelsius(mixing_.MAMAdb) * 10);
        w = roundHalfEven(units::fahrenheitFromCelsius(mixing_.MAMAwb) * 10);
        // Dividing m³/s by the cubic foot in m³ gives ft³/s, and × 60 gives one position per cubic
        // foot per minute.
        v = roundHalfEven(mixing_.MAvol / units::kCubicFootInCubicMetres * 60);
    }
    // The dry bulb goes first, so its handler can pull the old wet bulb down. If rounding puts the
    // imported wet bulb above the dry bulb, the wet-bulb handler then raises the dry bulb to it.
    RAdbScrollBar.setPosition(d);
    RAwbScrollBar.setPosition(w);
    RAvolScrollBar.setPosition(v);
}

// Call only after every start position is in place. The altitude slider is owned outside this
// page, yet it keeps a handler that refers to this object.
void Cooling::connect() {
    RAvolScrollBar.setOnChange([this] { RAvolScrollBarChange(); });
    mAltScrollBar.setOnChange([this] { mAltScrollBarChange(); });
    RAdbScrollBar.setOnChange([this] { RAdbScrollBarChange(); });
    RAwbScrollBar.setOnChange([this] { RAwbScrollBarChange(); });
    SAdbScrollBar.setOnChange([this] { SAdbScrollBarChange(); });
    SAwbScrollBar.setOnChange([this] { SAwbScrollBarChange(); });
}

// Includes the altitude slider that this page holds by reference.
std::vector<Slider*> Cooling::sliders() {
    return {&RAvolScrollBar, &mAltScrollBar, &RAdbScrollBar,
            &RAwbScrollBar,  &SAdbScrollBar, &SAwbScrollBar};
}

std::vector<Label*> Cooling::labels() {
    return {&mAltLabel,   &kPaLabel,   &RAdbLabel,          &RAwbLabel,
            &RArhLabel,   &RAdpLabel,  &RAkgPkgLabel,       &RAhtotLabel,
            &RAdLabel,    &RAvolLabel, &RAvolmcubedPhLabel, &SAdbLabel,
            &SAwbLabel,   &SArhLabel,  &SAdpLabel,          &SAkgPkgLabel,
            &SAhtotLabel, &SAdLabel,   &LabelCoolSAvol,     &LabelSAvolPerHr,
            &kWLabel,     &TonsLabel,  &SloadLabel,         &LloadLabel,
            &SHFLabel,    &AMFLabel,   &CondensateLabel,    &CondensateLpHLabel};
}

}  // namespace plenova
