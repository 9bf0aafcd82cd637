#pragma once
#include <cstddef>
#include <cstdint>

#include "support/image_builder.h"

namespace zt {

// The maps of `drawable_map_image`.
inline constexpr std::size_t layout8_words = 0x65A10;  // 32 x 4 blocks, first row 40
inline constexpr std::uint8_t map7 = 7;          // layout 8, group 2
inline constexpr std::uint8_t map8 = 8;          // layout 8 too; its kind byte names no chip bank
inline constexpr std::uint8_t map13 = 0x0D;      // layout 8 too
inline constexpr std::uint8_t empty_map = 0x62;  // layout 27: no layout at all
inline constexpr std::size_t set7 = 0x69010;     // map 7's palette set: two groups

// An image (filled with `fill`) in which maps 7 and 13 draw layout 8. Layout
// 8's block n points at record n of bank 0x18 (n < 113), the rest at bank
// 0x19; block 5 shares block 4's record. A chip bank, group 2's part tables
// and element banks draw it; map 7 has a set of eight palettes. Every NPC
// list is empty. `size` gives a Vexal edition's bytes.
image_builder drawable_map_image(std::uint8_t fill = 0xFF, std::size_t size = plain_image_size);

} // namespace zt
