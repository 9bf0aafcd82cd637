#pragma once
#include <compare>
#include <cstdint>

namespace nes {

// A place on a map: the big block's column and row in the layout grid (rows
// numbered across all layouts) and the 16-pixel cell inside it. The member
// order is the order of the bytes, and comparison follows it, so a coordinate
// orders like a 32-bit number with the big-block x most significant.
struct map_coord_t {
    std::uint8_t block_x = 0;
    std::uint8_t cell_x = 0;
    std::uint8_t block_y = 0;
    std::uint8_t cell_y = 0;

    friend auto operator<=>(const map_coord_t&, const map_coord_t&) = default;
};

} // namespace nes
