/*
 * Loads and stores the experience and money multipliers: six chapter bytes, six split 16-bit
 * soldier experience and money values, and four terrain bytes each for experience and money.
 */
#include "records/fight_rate_table.h"

#include "core/rom.h"

namespace nes {

void fight_rate_table_t::require(const rom_t& image) {
    // The whole stretch from the first table to the last lies in one code bank.
    image.require(soldier_exp_low, terrain_money_at + 4 - soldier_exp_low, "experience and money multipliers");
}

fight_rate_table_t::fight_rate_table_t(rom_t& image) {
    require(image);
    for (std::size_t i = 0; i < 6; ++i) {
        chapter_exp[i] = image.byte(chapter_exp_at + i);
        // Both 16-bit values are split into separate low and high tables joined by split_word.
        soldier_exp[i] = image.split_word(soldier_exp_low + i, soldier_exp_high + i);
        money[i] = image.split_word(money_low + i, money_high + i);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        terrain_exp[i] = image.byte(terrain_exp_at + i);
        terrain_money[i] = image.byte(terrain_money_at + i);
    }
}

void fight_rate_table_t::save(rom_t& image) const {
    // Same check as reading, done before any byte is written.
    require(image);
    for (std::size_t i = 0; i < 6; ++i) {
        image.set_byte(chapter_exp_at + i, chapter_exp[i]);
        image.set_split_word(soldier_exp_low + i, soldier_exp_high + i, soldier_exp[i]);
        image.set_split_word(money_low + i, money_high + i, money[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        image.set_byte(terrain_exp_at + i, terrain_exp[i]);
        image.set_byte(terrain_money_at + i, terrain_money[i]);
    }
}

} // namespace nes
