/*
 * Checks a calculator session against the rules its screens must keep and reports the first broken
 * one as a sentence, or an empty string when none is broken. checkInvariants covers slider order,
 * the three altitude sliders, slider ranges, the form of each value label's text and the comfort
 * words. checkRecalculationIsStable records the value labels, reruns the calculations and
 * compares. The helpers in the unnamed namespace serve only these two checks.
 */
#include "session_invariants.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <vector>

namespace plenova::testing {
namespace {

std::string lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values,
    // which the bytes of the UTF-8 degree sign are where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ordered(const char* what, const Slider& low, const Slider& high) {
    // Equal positions pass; only a low slider strictly above its high one is a fault, reported as,
    // for example, "what: A=12 above B=10".
    if (low.position() <= high.position()) {
        return {};
    }
    std::ostringstream fault;
    fault << what << ": " << low.name() << "=" << low.position() << " above " << high.name() << "="
          << high.position();
    return fault.str();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips one or more digits from `i`; false when there is none.
bool digits(const std::string& text, std::size_t& i) {
    // `i` advances in place so the caller carries on from the first non-digit, and `start` tells
    // an empty run from a real one.
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    return i > start;
}

bool isWellFormed(const std::string& text) {
    // A placeholder, or a number (optionally in exponent form, with either separator) followed
    // directly by its unit.
    if (text == "~" || text == "~ \u00B0C" || text == "~ \u00B0F") {
        return true;
    }
    std::size_t i = 0;
    // Worked trace: "-12,5 °C" takes the minus, the digits 12, the comma with the digits 5, no
    // exponent, and leaves the unit " °C".
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    if (!digits(text, i)) {
        return false;
    }
    // The ++i runs only when a separator is present, so "12." is refused: a separator must be
    // followed by digits.
    if (i < text.size() && (text[i] == '.' || text[i] == ',') && !digits(text, ++i)) {
        return false;
    }
    if (i < text.size() && text[i] == 'E') {
        ++i;
        if (i < text.size() && text[i] == '-') {
            ++i;
        }
        if (!digits(text, i)) {
            return false;
        }
    }
    const std::string unit = lower(text.substr(i));
    // A unit may follow the number directly only as '%' or a 'k' unit such as "kW"; any other unit
    // needs a space. The text is lowercased, so "NaN" and "Inf" are refused in any case.
    const bool unitStarts = unit.empty() || unit[0] == ' ' || unit[0] == '%' || unit[0] == 'k';
    return unitStarts && unit.find("nan") == std::string::npos &&
           unit.find("inf") == std::string::npos;
}

}  // namespace

std::string checkInvariants(Calculator& calc) {
    const Mixing& m = calc.mixing;
    const Cooling& c = calc.cooling;
    const Heating& h = calc.heating;
    // Pairs are checked in this order and the first fault is returned; each ordered call gives an
    // empty string when its pair is in order.
    for (const std::string& fault : {
             ordered("mixing return air", m.ScrollBarMARAwb, m.ScrollBarMARAdb),
             ordered("mixing outdoor air", m.ScrollBarMAOAwb, m.ScrollBarMAOAdb),
             ordered("cooling return air", c.RAwbScrollBar, c.RAdbScrollBar),
             ordered("cooling supply air", c.SAwbScrollBar, c.SAdbScrollBar),
             ordered("cooling dry bulbs", c.SAdbScrollBar, c.RAdbScrollBar),
             ordered("cooling wet bulbs", c.SAwbScrollBar, c.RAwbScrollBar),
             ordered("heating return air", h.ScrollBarHeatReturnAirWetBulb,
                     h.ScrollBarHeatReturnAirDryBulb),
             ordered("heating dry bulbs", h.ScrollBarHeatReturnAirDryBulb,
                     h.ScrollBarHeatSupplyAirDryBulb),
         }) {
        if (!fault.empty()) {
            return fault;
        }
    }
    // All three altitude sliders must stand at the same position.
    const int altitude = calc.altitude.ScrollBarMAmAltitude.position();
    if (calc.altitude.mAltScrollBar.position() != altitude ||
        calc.altitude.ScrollBarHeatMetersAltitude.position() != altitude) {
        return "altitude sliders differ";
    }
    for (Slider* slider : calc.sliders()) {
        if (slider->position() < slider->min() || slider->position() > slider->max()) {
            return slider->name() + " out of range";
        }
    }
    const Comfort& comfort = calc.comfort;
    for (const Label* label : calc.valueLabels()) {
        // These two labels show words rather than numbers, so they are left to the checks that
        // follow.
        if (label == &comfort.LabelComfortCategory || label == &comfort.LabelComfortVerdict) {
            continue;  // words, checked below
        }
        if (!isWellFormed(label->text())) {
            return label->name() + " shows '" + label->text() + "'";
        }
    }
    const std::string& category = comfort.LabelComfortCategory.text();
    if (category != "A" && category != "B" && category != "C" && category != "none" &&
        category != "~") {
        return "LabelComfortCategory shows '" + category + "'";
    }
    const std::string& verdict = comfort.LabelComfortVerdict.text();
    const bool judged = verdict == "Too warm" || verdict == "Too cool" ||
                        verdict == "Comfortable (ASHRAE 55: PMV \u22120.5 to +0.5)";
    // A verdict that states the model's range counts only when no nan or inf appears in it.
    const bool outsideTheModel =
        verdict.find(": the comfort model holds from ") != std::string::npos &&
        lower(verdict).find("nan") == std::string::npos &&
        lower(verdict).find("inf") == std::string::npos;
    if (!judged && !outsideTheModel) {
        return "LabelComfortVerdict shows '" + verdict + "'";
    }
    return {};
}

std::string checkRecalculationIsStable(Calculator& calc, bool includeReheat) {
    std::map<std::string, std::string> before;
    for (const Label* label : calc.valueLabels()) {
        before[label->name()] = label->text();
    }
    // Before these calls, every value label's text has been recorded, so any label that changes
    // shows it did not match what a fresh calculation from the same positions gives.
    calc.mixing.MixedAirCalc();
    calc.cooling.RAcalcs();
    calc.cooling.SAcalcs();
    calc.cooling.VolumeCalc();
    calc.heating.HeatRAcalcs();
    const Heating& h = calc.heating;
    const std::vector<const Label*> reheat{&h.LabelReHeatkW, &h.LabelReHeatSensible,
                                           &h.LabelReHeatLatent, &h.LabelReHeatSHF};
    for (const Label* label : calc.valueLabels()) {
        const bool isReheat = std::find(reheat.begin(), reheat.end(), label) != reheat.end();
        // Reheat labels are compared only on request, since the reheat figures may rest on values
        // kept from an earlier moment.
        if (isReheat && !includeReheat) {
            continue;
        }
        if (before[label->name()] != label->text()) {
            return label->name() + " was '" + before[label->name()] + "', recalculated '" +
                   label->text() + "'";
        }
    }
    return {};
}

}  // namespace plenova::testing
