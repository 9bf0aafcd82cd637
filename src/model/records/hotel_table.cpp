/*
 * Reads one inn rate byte for each of the 160 maps into a map keyed by map number; `save` writes
 * every entry back at rate_base plus its key, changed or not.
 */
#include "records/hotel_table.h"

#include "core/rom.h"

namespace nes {

hotel_table_t::hotel_table_t(rom_t& image) : rom(&image) {
    rom->require(rate_base, map_count, "inns");
    for (std::size_t m = 0; m < map_count; ++m) rates[static_cast<std::uint8_t>(m)] = rom->byte(rate_base + m);
}

void hotel_table_t::save() {
    for (const auto& [m, rate] : rates) rom->set_byte(rate_base + m, rate);
}

} // namespace nes
