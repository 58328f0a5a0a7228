// The processes layer: each page's process through its true states, clipped at the frame, the
// coil's line on to its apparatus dew point, the points' markers and their tags. The active
// page's process is drawn last and strongest, and its tags are placed first. Where the scene
// has a comfort zone, the room's point is marked and tagged "Room" like the processes' points.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "chart/chart_scene.h"
#include "chart/process_path.h"

class QPainter;

namespace plenova {

namespace chart {
class LabelBoard;
}
struct ChartCanvas;
class TextWriter;

// A point's tag with the place it took.
struct PlacedTag {
    QString text;
    QFont font;
    QColor colour;
    QPointF centre;
    double radius;
    QRectF box;
};

class ProcessLayer {
  public:
    ProcessLayer(const ChartCanvas& canvas, chart::ChartPage active);

    // The legs and markers the plot's texts keep clear of.
    void keepClear(chart::LabelBoard& board) const;
    // Every point's tag (and the ADP's), on the side it has always had where that is free.
    std::vector<PlacedTag> placeTags(chart::LabelBoard& board) const;
    // The processes' lines and markers, the active page's last.
    void paintProcesses(QPainter& painter) const;
    // The tags with their leaders.
    void paintTags(QPainter& painter, TextWriter& write, const std::vector<PlacedTag>& tags) const;

  private:
    struct Process {
        chart::ChartPage page;
        chart::ProcessPath path;
        std::vector<int> indices;
    };
    Process processOf(chart::ChartPage page, std::vector<int> indices) const;
    void placeTag(chart::LabelBoard& board, std::vector<PlacedTag>& tags, const QString& label,
                  const QFont& font, const QColor& colour, const QPointF& centre, double radius,
                  int preferred) const;
    void paintCoilLeg(QPainter& painter, bool strong, const QColor& lineColour) const;
    void paintMarkers(QPainter& painter, const Process& process, bool strong) const;
    void paintRoom(QPainter& painter) const;

    const ChartCanvas& canvas_;
    chart::ChartPage active_;
    std::vector<Process> processes_;       // in the pages' order
    std::vector<chart::ChartPage> order_;  // the active page last
    // The coil's line on to its apparatus dew point, and the ADP's marker.
    bool adpLegShows_ = false;
    chart::ChartPoint adpFrom_;
    chart::ChartPoint adpTo_;
    bool adpShows_ = false;
    QPointF adpCentre_;
    // The room's point, where the scene has a comfort zone and the point lies on the chart.
    bool roomShows_ = false;
    QPointF roomCentre_;
};

}  // namespace plenova
