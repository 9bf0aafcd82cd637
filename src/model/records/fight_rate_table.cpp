#include "records/fight_rate_table.h"

#include "core/rom.h"

namespace nes {

void fight_rate_table_t::require(const rom_t& rom) {
    // The whole stretch from the first table to the last lies in one code bank.
    rom.require(soldier_exp_low, terrain_money_at + 4 - soldier_exp_low, "experience and money multipliers");
}

fight_rate_table_t::fight_rate_table_t(rom_t& rom) {
    require(rom);
    for (std::size_t i = 0; i < 6; ++i) {
        chapter_exp[i] = rom.byte(chapter_exp_at + i);
        soldier_exp[i] = rom.split_word(soldier_exp_low + i, soldier_exp_high + i);
        money[i] = rom.split_word(money_low + i, money_high + i);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        terrain_exp[i] = rom.byte(terrain_exp_at + i);
        terrain_money[i] = rom.byte(terrain_money_at + i);
    }
}

void fight_rate_table_t::save(rom_t& rom) const {
    require(rom);
    for (std::size_t i = 0; i < 6; ++i) {
        rom.set_byte(chapter_exp_at + i, chapter_exp[i]);
        rom.set_split_word(soldier_exp_low + i, soldier_exp_high + i, soldier_exp[i]);
        rom.set_split_word(money_low + i, money_high + i, money[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        rom.set_byte(terrain_exp_at + i, terrain_exp[i]);
        rom.set_byte(terrain_money_at + i, terrain_money[i]);
    }
}

} // namespace nes
