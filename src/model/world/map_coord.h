#pragma once
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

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

// Many tables of the game keep a coordinate's bytes back to front: cell y,
// big-block y, cell x, big-block x at ascending offsets.
inline std::array<std::uint8_t, 4> reversed_coord_bytes(const map_coord_t& c) {
    return {c.cell_y, c.block_y, c.cell_x, c.block_x};
}
inline map_coord_t coord_from_reversed(std::uint8_t cell_y, std::uint8_t block_y, std::uint8_t cell_x,
                                       std::uint8_t block_x) {
    return {block_x, cell_x, block_y, cell_y};
}
// The same for the four bytes from `offset`, through the image's checked helpers.
map_coord_t read_reversed_coord(const rom_t& image, std::size_t offset);
void write_reversed_coord(rom_t& image, std::size_t offset, const map_coord_t& c);

// The world map a world coordinate lies on: the second world map holds the
// big-block rows 0x50 to 0x5B, the first every other row.
inline std::uint8_t world_map_of(const map_coord_t& c) {
    return c.block_y >= 0x50 && c.block_y <= 0x5B ? 1 : 0;
}

} // namespace nes
