// Every control of the calculation pages and the Print page, the modules and the report,
// wired together. The window mirrors it; the headless driver and the tests use
// it directly.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/units.h"
#include "modules/altitude.h"
#include "modules/comfort.h"
#include "modules/controls.h"
#include "modules/cooling.h"
#include "modules/heating.h"
#include "modules/mixing.h"
#include "modules/reading_scales.h"
#include "modules/recalc_observer.h"
#include "modules/report_fill.h"

namespace plenova {

class Calculator {
  public:
    // Builds every control at its design values, then connects the handlers: no handler runs
    // while the start positions are put in place.
    Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // The start-up computation, each once and in this order: MixedAirCalc, RAcalcs, SAcalcs,
    // VolumeCalc, HeatRAcalcs, QRGenerate, then the Comfort page's ComfortCalc.
    void FormCreate();
    // The start-up in a unit system: in IP the design positions go to the nearest positions
    // of the IP grids first, as a switch puts them, and everything is computed once.
    void FormCreate(UnitSystem units);
    // The same computation for positions put in place without their handlers (an opened
    // readings file), with the reheat figures from the cooling duties they rested on.
    void FormCreate(const CoolingDuties& reheatDuties);
    // Another page became active: the report fill and nothing else.
    void PageControlChange();

    // What the start-up computation reads besides the positions: the values a recalculation
    // keeps from an earlier moment, as a readings file keeps them.
    struct KeptValues {
        CoolingDuties reheatDuties;  // the heating page's reheat figures rest on them
        double mixedWetBulb = 0;     // kept through a negative mixed humidity
        friend bool operator==(const KeptValues&, const KeptValues&) = default;
    };
    KeptValues keptValues() const { return {heating.reheatDuties(), mixing.MAMAwb}; }

    // A calculation module as the start-up computes it. The list is in the start-up's order;
    // a module added to the calculator adds its line to it (in the constructor).
    struct Module {
        const char* name;
        // The sliders whose positions its recalculation reads.
        std::vector<const Slider*> sliders;
        // Whether the kept values its recalculation reads differ between two sets.
        bool (*keptValuesDiffer)(const KeptValues&, const KeptValues&);
        // The module whose results its recalculation reads (it is recomputed whenever that one
        // is), or nullptr.
        const char* reads;
        // Its recalculation, with the kept values an opened file brings; with none, the
        // start-up's own (the reheat figures from the cooling page's present duties).
        std::function<void(const KeptValues*)> recalculate;
    };
    const std::vector<Module>& modules() const { return modules_; }

    // The start-up computation of the modules marked in `recalculated` (by their place in
    // modules()), with `kept` as an opened file's, then the report fill: what a restore runs
    // when only those modules' positions or kept values differ.
    void recalculateModules(const std::vector<bool>& recalculated, const KeptValues& kept);

    // Whether every page shows what its positions and the kept values give: false after a
    // handler or a computation stopped on an error, and after the units or the separator
    // changed, until the next start-up computation.
    bool settled() const { return settled_; }

    // The echo format's decimal separator, from the user's regional settings.
    void setDecimalSeparator(char separator);
    char decimalSeparator() const { return mixing.decimalSeparator; }
    // The unit system of the sliders' grids and of every text.
    UnitSystem units() const { return mixing.units; }
    // Switches the unit system as the View menu does: every slider goes to the position of the
    // other grid nearest its value (a tie to the even one), without its handler, and the
    // start-up computation runs once, as an opened file's does: the reheat figures from the
    // cooling duties they rested on, and a mixed wet bulb kept through a negative mixed
    // humidity stays. A switch straight back, with no slider moved in between, restores every
    // position and every kept value.
    void switchUnits(UnitSystem units);
    // A switch from now on goes to the nearest positions (an opened file, New): what the last
    // switch started from belongs to another unit's readings.
    void forgetLastSwitch() {
        lastSwitch_.clear();
        keptAfterSwitch_.reset();
    }
    // Puts every slider on the grid of `units`, its position only clamped, without
    // recalculating: readings in those units are placed next.
    void useUnits(UnitSystem units);

    void setRecalculationObserver(const RecalculationObserver& observer);
    // Further listeners, told after the observer at the start of every recalculation (the
    // chart window repaints once the handler is done). The key removes the listener again.
    int addRecalculationListener(RecalculationObserver listener);
    void removeRecalculationListener(int key);

    // Every slider and every value label of the calculation pages (Comfort's last).
    std::vector<Slider*> sliders();
    std::vector<Label*> valueLabels();
    Slider* findSlider(std::string_view name);
    Label* findLabel(std::string_view name);

    AltitudeSliders altitude;
    std::string ResultText;  // the scratch text of the cooling and heating conversions
    Mixing mixing{altitude};
    Cooling cooling{altitude, mixing, ResultText};
    Heating heating{altitude, cooling, ResultText};
    TextBox EditQRtitle{"EditQRtitle", "Plenova Results"};
    Report report{EditQRtitle, mixing, cooling, heating};
    // Judges Mixing's return air after every Mixing recalculation and after its own sliders.
    Comfort comfort{mixing};

  private:
    void setModuleUnits(UnitSystem units);
    // A switch's moves, without the computation; returns whether every slider went back to
    // where the last switch started from.
    bool moveToGrid(UnitSystem units);
    void recalculationStarts(const char* recalculation) const;
    void startUp(const KeptValues* kept);  // the kept values, or the present ones
    void recalculateModules(const std::vector<bool>& recalculated, const KeptValues* kept);
    void listModules();
    void watchHandlers();

    std::vector<Module> modules_;
    bool settled_ = true;
    RecalculationObserver observer_;
    // While the modules are computed in turn (the start-up, a restore), the Comfort page is
    // computed once in its own turn, not within the Mixing recalculation.
    bool modulesInTurn_ = false;
    std::vector<std::pair<int, RecalculationObserver>> listeners_;
    int nextListenerKey_ = 0;
    // Where the last switch put each slider, and where it stood before: switching back with
    // the slider still there returns it exactly (1 cfm is coarser than 0.0001 m³/s).
    struct SwitchedFrom {
        int before;
        int after;
    };
    UnitSystem lastSwitchFrom_ = UnitSystem::SI;
    std::map<std::string, SwitchedFrom> lastSwitch_;
    // The kept values before and after the last switch: a switch straight back, with every
    // slider and these still where that switch left them, brings back those it started from
    // (a negative mixed humidity on the other grid's positions may have become positive).
    KeptValues keptBeforeSwitch_;
    std::optional<KeptValues> keptAfterSwitch_;
};

// The scale and range of one of the calculator's sliders in a unit system; throws
// std::logic_error for a slider that has no reading scale.
SliderGrid sliderGrid(const Slider& slider, UnitSystem units);

}  // namespace plenova
