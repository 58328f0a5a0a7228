/*
 * Ties the four pages' modules together. The constructor wires each module's recalculation notices
 * to the observer and the listeners, lists the modules with their recompute steps, and then wraps
 * whatever handler each slider holds at that moment. recalculateModules runs the chosen modules in
 * list order and then regenerates the report. Switching units regrids every slider and records
 * each slider's position before and after the switch, so that switching straight back restores the
 * exact positions and the kept values.
 */
#include "modules/calculator.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "modules/reading_scales.h"

namespace plenova {

Calculator::Calculator() {
    mixing.connect();
    cooling.connect();
    heating.connect();
    comfort.connect();
    // Comfort's room air is refreshed here only when Mixing recalculates on its own. Inside
    // recalculateModules the flag is set, and Comfort's own entry, listed after Mixing, recomputes
    // it instead.
    mixing.onRecalculated = [this] {
        if (!modulesInTurn_) {
            comfort.RoomAirChanged();
        }
    };
    EditQRtitle.setOnChange([this] { report.EditQRtitleChange(); });
    // One relay, shared by all four modules, forwards the name of each recalculation.
    const RecalculationObserver relay = [this](const char* name) { recalculationStarts(name); };
    mixing.onRecalculation = relay;
    cooling.onRecalculation = relay;
    heating.onRecalculation = relay;
    comfort.onRecalculation = relay;
    listModules();
    watchHandlers();
}

namespace {

// Kept values compared bit for bit: a -0 kept where 0 was is a difference too.
bool differ(double a, double b) {
    // 0.0 and -0.0 are equal under ==, but their bit patterns differ, so a change of sign still
    // counts as a difference.
    return std::bit_cast<std::uint64_t>(a) != std::bit_cast<std::uint64_t>(b);
}

// Used by modules that keep no values: for them, two sets of kept values never differ.
bool noKeptValues(const Calculator::KeptValues&, const Calculator::KeptValues&) {
    return false;
}

}  // namespace

void Calculator::listModules() {
    const auto positionsOf = [](const std::vector<Slider*>& sliders) {
        return std::vector<const Slider*>(sliders.begin(), sliders.end());
    };
    // Each entry gives a module's name, its sliders, whether two sets of kept values differ for
    // it, the module it follows (or nullptr), and how to recompute it with or without kept values.
    // The list order is the order of recomputation.
    modules_ = {
        {"Mixing", positionsOf(mixing.sliders()),
         [](const KeptValues& a, const KeptValues& b) {
             return differ(a.mixedWetBulb, b.mixedWetBulb);
         },
         nullptr,
         [this](const KeptValues* kept) {
             if (kept != nullptr) {
                 // Read by the import; a mixed humidity that is not negative replaces it.
                 mixing.MAMAwb = kept->mixedWetBulb;
             }
             mixing.MixedAirCalc();
         }},
        {"Cooling", positionsOf(cooling.sliders()), noKeptValues, nullptr,
         [this](const KeptValues*) {
             cooling.RAcalcs();
             cooling.SAcalcs();
             cooling.VolumeCalc();
         }},
        {"Heating", positionsOf(heating.sliders()),
         [](const KeptValues& a, const KeptValues& b) {
             return differ(a.reheatDuties.Sload, b.reheatDuties.Sload) ||
                    differ(a.reheatDuties.Lload, b.reheatDuties.Lload);
         },
         nullptr,
         [this](const KeptValues* kept) {
             // Kept reheat duties are passed to HeatRAcalcs; without them, the overload that takes
             // no duties runs.
             if (kept != nullptr) {
                 heating.HeatRAcalcs(kept->reheatDuties);
             } else {
                 heating.HeatRAcalcs();
             }
         }},
        // The room air is Mixing's return air: judged again whenever Mixing is recomputed.
        {"Comfort", positionsOf(comfort.sliders()), noKeptValues, "Mixing",
         [this](const KeptValues*) { comfort.ComfortCalc(); }},
    };
}

void Calculator::watchHandlers() {
    // A handler stopped by an error leaves its page half-written; a restore then recomputes
    // every page, not only those whose readings differ.
    for (Slider* slider : sliders()) {
        // The current handler is captured by value before it is replaced, so the wrapper calls
        // that handler and not itself. Any exception clears settled_ and is rethrown unchanged.
        slider->setOnChange([this, handler = slider->onChange()] {
            try {
                handler();
            } catch (...) {
                settled_ = false;
                throw;
            }
        });
    }
}

void Calculator::FormCreate() {
    startUp(nullptr);
}

void Calculator::FormCreate(const CoolingDuties& reheatDuties) {
    // Pairs the given reheat duties with Mixing's current MAMAwb, so the start-up recomputes every
    // module from them.
    const KeptValues kept{reheatDuties, mixing.MAMAwb};
    startUp(&kept);
}

void Calculator::startUp(const KeptValues* kept) {
    // Recomputes every module: the vector holds one true flag for each listed module.
    recalculateModules(std::vector<bool>(modules_.size(), true), kept);
}

void Calculator::recalculateModules(const std::vector<bool>& recalculated, const KeptValues& kept) {
    recalculateModules(recalculated, &kept);
}

void Calculator::recalculateModules(const std::vector<bool>& recalculated, const KeptValues* kept) {
    // The modules take their turns: a Mixing recalculation leaves the Comfort page to its own.
    struct InTurn {
        // Sets modulesInTurn_ for the loop and clears it on the way out, even when a module
        // throws. In that case settled_ stays false, because the final assignment is skipped.
        bool& flag;
        explicit InTurn(bool& f) : flag(f) { flag = true; }
        ~InTurn() { flag = false; }
        InTurn(const InTurn&) = delete;
        InTurn& operator=(const InTurn&) = delete;
    } inTurn(modulesInTurn_);
    settled_ = false;
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        // at() throws std::out_of_range when there are fewer flags than modules.
        if (recalculated.at(i)) {
            modules_[i].recalculate(kept);
        }
    }
    // The report follows all the modules, and settled_ becomes true only after every step has
    // finished.
    report.QRGenerate();
    settled_ = true;
}

void Calculator::PageControlChange() {
    report.QRGenerate();
}

void Calculator::setDecimalSeparator(char separator) {
    settled_ = false;  // the texts are written in it by the next computation
    mixing.decimalSeparator = separator;
    cooling.decimalSeparator = separator;
    heating.decimalSeparator = separator;
    comfort.decimalSeparator = separator;
}

namespace {

// The SI ranges of the sliders, as a calculator is built.
const std::map<std::string, std::pair<int, int>>& siRanges() {
    // Built once, on first use, by constructing a throw-away Calculator and reading each slider's
    // designed min and max. Later regrids of live calculators leave it unchanged. A name seen
    // twice keeps the range of its last slider.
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

// IP limits come from the reading scale; SI limits come from the designed ranges. at() throws for
// a name the designed calculator lacks.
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

// Example: a switch from SI to IP records keptAfterSwitch_. Switching straight back with nothing
// changed finds every slider where the first switch put it, so moveToGrid returns true and the
// kept values match. The values from before the first switch then come back, not ones recomputed
// in IP.
void Calculator::switchUnits(UnitSystem units) {
    if (units == this->units()) {
        return;
    }
    KeptValues kept = keptValues();
    if (moveToGrid(units) && kept == keptAfterSwitch_) {
        kept = keptBeforeSwitch_;
    }
    // Taken before startUp recomputes, so it holds the values computed in the units being left.
    keptBeforeSwitch_ = keptValues();
    startUp(&kept);
    keptAfterSwitch_ = keptValues();
}

void Calculator::FormCreate(UnitSystem units) {
    if (units != this->units()) {
        moveToGrid(units);
        keptAfterSwitch_.reset();  // nothing was computed before these moves
    }
    FormCreate();
}

bool Calculator::moveToGrid(UnitSystem units) {
    const UnitSystem from = this->units();
    std::map<std::string, SwitchedFrom> switched;
    // allBack starts true only when the previous switch came from the units now requested; any
    // slider moved since that switch clears it.
    bool allBack = lastSwitchFrom_ == units && !lastSwitch_.empty();
    for (Slider* slider : sliders()) {
        if (switched.contains(slider->name())) {
            continue;  // an altitude slider seen on an earlier page
        }
        const SliderGrid was = sliderGrid(*slider, from);
        const SliderGrid becomes = sliderGrid(*slider, units);
        // The nearest position on the target scale. It gives way to the recorded earlier position
        // when the slider still sits where the last switch placed it.
        long long position = nearestPosition(was.scale, slider->position(), becomes.scale);
        if (const auto back = lastSwitch_.find(slider->name());
            lastSwitchFrom_ == units && back != lastSwitch_.end() &&
            back->second.after == slider->position()) {
            position = back->second.before;
        } else {
            allBack = false;
        }
        // Clamped into the target range: a nearest position of 105 on a 0 to 100 grid becomes 100.
        const int placed =
            static_cast<int>(std::clamp<long long>(position, becomes.min, becomes.max));
        switched[slider->name()] = {slider->position(), placed};
        slider->regrid(becomes.min, becomes.max, placed);
    }
    lastSwitchFrom_ = from;
    lastSwitch_ = std::move(switched);
    setModuleUnits(units);
    return allBack;
}

void Calculator::useUnits(UnitSystem units) {
    settled_ = false;  // readings in those units are placed and computed next
    // The last switch's positions stay known: after an undo or a redo back to them, a switch
    // still restores the positions that switch started from.
    for (Slider* slider : sliders()) {
        // Only the limits change; the position stays as it is, for readings already in these
        // units.
        const SliderGrid grid = sliderGrid(*slider, units);
        slider->regrid(grid.min, grid.max, slider->position());
    }
    setModuleUnits(units);
}

void Calculator::setRecalculationObserver(const RecalculationObserver& observer) {
    observer_ = observer;
}

int Calculator::addRecalculationListener(RecalculationObserver listener) {
    // Each key is the counter's value before the increment, so the keys handed out are distinct.
    listeners_.emplace_back(nextListenerKey_, std::move(listener));
    return nextListenerKey_++;
}

void Calculator::removeRecalculationListener(int key) {
    // An unknown key, or one already removed, removes nothing.
    std::erase_if(listeners_, [key](const auto& entry) { return entry.first == key; });
}

void Calculator::recalculationStarts(const char* recalculation) const {
    // The single observer is told first, then the listeners in the order they were added.
    notify(observer_, recalculation);
    for (const auto& [key, listener] : listeners_) {
        notify(listener, recalculation);
    }
}

std::vector<Slider*> Calculator::sliders() {
    // The order is Mixing, Cooling, Heating, Comfort, the same as modules_. moveToGrid and
    // findSlider walk it in this order, so a name on several pages resolves to its earliest page.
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
