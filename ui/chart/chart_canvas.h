// What every layer of the picture draws from: the scene, the picture's area and the plot inside
// it, with the mapping of the chart's plane onto the plot.
#pragma once

#include <QPointF>
#include <QRectF>

#include "chart/chart_scene.h"
#include "ui/chart/chart_style.h"

namespace plenova {

struct ChartCanvas {
    const chart::ChartScene& scene;
    QRectF area;
    QRectF plot;

    ChartCanvas(const chart::ChartScene& shown, const QRectF& picture)
        : scene(shown), area(picture), plot(chart_style::plotRect(picture)) {}

    const chart::ChartRange& range() const { return scene.range; }
    QPointF toPlot(const chart::ChartPoint& point) const {
        return chart_style::toPlot(scene.range, point, plot);
    }
    QRectF legend() const { return chart_style::legendArea(area, plot); }
};

}  // namespace plenova
