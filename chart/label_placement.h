// Where the chart's texts go: boxes in the drawing's own units (y down), each text taking the
// first free place among the candidates offered for it. A place is free when it lies wholly
// inside the frame and meets no text already placed; markers and lines are kept clear of where
// a candidate allows it.
#pragma once

#include <vector>

namespace plenova::chart {

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

struct Segment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// True when the two boxes share more than an edge.
bool overlaps(const Box& a, const Box& b);
// True when `inner` lies wholly inside `outer` (edges included).
bool contains(const Box& outer, const Box& inner);
// True when the segment passes through the box's interior.
bool crosses(const Segment& segment, const Box& box);

class LabelBoard {
  public:
    explicit LabelBoard(const Box& frame) : frame_(frame) {}

    const Box& frame() const { return frame_; }
    const std::vector<Box>& texts() const { return texts_; }

    // A text drawn at a fixed place: later texts keep off it.
    void occupy(const Box& box) { texts_.push_back(box); }
    // A marker or a line: later texts keep off it where one of their candidates can.
    void avoid(const Box& box) { markers_.push_back(box); }
    void avoid(const Segment& segment) { lines_.push_back(segment); }

    // Inside the frame and clear of every text placed.
    bool isFree(const Box& box) const;

    // The index of the first candidate that is free and clear of markers and lines; failing
    // that, the first free one clear of markers; then the first free one. With a group size,
    // the candidates are taken a group at a time (nearer places before farther ones), each
    // group in those three passes. The chosen box is occupied. -1, occupying nothing, when no
    // candidate is free.
    int place(const std::vector<Box>& candidates, std::size_t groupSize = 0);

  private:
    bool clearOfMarkers(const Box& box) const;
    bool clearOfLines(const Box& box) const;

    Box frame_;
    std::vector<Box> texts_;
    std::vector<Box> markers_;
    std::vector<Segment> lines_;
};

// The places for a text of size w x h around a point at (x, y): eight places (right above,
// left above, right below, left below, above, below, right, left) at `gap` from the point,
// then the same eight at each further ring, `step` farther out each time. Within each ring the
// `preferred` place (an index into those eight) comes first.
std::vector<Box> placesAround(double x, double y, double w, double h, double gap, double step,
                              int rings, int preferred = 0);

}  // namespace plenova::chart
