/*
 * Fills the report by copying texts the pages already show. The constructor builds a fixed table
 * of page-label to report-label pairs from the mixing, cooling and heating pages. QRGenerate walks
 * that table and copies each text as it stands, so the report only matches the pages after they
 * have computed. The page title comes from the title box, during a fill or at once when the box
 * changes.
 */
#include "modules/report_fill.h"

#include "modules/cooling.h"
#include "modules/heating.h"
#include "modules/mixing.h"

namespace plenova {

Report::Report(const TextBox& title, const Mixing& mixing, const Cooling& cooling,
               const Heating& heating)
    : title_(title), mixing_(mixing), copies_(fillTable(mixing, cooling, heating)) {}

// The rows follow the report's order and point into the pages, so the pages must outlive the
// Report. Copying a Report is deleted because each row points at this object's own labels.
std::vector<Report::Copy> Report::fillTable(const Mixing& m, const Cooling& c, const Heating& h) {
    return {
        {&m.LabelMAmAltitude, &QRLabelAltitude},
        {&m.LabelMAvol, &QRLabelMAvol},
        {&m.LabelMAvolPerHr, &QRLabelMAvolPerHr},
        {&m.LabelMARAvolPercent, &QRLabelMARAvolPercent},
        {&m.LabelMARAvol, &QRLabelMARAvol},
        {&m.LabelMARAdb, &QRLabelMARAdb},
        {&m.LabelMARArh, &QRLabelMARArh},
        {&m.LabelMAOAvolPercent, &QRLabelMAOAvolPercent},
        {&m.LabelMAOAvol, &QRLabelMAOAvol},
        {&m.LabelMAOAdb, &QRLabelMAOAdb},
        {&m.LabelMAOArh, &QRLabelMAOArh},
        // Mixed air leaves at the total volume: the same per-hour text stands twice.
        {&m.LabelMAvolPerHr, &QRLabelMAvolLeavingPerHr},
        {&m.LabelMAMAdb, &QRLabelMAMAdb},
        {&m.LabelMAMArh, &QRLabelMAMArh},
        {&m.LabelMAMAdp, &QRLabelMAMAdp},
        {&c.RAvolLabel, &QRLabelRAvol},
        {&c.RAvolmcubedPhLabel, &QRLabelRAvolPerHr},
        {&c.RAdbLabel, &QRLabelRAdb},
        {&c.RArhLabel, &QRLabelRArh},
        {&c.SAdbLabel, &QRLabelSAdb},
        {&c.SArhLabel, &QRLabelSArh},
        {&c.LabelSAvolPerHr, &QRLabelSAvolPerHr},
        {&c.kWLabel, &QRLabelkW},
        {&c.SloadLabel, &QRLabelSload},
        {&c.LloadLabel, &QRLabelLload},
        {&c.SHFLabel, &QRLabelSHF},
        // The condensate in litres per hour, not in kg/s.
        {&c.CondensateLpHLabel, &QRLabelCondensate},
        {&h.LabelHeatRAvolume, &QRLabelHeatRAvol},
        {&h.LabelHeatRAvolPerHr, &QRLabelHeatRAvolPerHr},
        {&h.LabelHeatReturnAirDryBulb, &QRLabelHeatRAdb},
        {&h.LabelHeatRArh, &QRLabelHeatRArh},
        {&h.LabelHeatSupplyAirDryBulb, &QRLabelHeatSAdb},
        {&h.LabelHeatSupplyAirRH, &QRLabelHeatSArh},
        {&h.LabelHeatSAvolPerHr, &QRLabelHeatSAvolPerHr},
        {&h.LabelHeatkW, &QRLabelHeatkW},
        {&h.LabelReHeatkW, &QRLabelReHeatkW},
        {&h.LabelReHeatSensible, &QRLabelReHeatSensible},
        {&h.LabelReHeatLatent, &QRLabelReHeatLatent},
        {&h.LabelReHeatSHF, &QRLabelReheatSHF},
    };
}

void Report::QRGenerate() {
    // The unit system is taken from the mixing page alone, for the report's captions.
    units_ = mixing_.units;
    // The title is copied on every fill as well as on each change of the box, so a fill never
    // leaves an older title.
    QRLabelPageTitle.setText(title_.text());
    for (const Copy& copy : copies_) {
        copy.to->setText(copy.from->text());
    }
}

void Report::EditQRtitleChange() {
    QRLabelPageTitle.setText(title_.text());
}

std::vector<Label*> Report::labels() {
    // The page title comes first, then each row's target, in fill order.
    std::vector<Label*> all{&QRLabelPageTitle};
    for (const Copy& copy : copies_) {
        all.push_back(copy.to);
    }
    return all;
}

}  // namespace plenova
