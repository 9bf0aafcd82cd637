/*
 * Converts between one image record's place bytes and a location triple. Two single map bytes are
 * followed by three coordinates at a fixed spacing. The write function stores the same parts in
 * the same places.
 */
#include "story/location_triple.h"

#include "core/rom.h"

namespace nes {

location_triple_t read_location_triple(const rom_t& image, const location_layout_t& at) {
    location_triple_t p;
    p.city_map = image.byte(at.city_map);
    p.palace_map = image.byte(at.palace_map);
    // The three coordinates sit 4 bytes apart, in the order palace, world, city.
    p.palace = read_reversed_coord(image, at.coords);
    p.world = read_reversed_coord(image, at.coords + 4);
    p.city = read_reversed_coord(image, at.coords + 8);
    // world_map is derived from the world coordinate and is not stored, so the write function
    // never writes it.
    p.world_map = world_map_of(p.world);
    return p;
}

void write_location_triple(rom_t& image, const location_layout_t& at, const location_triple_t& place) {
    image.set_byte(at.city_map, place.city_map);
    image.set_byte(at.palace_map, place.palace_map);
    write_reversed_coord(image, at.coords, place.palace);
    write_reversed_coord(image, at.coords + 4, place.world);
    write_reversed_coord(image, at.coords + 8, place.city);
}

} // namespace nes
