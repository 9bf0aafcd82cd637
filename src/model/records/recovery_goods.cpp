/*
 * Reads five 16-bit recovery amounts and five single bytes from fixed offsets, and writes them
 * back to the same places.
 */
#include "records/recovery_goods.h"

#include "core/rom.h"

namespace nes {

recovery_goods_t::recovery_goods_t(rom_t& image) : rom(&image) {
    // One check covers everything up to the fifth amount's low byte, the last byte read.
    rom->require(amount_high.front(), required_size - amount_high.front(), "recovery items");
    for (std::size_t i = 0; i < amount_count; ++i)
        amounts[i] = rom->split_word(amount_high[i] + low_after_high, amount_high[i]);
    value6 = rom->byte(value6_at);
    for (std::size_t i = 0; i < divisor_count; ++i) break_divisors[i] = rom->byte(divisor_at[i]);
    value10 = rom->byte(value10_at);
}

void recovery_goods_t::save() {
    for (std::size_t i = 0; i < amount_count; ++i)
        rom->set_split_word(amount_high[i] + low_after_high, amount_high[i], amounts[i]);
    rom->set_byte(value6_at, value6);
    for (std::size_t i = 0; i < divisor_count; ++i) rom->set_byte(divisor_at[i], break_divisors[i]);
    rom->set_byte(value10_at, value10);
}

} // namespace nes
