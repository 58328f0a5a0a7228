/*
 * Builds the detail band once as a flat list of ReportItems, sorted by their y from the sheet's
 * top down, and hands the same list out by reference; small helpers make each item and pair a
 * caption with its value on one row. captionIn is applied to a caption text separately, so the
 * list itself holds only the SI captions.
 */
#include "ui/report/report_template.h"

namespace plenova {

namespace {

// Captions sit at these x positions, their values at the matching value column.
constexpr double kLeftCaption = 4.1;
constexpr double kLeftValue = 51.3;
constexpr double kRightCaption = 100.9;
constexpr double kRightValue = 148.8;

// Field order is points, bold, italic; kRegular takes the defaults of 8 pt, neither bold nor
// italic.
constexpr ReportFont kRegular{};
constexpr ReportFont kItalic{8.0, false, true};
constexpr ReportFont kSectionHeading{10.0, true, false};
constexpr ReportFont kSubHeading{8.0, true, false};

// The label pointer is null and x2 and penWidth keep their defaults, since a caption draws only
// its fixed text.
ReportItem caption(double x, double y, std::string text, ReportFont font = kRegular) {
    return {ReportItem::Kind::Caption, x, y, std::move(text), nullptr, font};
}

// The caption text stays empty; the member pointer picks which Report label's text is printed
// here.
ReportItem value(double x, double y, Label Report::*label, ReportFont font = kRegular) {
    return {ReportItem::Kind::Value, x, y, {}, label, font};
}

// A pen width of 2, as the section rules use, is 2 × 25.4 / 96 ≈ 0.53 mm thick on paper.
ReportItem rule(double x, double y, double x2, int penWidth = 1) {
    return {ReportItem::Kind::Rule, x, y, {}, nullptr, kRegular, x2, penWidth};
}

// A caption in the left half with its value.
void left(std::vector<ReportItem>& items, double y, std::string text, Label Report::*label,
          ReportFont font = kRegular) {
    // Caption and value share one y and one font, so an italic row is italic on both sides.
    items.push_back(caption(kLeftCaption, y, std::move(text), font));
    items.push_back(value(kLeftValue, y, label, font));
}

// A caption in the right half with its value.
void right(std::vector<ReportItem>& items, double y, std::string text, Label Report::*label) {
    // Right-hand rows are always in the regular font: there is no font parameter.
    items.push_back(caption(kRightCaption, y, std::move(text)));
    items.push_back(value(kRightValue, y, label));
}

// Three sections (Mixed Air, Cooling, Heating), each a bold heading with a pen-2 rule under it
// across the band, rows of readings, then a results subheading with a thin rule over the right
// half only.
std::vector<ReportItem> buildDetailBand() {
    using R = Report;
    std::vector<ReportItem> t;

    // Altitude breaks the column pattern: its caption stands at the right value column and its
    // value further right.
    t.push_back(caption(148.8, 0.8, "Altitude:"));
    t.push_back(value(172.0, 0.8, &R::QRLabelAltitude));

    t.push_back(caption(kLeftCaption, 6.6, "Mixed Air (RA + OA)", kSectionHeading));
    t.push_back(rule(4.2, 14.6, 186.7, 2));
    left(t, 19.0, "Mixed Air Total Volume:", &R::QRLabelMAvol);
    // A value with no caption, one row below the total volume's value in the same column; each
    // section's first volume row does the same.
    t.push_back(value(kLeftValue, 24.8, &R::QRLabelMAvolPerHr));
    left(t, 33.9, "Percent Return Air:", &R::QRLabelMARAvolPercent);
    right(t, 33.9, "Percent Outdoor Air:", &R::QRLabelMAOAvolPercent);
    left(t, 38.9, "Return Air Volume:", &R::QRLabelMARAvol);
    right(t, 38.9, "Outdoor Air Volume:", &R::QRLabelMAOAvol);
    left(t, 43.8, "Return Air Dry Bulb:", &R::QRLabelMARAdb);
    right(t, 43.8, "Outdoor Air Dry Bulb:", &R::QRLabelMAOAdb);
    left(t, 48.8, "Return Air RH:", &R::QRLabelMARArh);
    right(t, 48.8, "Outdoor Air RH:", &R::QRLabelMAOArh);
    t.push_back(caption(kRightCaption, 56.2, "Mixing Results", kSubHeading));
    t.push_back(rule(100.5, 62.2, 185.6));
    right(t, 65.3, "Leaving Volume:", &R::QRLabelMAvolLeavingPerHr);
    right(t, 71.9, "Mixed Air Dry Bulb:", &R::QRLabelMAMAdb);
    right(t, 77.7, "Mixed Air RH:", &R::QRLabelMAMArh);
    right(t, 83.5, "Mixed Air Dew Point:", &R::QRLabelMAMAdp);

    t.push_back(caption(kLeftCaption, 91.8, "Cooling", kSectionHeading));
    t.push_back(rule(4.2, 101.1, 187.1, 2));
    left(t, 106.7, "Return Air Volume:", &R::QRLabelRAvol);
    t.push_back(value(kLeftValue, 112.4, &R::QRLabelRAvolPerHr));
    left(t, 120.7, "Return Air Dry Bulb:", &R::QRLabelRAdb);
    right(t, 120.7, "Supply Air Dry Bulb:", &R::QRLabelSAdb);
    left(t, 124.9, "Return Air RH:", &R::QRLabelRArh);
    right(t, 124.9, "Supply Air RH:", &R::QRLabelSArh);
    t.push_back(caption(kRightCaption, 133.1, "Cooling Results", kSubHeading));
    t.push_back(rule(101.7, 139.5, 186.7));
    right(t, 143.9, "Leaving Volume:", &R::QRLabelSAvolPerHr);
    right(t, 149.7, "Total kW:", &R::QRLabelkW);
    right(t, 155.4, "Sensible:", &R::QRLabelSload);
    right(t, 162.1, "Latent:", &R::QRLabelLload);
    right(t, 167.0, "SHF:", &R::QRLabelSHF);
    right(t, 172.8, "Condensate:", &R::QRLabelCondensate);

    t.push_back(caption(kLeftCaption, 182.7, "Heating", kSectionHeading));
    t.push_back(rule(4.5, 190.7, 187.5, 2));
    left(t, 196.8, "Return Air Volume:", &R::QRLabelHeatRAvol);
    t.push_back(value(kLeftValue, 202.6, &R::QRLabelHeatRAvolPerHr));
    left(t, 210.0, "Return Air Dry Bulb:", &R::QRLabelHeatRAdb);
    right(t, 210.0, "Supply Air Dry Bulb:", &R::QRLabelHeatSAdb);
    left(t, 215.0, "Return Air RH:", &R::QRLabelHeatRArh);
    right(t, 215.0, "Supply Air RH:", &R::QRLabelHeatSArh);
    t.push_back(caption(kRightCaption, 222.4, "Heating Results", kSubHeading));
    // From here the halves keep separate rows: the reheat note starts 0.8 mm below "Heating
    // Results", each half gets its own rule at 229.4, and the left and right rows below sit at
    // different heights.
    t.push_back(caption(kLeftCaption, 223.2, "If Heat Is Reheat After Cooling", kItalic));
    t.push_back(rule(1.9, 229.4, 86.9));
    t.push_back(rule(101.7, 229.4, 186.7));
    // Only the left-hand reheat rows are italic, caption and value alike.
    left(t, 233.2, "Effective Duty:", &R::QRLabelReHeatkW, kItalic);
    right(t, 234.8, "Leaving Volume:", &R::QRLabelHeatSAvolPerHr);
    left(t, 239.0, "Sensible:", &R::QRLabelReHeatSensible, kItalic);
    right(t, 241.4, "Total kW:", &R::QRLabelHeatkW);
    left(t, 244.7, "Latent:", &R::QRLabelReHeatLatent, kItalic);
    left(t, 250.5, "SHF:", &R::QRLabelReheatSHF, kItalic);
    return t;
}

}  // namespace

// The function-local static is built on the first call, thread-safely under C++11, and every later
// call returns that same vector.
const std::vector<ReportItem>& detailBandTemplate() {
    static const std::vector<ReportItem> items = buildDetailBand();
    return items;
}

// Only an exact match of "Total kW:" in IP changes; "Sensible:" in IP, or "Total kW:" in SI, comes
// back unchanged.
std::string captionIn(const std::string& caption, UnitSystem units) {
    if (units == UnitSystem::IP && caption == "Total kW:") {
        return "Total Btu/h:";
    }
    return caption;
}

}  // namespace plenova
