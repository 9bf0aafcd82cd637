/*
 * Reads a table of fixed-size records into place triples and writes them back. The shape gives
 * each record's start and the offsets of its parts. The parts' bytes go through the shared triple
 * read and write functions.
 */
#include "story/location_table.h"

#include "core/rom.h"

namespace nes {

location_table_t::location_table_t(rom_t& image, const shape_t& shape) : rom(&image), shape_(shape) {
    rom->require(shape_.first, shape_.record_size * shape_.count, shape_.what);
    for (std::size_t i = 0; i < shape_.count; ++i) points.push_back(read_location_triple(*rom, layout(i)));
}

location_layout_t location_table_t::layout(std::size_t record) const {
    // With first F, record_size 16 and coords 4, record 2's coordinates start at F + 36.
    const std::size_t at = shape_.first + shape_.record_size * record;
    return {at + shape_.city_map, at + shape_.palace_map, at + shape_.coords};
}

void location_table_t::save() {
    rom->require(shape_.first, shape_.record_size * shape_.count, shape_.what);
    // Only records that have both a table slot and a point are written; extra points are ignored.
    for (std::size_t i = 0; i < shape_.count && i < points.size(); ++i)
        write_location_triple(*rom, layout(i), points[i]);
}

} // namespace nes
