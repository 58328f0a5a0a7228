/*
 * Computes the Comfort page from Mixing's return air and the four Comfort sliders. RoomAirChanged
 * copies the return air's labels and values, turns each slider position into an SI reading and its
 * label, and weighs the air and radiant temperatures into the operative temperature. It runs the
 * PMV model only when firstInputOutOfRange finds every input within range, and otherwise writes
 * placeholders. ComfortCalc first announces the recalculation to the observer, and connect makes
 * each slider's change run it. The computed figures stay in public fields for the chart.
 */
#include "modules/comfort.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/fpenv.h"
#include "core/numfmt.h"
#include "modules/comfort_model.h"
#include "modules/mixing.h"
#include "modules/reading_scales.h"
#include "modules/suffixes.h"
#include "modules/unit_text.h"

namespace plenova {

namespace {

constexpr const char* kComfortable = "Comfortable (ASHRAE 55: PMV \u22120.5 to +0.5)";
constexpr const char* kTooWarm = "Too warm";
constexpr const char* kTooCool = "Too cool";

// A slider's value label takes the region's decimal separator, as the other pages' slider
// labels do; a computed result keeps the full stop.
std::string withSeparator(std::string text, char separator) {
    // Every full stop is replaced, so the text must carry no full stop other than its decimal
    // point; only slider labels pass through here, not computed results such as the operative
    // temperature.
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string fixedText(long double value, int decimals, const char* suffix) {
    std::string scratch;
    return fixedVia(scratch, value, decimals) + suffix;
}

std::string temperatureText(UnitSystem units, long double celsius) {
    std::string scratch;
    return quantityText(scratch, units, Quantity::Temperature, celsius, 1, suffix::kCelsius);
}

std::string airSpeedText(UnitSystem units, long double metresPerSecond) {
    if (units == UnitSystem::IP) {
        // Dividing by the metres in a foot over 60 gives feet per minute, written with no
        // decimals.
        return fixedText(metresPerSecond / (units::kFootInMetres / 60), 0, suffix::kFeetPerMinute);
    }
    return fixedText(metresPerSecond, 2, suffix::kMetresPerSecond);
}

std::string vapourPressureText(UnitSystem units, long double pascals) {
    if (units == UnitSystem::IP) {
        // Pascals go to kilopascals and then to psi, with three decimals.
        return fixedText(pascals / 1000 / units::kPsiInKilopascals, 3, suffix::kPsia);
    }
    return fixedText(pascals, 0, suffix::kPascals);
}

// ISO 7730's weight of the air temperature in the operative temperature, by air speed.
long double airWeight(double airSpeed) {
    // A speed below 0.2 m/s weighs the air at 0.5, below 0.6 m/s at 0.6, and otherwise at 0.7; the
    // slider's start of 0.10 m/s gives 0.5, the plain mean of air and radiant.
    if (airSpeed < 0.2) {
        return 0.5L;
    }
    return airSpeed < 0.6 ? 0.6L : 0.7L;
}

const char* category(double pmv) {
    const double size = std::fabs(pmv);
    // The category is judged on the size of PMV, and each boundary falls to the looser class: 0.15
    // gives A, −0.2 gives B, 0.6 gives C, and 0.7 or more gives "none".
    if (size < 0.2) {
        return "A";
    }
    if (size < 0.5) {
        return "B";
    }
    return size < 0.7 ? "C" : "none";
}

const char* verdict(double pmv) {
    // The limits ±0.5 themselves count as comfortable; a vote beyond ±2 still reads warm or cool.
    if (pmv > 0.5) {
        return kTooWarm;
    }
    return pmv < -0.5 ? kTooCool : kComfortable;
}

// "Air 35.0 °C: the comfort model holds from 10.0 to 30.0 °C": the input, its value and the
// range the model holds for, each as the page writes it.
std::string outOfRange(ComfortInput input, const ComfortInputs& in, UnitSystem units) {
    const auto line = [](const char* name, const std::string& value, const std::string& low,
                         const std::string& high) {
        return std::string(name) + " " + value + ": the comfort model holds from " + low + " to " +
               high;
    };
    // The range's ends carry no unit; the value and the upper end do.
    const auto bare = [](std::string text) { return text.substr(0, text.find(' ')); };
    switch (input) {
        case ComfortInput::AirTemperature:
            return line("Air", temperatureText(units, in.airTemperature),
                        bare(temperatureText(units, 10)), temperatureText(units, 30));
        case ComfortInput::RadiantTemperature:
            return line("Mean radiant", temperatureText(units, in.radiantTemperature),
                        bare(temperatureText(units, 10)), temperatureText(units, 40));
        case ComfortInput::AirSpeed:
            return line("Air speed", airSpeedText(units, in.airSpeed), bare(airSpeedText(units, 0)),
                        airSpeedText(units, 1));
        case ComfortInput::VapourPressure:
            return line("Vapour pressure", vapourPressureText(units, in.vapourPressure),
                        bare(vapourPressureText(units, 0)), vapourPressureText(units, 2700));
        case ComfortInput::Met:
            // Activity and clothing have no unit conversion, so their low ends are fixed texts
            // matching the limits in firstInputOutOfRange.
            return line("Activity", fixedText(in.met, 1, suffix::kMet), "0.8",
                        fixedText(4, 1, suffix::kMet));
        case ComfortInput::Clo:
            return line("Clothing", fixedText(in.clo, 2, suffix::kClo), "0.00",
                        fixedText(2, 2, suffix::kClo));
    }
    // Reached only for a ComfortInput value that none of the cases names, and that gives an empty
    // verdict.
    return {};
}

}  // namespace

double comfortAirSpeed(UnitSystem units, int position) {
    // IP positions are feet per minute, converted to SI; SI positions are hundredths of m/s, so
    // position 10 gives 0.10 m/s.
    return units == UnitSystem::IP ? siValueOfIpPosition(kFeetPerMinute, position)
                                   : store(position / 100.0L);
}

Comfort::Comfort(const Mixing& mixing) : mixing_(mixing) {}

void Comfort::ComfortCalc() {
    notify(onRecalculation, "ComfortCalc");
    RoomAirChanged();
}

void Comfort::RoomAirChanged() {
    clearFloatFlags();
    const char sep = decimalSeparator;

    // 1. The room air: Mixing's return air, its vapour pressure raised to 0 where negative.
    LabelComfortAirDb.setText(mixing_.LabelMARAdb.text());
    LabelComfortAirRh.setText(mixing_.LabelMARArh.text());
    roomTa = mixing_.MARAdb;
    // MARApw is scaled by 1000 into the pascals the model takes, and a negative value becomes 0,
    // so the model's lower vapour limit never rejects it.
    roomPa = store(std::max(0.0L, mixing_.MARApw * 1000.0L));

    // 2. The four readings.
    const int offset = ScrollBarComfortRadiant.position();
    // The position is an offset in tenths of a kelvin: −25 on a room at 24.0 °C gives 21.5 °C.
    radiantTemperature = store(roomTa + offset / 10.0L);
    LabelComfortRadiant.setText(withSeparator(temperatureText(units, radiantTemperature), sep));
    const int speedPosition = ScrollBarComfortAirSpeed.position();
    airSpeed = comfortAirSpeed(units, speedPosition);
    // In IP the label shows the position itself, already in fpm, rather than converting airSpeed
    // back.
    LabelComfortAirSpeed.setText(withSeparator(
        units == UnitSystem::IP ? std::to_string(speedPosition) + suffix::kFeetPerMinute
                                : fixedText(airSpeed, 2, suffix::kMetresPerSecond),
        sep));
    met = store(ScrollBarComfortMet.position() / 10.0L);
    LabelComfortMet.setText(withSeparator(fixedText(met, 1, suffix::kMet), sep));
    clo = store(ScrollBarComfortClo.position() / 100.0L);
    LabelComfortClo.setText(withSeparator(fixedText(clo, 2, suffix::kClo), sep));

    // 3. Operative temperature.
    const long double A = airWeight(airSpeed);
    // Worked example: air 24.0 °C, radiant 21.5 °C and 0.10 m/s give A = 0.5 and an operative
    // temperature of 22.75 °C.
    const double operative = store(A * roomTa + (1 - A) * radiantTemperature);
    LabelComfortOperative.setText(temperatureText(units, operative));

    // 4. PMV and PPD, within the model's range only.
    const ComfortInputs in{roomTa, radiantTemperature, airSpeed, roomPa, met, clo};
    const auto outside = firstInputOutOfRange(in);
    // Outside the range, PMV and PPD are zeroed. Within it but beyond ±2, they keep the model's
    // figures while modelHolds turns false, so readers must check modelHolds.
    if (outside) {
        PMV = 0;
        PPD = 0;
        modelHolds = false;
    } else {
        const ComfortResult result = predictedMeanVote(in);
        PMV = result.pmv;
        PPD = result.ppd;
        modelHolds = pmvInRange(PMV);
    }
    if (modelHolds) {
        LabelComfortPMV.setText(fixedText(PMV, 2, ""));
        LabelComfortPPD.setText(fixedText(PPD, 0, suffix::kPercent));
        LabelComfortCategory.setText(category(PMV));
    } else {
        LabelComfortPMV.setText(placeholder::kNoResult);
        LabelComfortPPD.setText(placeholder::kNoResult);
        LabelComfortCategory.setText(placeholder::kNoResult);
    }
    // 5. The verdict: an input outside the model's range is named; beyond ±2 the vote still
    // says which way the room is off.
    LabelComfortVerdict.setText(outside ? outOfRange(*outside, in, units) : verdict(PMV));
}

void Comfort::connect() {
    for (Slider* slider : sliders()) {
        // A slider change runs ComfortCalc with its announcement; a Mixing recalculation uses
        // RoomAirChanged instead.
        slider->setOnChange([this] { ComfortCalc(); });
    }
}

std::vector<Slider*> Comfort::sliders() {
    return {&ScrollBarComfortRadiant, &ScrollBarComfortAirSpeed, &ScrollBarComfortMet,
            &ScrollBarComfortClo};
}

std::vector<Label*> Comfort::labels() {
    return {&LabelComfortAirDb,     &LabelComfortAirRh,  &LabelComfortRadiant,
            &LabelComfortAirSpeed,  &LabelComfortMet,    &LabelComfortClo,
            &LabelComfortOperative, &LabelComfortPMV,    &LabelComfortPPD,
            &LabelComfortCategory,  &LabelComfortVerdict};
}

}  // namespace plenova
