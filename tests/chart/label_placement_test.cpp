// The placement of the chart's texts: the first free candidate, inside the frame and off every
// text placed before; markers and lines avoided where a candidate allows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/label_placement.h"

namespace plenova::chart {
namespace {

const Box kFrame{0, 0, 100, 100};

TEST(LabelBoard, TakesTheFirstFreeCandidate) {
    LabelBoard board(kFrame);
    board.occupy({10, 10, 20, 10});
    const std::vector<Box> candidates = {
        {15, 15, 20, 10},  // meets the text placed
        {90, 50, 20, 10},  // leaves the frame at the right
        {30, 10, 20, 10},  // touches the text's edge only: free
        {60, 60, 20, 10},
    };
    EXPECT_EQ(board.place(candidates), 2);
    // The chosen box is taken now: the same candidates give the next free one.
    EXPECT_EQ(board.place(candidates), 3);
    EXPECT_EQ(board.place(candidates), -1);
    EXPECT_EQ(board.texts().size(), 3u);
}

TEST(LabelBoard, PrefersAPlaceClearOfMarkersAndLines) {
    LabelBoard board(kFrame);
    board.avoid(Box{0, 0, 12, 12});        // a marker
    board.avoid(Segment{0, 50, 100, 50});  // a process line across the middle
    const std::vector<Box> candidates = {
        {5, 5, 20, 10},    // on the marker
        {40, 45, 20, 10},  // struck through by the line
        {40, 70, 20, 10},  // clear
    };
    EXPECT_EQ(board.place(candidates), 2);
    // With the clear place taken, a place on the line comes before one on the marker.
    EXPECT_EQ(board.place(candidates), 1);
    EXPECT_EQ(board.place(candidates), 0);
}

// In groups, a nearer place on a line comes before a farther place clear of it.
TEST(LabelBoard, GroupsKeepNearerPlacesFirst) {
    const std::vector<Box> candidates = {
        {40, 45, 20, 10},  // near, struck through by the line
        {40, 70, 20, 10},  // farther, clear
    };
    LabelBoard grouped(kFrame);
    grouped.avoid(Segment{0, 50, 100, 50});
    EXPECT_EQ(grouped.place(candidates, 1), 0);
    LabelBoard whole(kFrame);
    whole.avoid(Segment{0, 50, 100, 50});
    EXPECT_EQ(whole.place(candidates), 1);
}

struct CrossCase {
    std::string name;
    Segment segment;
    bool crosses;
};

class Crossing : public ::testing::TestWithParam<CrossCase> {};

TEST_P(Crossing, OnlyThroughTheInterior) {
    const Box box{10, 10, 20, 10};
    EXPECT_EQ(crosses(GetParam().segment, box), GetParam().crosses);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, Crossing,
    ::testing::Values(CrossCase{"Through", {0, 0, 40, 30}, true},
                      CrossCase{"EndsInside", {0, 15, 15, 15}, true},
                      CrossCase{"WhollyInside", {12, 12, 14, 14}, true},
                      CrossCase{"Misses", {0, 0, 40, 5}, false},
                      CrossCase{"AlongTheTopEdge", {0, 10, 40, 10}, false},
                      CrossCase{"StopsShort", {0, 15, 9.9, 15}, false},
                      CrossCase{"Vertical", {20, 0, 20, 40}, true},
                      CrossCase{"DiagonalPastTheCorner", {25, 0, 40, 15}, false}),
    [](const ::testing::TestParamInfo<CrossCase>& info) { return info.param.name; });

TEST(PlacesAround, EveryPlaceKeepsTheGapAndRingsGrow) {
    const double x = 50, y = 50, gap = 4, step = 10;
    const std::vector<Box> places = placesAround(x, y, 20, 8, gap, step, 3);
    ASSERT_EQ(places.size(), 24u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Box& b = places[i];
        const double ring = static_cast<double>(i / 8);
        // The nearest point of the box to (x, y), in the larger of the two directions.
        const double dx = std::max({b.left - x, x - b.right(), 0.0});
        const double dy = std::max({b.top - y, y - b.bottom(), 0.0});
        EXPECT_DOUBLE_EQ(std::max(dx, dy), gap + ring * step) << i;
        EXPECT_EQ(b.width, 20);
        EXPECT_EQ(b.height, 8);
    }
}

}  // namespace
}  // namespace plenova::chart
