#pragma once
#include <cstddef>
#include <cstdint>

#include "world/map_coord.h"

namespace nes {

class rom_t;

// A place named in three parts: a palace or room, a city or village, and a
// place on the world map. The world map is not stored in the image: it
// follows from the world coordinate (`world_map_of`).
struct location_triple_t {
    std::uint8_t palace_map = 0;
    std::uint8_t city_map = 0;
    std::uint8_t world_map = 0;
    map_coord_t palace;
    map_coord_t city;
    map_coord_t world;

    friend bool operator==(const location_triple_t&, const location_triple_t&) = default;
};

// Where the parts of one such place lie in the image: the two map bytes, and
// the three reversed coordinates one behind the other (palace, world, city).
struct location_layout_t {
    std::size_t city_map;
    std::size_t palace_map;
    std::size_t coords;

    static constexpr std::size_t coords_size = 12;
};

location_triple_t read_location_triple(const rom_t& image, const location_layout_t& at);
// Writes the two map bytes and the three coordinates, nothing else.
void write_location_triple(rom_t& image, const location_layout_t& at, const location_triple_t& place);

} // namespace nes
