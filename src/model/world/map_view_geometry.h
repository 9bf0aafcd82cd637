#pragma once
#include <cstddef>
#include <cstdint>

// The arithmetic of the map editor's view, kept free of widgets so that it can
// be checked on its own. Positions are in big blocks of 256x256 pixels; client
// points are pixels from the view's top-left corner.
namespace nes {

inline constexpr int big_block_pixels = 256;
inline constexpr int element_pixels = 32;
inline constexpr int small_cell_pixels = 16;

struct view_extent_t {
    int columns = 0;
    int rows = 0;
};

// Whole big blocks that fit the client area (partly shown ones do not count).
constexpr view_extent_t visible_extent(int client_width, int client_height) {
    return {client_width / big_block_pixels, client_height / big_block_pixels};
}

// The highest scroll position of an axis: max(0, size - visible).
constexpr int scroll_max(int size, int visible) { return size > visible ? size - visible : 0; }

constexpr int clamp_scroll(int position, int max) { return position < 0 ? 0 : (position > max ? max : position); }

// The big-block number under a client point: W x (scroll y + y / 256) +
// scroll x + x / 256, as a 16-bit number.
constexpr std::uint16_t block_index(int x, int y, int scroll_x, int scroll_y, int width) {
    return static_cast<std::uint16_t>(width * (scroll_y + y / big_block_pixels) + scroll_x + x / big_block_pixels);
}

// Whether the point lies on a block of the layout: its column is below W and
// its number below the block count.
constexpr bool inside_layout(int x, int y, int scroll_x, int scroll_y, int width, std::size_t blocks) {
    if (x < 0 || y < 0) return false;
    return scroll_x + x / big_block_pixels < width && block_index(x, y, scroll_x, scroll_y, width) < blocks;
}

// The element cell (0-7 across, 0-7 down) of the big block under the point.
struct element_cell_t {
    int column = 0;
    int row = 0;
    constexpr int index() const { return row * 8 + column; }
};
constexpr element_cell_t element_cell(int x, int y) {
    return {(x % big_block_pixels) / element_pixels, (y % big_block_pixels) / element_pixels};
}

// The 16-pixel cell of the big block under the point.
constexpr int small_cell_x(int x) { return (x % big_block_pixels) / small_cell_pixels; }
constexpr int small_cell_y(int y) { return (y % big_block_pixels) / small_cell_pixels; }

// Where a map opens: x0 - 2 for a start column above 2, else x0 (so 2 opens at
// 2 but 3 at 1); one row below the start row, counted from the layout's first
// row, when the layout is taller than the view. Not yet limited to the ranges.
struct scroll_pos_t {
    int x = 0;
    int y = 0;
};
constexpr scroll_pos_t start_position(int start_x, int start_row, int first_row, int height, int visible_rows) {
    return {start_x > 2 ? start_x - 2 : start_x, height > visible_rows ? start_row - first_row + 1 : 0};
}

// In pick mode the view opens on the marker: one column left of it and with
// its row at the top, both counted in the layout's own grid.
constexpr scroll_pos_t marker_position(int block_x, int block_y, int first_row) {
    return {block_x - 1, block_y - first_row};
}

// How far one drag pans an axis, given press minus release in pixels: 2 big
// blocks for 64-95 pixels, 3 for 96-127, 2 again from 128 on, signed like the
// drag; nothing below 64.
constexpr int pan_step(int delta) {
    int s = delta / element_pixels;
    int magnitude = s < 0 ? -s : s;
    if (magnitude < 2) return 0;
    return s / (magnitude / 2);
}

// A pan is taken only when it stays at or above 0 and below the maximum, so
// panning never reaches the last position.
constexpr int pan_position(int position, int delta, int max) {
    int next = position + pan_step(delta);
    return next >= 0 && next < max ? next : position;
}

// Scroll bar requests and what each does to the position.
enum class scroll_request_t { line_back, line_forward, thumb_track, top, bottom, other };
constexpr int scroll_to(scroll_request_t request, int position, int max, int thumb) {
    switch (request) {
    case scroll_request_t::line_back: return position > 0 ? position - 1 : position;
    case scroll_request_t::line_forward: return position < max ? position + 1 : position;
    case scroll_request_t::thumb_track: return thumb < max ? thumb : position;
    case scroll_request_t::top: return 0;
    case scroll_request_t::bottom: return max;
    case scroll_request_t::other: break;
    }
    return position;
}

// A wheel turns the view one row per notch of 120 units; smaller deltas (fine
// wheels, touchpads) gather until they make a notch. Returns the rows to move
// (negative: up) and keeps the remainder in `pending`.
constexpr int wheel_rows(int& pending, int delta) {
    pending += delta;
    int rows = 0;
    while (pending >= 120) {
        pending -= 120;
        --rows;
    }
    while (pending <= -120) {
        pending += 120;
        ++rows;
    }
    return rows;
}

} // namespace nes
