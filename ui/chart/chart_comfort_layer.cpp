#include "ui/chart/chart_comfort_layer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include "ui/chart/chart_canvas.h"
#include "ui/chart/chart_style.h"

namespace plenova {

using namespace chart_style;

namespace {

// The zone's outline on the plot: up the cool edges, back down the warm edges.
QPolygonF zoneOutline(const ChartCanvas& canvas, const std::vector<ComfortZoneRow>& rows) {
    QPolygonF outline;
    for (const ComfortZoneRow& row : rows) {
        outline << canvas.toPlot({row.coolDb, row.moisture});
    }
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        outline << canvas.toPlot({row->warmDb, row->moisture});
    }
    return outline;
}

}  // namespace

void paintComfortZone(QPainter& painter, const ChartCanvas& canvas) {
    if (!canvas.scene.comfort || canvas.scene.comfort->rows.size() < 2) {
        return;
    }
    QPainterPath zone;
    zone.addPolygon(zoneOutline(canvas, canvas.scene.comfort->rows));
    zone.closeSubpath();
    // Fill and edge cut at the frame here, so that no output depends on a painter's clip and
    // the edge never runs along the frame where the zone leaves the plot.
    QPainterPath frame;
    frame.addRect(canvas.plot);
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kComfortFill);
    painter.drawPath(zone.intersected(frame));
    painter.setBrush(kComfortEdge);
    painter.drawPath(stroker.createStroke(zone).intersected(frame));
}

}  // namespace plenova
