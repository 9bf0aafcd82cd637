#pragma once
#include <cstdint>

#include "world/map_coord.h"

namespace nes {

// An item lying at a place of a map: a hidden treasure or a chest.
struct goods_place_t {
    map_coord_t coord;
    std::uint8_t item = 0;

    friend bool operator==(const goods_place_t&, const goods_place_t&) = default;
};

} // namespace nes
