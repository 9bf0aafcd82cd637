/*
 * Converts between a row-major picture of 2-bit values and a list of 8 x 8 tiles in grid order, in
 * both directions. cut copies each tile's block out of the picture and reads 0 for any position
 * past the end of the values. join writes the tiles into a zero-filled picture, leaving tiles
 * without pixels and tiles beyond the list at 0. The typed wrappers fix each grid's size and
 * convert between vectors and fixed arrays. The sprite-frame pair swaps tiles 1 and 2 in both
 * directions, so cutting and then joining gives back the same picture.
 */
#include "records/hero_frame_tiles.h"

#include <algorithm>
#include <cstddef>

namespace hero_frame_tiles {

namespace {

constexpr int side = 8;

template <std::size_t n>
std::array<nes::tile_image_t, n> as_array(const std::vector<nes::tile_image_t>& tiles) {
    // Array elements that tiles does not reach stay default-constructed, and tiles beyond n are
    // dropped.
    std::array<nes::tile_image_t, n> out;
    std::copy_n(tiles.begin(), std::min(n, tiles.size()), out.begin());
    return out;
}

template <std::size_t n>
std::vector<nes::tile_image_t> as_vector(const std::array<nes::tile_image_t, n>& tiles) {
    return {tiles.begin(), tiles.end()};
}

} // namespace

std::vector<nes::tile_image_t> cut(const std::vector<std::uint8_t>& values, int columns, int rows) {
    const int width = columns * side;
    // Every tile starts as 64 zero values, so missing input still yields full-sized tiles.
    std::vector<nes::tile_image_t> tiles(static_cast<std::size_t>(columns * rows), nes::tile_image_t(side * side, 0));
    for (int j = 0; j < columns * rows; ++j) {
        nes::tile_image_t& tile = tiles[static_cast<std::size_t>(j)];
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Worked example with columns 2 (width 16): tile j = 3 is row 1, column 1; its
                // pixel x = 0, y = 0 is at (1 x 8 + 0) x 16 + 1 x 8 + 0 = 136.
                const auto at = static_cast<std::size_t>((j / columns * side + y) * width + j % columns * side + x);
                tile[static_cast<std::size_t>(y * side + x)] = at < values.size() ? values[at] : 0;
            }
    }
    return tiles;
}

std::vector<std::uint8_t> join(const std::vector<nes::tile_image_t>& tiles, int columns, int rows) {
    const int width = columns * side;
    // The picture holds width x rows x 8 values; e.g. a 2 x 2 grid gives 16 x 2 x 8 = 256.
    std::vector<std::uint8_t> values(static_cast<std::size_t>(width * rows * side), 0);
    // The loop stops at the shorter of the grid and the list, so absent tiles leave zeros.
    for (int j = 0; j < columns * rows && j < static_cast<int>(tiles.size()); ++j) {
        const nes::tile_image_t& tile = tiles[static_cast<std::size_t>(j)];
        if (!nes::holds_pixels(tile)) continue;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                values[static_cast<std::size_t>((j / columns * side + y) * width + j % columns * side + x)] =
                    tile[static_cast<std::size_t>(y * side + x)];
    }
    return values;
}

nes::sprite_frame_t cut_sprite_frame(const std::vector<std::uint8_t>& values) {
    nes::sprite_frame_t frame = as_array<4>(cut(values, 2, 2));
    // cut yields row order top-left, top-right, bottom-left, bottom-right; swapping entries 1 and
    // 2 turns that into the column order the frame uses.
    std::swap(frame[1], frame[2]);
    return frame;
}

nes::hero_model_cells_t cut_model_frame(const std::vector<std::uint8_t>& values) {
    return as_array<16>(cut(values, 4, 4));
}

nes::figure_images_t cut_figure(const std::vector<std::uint8_t>& values) { return as_array<6>(cut(values, 3, 2)); }

std::vector<std::uint8_t> join_sprite_frame(const nes::sprite_frame_t& frame) {
    nes::sprite_frame_t grid = frame;
    // The swap is undone on a copy so that join receives row order again.
    std::swap(grid[1], grid[2]);
    return join(as_vector(grid), 2, 2);
}

std::vector<std::uint8_t> join_model_frame(const nes::hero_model_cells_t& cells) {
    return join(as_vector(cells), 4, 4);
}

std::vector<std::uint8_t> join_figure(const nes::figure_images_t& tiles) { return join(as_vector(tiles), 3, 2); }

} // namespace hero_frame_tiles
