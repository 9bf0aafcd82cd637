/*
 * Reads the extended edition's minor soldier stats, one attack byte and one defence byte per
 * level, joined into one value; on other images it reads and writes nothing.
 */
#include "records/minor_soldier_table.h"

#include "core/rom.h"

namespace nes {

minor_soldier_table_t::minor_soldier_table_t(rom_t& image) : rom(&image) {
    // A plain image returns before the size check, so `values` stays empty.
    if (!rom->is_vexal()) return;
    rom->require(attack_base, level_count, "minor soldier attack");
    rom->require(defence_base, level_count, "minor soldier defence");
    for (std::size_t level = 0; level < level_count; ++level)
        values[static_cast<std::uint8_t>(level)] = rom->split_word(attack_base + level, defence_base + level);
}

void minor_soldier_table_t::save() {
    if (!rom->is_vexal()) return;
    for (const auto& [level, value] : values) rom->set_split_word(attack_base + level, defence_base + level, value);
}

} // namespace nes
