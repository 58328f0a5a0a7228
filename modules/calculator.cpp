#include "modules/calculator.h"

#include <algorithm>
#include <stdexcept>

#include "modules/reading_scales.h"

namespace plenova {

Calculator::Calculator() {
    mixing.connect();
    cooling.connect();
    heating.connect();
    comfort.connect();
    mixing.onRecalculated = [this] {
        if (!startingUp_) {
            comfort.RoomAirChanged();
        }
    };
    EditQRtitle.setOnChange([this] { report.EditQRtitleChange(); });
    const RecalculationObserver relay = [this](const char* name) { recalculationStarts(name); };
    mixing.onRecalculation = relay;
    cooling.onRecalculation = relay;
    heating.onRecalculation = relay;
    comfort.onRecalculation = relay;
}

void Calculator::FormCreate() {
    startUp(nullptr);
}

void Calculator::FormCreate(const CoolingDuties& reheatDuties) {
    startUp(&reheatDuties);
}

void Calculator::startUp(const CoolingDuties* reheatDuties) {
    struct StartingUp {
        bool& flag;
        explicit StartingUp(bool& f) : flag(f) { flag = true; }
        ~StartingUp() { flag = false; }
        StartingUp(const StartingUp&) = delete;
        StartingUp& operator=(const StartingUp&) = delete;
    } startingUp(startingUp_);
    mixing.MixedAirCalc();
    cooling.RAcalcs();
    cooling.SAcalcs();
    cooling.VolumeCalc();
    if (reheatDuties != nullptr) {
        heating.HeatRAcalcs(*reheatDuties);
    } else {
        heating.HeatRAcalcs();
    }
    report.QRGenerate();
    comfort.ComfortCalc();
}

void Calculator::PageControlChange() {
    report.QRGenerate();
}

void Calculator::setDecimalSeparator(char separator) {
    mixing.decimalSeparator = separator;
    cooling.decimalSeparator = separator;
    heating.decimalSeparator = separator;
    comfort.decimalSeparator = separator;
}

namespace {

// The SI ranges of the sliders, as a calculator is built.
const std::map<std::string, std::pair<int, int>>& siRanges() {
    static const std::map<std::string, std::pair<int, int>> ranges = [] {
        std::map<std::string, std::pair<int, int>> byName;
        Calculator designed;
        for (const Slider* slider : designed.sliders()) {
            byName[slider->name()] = {slider->min(), slider->max()};
        }
        return byName;
    }();
    return ranges;
}

}  // namespace

SliderGrid sliderGrid(const Slider& slider, UnitSystem units) {
    const SliderReading* reading = sliderReading(slider.name());
    if (reading == nullptr) {
        throw std::logic_error("no reading scale for the slider " + slider.name());
    }
    if (units == UnitSystem::IP) {
        return {reading->ip.scale, reading->ip.min, reading->ip.max};
    }
    const auto& [min, max] = siRanges().at(slider.name());
    return {reading->scale, min, max};
}

void Calculator::setModuleUnits(UnitSystem units) {
    mixing.units = units;
    cooling.units = units;
    heating.units = units;
    comfort.units = units;
}

void Calculator::switchUnits(UnitSystem units) {
    if (units == this->units()) {
        return;
    }
    moveToGrid(units);
    FormCreate();
}

void Calculator::FormCreate(UnitSystem units) {
    if (units != this->units()) {
        moveToGrid(units);
    }
    FormCreate();
}

void Calculator::moveToGrid(UnitSystem units) {
    const UnitSystem from = this->units();
    std::map<std::string, SwitchedFrom> switched;
    for (Slider* slider : sliders()) {
        if (switched.contains(slider->name())) {
            continue;  // an altitude slider seen on an earlier page
        }
        const SliderGrid was = sliderGrid(*slider, from);
        const SliderGrid becomes = sliderGrid(*slider, units);
        long long position = nearestPosition(was.scale, slider->position(), becomes.scale);
        if (const auto back = lastSwitch_.find(slider->name());
            lastSwitchFrom_ == units && back != lastSwitch_.end() &&
            back->second.after == slider->position()) {
            position = back->second.before;
        }
        const int placed =
            static_cast<int>(std::clamp<long long>(position, becomes.min, becomes.max));
        switched[slider->name()] = {slider->position(), placed};
        slider->regrid(becomes.min, becomes.max, placed);
    }
    lastSwitchFrom_ = from;
    lastSwitch_ = std::move(switched);
    setModuleUnits(units);
}

void Calculator::useUnits(UnitSystem units) {
    // The last switch's positions stay known: after an undo or a redo back to them, a switch
    // still restores the positions that switch started from.
    for (Slider* slider : sliders()) {
        const SliderGrid grid = sliderGrid(*slider, units);
        slider->regrid(grid.min, grid.max, slider->position());
    }
    setModuleUnits(units);
}

void Calculator::setRecalculationObserver(const RecalculationObserver& observer) {
    observer_ = observer;
}

int Calculator::addRecalculationListener(RecalculationObserver listener) {
    listeners_.emplace_back(nextListenerKey_, std::move(listener));
    return nextListenerKey_++;
}

void Calculator::removeRecalculationListener(int key) {
    std::erase_if(listeners_, [key](const auto& entry) { return entry.first == key; });
}

void Calculator::recalculationStarts(const char* recalculation) const {
    notify(observer_, recalculation);
    for (const auto& [key, listener] : listeners_) {
        notify(listener, recalculation);
    }
}

std::vector<Slider*> Calculator::sliders() {
    std::vector<Slider*> all = mixing.sliders();
    const auto coolingSliders = cooling.sliders();
    const auto heatingSliders = heating.sliders();
    all.insert(all.end(), coolingSliders.begin(), coolingSliders.end());
    all.insert(all.end(), heatingSliders.begin(), heatingSliders.end());
    const auto comfortSliders = comfort.sliders();
    all.insert(all.end(), comfortSliders.begin(), comfortSliders.end());
    return all;
}

std::vector<Label*> Calculator::valueLabels() {
    std::vector<Label*> all = mixing.labels();
    const auto coolingLabels = cooling.labels();
    const auto heatingLabels = heating.labels();
    all.insert(all.end(), coolingLabels.begin(), coolingLabels.end());
    all.insert(all.end(), heatingLabels.begin(), heatingLabels.end());
    const auto comfortLabels = comfort.labels();
    all.insert(all.end(), comfortLabels.begin(), comfortLabels.end());
    return all;
}

Slider* Calculator::findSlider(std::string_view name) {
    for (Slider* slider : sliders()) {
        if (slider->name() == name) {
            return slider;
        }
    }
    return nullptr;
}

Label* Calculator::findLabel(std::string_view name) {
    for (Label* label : valueLabels()) {
        if (label->name() == name) {
            return label;
        }
    }
    return nullptr;
}

}  // namespace plenova
