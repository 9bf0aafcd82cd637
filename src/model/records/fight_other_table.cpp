#include "records/fight_other_table.h"

#include "core/rom.h"
#include "core/rom_array.h"

namespace nes {

fight_other_table_t::fight_other_table_t(rom_t& rom) : shift_(rom.is_vexal() ? vexal_shift : 0) {
    require(rom);
    read_into(rom, first_battle_offset(), first_battle);
    read_into(rom, last_battle_offset(), last_battle);
    read_into(rom, steps_offset(), steps);
    read_into(rom, wild_enemies_at, wild_enemies);
    general_chance = rom.byte(general_chance_at);
    read_into(rom, targets_at, targets);
}

void fight_other_table_t::require(const rom_t& rom) const {
    rom.require(last_battle_offset(), first_battle_offset() + chapter_count - last_battle_offset(), "chapter battles");
    rom.require(steps_offset(), step_count, "encounter steps");
    rom.require(wild_enemies_at, wild_count, "wild enemies");
    rom.require(general_chance_at, 1, "enemy general chance");
    rom.require(targets_at, target_count, "enemy attack targets");
}

void fight_other_table_t::save(rom_t& rom) const {
    require(rom);
    rom.write(first_battle_offset(), first_battle);
    rom.write(last_battle_offset(), last_battle);
    rom.write(steps_offset(), steps);
    rom.write(wild_enemies_at, wild_enemies);
    rom.set_byte(general_chance_at, general_chance);
    rom.write(targets_at, targets);
}

} // namespace nes
