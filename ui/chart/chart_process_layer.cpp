/*
 * Builds the three pages' process paths, clipped to the chart's range, from a canvas and the
 * active page, plus the coil's leg to its ADP and the room point; then places and draws them.
 * Callers use keepClear() on a label board first, then placeTags() on the same board, then
 * paintProcesses() and paintTags(). order_ holds the other pages in kPages order and the active
 * page last. Painting walks it forward, so the active process lies on top; tag placement walks it
 * backward, so the active page's tags claim places first. The layer keeps a reference to the
 * canvas, which must outlive it.
 */
#include "ui/chart/chart_process_layer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "chart/label_placement.h"
#include "ui/chart/chart_canvas.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/chart_text_writer.h"

namespace plenova {

using chart::ChartPage;
using chart::ChartPoint;
using chart::ProcessPoint;
using namespace chart_style;

namespace {

// Where a text stands off its point, the short line from the marker to the text's box.
QLineF leader(const QPointF& centre, double radius, const QRectF& box) {
    // Clamping each coordinate into the box gives the box's point nearest the centre; a centre
    // inside the box gives itself, with length zero.
    const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()),
                          std::clamp(centre.y(), box.top(), box.bottom()));
    const QLineF line(centre, nearest);
    // No leader when the box starts within radius + 3 of the centre; this also covers a zero
    // length, so the division below never sees it.
    if (line.length() <= radius + 3) {
        return {};
    }
    // The leader starts on the marker's rim: centre (0, 0), nearest (20, 0) and radius 6 give a
    // start of (6, 0).
    const QPointF start = centre + (nearest - centre) * (radius / line.length());
    return QLineF(start, nearest);
}

// The side a point's tag prefers: 0 right above, 1 left above, 2 right below, 3 left below.
int preferredSide(int index) {
    // The mixed air and the heating return air prefer left above, the cooling return and supply
    // air right below, and every other point right above.
    return index == chart::kMixMA || index == chart::kHeatRA    ? 1
           : index == chart::kCoolRA || index == chart::kCoolSA ? 2
                                                                : 0;
}

}  // namespace

ProcessLayer::ProcessLayer(const ChartCanvas& canvas, ChartPage active)
    : canvas_(canvas), active_(active) {
    // Each process through its true states, clipped at the frame (the mixed air lies between
    // its two streams, so the mixing line passes through it).
    processes_.push_back(
        processOf(ChartPage::Mixing, {chart::kMixRA, chart::kMixMA, chart::kMixOA}));
    // placeTags() and paintProcesses() index processes_ with static_cast of the page, so the
    // pushes must follow the ChartPage values' order.
    processes_.push_back(processOf(ChartPage::Cooling, {chart::kCoolRA, chart::kCoolSA}));
    processes_.push_back(processOf(ChartPage::Heating, {chart::kHeatRA, chart::kHeatSA}));
    const chart::ChartScene& scene = canvas.scene;
    if (scene.coil.hasAdp) {
        // The coil's leg runs from the cooling supply air to the ADP; whether any of it shows
        // depends on clipping it to the range.
        adpFrom_ = scene.points[chart::kCoolSA].at;
        adpTo_ = scene.coil.adp;
        adpLegShows_ = chart::clipToRange(adpFrom_, adpTo_, scene.range);
    }
    // The ADP's cross and tag need the ADP itself inside the range, while its leg can still show
    // in part.
    adpShows_ = scene.coil.hasAdp && chart::insideRange(scene.coil.adp, scene.range);
    if (adpShows_) {
        adpCentre_ = canvas.toPlot(scene.coil.adp);
    }
    if (scene.comfort && chart::insideRange(scene.comfort->room, scene.range)) {
        roomShows_ = true;
        roomCentre_ = canvas.toPlot(scene.comfort->room);
    }
    // order_ is every page but the active one, in kPages order, followed by the active page.
    for (ChartPage page : kPages) {
        if (page != active_) {
            order_.push_back(page);
        }
    }
    order_.push_back(active_);
}

ProcessLayer::Process ProcessLayer::processOf(ChartPage page, std::vector<int> indices) const {
    std::vector<ChartPoint> states;
    for (int i : indices) {
        states.push_back(canvas_.scene.points[i].at);
    }
    // placeTags() and paintMarkers() read the path's markers[k] together with indices[k].
    return Process{page, chart::processPath(states, canvas_.range()), std::move(indices)};
}

void ProcessLayer::keepClear(chart::LabelBoard& board) const {
    // Legs are turned into plot pixels, the units the board places texts in.
    const auto segment = [&](const ChartPoint& a, const ChartPoint& b) {
        const QPointF p = canvas_.toPlot(a);
        const QPointF q = canvas_.toPlot(b);
        return chart::Segment{p.x(), p.y(), q.x(), q.y()};
    };
    for (const Process& d : processes_) {
        for (const chart::ProcessLeg& leg : d.path.legs) {
            board.avoid(segment(leg.from, leg.to));
        }
        for (const chart::ProcessMarker& m : d.path.markers) {
            const QPointF c = canvas_.toPlot(m.at);
            // A 12 by 12 box centred on the marker, wider than its radius of at most 5 (6 for the
            // diamond).
            board.avoid(chart::Box{c.x() - 6, c.y() - 6, 12, 12});
        }
    }
    if (adpLegShows_) {
        board.avoid(segment(adpFrom_, adpTo_));
    }
    if (adpShows_) {
        board.avoid(chart::Box{adpCentre_.x() - 6, adpCentre_.y() - 6, 12, 12});
    }
    if (roomShows_) {
        board.avoid(chart::Box{roomCentre_.x() - 6, roomCentre_.y() - 6, 12, 12});
    }
}

void ProcessLayer::placeTag(chart::LabelBoard& board, std::vector<PlacedTag>& tags,
                            const QString& label, const QFont& f, const QColor& colour,
                            const QPointF& centre, double radius, int preferred) const {
    const QFontMetricsF metrics(f);
    const double w = metrics.horizontalAdvance(label) + 2;
    const double h = metrics.height();
    // The tag's box is 2 px wider than its text; rings of candidate places start just outside the
    // marker and step out by 0.8 of the text's height, up to kTagRings rings, starting on the
    // preferred side.
    const std::vector<chart::Box> places = chart::placesAround(
        centre.x(), centre.y(), w, h, radius + 1, h * 0.8, kTagRings, preferred);
    // Two rings at a time: a place a little farther out, clear of the lines, comes before one
    // on a line.
    const int chosen = board.place(places, 16);
    // A negative result means no offered place was free.
    if (chosen < 0) {
        // Every place is taken: the tag still shows, inside the frame, beside its point.
        const QRectF frame = textFrame(canvas_.plot);
        // The fallback is the first, innermost place, clamped into the frame: a box 5 px past the
        // frame's right edge moves left until its right edge meets the frame.
        QRectF box = toRect(places.front());
        box.moveLeft(std::clamp(box.left(), frame.left(), frame.right() - box.width()));
        box.moveTop(std::clamp(box.top(), frame.top(), frame.bottom() - box.height()));
        // The fallback box is still occupied, so later texts keep clear of it.
        board.occupy(toBox(box));
        tags.push_back({label, f, colour, centre, radius, box});
        return;
    }
    tags.push_back({label, f, colour, centre, radius, toRect(places[chosen])});
}

std::vector<PlacedTag> ProcessLayer::placeTags(chart::LabelBoard& board) const {
    // Kept sides differ so that states two pages share stay legible.
    std::vector<PlacedTag> tags;
    // Walking order_ backwards places the active page's tags first.
    for (auto page = order_.rbegin(); page != order_.rend(); ++page) {
        const bool strong = *page == active_;
        // darker(115) divides the page colour's brightness by 1.15 for the tag's text and leader.
        const QColor colour = pageColour(*page).darker(115);
        const Process& d = processes_[static_cast<std::size_t>(*page)];
        for (std::size_t k = 0; k < d.indices.size(); ++k) {
            const int i = d.indices[k];
            // Tags go on the marker, not the state, so a state off the chart is tagged at its
            // diamond on the edge.
            placeTag(board, tags, text(canvas_.scene.points[i].tag), font(12, strong), colour,
                     canvas_.toPlot(d.path.markers[k].at), strong ? 5 : 4, preferredSide(i));
        }
        // The ADP's tag follows the cooling tags at once and prefers left below (3).
        if (*page == ChartPage::Cooling && adpShows_) {
            placeTag(board, tags, QStringLiteral("ADP"), font(11, strong), pageColour(*page),
                     adpCentre_, 5, 3);
        }
    }
    // The room after the processes: their tags keep the places they have without a zone.
    if (roomShows_) {
        placeTag(board, tags, QStringLiteral("Room"), font(12, true), kComfortInk, roomCentre_, 5,
                 0);
    }
    return tags;
}

void ProcessLayer::paintProcesses(QPainter& painter) const {
    // The room under the processes: it is the Mixing page's return air, whose marker stays
    // seen within the room's square.
    paintRoom(painter);
    for (ChartPage page : order_) {
        const bool strong = page == active_;
        QColor lineColour = pageColour(page);
        if (!strong) {
            // Inactive pages are drawn at 55% opacity and half the active width (1.4 against 2.8).
            lineColour.setAlphaF(0.55);
        }
        const Process& d = processes_[static_cast<std::size_t>(page)];
        painter.setPen(QPen(lineColour, strong ? 2.8 : 1.4));
        painter.setBrush(Qt::NoBrush);
        for (const chart::ProcessLeg& leg : d.path.legs) {
            painter.drawLine(canvas_.toPlot(leg.from), canvas_.toPlot(leg.to));
        }
        if (page == ChartPage::Cooling) {
            // The coil's leg comes after the cooling legs and before the markers, so the markers
            // cover its ends.
            paintCoilLeg(painter, strong, lineColour);
        }
        paintMarkers(painter, d, strong);
    }
}

// A square, unlike every process point's round marker.
void ProcessLayer::paintRoom(QPainter& painter) const {
    if (!roomShows_) {
        return;
    }
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(kComfortInk);
    // A 9 by 9 square centred on the room's point, edged in white.
    painter.drawRect(QRectF(roomCentre_ - QPointF(4.5, 4.5), QSizeF(9, 9)));
}

void ProcessLayer::paintCoilLeg(QPainter& painter, bool strong, const QColor& lineColour) const {
    if (adpLegShows_) {
        // The dashed leg uses the page's line colour, translucent when inactive; the ADP's cross
        // is always in the full cooling colour.
        painter.setPen(QPen(lineColour, strong ? 1.6 : 1, Qt::DashLine));
        painter.drawLine(canvas_.toPlot(adpFrom_), canvas_.toPlot(adpTo_));
    }
    if (adpShows_) {
        painter.setPen(QPen(pageColour(ChartPage::Cooling), 1.6));
        painter.drawLine(adpCentre_ + QPointF(-5, -5), adpCentre_ + QPointF(5, 5));
        painter.drawLine(adpCentre_ + QPointF(-5, 5), adpCentre_ + QPointF(5, -5));
    }
}

void ProcessLayer::paintMarkers(QPainter& painter, const Process& d, bool strong) const {
    const QColor colour = pageColour(d.page);
    const double radius = strong ? 5 : 4;
    for (std::size_t k = 0; k < d.indices.size(); ++k) {
        const ProcessPoint& p = canvas_.scene.points[d.indices[k]];
        const chart::ProcessMarker& m = d.path.markers[k];
        const QPointF centre = canvas_.toPlot(m.at);
        // An edge marker is a diamond one pixel larger than the round marker, with a white fill.
        if (m.onEdge) {
            // A state outside the chart: a half-filled diamond where its line leaves.
            QPainterPath diamond(centre + QPointF(0, -radius - 1));
            diamond.lineTo(centre + QPointF(radius + 1, 0));
            diamond.lineTo(centre + QPointF(0, radius + 1));
            diamond.lineTo(centre + QPointF(-radius - 1, 0));
            diamond.closeSubpath();
            painter.setPen(QPen(colour, 1.5));
            painter.setBrush(Qt::white);
            painter.drawPath(diamond);
            continue;
        }
        // A hollow point is white inside with a 2 px ring; a solid one is filled in the page
        // colour.
        painter.setPen(QPen(colour, p.hollow ? 2 : 1));
        painter.setBrush(p.hollow ? QBrush(Qt::white) : QBrush(colour));
        painter.drawEllipse(centre, radius, radius);
    }
}

void ProcessLayer::paintTags(QPainter& painter, TextWriter& write,
                             const std::vector<PlacedTag>& tags) const {
    for (const PlacedTag& tag : tags) {
        // The leader starts one pixel beyond the marker's radius, just clear of its outline.
        const QLineF line = leader(tag.centre, tag.radius + 1, tag.box);
        if (!line.isNull()) {
            painter.setPen(QPen(tag.colour, 0.8));
            painter.drawLine(line);
        }
        painter.setFont(tag.font);
        painter.setPen(tag.colour);
        write.inBox(tag.box, tag.text, true);
    }
}

}  // namespace plenova
