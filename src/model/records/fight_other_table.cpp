/*
 * Loads and stores assorted battle settings. The chapter ranges and encounter steps sit 0x80000
 * higher on the extended edition; the other tables stay put. Both reading and saving check every
 * range first.
 */
#include "records/fight_other_table.h"

#include "core/rom.h"
#include "core/rom_array.h"

namespace nes {

// shift_ is fixed at construction, so save uses the edition the table was read from.
fight_other_table_t::fight_other_table_t(rom_t& image) : shift_(image.is_vexal() ? vexal_shift : 0) {
    require(image);
    read_into(image, first_battle_offset(), first_battle);
    read_into(image, last_battle_offset(), last_battle);
    read_into(image, steps_offset(), steps);
    read_into(image, wild_enemies_at, wild_enemies);
    general_chance = image.byte(general_chance_at);
    read_into(image, targets_at, targets);
}

void fight_other_table_t::require(const rom_t& image) const {
    // last_battle_at lies six bytes below first_battle_at, so one check from 0x7F85B covers both
    // six-byte tables, 12 bytes in all.
    image.require(last_battle_offset(), first_battle_offset() + chapter_count - last_battle_offset(), "chapter battles");
    image.require(steps_offset(), step_count, "encounter steps");
    image.require(wild_enemies_at, wild_count, "wild enemies");
    image.require(general_chance_at, 1, "enemy general chance");
    image.require(targets_at, target_count, "enemy attack targets");
}

void fight_other_table_t::save(rom_t& image) const {
    require(image);
    image.write(first_battle_offset(), first_battle);
    image.write(last_battle_offset(), last_battle);
    image.write(steps_offset(), steps);
    image.write(wild_enemies_at, wild_enemies);
    // The enemy general chance is a single byte.
    image.set_byte(general_chance_at, general_chance);
    image.write(targets_at, targets);
}

} // namespace nes
