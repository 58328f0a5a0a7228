#include "ui/chart/chart_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>

#include "chart/chart_axes.h"
#include "chart/label_placement.h"
#include "chart/process_path.h"
#include "core/numfmt.h"

namespace plenova {

using chart::ChartLine;
using chart::ChartPage;
using chart::ChartPoint;
using chart::LineFamily;
using chart::ProcessPoint;

namespace {

// Layout in 96-dpi pixels.
constexpr double kTitleHeight = 36;
constexpr double kLegendWidth = 250;
constexpr double kLeftMargin = 16;
constexpr double kRightAxis = 52;
constexpr double kBottomAxis = 44;
constexpr double kGap = 8;
constexpr int kTagRings = 40;  // enough for every tag to find room round a crowded corner

const QColor kSaturationColour(0x1a, 0x3e, 0x7a);
const QColor kRelativeHumidityColour(0x6c, 0x8e, 0xbf);
const QColor kWetBulbColour(0x5f, 0x9e, 0x5f);
const QColor kEnthalpyColour(0xb0, 0x7d, 0x48);
const QColor kDensityColour(0xa4, 0x7c, 0xc0);
const QColor kGridColour(0xdd, 0xdd, 0xdd);
const QColor kTextColour(0x22, 0x22, 0x22);
const QColor kFaintTextColour(0x66, 0x66, 0x66);

QColor pageColour(ChartPage page) {
    switch (page) {
        case ChartPage::Mixing:
            return QColor(0xe8, 0x59, 0x0c);
        case ChartPage::Cooling:
            return QColor(0x19, 0x71, 0xc2);
        case ChartPage::Heating:
            return QColor(0xc2, 0x25, 0x5c);
    }
    return Qt::black;
}

const char* pageName(ChartPage page) {
    switch (page) {
        case ChartPage::Mixing:
            return "Mixing";
        case ChartPage::Cooling:
            return "Cooling";
        case ChartPage::Heating:
            return "Heating";
    }
    return "";
}

QFont font(double pixels, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(bold);
    return f;
}

QString text(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

struct FamilyStyle {
    LineFamily family;
    const char* name;    // in SI
    const char* ipName;  // in IP
    QColor colour;
    double width;
    Qt::PenStyle style;
};

const FamilyStyle kFamilies[] = {
    {LineFamily::Saturation, "Saturation", "Saturation", kSaturationColour, 1.8, Qt::SolidLine},
    {LineFamily::RelativeHumidity, "Relative humidity, %", "Relative humidity, %",
     kRelativeHumidityColour, 0.9, Qt::SolidLine},
    {LineFamily::WetBulb, "Wet bulb, \u00B0C", "Wet bulb, \u00B0F", kWetBulbColour, 0.8,
     Qt::DashLine},
    {LineFamily::Enthalpy, "Enthalpy, kJ/kg", "Enthalpy, Btu/lb", kEnthalpyColour, 0.8,
     Qt::SolidLine},
    {LineFamily::Density, "Density, kg/m\u00B3", "Density, lb/ft\u00B3", kDensityColour, 0.8,
     Qt::DotLine},
};

const FamilyStyle& styleOf(LineFamily family) {
    for (const FamilyStyle& style : kFamilies) {
        if (style.family == family) {
            return style;
        }
    }
    return kFamilies[0];
}

// The value written beside a line of the grid, in the line's own measure.
QString lineLabel(const ChartLine& line, UnitSystem units) {
    if (units == UnitSystem::IP) {
        switch (line.family) {
            case LineFamily::WetBulb:
                return QStringLiteral("%1 \u00B0F").arg(line.value, 0, 'f', 0);
            case LineFamily::Enthalpy:
                return QStringLiteral("%1 Btu/lb").arg(line.value, 0, 'f', 0);
            case LineFamily::Density:
                return QStringLiteral("%1 lb/ft\u00B3").arg(line.value, 0, 'f', 4);
            case LineFamily::Saturation:
            case LineFamily::RelativeHumidity:
                break;
        }
    }
    switch (line.family) {
        case LineFamily::Saturation:
            return QStringLiteral("100 %");
        case LineFamily::RelativeHumidity:
            return QStringLiteral("%1 %").arg(line.value, 0, 'f', 0);
        case LineFamily::WetBulb:
            return QStringLiteral("%1 \u00B0C").arg(line.value, 0, 'f', 0);
        case LineFamily::Enthalpy:
            return QStringLiteral("%1 kJ/kg").arg(line.value, 0, 'f', 0);
        case LineFamily::Density:
            return QStringLiteral("%1 kg/m\u00B3").arg(line.value, 0, 'f', 2);
    }
    return {};
}

// The box of `label` in the painter's font, placed with its corner `anchor` (a Qt alignment of
// the box) at `at`.
QRectF anchoredBox(const QPainter& painter, const QPointF& at, const QString& label,
                   Qt::Alignment anchor) {
    const QFontMetricsF metrics(painter.font());
    QRectF box(QPointF(), QSizeF(metrics.horizontalAdvance(label) + 2, metrics.height()));
    QPointF corner = at;
    if (anchor & Qt::AlignRight) {
        corner.rx() -= box.width();
    } else if (anchor & Qt::AlignHCenter) {
        corner.rx() -= box.width() / 2;
    }
    if (anchor & Qt::AlignBottom) {
        corner.ry() -= box.height();
    } else if (anchor & Qt::AlignVCenter) {
        corner.ry() -= box.height() / 2;
    }
    box.moveTopLeft(corner);
    return box;
}

// Draws texts and, when asked, keeps where each went.
class TextWriter {
  public:
    TextWriter(QPainter& painter, std::vector<DrawnText>* log) : painter_(painter), log_(log) {}

    void inBox(const QRectF& box, const QString& label, bool inPlot = false) {
        painter_.drawText(box, Qt::AlignCenter, label);
        if (log_ != nullptr) {
            log_->push_back({label, painter_.transform().mapRect(box), inPlot});
        }
    }
    void at(const QPointF& at, const QString& label, Qt::Alignment anchor) {
        inBox(anchoredBox(painter_, at, label, anchor), label);
    }
    // A line's value on a pale ground, legible where it crosses other lines.
    void onGround(const QRectF& box, const QString& label, const QColor& ink) {
        painter_.fillRect(box, QColor(255, 255, 255, 210));
        painter_.setPen(ink);
        inBox(box, label, true);
    }

  private:
    QPainter& painter_;
    std::vector<DrawnText>* log_;
};

QRectF legendArea(const QRectF& area, const QRectF& plot) {
    return QRectF(area.right() - kLegendWidth + kGap, plot.top(), kLegendWidth - 2 * kGap,
                  plot.height() + kBottomAxis - kGap);
}

// The legend's list of processes: its rows' heights, and where the note below it ends.
constexpr double kLegendHeading = 20;
constexpr double kPageRow = 17;
constexpr double kPointRows = 14 + 15;
constexpr double kCoilRows = 14 + 15;
constexpr double kPageGap = 5;
constexpr double kNoteHeight = 14;

double legendListBottom(const QRectF& legend) {
    return legend.top() + kLegendHeading + 3 * (kPageRow + kPageGap) +
           static_cast<double>(chart::kPointCount) * kPointRows + kCoilRows + kNoteHeight;
}

chart::Box toBox(const QRectF& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

QRectF toRect(const chart::Box& b) {
    return QRectF(b.left, b.top, b.width, b.height);
}

// The frame the plot's texts keep inside: the plot within its border.
QRectF textFrame(const QRectF& plot) {
    return plot.adjusted(1, 1, -1, -1);
}

// Where a text stands off its point, the short line from the marker to the text's box.
QLineF leader(const QPointF& centre, double radius, const QRectF& box) {
    const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()),
                          std::clamp(centre.y(), box.top(), box.bottom()));
    const QLineF line(centre, nearest);
    if (line.length() <= radius + 3) {
        return {};
    }
    const QPointF start = centre + (nearest - centre) * (radius / line.length());
    return QLineF(start, nearest);
}

}  // namespace

const ChartGrid::Layer& ChartGrid::layerFor(const chart::ChartScene& scene, const QRectF& area,
                                            qreal pixelRatio) {
    const auto kept = std::find_if(layers_.begin(), layers_.end(), [&](const Layer& layer) {
        return layer.area == area && layer.pixelRatio == pixelRatio && layer.units == scene.units &&
               layer.pressure == scene.pressure && layer.xMax == scene.range.xMax;
    });
    if (kept != layers_.end()) {
        std::rotate(layers_.begin(), kept, kept + 1);
        return layers_.front();
    }
    // Grids of another size will not be asked for again.
    std::erase_if(layers_, [&](const Layer& layer) {
        return layer.area != area || layer.pixelRatio != pixelRatio;
    });
    if (layers_.size() >= kKept) {
        layers_.pop_back();
    }
    Layer layer;
    layer.area = area;
    layer.pixelRatio = pixelRatio;
    layer.units = scene.units;
    layer.pressure = scene.pressure;
    layer.xMax = scene.range.xMax;
    // Opaque, so that each paint copies it onto the window instead of blending it.
    layer.image = QImage((area.size() * pixelRatio).toSize(), QImage::Format_RGB32);
    layer.image.setDevicePixelRatio(pixelRatio);
    QPainter painter(&layer.image);
    painter.translate(-area.topLeft());
    const ChartPicture picture(scene, ChartPage::Mixing);
    const std::vector<ChartLine> lines = picture.lines();
    picture.paintGrid(painter, area, lines, &layer.texts);
    painter.resetTransform();
    for (DrawnText& t : layer.texts) {
        t.box.translate(area.topLeft());
    }
    layer.labels = picture.gridLabels(painter, area, lines);
    painter.end();
    ++renders_;
    layers_.insert(layers_.begin(), std::move(layer));
    return layers_.front();
}

ChartPicture::ChartPicture(chart::ChartScene scene, ChartPage activePage)
    : scene_(std::move(scene)), active_(activePage) {}

QRectF ChartPicture::plotArea(const QRectF& area) {
    return QRectF(area.left() + kLeftMargin, area.top() + kTitleHeight + kGap,
                  area.width() - kLeftMargin - kRightAxis - kLegendWidth,
                  area.height() - kTitleHeight - kGap - kBottomAxis);
}

QPointF ChartPicture::toPlot(const ChartPoint& point, const QRectF& plot) const {
    const chart::ChartRange& r = scene_.range;
    return {plot.left() + (point.t - r.tMin) / (r.tMax - r.tMin) * plot.width(),
            plot.bottom() - (point.x - r.xMin) / (r.xMax - r.xMin) * plot.height()};
}

ChartPoint ChartPicture::fromPlot(const QPointF& pixel, const QRectF& plot) const {
    const chart::ChartRange& r = scene_.range;
    return {r.tMin + (pixel.x() - plot.left()) / plot.width() * (r.tMax - r.tMin),
            r.xMin + (plot.bottom() - pixel.y()) / plot.height() * (r.xMax - r.xMin)};
}

void ChartPicture::paint(QPainter& painter, const QRectF& area, ChartGrid* grid,
                         std::vector<DrawnText>* texts) const {
    if (grid != nullptr) {
        const ChartGrid::Layer& layer =
            grid->layerFor(scene_, area, painter.device()->devicePixelRatioF());
        painter.drawImage(area.topLeft(), layer.image);
        if (texts != nullptr) {
            for (const DrawnText& t : layer.texts) {
                texts->push_back({t.text, painter.transform().mapRect(t.box), t.inPlot});
            }
        }
        paintProcesses(painter, area, layer.labels, texts);
    } else {
        const std::vector<ChartLine> grid = lines();
        paintGrid(painter, area, grid, texts);
        paintProcesses(painter, area, gridLabels(painter, area, grid), texts);
    }
}

std::vector<ChartLine> ChartPicture::lines() const {
    return chart::chartLines(scene_.pressure, scene_.range, scene_.units);
}

void ChartPicture::paintGrid(QPainter& painter, const QRectF& area,
                             const std::vector<ChartLine>& lines,
                             std::vector<DrawnText>* texts) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    TextWriter write(painter, texts);
    const QRectF plot = plotArea(area);
    const chart::ChartRange& r = scene_.range;

    // Title block: what the chart is, and the pressure it is drawn for.
    painter.setPen(kTextColour);
    painter.setFont(font(16, true));
    write.at(QPointF(area.left() + kLeftMargin, area.top() + kGap),
             QStringLiteral("Psychrometric chart"), Qt::AlignLeft | Qt::AlignTop);
    painter.setFont(font(12));
    write.at(QPointF(plot.right(), area.top() + kGap + 3),
             QStringLiteral("Pressure %1 at altitude %2")
                 .arg(text(scene_.pressureText), text(scene_.altitudeText)),
             Qt::AlignRight | Qt::AlignTop);

    // Dry-bulb and moisture grid at the axes' numbered marks.
    const bool ip = scene_.units == UnitSystem::IP;
    painter.setFont(font(11));
    const std::vector<chart::AxisMark> dryBulbs = chart::dryBulbMarks(r, scene_.units);
    const std::vector<chart::AxisMark> moistures = chart::moistureMarks(
        r, scene_.units, plot.height() / (r.xMax - r.xMin), QFontMetricsF(painter.font()).height());
    painter.setPen(QPen(kGridColour, 0.6));
    for (const chart::AxisMark& mark : dryBulbs) {
        if (mark.numbered) {
            painter.drawLine(toPlot({mark.at, r.xMin}, plot), toPlot({mark.at, r.xMax}, plot));
        }
    }
    for (const chart::AxisMark& mark : moistures) {
        if (mark.numbered) {
            painter.drawLine(toPlot({r.tMin, mark.at}, plot), toPlot({r.tMax, mark.at}, plot));
        }
    }

    // The lines: every point lies inside the range, so no output needs a clip for them.
    for (const ChartLine& line : lines) {
        const FamilyStyle& style = styleOf(line.family);
        QPainterPath path(toPlot(line.points.front(), plot));
        for (const ChartPoint& p : line.points) {
            path.lineTo(toPlot(p, plot));
        }
        painter.setPen(QPen(style.colour, style.width, style.style));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }

    // Axes: dry bulb below, moisture content at the right.
    painter.setPen(QPen(kTextColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.setFont(font(11));
    for (const chart::AxisMark& mark : dryBulbs) {
        const QPointF at = toPlot({mark.at, r.xMin}, plot);
        painter.drawLine(at, at + QPointF(0, mark.numbered ? 4 : 2));
        if (mark.numbered) {
            write.at(at + QPointF(0, 5), QString::number(mark.value, 'f', 0),
                     Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    for (const chart::AxisMark& mark : moistures) {
        const QPointF at = toPlot({r.tMax, mark.at}, plot);
        painter.drawLine(at, at + QPointF(mark.numbered ? 5 : 3, 0));
        if (mark.numbered) {
            // Clear of the last dry-bulb number, which stands under the same corner.
            write.at(at + QPointF(10, 0), QString::number(mark.value, 'f', 0),
                     Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    painter.setFont(font(12));
    write.at(QPointF(plot.center().x(), plot.bottom() + 22),
             ip ? QStringLiteral("Dry bulb, \u00B0F") : QStringLiteral("Dry bulb, \u00B0C"),
             Qt::AlignHCenter | Qt::AlignTop);
    painter.save();
    painter.translate(plot.right() + kRightAxis - 6, plot.center().y());
    painter.rotate(90);
    write.at(
        QPointF(0, 0),
        ip ? QStringLiteral("Moisture content, gr/lb") : QStringLiteral("Moisture content, g/kg"),
        Qt::AlignHCenter | Qt::AlignTop);
    painter.restore();

    // The key to the line families, at the foot of the legend column, or closer together
    // below the list of processes where the column is short.
    const QRectF legend = legendArea(area, plot);
    const double rows = static_cast<double>(std::size(kFamilies) + 1);
    double step = 18;
    double y = legend.bottom() - step * rows;
    const double listEnd = legendListBottom(legend) + 6;
    if (y < listEnd) {
        y = listEnd;
        step = std::max(14.0, (area.bottom() - 2 - y) / rows);
    }
    painter.setFont(font(12, true));
    painter.setPen(kTextColour);
    write.at(QPointF(legend.left(), y), QStringLiteral("Lines"), Qt::AlignLeft | Qt::AlignTop);
    painter.setFont(font(11));
    for (const FamilyStyle& style : kFamilies) {
        y += step;
        painter.setPen(QPen(style.colour, style.width + 0.6, style.style));
        painter.drawLine(QPointF(legend.left(), y + 8), QPointF(legend.left() + 22, y + 8));
        painter.setPen(kTextColour);
        write.at(QPointF(legend.left() + 28, y), QString::fromUtf8(ip ? style.ipName : style.name),
                 Qt::AlignLeft | Qt::AlignTop);
    }
    painter.restore();
}

std::vector<GridLabel> ChartPicture::gridLabels(QPainter& painter, const QRectF& area,
                                                const std::vector<ChartLine>& lines) const {
    painter.save();
    painter.setFont(font(10));
    const QRectF plot = plotArea(area);
    const chart::ChartRange& r = scene_.range;
    std::vector<GridLabel> labels;
    for (const ChartLine& line : lines) {
        if (line.family == LineFamily::Saturation) {
            continue;
        }
        const FamilyStyle& style = styleOf(line.family);
        GridLabel label{lineLabel(line, scene_.units), style.colour.darker(140), {}, {}};
        const auto offer = [&](const QPointF& at, Qt::Alignment anchor, QLineF stem = {}) {
            label.places.push_back(anchoredBox(painter, at, label.text, anchor));
            label.stems.push_back(stem);
        };
        // The first point at or above a share of the moisture axis, if the line gets there.
        const auto atHeight = [&](double share) -> const ChartPoint* {
            const double level = r.xMin + (r.xMax - r.xMin) * share;
            for (const ChartPoint& p : line.points) {
                if (p.x >= level) {
                    return &p;
                }
            }
            return nullptr;
        };
        // A point part of the way along the line.
        const auto along = [&](double share) {
            const auto i =
                static_cast<std::size_t>(share * static_cast<double>(line.points.size() - 1));
            return toPlot(line.points[i], plot);
        };
        const QPointF first = toPlot(line.points.front(), plot);
        const QPointF last = toPlot(line.points.back(), plot);
        switch (line.family) {
            case LineFamily::RelativeHumidity: {
                // Near the top, at two heights in turn so that neighbours stand apart, then
                // lower down; a curve that leaves by the right edge is labelled there.
                const int tenth = static_cast<int>(std::lround(line.value / 10));
                const double primary = tenth % 2 == 1 ? 0.93 : 0.84;
                for (double share : {primary, 1.77 - primary, 0.75, 0.66, 0.57, 0.48}) {
                    if (const ChartPoint* p = atHeight(share)) {
                        offer(toPlot(*p, plot) + QPointF(-2, 0), Qt::AlignRight | Qt::AlignVCenter);
                    }
                }
                offer(last + QPointF(-3, -1), Qt::AlignRight | Qt::AlignBottom);
                break;
            }
            case LineFamily::WetBulb:
                // Where it leaves the saturation curve, in the blank region above it; else on
                // the line a little way down.
                offer(first + QPointF(-3, -2), Qt::AlignRight | Qt::AlignBottom);
                offer(first + QPointF(-3, -14), Qt::AlignRight | Qt::AlignBottom);
                for (double share : {0.2, 0.4, 0.6}) {
                    offer(along(share), Qt::AlignCenter);
                }
                break;
            case LineFamily::Enthalpy: {
                if (first.y() <= plot.top() + 1) {
                    offer(first + QPointF(3, 2), Qt::AlignLeft | Qt::AlignTop);
                    offer(first + QPointF(-3, 2), Qt::AlignRight | Qt::AlignTop);
                    for (double share : {0.25, 0.5}) {
                        offer(along(share), Qt::AlignCenter);
                    }
                    break;
                }
                // An outer scale: the line runs on past the saturation curve to its value.
                const QPointF direction = first - toPlot(line.points[1], plot);
                const double length = std::max(std::hypot(direction.x(), direction.y()), 1e-9);
                for (double reach : {26.0, 16.0, 40.0}) {
                    const QPointF end = first + direction * (reach / length);
                    if (textFrame(plot).contains(end)) {
                        offer(end + QPointF(-1, -1), Qt::AlignRight | Qt::AlignBottom,
                              QLineF(first, end));
                    }
                }
                break;
            }
            case LineFamily::Density:
                // Low down, left of the line.
                for (double share : {0.12, 0.2, 0.28, 0.06, 0.36}) {
                    const ChartPoint* p = nullptr;
                    for (const ChartPoint& q : line.points) {
                        if (q.x <= r.xMin + (r.xMax - r.xMin) * share) {
                            p = &q;
                            break;
                        }
                    }
                    offer(toPlot(p != nullptr ? *p : line.points.back(), plot) + QPointF(-3, 0),
                          Qt::AlignRight | Qt::AlignVCenter);
                }
                break;
            case LineFamily::Saturation:
                break;
        }
        labels.push_back(std::move(label));
    }
    painter.restore();
    return labels;
}

void ChartPicture::paintProcesses(QPainter& painter, const QRectF& area,
                                  const std::vector<GridLabel>& labels,
                                  std::vector<DrawnText>* texts) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    TextWriter write(painter, texts);
    const QRectF plot = plotArea(area);
    const std::vector<ProcessPoint>& points = scene_.points;
    const chart::ChartRange& range = scene_.range;

    // Each process through its true states, clipped at the frame (the mixed air lies between
    // its two streams, so the mixing line passes through it).
    struct Drawn {
        ChartPage page;
        chart::ProcessPath path;
        std::vector<int> indices;
    };
    const auto pathOf = [&](ChartPage page, std::vector<int> indices) {
        std::vector<ChartPoint> states;
        for (int i : indices) {
            states.push_back(points[i].at);
        }
        return Drawn{page, chart::processPath(states, range), std::move(indices)};
    };
    const Drawn processes[] = {
        pathOf(ChartPage::Mixing, {chart::kMixRA, chart::kMixMA, chart::kMixOA}),
        pathOf(ChartPage::Cooling, {chart::kCoolRA, chart::kCoolSA}),
        pathOf(ChartPage::Heating, {chart::kHeatRA, chart::kHeatSA}),
    };
    // The coil's line on to its apparatus dew point.
    bool adpLegShows = false;
    ChartPoint adpFrom;
    ChartPoint adpTo;
    if (scene_.coil.hasAdp) {
        adpFrom = points[chart::kCoolSA].at;
        adpTo = scene_.coil.adp;
        adpLegShows = chart::clipToRange(adpFrom, adpTo, range);
    }
    const bool adpShows = scene_.coil.hasAdp && chart::insideRange(scene_.coil.adp, range);

    // The active page's process last and strongest; its tags are placed first.
    std::vector<ChartPage> order;
    for (ChartPage page : {ChartPage::Mixing, ChartPage::Cooling, ChartPage::Heating}) {
        if (page != active_) {
            order.push_back(page);
        }
    }
    order.push_back(active_);

    // Placing the texts on the plot: markers and lines first, to be kept clear of.
    chart::LabelBoard board(toBox(textFrame(plot)));
    const auto segment = [&](const ChartPoint& a, const ChartPoint& b) {
        const QPointF p = toPlot(a, plot);
        const QPointF q = toPlot(b, plot);
        return chart::Segment{p.x(), p.y(), q.x(), q.y()};
    };
    for (const Drawn& d : processes) {
        for (const chart::ProcessLeg& leg : d.path.legs) {
            board.avoid(segment(leg.from, leg.to));
        }
        for (const chart::ProcessMarker& m : d.path.markers) {
            const QPointF c = toPlot(m.at, plot);
            board.avoid(chart::Box{c.x() - 6, c.y() - 6, 12, 12});
        }
    }
    if (adpLegShows) {
        board.avoid(segment(adpFrom, adpTo));
    }
    QPointF adpCentre;
    if (adpShows) {
        adpCentre = toPlot(scene_.coil.adp, plot);
        board.avoid(chart::Box{adpCentre.x() - 6, adpCentre.y() - 6, 12, 12});
    }

    // The tags: every point's, on the side it has always had where that is free. Kept sides
    // differ so that states two pages share stay legible.
    struct Tag {
        QString text;
        QFont font;
        QColor colour;
        QPointF centre;
        double radius;
        QRectF box;
    };
    std::vector<Tag> tags;
    const auto placeTag = [&](const QString& label, const QFont& f, const QColor& colour,
                              const QPointF& centre, double radius, int preferred) {
        const QFontMetricsF metrics(f);
        const double w = metrics.horizontalAdvance(label) + 2;
        const double h = metrics.height();
        const std::vector<chart::Box> places = chart::placesAround(
            centre.x(), centre.y(), w, h, radius + 1, h * 0.8, kTagRings, preferred);
        // Two rings at a time: a place a little farther out, clear of the lines, comes before
        // one on a line.
        const int chosen = board.place(places, 16);
        if (chosen < 0) {
            // Every place is taken: the tag still shows, inside the frame, beside its point.
            const QRectF frame = textFrame(plot);
            QRectF box = toRect(places.front());
            box.moveLeft(std::clamp(box.left(), frame.left(), frame.right() - box.width()));
            box.moveTop(std::clamp(box.top(), frame.top(), frame.bottom() - box.height()));
            board.occupy(toBox(box));
            tags.push_back({label, f, colour, centre, radius, box});
            return;
        }
        tags.push_back({label, f, colour, centre, radius, toRect(places[chosen])});
    };
    for (auto page = order.rbegin(); page != order.rend(); ++page) {
        const bool strong = *page == active_;
        const QColor colour = pageColour(*page).darker(115);
        for (const Drawn& d : processes) {
            if (d.page != *page) {
                continue;
            }
            for (std::size_t k = 0; k < d.indices.size(); ++k) {
                const int i = d.indices[k];
                // 0 right above, 1 left above, 2 right below, 3 left below.
                const int preferred = i == chart::kMixMA || i == chart::kHeatRA    ? 1
                                      : i == chart::kCoolRA || i == chart::kCoolSA ? 2
                                                                                   : 0;
                placeTag(text(points[i].tag), font(12, strong), colour,
                         toPlot(d.path.markers[k].at, plot), strong ? 5 : 4, preferred);
            }
            if (*page == ChartPage::Cooling && adpShows) {
                placeTag(QStringLiteral("ADP"), font(11, strong), pageColour(*page), adpCentre, 5,
                         3);
            }
        }
    }

    // The grid lines' values where they find room, under the processes.
    painter.setFont(font(10));
    for (const GridLabel& label : labels) {
        std::vector<chart::Box> places;
        for (const QRectF& place : label.places) {
            places.push_back(toBox(place));
        }
        const int chosen = board.place(places);
        if (chosen < 0) {
            continue;
        }
        const QLineF& stem = label.stems[static_cast<std::size_t>(chosen)];
        if (!stem.isNull()) {
            painter.setPen(QPen(label.ink.lighter(140), 0.8));
            painter.drawLine(stem);
        }
        write.onGround(label.places[static_cast<std::size_t>(chosen)], label.text, label.ink);
    }

    for (ChartPage page : order) {
        const bool strong = page == active_;
        const QColor colour = pageColour(page);
        QColor lineColour = colour;
        if (!strong) {
            lineColour.setAlphaF(0.55);
        }
        const Drawn& d = processes[static_cast<int>(page)];
        painter.setPen(QPen(lineColour, strong ? 2.8 : 1.4));
        painter.setBrush(Qt::NoBrush);
        for (const chart::ProcessLeg& leg : d.path.legs) {
            painter.drawLine(toPlot(leg.from, plot), toPlot(leg.to, plot));
        }
        if (page == ChartPage::Cooling && adpLegShows) {
            painter.setPen(QPen(lineColour, strong ? 1.6 : 1, Qt::DashLine));
            painter.drawLine(toPlot(adpFrom, plot), toPlot(adpTo, plot));
        }
        if (page == ChartPage::Cooling && adpShows) {
            painter.setPen(QPen(colour, 1.6));
            painter.drawLine(adpCentre + QPointF(-5, -5), adpCentre + QPointF(5, 5));
            painter.drawLine(adpCentre + QPointF(-5, 5), adpCentre + QPointF(5, -5));
        }
        const double radius = strong ? 5 : 4;
        for (std::size_t k = 0; k < d.indices.size(); ++k) {
            const ProcessPoint& p = points[d.indices[k]];
            const chart::ProcessMarker& m = d.path.markers[k];
            const QPointF centre = toPlot(m.at, plot);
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
            painter.setPen(QPen(colour, p.hollow ? 2 : 1));
            painter.setBrush(p.hollow ? QBrush(Qt::white) : QBrush(colour));
            painter.drawEllipse(centre, radius, radius);
        }
    }
    for (const Tag& tag : tags) {
        const QLineF line = leader(tag.centre, tag.radius + 1, tag.box);
        if (!line.isNull()) {
            painter.setPen(QPen(tag.colour, 0.8));
            painter.drawLine(line);
        }
        painter.setFont(tag.font);
        painter.setPen(tag.colour);
        write.inBox(tag.box, tag.text, true);
    }

    // The legend: every point with the texts its page shows.
    const QRectF legend = legendArea(area, plot);
    double y = legend.top();
    painter.setPen(kTextColour);
    painter.setFont(font(13, true));
    write.at(QPointF(legend.left(), y), QStringLiteral("Processes"), Qt::AlignLeft | Qt::AlignTop);
    y += kLegendHeading;
    for (ChartPage page : {ChartPage::Mixing, ChartPage::Cooling, ChartPage::Heating}) {
        const bool strong = page == active_;
        const QColor colour = pageColour(page);
        painter.setPen(colour);
        painter.setFont(font(12, true));
        write.at(
            QPointF(legend.left(), y),
            QString::fromLatin1(pageName(page)) + (strong ? QStringLiteral("  \u25C0") : QString()),
            Qt::AlignLeft | Qt::AlignTop);
        y += kPageRow;
        for (const ProcessPoint& p : points) {
            if (p.page != page) {
                continue;
            }
            painter.setPen(QPen(colour, p.hollow ? 1.5 : 1));
            painter.setBrush(p.hollow ? QBrush(Qt::white) : QBrush(colour));
            painter.drawEllipse(QPointF(legend.left() + 4, y + 7), 3.5, 3.5);
            painter.setPen(kTextColour);
            painter.setFont(font(11, true));
            write.at(QPointF(legend.left() + 12, y), text(p.tag), Qt::AlignLeft | Qt::AlignTop);
            painter.setFont(font(11));
            write.at(QPointF(legend.left() + 48, y),
                     text(p.dryBulbText) + QStringLiteral("   ") + text(p.moistureText),
                     Qt::AlignLeft | Qt::AlignTop);
            y += 14;
            painter.setPen(kFaintTextColour);
            painter.setFont(font(10));
            write.at(QPointF(legend.left() + 48, y), text(p.detailText),
                     Qt::AlignLeft | Qt::AlignTop);
            y += kPointRows - 14;
        }
        if (page == ChartPage::Cooling) {
            painter.setPen(kTextColour);
            painter.setFont(font(11));
            write.at(QPointF(legend.left() + 12, y),
                     QStringLiteral("ADP %1").arg(text(scene_.adpText)),
                     Qt::AlignLeft | Qt::AlignTop);
            y += 14;
            write.at(QPointF(legend.left() + 12, y),
                     QStringLiteral("Bypass factor %1   Contact factor %2")
                         .arg(text(scene_.bypassFactorText), text(scene_.contactFactorText)),
                     Qt::AlignLeft | Qt::AlignTop);
            y += kCoilRows - 14;
        }
        y += kPageGap;
    }
    painter.setPen(kFaintTextColour);
    painter.setFont(font(10));
    write.at(QPointF(legend.left(), y), QStringLiteral("Hollow: no dew point"),
             Qt::AlignLeft | Qt::AlignTop);
    painter.restore();
}

}  // namespace plenova
