/*
 * Draws the whole chart picture and keeps its grid as a cached image. paint() takes the grid one
 * of two ways: from a ChartGrid layer (an opaque image, the texts drawn into it and the grid
 * lines' label places), or by drawing the grid straight onto the painter. Either way it then hands
 * the labels to paintProcesses() for the plot's texts, processes and legend. ChartGrid::layerFor()
 * keys each layer on area, pixel ratio, units, pressure and the range's xMax. It keeps the layers
 * most recently used first and renders a missing one through a ChartPicture of the same scene.
 */
#include "ui/chart/chart_picture.h"

#include <QPainter>
#include <algorithm>

#include "chart/label_placement.h"
#include "ui/chart/chart_canvas.h"
#include "ui/chart/chart_comfort_layer.h"
#include "ui/chart/chart_grid_layer.h"
#include "ui/chart/chart_legend_layer.h"
#include "ui/chart/chart_process_layer.h"
#include "ui/chart/chart_style.h"

namespace plenova {

using chart::ChartLine;
using chart::ChartPage;
using chart::ChartPoint;

const ChartGrid::Layer& ChartGrid::layerFor(const chart::ChartScene& scene, const QRectF& area,
                                            qreal pixelRatio) {
    // A kept layer is reused only when every key it was drawn for matches; any other difference
    // renders a new one.
    const auto kept = std::find_if(layers_.begin(), layers_.end(), [&](const Layer& layer) {
        return layer.area == area && layer.pixelRatio == pixelRatio && layer.units == scene.units &&
               layer.pressure == scene.pressure && layer.xMax == scene.range.xMax;
    });
    if (kept != layers_.end()) {
        // Rotating the found layer to the front shifts the ones before it back by one, so the list
        // stays most recent first: [A, B, C] with C found becomes [C, A, B].
        std::rotate(layers_.begin(), kept, kept + 1);
        return layers_.front();
    }
    // Grids of another size will not be asked for again.
    std::erase_if(layers_, [&](const Layer& layer) {
        return layer.area != area || layer.pixelRatio != pixelRatio;
    });
    // After the erase, only layers of this size remain; dropping the last, least recently used one
    // keeps the list at kKept (3) once the new layer is inserted.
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
    // The grid is drawn in the area's coordinates, so shifting by the area's top-left lands it at
    // the image's origin: an area at (20, 30) puts its point (20, 30) on pixel (0, 0).
    painter.translate(-area.topLeft());
    const ChartPicture picture(scene, ChartPage::Mixing);
    const std::vector<ChartLine> lines = picture.lines();
    picture.paintGrid(painter, area, lines, &layer.texts);
    painter.resetTransform();
    // The recorded boxes are shifted back by the area's top-left to undo the translation above.
    for (DrawnText& t : layer.texts) {
        t.box.translate(area.topLeft());
    }
    layer.labels = picture.gridLabels(painter, area, lines);
    painter.end();
    // Counts only fresh renders, so renderCount() shows how often the cache missed.
    ++renders_;
    layers_.insert(layers_.begin(), std::move(layer));
    // The reference holds only until the next layerFor() call, which may rotate, erase or insert.
    return layers_.front();
}

ChartPicture::ChartPicture(chart::ChartScene scene, ChartPage activePage)
    : scene_(std::move(scene)), active_(activePage) {}

QRectF ChartPicture::plotArea(const QRectF& area) {
    return chart_style::plotRect(area);
}

QPointF ChartPicture::toPlot(const ChartPoint& point, const QRectF& plot) const {
    return chart_style::toPlot(scene_.range, point, plot);
}

ChartPoint ChartPicture::fromPlot(const QPointF& pixel, const QRectF& plot) const {
    return chart_style::fromPlot(scene_.range, pixel, plot);
}

void ChartPicture::paint(QPainter& painter, const QRectF& area, ChartGrid* grid,
                         std::vector<DrawnText>* texts) const {
    if (grid != nullptr) {
        // The painter's device pixel ratio picks the image's resolution; moving to a screen of
        // another ratio renders a new layer.
        const ChartGrid::Layer& layer =
            grid->layerFor(scene_, area, painter.device()->devicePixelRatioF());
        painter.drawImage(area.topLeft(), layer.image);
        if (texts != nullptr) {
            for (const DrawnText& t : layer.texts) {
                // Stored grid texts go through the painter's current transform, as the image
                // itself does.
                texts->push_back({t.text, painter.transform().mapRect(t.box), t.inPlot});
            }
        }
        paintProcesses(painter, area, layer.labels, texts);
    } else {
        // The lines are computed once and shared by the grid drawing and the label placement.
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
    paintGridLayer(painter, ChartCanvas(scene_, area), lines, texts);
}

std::vector<GridLabel> ChartPicture::gridLabels(QPainter& painter, const QRectF& area,
                                                const std::vector<ChartLine>& lines) const {
    return gridLabelPlaces(painter, ChartCanvas(scene_, area), lines);
}

void ChartPicture::paintProcesses(QPainter& painter, const QRectF& area,
                                  const std::vector<GridLabel>& labels,
                                  std::vector<DrawnText>* texts) const {
    // Saving and restoring keeps the antialiasing hint, pens and fonts set below from reaching the
    // caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    TextWriter write(painter, texts);
    const ChartCanvas canvas(scene_, area);
    const ProcessLayer processes(canvas, active_);
    // The texts on the plot: markers and lines first, to be kept clear of; then every point's
    // tag; then the grid lines' values where they find room, drawn over the comfort zone and
    // under the processes.
    chart::LabelBoard board(chart_style::toBox(chart_style::textFrame(canvas.plot)));
    // keepClear() must come first, or tags could take places over process legs and markers.
    processes.keepClear(board);
    // Tags are placed before paintGridLabels() fills the same board, so grid values only get the
    // room the tags leave.
    const std::vector<PlacedTag> tags = processes.placeTags(board);
    paintComfortZone(painter, canvas);
    paintGridLabels(painter, write, board, labels);
    processes.paintProcesses(painter);
    processes.paintTags(painter, write, tags);
    // The legend is drawn last, in its own column beside the plot.
    paintLegend(painter, write, canvas, active_);
    painter.restore();
}

}  // namespace plenova
