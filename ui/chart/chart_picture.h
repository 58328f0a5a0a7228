// The chart as a picture: the one renderer behind the window, the PNG, SVG and PDF files and
// the printer. Drawn in units of a 96-dpi pixel; a file or printer scales the painter first.
// It is drawn in layers, each in a file of its own: the grid (chart_grid_layer), the comfort
// zone where the scene has one (chart_comfort_layer), the grid lines' values
// (chart_grid_labels), the processes with their tags (chart_process_layer) and the legend
// (chart_legend_layer).
// The grid (title block, axes, lines and the key) depends only on the pressure and the range,
// so a window keeps it in a ChartGrid and redraws only the texts on the plot, the processes
// and the legend. Every text on the plot takes the first free place offered for it
// (chart/label_placement): the process points' tags always, a grid line's value only where it
// finds room. Nothing is drawn outside the plot that belongs inside it, and no output relies
// on clipping for that.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <vector>

#include "chart/chart_lines.h"
#include "chart/chart_scene.h"
#include "ui/chart/chart_grid_labels.h"
#include "ui/chart/chart_text_writer.h"

class QPainter;

namespace plenova {

// The grid drawn once for a size, unit system, pressure and range, and drawn again only when
// one changes.
// The last few grids of the current size are kept: a state that moves the moisture axis back
// and forth, or an altitude tried and undone, finds its grid ready.
class ChartGrid {
  public:
    struct Layer {
        QImage image;
        std::vector<GridLabel> labels;  // the grid lines' values with their places
        std::vector<DrawnText> texts;   // the texts drawn into the image
        QRectF area;
        qreal pixelRatio = 0;
        UnitSystem units = UnitSystem::SI;
        double pressure = 0;
        double xMax = 0;
    };

    // The grid for `area` on a screen of this pixel ratio, rendered when none is kept.
    const Layer& layerFor(const chart::ChartScene& scene, const QRectF& area, qreal pixelRatio);
    const QImage& imageFor(const chart::ChartScene& scene, const QRectF& area, qreal pixelRatio) {
        return layerFor(scene, area, pixelRatio).image;
    }
    int renderCount() const { return renders_; }

    static constexpr std::size_t kKept = 3;

  private:
    std::vector<Layer> layers_;  // the most recently used first
    int renders_ = 0;
};

class ChartPicture {
  public:
    ChartPicture(chart::ChartScene scene, chart::ChartPage activePage);

    const chart::ChartScene& scene() const { return scene_; }
    chart::ChartPage activePage() const { return active_; }

    // Draws the whole picture into `area`: title block, plot with grid and processes, legend.
    // With a grid, the grid comes from its image (screen painters only). With `texts`, every
    // text drawn is added to it (the grid's as they were drawn into its image).
    void paint(QPainter& painter, const QRectF& area, ChartGrid* grid = nullptr,
               std::vector<DrawnText>* texts = nullptr) const;

    // The grid's lines at the picture's pressure and range.
    std::vector<chart::ChartLine> lines() const;
    // The grid alone (without the lines' values), and the values of its lines.
    void paintGrid(QPainter& painter, const QRectF& area,
                   const std::vector<chart::ChartLine>& lines,
                   std::vector<DrawnText>* texts = nullptr) const;
    std::vector<GridLabel> gridLabels(QPainter& painter, const QRectF& area,
                                      const std::vector<chart::ChartLine>& lines) const;
    // The texts on the plot (point tags first, then the grid lines' values that find room),
    // the processes and the legend.
    void paintProcesses(QPainter& painter, const QRectF& area, const std::vector<GridLabel>& labels,
                        std::vector<DrawnText>* texts = nullptr) const;

    // The plot's rectangle inside `area`, and the mapping between the plane and the plot.
    static QRectF plotArea(const QRectF& area);
    QPointF toPlot(const chart::ChartPoint& point, const QRectF& plot) const;
    chart::ChartPoint fromPlot(const QPointF& pixel, const QRectF& plot) const;

  private:
    chart::ChartScene scene_;
    chart::ChartPage active_;
};

}  // namespace plenova
