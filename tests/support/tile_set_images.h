#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/image_builder.h"

namespace zt {

inline constexpr std::size_t chip_bank_0 = 0x20010;
inline constexpr std::size_t tileset_group_10 = 0x48010;

// Chip bank 0 (0x800 bytes of varied tiles) and tile-set group 10 (its two
// element banks, the four chip tables with codes 0x80-0xFF and attribute
// bytes of types 0 and 2), planted over what the builder holds.
void plant_varied_tile_set(image_builder& b);

// Plants a palette-set pointer for every set in `sets` (set number -> file
// offset in the palette bank); the other sets point nowhere.
void plant_palette_sets(image_builder& b, const std::vector<std::pair<std::uint8_t, std::size_t>>& sets);

} // namespace zt
