#pragma once
#include <array>
#include <cstdint>

#include "world/map_coord.h"

namespace nes {

// An item lying at a place of a map: a hidden treasure or a chest.
struct goods_place_t {
    map_coord_t coord;
    std::uint8_t item = 0;

    friend bool operator==(const goods_place_t&, const goods_place_t&) = default;
};

// The treasure tables keep a coordinate's bytes back to front: cell y,
// big-block y, cell x, big-block x.
inline std::array<std::uint8_t, 4> reversed_coord_bytes(const map_coord_t& c) {
    return {c.cell_y, c.block_y, c.cell_x, c.block_x};
}
inline map_coord_t coord_from_reversed(std::uint8_t cell_y, std::uint8_t block_y, std::uint8_t cell_x,
                                       std::uint8_t block_x) {
    return {block_x, cell_x, block_y, cell_y};
}

} // namespace nes
