/*
 * Reads and writes a coordinate stored back to front in the image, through the image's checked
 * span and write.
 */
#include "world/map_coord.h"

#include "core/rom.h"

namespace nes {

map_coord_t read_reversed_coord(const rom_t& image, std::size_t offset) {
    const auto b = image.span(offset, 4);
    return coord_from_reversed(b[0], b[1], b[2], b[3]);
}

void write_reversed_coord(rom_t& image, std::size_t offset, const map_coord_t& c) {
    image.write(offset, reversed_coord_bytes(c));
}

} // namespace nes
