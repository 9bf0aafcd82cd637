#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "world/figure_tiles.h"
#include "world/sprite_tiles.h"
#include "records/hero_model_table.h"

// Cutting the general editor's imported pictures into tiles and joining the
// tiles back for export. Values are row-major 0-3; an empty tile joins as
// value 0.
namespace hero_frame_tiles {

// A columns x rows grid of 8 x 8 tiles: tile j is the block at column
// j mod columns, row j div columns of a picture 8 x columns wide.
std::vector<nes::tile_image_t> cut(const std::vector<std::uint8_t>& values, int columns, int rows);
std::vector<std::uint8_t> join(const std::vector<nes::tile_image_t>& tiles, int columns, int rows);

// A 16 x 16 walking-sprite frame: cut as a 2 x 2 grid, then tiles 1 and 2
// swap so the frame keeps its order top-left, bottom-left, top-right,
// bottom-right.
nes::sprite_frame_t cut_sprite_frame(const std::vector<std::uint8_t>& values);
// A 32 x 32 battle-model frame of 4 x 4 tiles.
nes::hero_model_cells_t cut_model_frame(const std::vector<std::uint8_t>& values);
// A 24 x 16 death figure of 3 x 2 tiles, in slot order.
nes::figure_images_t cut_figure(const std::vector<std::uint8_t>& values);

std::vector<std::uint8_t> join_sprite_frame(const nes::sprite_frame_t& frame);
std::vector<std::uint8_t> join_model_frame(const nes::hero_model_cells_t& cells);
std::vector<std::uint8_t> join_figure(const nes::figure_images_t& tiles);

} // namespace hero_frame_tiles
