/*
 * Turns the calculator's pages into a ChartScene. The pressure comes from the altitude slider, and
 * the process points are appended in order: the Mixing page's three, then Cooling's two, then
 * Heating's two. Later steps read points by position through kMixRA, kCoolRA and kCoolSA, so that
 * append order matters. The cooling coil is analysed and its texts built, and then the moisture
 * axis is widened to reach every plotted state. The comfort drawing comes last because it needs
 * the pressure and the points. `plotted` and `legendValues` read the finished scene.
 */
#include "chart/chart_scene.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_texts.h"
#include "chart/comfort_zone.h"
#include "core/fpenv.h"
#include "core/numfmt.h"
#include "core/psychro.h"
#include "modules/calculator.h"
#include "modules/comfort.h"
#include "modules/reading_scales.h"
#include "modules/suffixes.h"
#include "modules/unit_text.h"

namespace plenova::chart {

namespace {

// 0.005 kg/kg is 5 g/kg; xMax is rounded up to a multiple of this.
constexpr double kMoistureAxisStep = 0.005;  // the axis grows in steps of 5 g/kg

// With texts W, R and D this gives "wb W  R  dp D"; an empty wet bulb drops the "wb" part, leaving
// "R  dp D".
std::string detail(const std::string& wetBulb, const std::string& rh, const std::string& dp) {
    std::string text = wetBulb.empty() ? std::string() : "wb " + wetBulb + "  ";
    return text + rh + "  dp " + dp;
}

// Return air, outside air and mixed air. A point is marked dry when its vapour pressure is not
// above zero, which also covers NaN.
std::vector<ProcessPoint> mixingPoints(const Mixing& m) {
    // The page shows no moisture content for its two streams: the chart writes it as the page
    // writes the mixed air's.
    const auto moisture = [&m](double x) {
        // Four decimals in kg/kg; the mixed air uses the page's own label instead.
        return figureText(m.units, Quantity::MoistureContent, x, 4, suffix::kKgPerKg);
    };
    return {
        {"MARA",
         "RA",
         ChartPage::Mixing,
         {m.MARAdb, m.MARAx},
         !(m.MARApw > 0),
         m.LabelMARAdb.text(),
         moisture(m.MARAx),
         detail(m.LabelMARAwb.text(), m.LabelMARArh.text(), m.LabelMARAdp.text())},
        {"MAOA",
         "OA",
         ChartPage::Mixing,
         {m.MAOAdb, m.MAOAx},
         !(m.MAOApw > 0),
         m.LabelMAOAdb.text(),
         moisture(m.MAOAx),
         detail(m.LabelMAOAwb.text(), m.LabelMAOArh.text(), m.LabelMAOAdp.text())},
        {"MAMA",
         "MA",
         ChartPage::Mixing,
         {m.MAMAdb, m.MAMAx},
         !(m.MAMApw > 0),
         m.LabelMAMAdb.text(),
         m.LabelMAMAx.text(),
         detail(m.LabelMAMAwb.text(), m.LabelMAMArh.text(), m.LabelMAMAdp.text())},
    };
}

// Return and supply air of the coil; each point's moisture text is the page's label.
std::vector<ProcessPoint> coolingPoints(const Cooling& c) {
    return {
        {"RA",
         "C-RA",
         ChartPage::Cooling,
         {c.RAdb, c.RA.x},
         !(c.RA.pw > 0),
         c.RAdbLabel.text(),
         c.RAkgPkgLabel.text(),
         detail(c.RAwbLabel.text(), c.RArhLabel.text(), c.RAdpLabel.text())},
        {"SA",
         "C-SA",
         ChartPage::Cooling,
         {c.SAdb, c.SA.x},
         !(c.SA.pw > 0),
         c.SAdbLabel.text(),
         c.SAkgPkgLabel.text(),
         detail(c.SAwbLabel.text(), c.SArhLabel.text(), c.SAdpLabel.text())},
    };
}

std::vector<ProcessPoint> heatingPoints(const Heating& h) {
    // Computed once from the return air and shared by both points.
    const bool dry = !(h.HeatRApw > 0);
    return {
        {"HeatRA",
         "H-RA",
         ChartPage::Heating,
         {h.HeatRAdb, h.HeatRAx},
         dry,
         h.LabelHeatReturnAirDryBulb.text(),
         h.LabelHeatReturnAirX.text(),
         detail(h.LabelHeatReturnAirWetBulb.text(), h.LabelHeatRArh.text(),
                h.LabelHeatRAdp.text())},
        {"HeatSA",
         "H-SA",
         ChartPage::Heating,
         {h.HeatSAdb, h.HeatRAx},
         dry,
         h.LabelHeatSupplyAirDryBulb.text(),
         h.LabelHeatSupplyAirX.text(),
         detail("", h.LabelHeatSupplyAirRH.text(), h.LabelHeatSAdp.text())},
    };
}

// The comfort zone for the Comfort page's activity, clothing and air speed at the chart's
// pressure, the room (the Mixing page's return air, drawn at no moisture where its vapour
// pressure is negative, as the page judges it), and the legend's lines in the page's own texts.
ComfortZoneDrawing comfortDrawing(const Comfort& comfort, const ChartScene& scene) {
    ComfortZoneDrawing drawing;
    drawing.conditions = {comfort.met, comfort.clo, comfort.airSpeed, scene.pressure};
    drawing.rows = comfortZone(drawing.conditions);
    // Needs the Mixing points already in `scene.points`.
    const ChartPoint air = scene.points[kMixRA].at;
    // A negative moisture content is drawn at 0.
    drawing.room = {air.t, std::max(air.x, 0.0)};
    drawing.zoneText = "Comfort zone: PMV \u22120.5 to +0.5 at " + comfort.LabelComfortMet.text() +
                       ", " + comfort.LabelComfortClo.text() + ", " +
                       comfort.LabelComfortAirSpeed.text();
    drawing.roomText =
        "Room: PMV " + comfort.LabelComfortPMV.text() + ", PPD " + comfort.LabelComfortPPD.text();
    return drawing;
}

}  // namespace

const char* pageName(ChartPage page) {
    switch (page) {
        case ChartPage::Mixing:
            return "Mixing";
        case ChartPage::Cooling:
            return "Cooling";
        case ChartPage::Heating:
            return "Heating";
    }
    // Reached only for a value outside the three listed pages.
    return "";
}

ChartScene captureScene(const Calculator& calc) {
    clearFloatFlags();
    ChartScene scene;
    scene.units = calc.units();
    // The altitude as the pages take it: the slider's metres, or its feet in metres.
    const int altitudePosition = calc.altitude.mAltScrollBar.position();
    const double altitude = sliderSiValue(scene.units, kFeet, altitudePosition, altitudePosition);
    scene.pressure = store(psychro::atmosphericPressure(altitude));
    scene.pressureText = calc.mixing.LabelMAkPa.text();
    scene.altitudeText = calc.mixing.LabelMAmAltitude.text();

    scene.points = mixingPoints(calc.mixing);
    for (auto& p : coolingPoints(calc.cooling)) {
        scene.points.push_back(std::move(p));
    }
    for (auto& p : heatingPoints(calc.heating)) {
        scene.points.push_back(std::move(p));
    }

    // Uses the default range, because the axis is widened only below.
    scene.coil = analyseCoil(scene.points[kCoolRA].at, scene.points[kCoolSA].at, scene.pressure,
                             scene.range);
    // Each text is built whole and moved in (GCC 12 at -O3 warns falsely about assigning a
    // literal to a string here).
    const CoilAnalysis& coil = scene.coil;
    const std::string none = placeholder::kNoResult;
    // One decimal in the unit system's temperature; with no apparatus dew point, both factors get
    // the placeholder text.
    scene.adpText = coil.hasAdp ? figureText(scene.units, Quantity::Temperature, coil.adp.t, 1,
                                             suffix::kCelsius)
                                : std::string("none (the coil line does not reach saturation)");
    scene.bypassFactorText = coil.hasAdp ? fixed(coil.bypassFactor, 2) : none;
    scene.contactFactorText = coil.hasAdp ? fixed(coil.contactFactor, 2) : none;

    // The moisture axis reaches the highest plotted state, in whole steps.
    double highest = scene.coil.hasAdp ? scene.coil.adp.x : 0;
    for (const ProcessPoint& p : scene.points) {
        highest = std::max(highest, p.at.x);
    }
    if (highest > scene.range.xMax) {
        // The axis only grows. For example, 0.0213 / 0.005 = 4.26, which rounds up to 5, giving
        // 0.025. The 1e-9 keeps a value sitting on a step, such as 0.020, from moving to the next
        // one.
        scene.range.xMax = std::ceil(highest / kMoistureAxisStep - 1e-9) * kMoistureAxisStep;
    }
    // Must follow the points and pressure, which it reads.
    scene.comfort = comfortDrawing(calc.comfort, scene);
    return scene;
}

ChartPoint plotted(const ChartPoint& at, const ChartRange& range) {
    // Moisture below the axis floor is drawn on the floor; the dry bulb is unchanged.
    return {at.t, std::max(at.x, range.xMin)};
}

std::vector<std::pair<std::string, std::string>> legendValues(const ChartScene& scene) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const ProcessPoint& p : scene.points) {
        // Keys are the point's name plus "db" or "x", such as "MARAdb", in scene order; the three
        // coil entries follow.
        values.emplace_back(p.name + "db", p.dryBulbText);
        values.emplace_back(p.name + "x", p.moistureText);
    }
    values.emplace_back("ADP", scene.adpText);
    values.emplace_back("BypassFactor", scene.bypassFactorText);
    values.emplace_back("ContactFactor", scene.contactFactorText);
    return values;
}

}  // namespace plenova::chart
