/*
 * Computes the Heating page: air heated at constant moisture. heaterStates works out the entering
 * state from its own altitude and bulb sliders, takes the leaving state at the same vapour
 * pressure and moisture at the supply dry bulb, and gets the heat added from the enthalpy rise
 * times the mass flow. reheatFigures then sets that heat against a pair of cooling duties, either
 * the cooling page's present ones or those passed in. The slider handlers keep wet bulb, return
 * dry bulb and supply dry bulb in order before recalculating, and Button2Click imports the cooling
 * page's supply air.
 */
#include "modules/heating.h"

#include "core/airstate.h"
#include "core/fpenv.h"
#include "core/numfmt.h"
#include "core/psychro.h"
#include "core/rounding.h"
#include "modules/cooling.h"
#include "modules/suffixes.h"

namespace plenova {

// ScrollBarHeatMetersAltitude binds to the altitude group's slider; the cooling page is only read,
// through cooling_.
Heating::Heating(AltitudeSliders& altitude, const Cooling& cooling, std::string& resultText)
    : ScrollBarHeatMetersAltitude(altitude.ScrollBarHeatMetersAltitude),
      altitude_(altitude),
      cooling_(cooling),
      ResultText(resultText) {}

namespace {

// This page takes the ratio of molar masses as 0.018 / 0.029 (about 0.6207), not 0.622.
long double heatingMoistureContent(long double pw, long double P) {
    // With pw 1.5 kPa and P 101.325 kPa this gives 0.027 / 2.894925, about 0.00933 kg/kg.
    return (0.018L * pw) / ((P - pw) * 0.029L);
}

}  // namespace

long double heatingTemperature(int position) {
    // Position 0 is -10.0 °C, 227 is 12.7 °C and 600, the top of the range, is 50.0 °C.
    return (position - 100) / 10.0L;
}

std::string Heating::fixedText(long double value, int decimals, const char* suffix) {
    return fixedVia(ResultText, value, decimals) + suffix;
}

std::string Heating::fixedText(Quantity quantity, long double value, int decimals,
                               const char* suffix) {
    return quantityText(ResultText, units, quantity, value, decimals, suffix);
}

double Heating::temperatureAt(const Slider& slider) const {
    const int position = slider.position();
    // The shifted value is passed through store here, so the SI value in °C is the stored double
    // on either grid.
    return sliderSiValue(units, kFahrenheit, position, store(heatingTemperature(position)));
}

std::string Heating::temperatureEcho(const Slider& slider, double value) const {
    return sliderEcho(units, kFahrenheit, slider.position(), value, suffix::kCelsius,
                      decimalSeparator);
}

// Reads the cooling page's present Sload and Lload and copies its latent-duty label text, so the
// reheat latent figure reads exactly what the cooling page shows.
void Heating::HeatRAcalcs() {
    notify(onRecalculation, "HeatRAcalcs");
    heaterStates();
    reheatFigures({cooling_.Sload, cooling_.Lload}, cooling_.LloadLabel.text());
}

// The text is built here with this page's units and separator, because the cooling label shows the
// present duty rather than `duties`.
void Heating::HeatRAcalcs(const CoolingDuties& duties) {
    notify(onRecalculation, "HeatRAcalcs");
    heaterStates();
    // The latent-duty text as the cooling page writes it for that duty.
    const std::string latentText = fixedText(Quantity::Duty, duties.Lload, 3, suffix::kKW);
    reheatFigures(duties, latentText);
}

// The order inside matters: pressure before vapour pressure, vapour pressure before humidity, dew
// point and moisture, moisture before the enthalpies, and both densities before the mass flow.
void Heating::heaterStates() {
    clearFloatFlags();

    const int volumePosition = ScrollBarHeatRAvolume.position();
    // Position 1755 gives 0.1755 m³/s on the SI grid, 631.8 m³/h below.
    HeatRAvol =
        sliderSiValue(units, kCubicFeetPerMinute, volumePosition, store(volumePosition / 10000.0L));
    LabelHeatRAvolume.setText(sliderEcho(units, kCubicFeetPerMinute, volumePosition, HeatRAvol,
                                         suffix::kM3PerS, decimalSeparator));
    HeatRAvolPerHr = store(HeatRAvol * 3600.0L);
    LabelHeatRAvolPerHr.setText(
        fixedText(Quantity::VolumeFlowPerHour, HeatRAvolPerHr, 2, suffix::kM3PerHr));

    const int altitudePosition = ScrollBarHeatMetersAltitude.position();
    // As on the cooling page, the SI position is the altitude in metres.
    Heatalt = sliderSiValue(units, kFeet, altitudePosition, altitudePosition);
    LabelHeatMetersAltitude.setText(
        sliderEcho(units, kFeet, altitudePosition, Heatalt, suffix::kMetres, decimalSeparator));

    HeatRAdb = temperatureAt(ScrollBarHeatReturnAirDryBulb);
    LabelHeatReturnAirDryBulb.setText(temperatureEcho(ScrollBarHeatReturnAirDryBulb, HeatRAdb));
    HeatRAwb = temperatureAt(ScrollBarHeatReturnAirWetBulb);
    LabelHeatReturnAirWetBulb.setText(temperatureEcho(ScrollBarHeatReturnAirWetBulb, HeatRAwb));

    // This page computes its own pressure from its altitude slider; it does not read the cooling
    // page's kPa.
    HeatkPa = store(psychro::atmosphericPressure(Heatalt));
    LabelHeatkPa.setText(fixedText(Quantity::Pressure, HeatkPa, 3, suffix::kKPa));

    HeatPsyA = store(psychro::psychrometerCoefficient(HeatRAwb));
    HeatRApsdb = store(psychro::saturationPressure(HeatRAdb));
    HeatRApswb = store(psychro::saturationPressure(HeatRAwb));
    // The vapour pressure comes from the wet-bulb saturation pressure, corrected by the
    // coefficient for the dry-bulb and wet-bulb difference at this pressure.
    HeatRApw = store(psychro::vapourPressure(HeatRApswb, HeatPsyA, HeatkPa, HeatRAdb, HeatRAwb));

    // No upper bound: the ordering rules keep the wet bulb at or below the dry bulb.
    HeatRArh = store(psychro::relativeHumidity(HeatRApw, HeatRApsdb));
    // The negated test also turns NaN into 0, which a plain test for below zero would let through.
    if (!(HeatRArh >= 0)) {
        HeatRArh = 0;
    }
    LabelHeatRArh.setText(fixedText(HeatRArh, 1, suffix::kPercent));

    // Heating adds no moisture: the dew point and the moisture content belong to both streams
    // and are formatted once.
    const std::string dewPointText =
        guardedDewPoint(HeatRApw, HeatRAdp)
            ? fixedText(Quantity::Temperature, HeatRAdp, 1, suffix::kCelsius)
            : std::string(placeholder::kNoResult);
    // guardedDewPoint writes HeatRAdp only when it returns true; otherwise both labels show the
    // placeholder.
    LabelHeatRAdp.setText(dewPointText);
    LabelHeatSAdp.setText(dewPointText);

    HeatRAx = store(heatingMoistureContent(HeatRApw, HeatkPa));
    // The same negated test clears a negative or NaN moisture content.
    if (!(HeatRAx >= 0)) {
        HeatRAx = 0;
    }
    const std::string moistureText =
        fixedText(Quantity::MoistureContent, HeatRAx, 4, suffix::kKgPerKg);
    LabelHeatReturnAirX.setText(moistureText);
    LabelHeatSupplyAirX.setText(moistureText);

    // Enthalpies in kJ/kg: the sensible part from temperature alone, the latent part from
    // temperature and the shared moisture content.
    HeatRAhs = store(psychro::sensibleEnthalpy(HeatRAdb));
    HeatRAhl = store(psychro::latentEnthalpy(HeatRAdb, HeatRAx));
    HeatRAh = store(static_cast<long double>(HeatRAhs) + HeatRAhl);
    LabelHeatRAtotalEnthalpy.setText(fixedText(Quantity::Enthalpy, HeatRAh, 1, suffix::kKJPerKg));

    HeatRAd = store(psychro::density(HeatRAdb, HeatRApw, HeatkPa));
    LabelHeatRAdensity.setText(fixedText(Quantity::Density, HeatRAd, 2, suffix::kKgPerM3));

    HeatSAdb = temperatureAt(ScrollBarHeatSupplyAirDryBulb);
    LabelHeatSupplyAirDryBulb.setText(temperatureEcho(ScrollBarHeatSupplyAirDryBulb, HeatSAdb));

    HeatSApsdb = store(psychro::saturationPressure(HeatSAdb));
    // The return air's vapour pressure against the supply saturation pressure: 1.5 kPa against 3.0
    // kPa gives 50 %, then clamped to 0..100.
    HeatSArh = store(100 * static_cast<long double>(HeatRApw) / HeatSApsdb);
    if (HeatSArh > 100) {
        HeatSArh = 100;
    }
    if (!(HeatSArh >= 0)) {
        HeatSArh = 0;
    }
    LabelHeatSupplyAirRH.setText(fixedText(HeatSArh, 1, suffix::kPercent));

    HeatSAhs = store(psychro::sensibleEnthalpy(HeatSAdb));
    HeatSAhl = store(psychro::latentEnthalpy(HeatSAdb, HeatRAx));
    HeatSAh = store(static_cast<long double>(HeatSAhs) + HeatSAhl);
    LabelHeatSAtotalEnthalpy.setText(fixedText(Quantity::Enthalpy, HeatSAh, 1, suffix::kKJPerKg));

    // The density at the supply temperature with the unchanged vapour pressure.
    HeatSAd = store(psychro::density(HeatSAdb, HeatRApw, HeatkPa));
    LabelHeatSAdensity.setText(fixedText(Quantity::Density, HeatSAd, 2, suffix::kKgPerM3));

    // The same mass flow at the lower supply-air density.
    const long double massFlow = static_cast<long double>(HeatRAvol) * HeatRAd;
    HeatSAvol = store(massFlow / HeatSAd);
    LabelHeatSAvol.setText(fixedText(Quantity::VolumeFlow, HeatSAvol, 1, suffix::kM3PerS));
    HeatSAvolPerHr = store(HeatSAvol * 3600.0L);
    LabelHeatSAvolPerHr.setText(
        fixedText(Quantity::VolumeFlowPerHour, HeatSAvolPerHr, 1, suffix::kM3PerHr));

    // Positive when the supply enthalpy is higher: 0.2 kg/s × 10 kJ/kg gives 2 kW, and equal dry
    // bulbs give 0.
    HeatkW = store(massFlow * (static_cast<long double>(HeatSAh) - HeatRAh));
    LabelHeatkW.setText(fixedText(Quantity::Duty, HeatkW, 2, suffix::kKW));
    HeatAirMassFlow = store(massFlow);
    LabelHeatAirMassFlow.setText(
        fixedText(Quantity::MassFlow, HeatAirMassFlow, 2, suffix::kKgPerS));
}

// The heat as reheat after the cooling coil: it offsets part of the coil's sensible load and
// leaves the latent load as it was. The cooling loads are those the recalculation read; a
// cooling recalculation does not come back here.
void Heating::reheatFigures(const CoolingDuties& duties, const std::string& latentText) {
    // Recorded before the early return, so reheatDuties() reflects this call either way.
    reheatDuties_ = duties;
    const long double sload = duties.Sload;
    const long double lload = duties.Lload;
    // With Sload 10, Lload 4 and HeatkW 3, ReHeatkW is 11 and ReHeatSensible is 7, so ReHeatSHF is
    // 7 / 11, shown as 0.64.
    ReHeatkW = store((sload + lload) - HeatkW);
    LabelReHeatkW.setText(fixedText(Quantity::Duty, ReHeatkW, 3, suffix::kKW));
    ReHeatSensible = store(sload - HeatkW);
    LabelReHeatSensible.setText(fixedText(Quantity::Duty, ReHeatSensible, 3, suffix::kKW));
    LabelReHeatLatent.setText(latentText);

    // With no load left on either page (no air volume, or supply air equal to return air on
    // both) the factor does not exist; show the placeholder rather than fail the whole move.
    const long double divisor = static_cast<long double>(ReHeatSensible) + lload;
    // Only an exact zero takes this branch.
    if (divisor == 0) {
        LabelReHeatSHF.setText(placeholder::kNoResult);
        return;
    }
    ReHeatSHF = store(ReHeatSensible / divisor);
    LabelReHeatSHF.setText(fixedVia(ResultText, ReHeatSHF, 2));
}

void Heating::ScrollBarHeatRAvolumeChange() {
    HeatRAcalcs();
}

// The cooling slider's handler, when connected, runs before the next line and recalculates the
// cooling duties at the new altitude, so HeatRAcalcs reads them fresh. Its copy back to this
// slider is the same position and does nothing.
void Heating::ScrollBarHeatMetersAltitudeChange() {
    altitude_.mAltScrollBar.setPosition(ScrollBarHeatMetersAltitude.position());
    altitude_.ScrollBarMAmAltitude.setPosition(ScrollBarHeatMetersAltitude.position());
    HeatRAcalcs();
}

// The handlers keep wet bulb <= return dry bulb <= supply dry bulb (as positions). Every
// comparison reads the positions afresh, so it sees what a nested handler has moved.
void Heating::ScrollBarHeatReturnAirDryBulbChange() {
    // Moving the wet bulb runs its handler and a recalculation before the supply check reads the
    // positions.
    if (ScrollBarHeatReturnAirWetBulb.position() > ScrollBarHeatReturnAirDryBulb.position()) {
        ScrollBarHeatReturnAirWetBulb.setPosition(ScrollBarHeatReturnAirDryBulb.position());
    }
    if (ScrollBarHeatSupplyAirDryBulb.position() < ScrollBarHeatReturnAirDryBulb.position()) {
        ScrollBarHeatSupplyAirDryBulb.setPosition(ScrollBarHeatReturnAirDryBulb.position());
    }
    HeatRAcalcs();
}

// Raising the return dry bulb runs that slider's handler, which in turn raises the supply dry bulb
// if it now sits below.
void Heating::ScrollBarHeatReturnAirWetBulbChange() {
    if (ScrollBarHeatReturnAirDryBulb.position() < ScrollBarHeatReturnAirWetBulb.position()) {
        ScrollBarHeatReturnAirDryBulb.setPosition(ScrollBarHeatReturnAirWetBulb.position());
    }
    HeatRAcalcs();
}

// Lowering the return dry bulb runs its handler, which pulls the wet bulb down with it.
void Heating::ScrollBarHeatSupplyAirDryBulbChange() {
    if (ScrollBarHeatSupplyAirDryBulb.position() < ScrollBarHeatReturnAirDryBulb.position()) {
        ScrollBarHeatReturnAirDryBulb.setPosition(ScrollBarHeatSupplyAirDryBulb.position());
    }
    HeatRAcalcs();
}

void Heating::Button2Click() {
    // All three positions come from the cooling values as stored, before any slider moves:
    // the cooling supply air, and its leaving volume in steps of 0.0001 m³/s.
    long long dryBulb = roundHalfEven(cooling_.SAdb * 10.0L + 100);
    // Cooling SAdb 12.7 °C gives 127 + 100 = 227, which is 12.7 °C on this grid.
    long long wetBulb = roundHalfEven(cooling_.SAwb * 10.0L + 100);
    // The cooling supply volume, recomputed from the stored volume and the two densities: 0.2 m³/s
    // gives position 2000.
    long long volume = roundHalfEven(static_cast<long double>(cooling_.RAvol) * cooling_.RAd() /
                                     cooling_.SAd() * 10000);
    if (units == UnitSystem::IP) {
        // The same values on the IP grids.
        dryBulb = roundHalfEven(units::fahrenheitFromCelsius(cooling_.SAdb) * 10);
        wetBulb = roundHalfEven(units::fahrenheitFromCelsius(cooling_.SAwb) * 10);
        volume = roundHalfEven(static_cast<long double>(cooling_.RAvol) * cooling_.RAd() /
                               cooling_.SAd() / units::kCubicFootInCubicMetres * 60);
    }
    // The supply dry bulb is not imported; the return-dry-bulb handler raises it only if it sits
    // below the new return dry bulb.
    ScrollBarHeatReturnAirDryBulb.setPosition(dryBulb);
    ScrollBarHeatReturnAirWetBulb.setPosition(wetBulb);
    ScrollBarHeatRAvolume.setPosition(volume);
}

// Call only after every start position is in place; the altitude slider is shared and keeps a
// handler that refers to this object.
void Heating::connect() {
    ScrollBarHeatRAvolume.setOnChange([this] { ScrollBarHeatRAvolumeChange(); });
    ScrollBarHeatMetersAltitude.setOnChange([this] { ScrollBarHeatMetersAltitudeChange(); });
    ScrollBarHeatReturnAirDryBulb.setOnChange([this] { ScrollBarHeatReturnAirDryBulbChange(); });
    ScrollBarHeatReturnAirWetBulb.setOnChange([this] { ScrollBarHeatReturnAirWetBulbChange(); });
    ScrollBarHeatSupplyAirDryBulb.setOnChange([this] { ScrollBarHeatSupplyAirDryBulbChange(); });
}

std::vector<Slider*> Heating::sliders() {
    return {&ScrollBarHeatRAvolume, &ScrollBarHeatMetersAltitude, &ScrollBarHeatReturnAirDryBulb,
            &ScrollBarHeatReturnAirWetBulb, &ScrollBarHeatSupplyAirDryBulb};
}

std::vector<Label*> Heating::labels() {
    return {&LabelHeatRAvolume,
            &LabelHeatRAvolPerHr,
            &LabelHeatMetersAltitude,
            &LabelHeatkPa,
            &LabelHeatReturnAirDryBulb,
            &LabelHeatReturnAirWetBulb,
            &LabelHeatRArh,
            &LabelHeatRAdp,
            &LabelHeatReturnAirX,
            &LabelHeatRAtotalEnthalpy,
            &LabelHeatRAdensity,
            &LabelHeatSAvol,
            &LabelHeatSAvolPerHr,
            &LabelHeatSupplyAirDryBulb,
            &LabelHeatSupplyAirRH,
            &LabelHeatSAdp,
            &LabelHeatSupplyAirX,
            &LabelHeatSAtotalEnthalpy,
            &LabelHeatSAdensity,
            &LabelHeatkW,
            &LabelHeatAirMassFlow,
            &LabelReHeatkW,
            &LabelReHeatSensible,
            &LabelReHeatLatent,
            &LabelReHeatSHF};
}

}  // namespace plenova
