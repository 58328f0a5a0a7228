// How the chart looks, shared by its layers: the colours, the fonts, the line families'
// strokes, each page's colour and name, and where the parts of the picture stand inside its
// area (in 96-dpi pixels).
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <span>
#include <string>

#include "chart/chart_lines.h"
#include "chart/chart_scene.h"
#include "chart/label_placement.h"

namespace plenova::chart_style {

// Layout in 96-dpi pixels.
constexpr double kTitleHeight = 36;
constexpr double kLegendWidth = 250;
constexpr double kLeftMargin = 16;
constexpr double kRightAxis = 52;
constexpr double kBottomAxis = 44;
constexpr double kGap = 8;
constexpr int kTagRings = 40;  // enough for every tag to find room round a crowded corner

// The legend's list of processes: its rows' heights, and where the note below it ends.
constexpr double kLegendHeading = 20;
constexpr double kPageRow = 17;
constexpr double kPointRows = 14 + 15;
constexpr double kCoilRows = 14 + 15;
constexpr double kPageGap = 5;
constexpr double kNoteHeight = 14;

inline const QColor kSaturationColour{0x1a, 0x3e, 0x7a};
inline const QColor kRelativeHumidityColour{0x6c, 0x8e, 0xbf};
inline const QColor kWetBulbColour{0x5f, 0x9e, 0x5f};
inline const QColor kEnthalpyColour{0xb0, 0x7d, 0x48};
inline const QColor kDensityColour{0xa4, 0x7c, 0xc0};
inline const QColor kGridColour{0xdd, 0xdd, 0xdd};
inline const QColor kTextColour{0x22, 0x22, 0x22};
inline const QColor kFaintTextColour{0x66, 0x66, 0x66};
// The comfort zone: a translucent fill with a firmer edge; the room's marker and tag.
inline const QColor kComfortFill{0x12, 0xb8, 0x86, 56};
inline const QColor kComfortEdge{0x0c, 0x8a, 0x64};
inline const QColor kComfortInk{0x0a, 0x6e, 0x50};

QColor pageColour(chart::ChartPage page);
// The pages in the legend's order.
inline constexpr chart::ChartPage kPages[] = {chart::ChartPage::Mixing, chart::ChartPage::Cooling,
                                              chart::ChartPage::Heating};

QFont font(double pixels, bool bold = false);
QString text(const std::string& s);

// A line family's stroke; its name in the key depends on the units (chart_unit_texts).
struct FamilyStyle {
    chart::LineFamily family;
    QColor colour;
    double width;
    Qt::PenStyle style;
};
// In the key's order.
std::span<const FamilyStyle> familyStyles();
const FamilyStyle& styleOf(chart::LineFamily family);

// The plot's rectangle inside the picture's area, and the legend's column beside it.
QRectF plotRect(const QRectF& area);
QRectF legendArea(const QRectF& area, const QRectF& plot);
// Where the legend's list of processes and the note below it end.
double legendListBottom(const QRectF& legend);
// The frame the plot's texts keep inside: the plot within its border.
QRectF textFrame(const QRectF& plot);

// A point of the chart's plane on the plot, and back.
QPointF toPlot(const chart::ChartRange& range, const chart::ChartPoint& point, const QRectF& plot);
chart::ChartPoint fromPlot(const chart::ChartRange& range, const QPointF& pixel,
                           const QRectF& plot);

chart::Box toBox(const QRectF& r);
QRectF toRect(const chart::Box& b);

}  // namespace plenova::chart_style
