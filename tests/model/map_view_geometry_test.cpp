#include <gtest/gtest.h>

#include "world/map_graphics_params.h"
#include "world/map_layout_ranges.h"
#include "world/map_view_geometry.h"

namespace {

TEST(MapViewGeometry, PointsBlocksAndCells) {
    // x = 256 with scroll 0 is column 1, element column 0, small cell 0.
    EXPECT_EQ(nes::block_index(256, 0, 0, 0, 32), 1);
    EXPECT_EQ(nes::element_cell(256, 0).column, 0);
    EXPECT_EQ(nes::small_cell_x(256), 0);
    EXPECT_EQ(nes::block_index(300, 520, 4, 2, 32), 32 * (2 + 2) + 4 + 1);
    EXPECT_EQ(nes::element_cell(300, 520).index(), 0 * 8 + 1);
    EXPECT_EQ(nes::small_cell_y(520), 0);
    EXPECT_EQ(nes::small_cell_y(255), 15);
    // Right of the last column, and past the last block, lie outside.
    EXPECT_TRUE(nes::inside_layout(255, 0, 31, 0, 32, 64));
    EXPECT_FALSE(nes::inside_layout(256, 0, 31, 0, 32, 64));
    EXPECT_FALSE(nes::inside_layout(0, 512, 0, 0, 32, 64));
    EXPECT_FALSE(nes::inside_layout(0, 0, 0, 0, 0, 0));  // an empty layout
}

TEST(MapViewGeometry, ExtentAndRanges) {
    auto e = nes::visible_extent(1000, 600);
    EXPECT_EQ(e.columns, 3);
    EXPECT_EQ(e.rows, 2);
    EXPECT_EQ(nes::scroll_max(32, e.columns), 29);
    EXPECT_EQ(nes::scroll_max(3, 7), 0);
    EXPECT_EQ(nes::clamp_scroll(-4, 10), 0);
    EXPECT_EQ(nes::clamp_scroll(12, 10), 10);
}

TEST(MapViewGeometry, StartPositions) {
    struct {
        int x0, start_row, first_row, height, visible_rows, want_x, want_y;
    } cases[] = {
        {2, 40, 40, 3, 2, 2, 1},  // x0 = 2 stays
        {3, 40, 40, 3, 2, 1, 1},  // x0 = 3 jumps back to 1
        {13, 40, 40, 3, 4, 11, 0},  // a layout no taller than the view opens at its top
        {0, 0, 0, 15, 2, 0, 1},
    };
    for (const auto& c : cases) {
        auto p = nes::start_position(c.x0, c.start_row, c.first_row, c.height, c.visible_rows);
        EXPECT_EQ(p.x, c.want_x) << c.x0;
        EXPECT_EQ(p.y, c.want_y) << c.x0;
    }
    // Map 0x1B opens at row 36 of layout 7, whose first row is 32: a marker at
    // big-block y 36 puts the view 4 rows down, not at the start row.
    const auto& params = nes::map_graphics_params[0x1B];
    ASSERT_EQ(params.layout_id, 7);
    ASSERT_EQ(params.start_row, 36);
    int first_row = -1;
    for (const auto& r : nes::map_layout_ranges)
        if (r.layout_id == 7) first_row = r.row0;
    ASSERT_EQ(first_row, 32);
    auto p = nes::marker_position(5, 36, first_row);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.x, 4);
    // A marker above the layout's first row clamps to the top, not to the bottom.
    EXPECT_EQ(nes::clamp_scroll(nes::marker_position(5, 30, first_row).y, 5), 0);
}

TEST(MapViewGeometry, PanSteps) {
    struct {
        int delta, step;
    } cases[] = {{70, 2}, {100, 3}, {40, 0}, {128, 2}, {-70, -2}, {-100, -3}, {-40, 0}, {-128, -2}, {63, 0}, {64, 2}};
    for (const auto& c : cases) EXPECT_EQ(nes::pan_step(c.delta), c.step) << c.delta;
    EXPECT_EQ(nes::pan_position(5, 70, 10), 7);
    EXPECT_EQ(nes::pan_position(8, 70, 10), 8);  // the maximum itself is never reached
    EXPECT_EQ(nes::pan_position(1, -70, 10), 1);
}

TEST(MapViewGeometry, ScrollRequestsAndWheel) {
    using r = nes::scroll_request_t;
    EXPECT_EQ(nes::scroll_to(r::line_back, 0, 5, 0), 0);
    EXPECT_EQ(nes::scroll_to(r::line_forward, 5, 5, 0), 5);
    EXPECT_EQ(nes::scroll_to(r::line_forward, 4, 5, 0), 5);
    EXPECT_EQ(nes::scroll_to(r::thumb_track, 1, 5, 3), 3);
    EXPECT_EQ(nes::scroll_to(r::thumb_track, 1, 5, 5), 1);
    EXPECT_EQ(nes::scroll_to(r::bottom, 1, 5, 0), 5);
    EXPECT_EQ(nes::scroll_to(r::top, 3, 5, 0), 0);
    EXPECT_EQ(nes::scroll_to(r::other, 3, 5, 0), 3);  // page moves do nothing
    int pending = 0;
    EXPECT_EQ(nes::wheel_rows(pending, 120), -1);
    EXPECT_EQ(nes::wheel_rows(pending, -40), 0);
    EXPECT_EQ(nes::wheel_rows(pending, -40), 0);
    EXPECT_EQ(nes::wheel_rows(pending, -40), 1);
    EXPECT_EQ(pending, 0);
}

} // namespace
