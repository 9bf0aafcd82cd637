#pragma once
#include <cstdint>
#include <vector>

#include "core/tile_codec.h"

namespace nes {

// One 8x8 tile as 64 pixel values 0-3 in row order (pixel (x, y) at y * 8 + x).
// An empty image stands for a tile that is not there: painters draw nothing
// for it and no save ever writes it.
using tile_image_t = std::vector<std::uint8_t>;

inline bool holds_pixels(const tile_image_t& tile) { return tile.size() == tile_pixels; }

inline tile_image_t to_tile_image(const tile_pixels_t& pixels) { return tile_image_t(pixels.begin(), pixels.end()); }

} // namespace nes
