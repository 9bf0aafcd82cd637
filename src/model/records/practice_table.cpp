/*
 * Reads and writes each map's training hall level and its price, which is split over two tables,
 * keyed by map number.
 */
#include "records/practice_table.h"

#include "core/rom.h"

namespace nes {

practice_table_t::practice_table_t(rom_t& image) : rom(&image) {
    // One check spans from the lowest table, the low price bytes, through the end of the level
    // table.
    rom->require(price_low_base, level_base + map_count - price_low_base, "training halls");
    for (std::size_t m = 0; m < map_count; ++m)
        halls[static_cast<std::uint8_t>(m)] = {rom->byte(level_base + m),
                                               rom->split_word(price_low_base + m, price_high_base + m)};
}

void practice_table_t::save() {
    for (const auto& [m, hall] : halls) {
        rom->set_byte(level_base + m, hall.level);
        rom->set_split_word(price_low_base + m, price_high_base + m, hall.price);
    }
}

} // namespace nes
