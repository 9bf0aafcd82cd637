/*
 * Loads and stores the critical and random damage multipliers, plus free helpers for the 12-bit
 * multipliers embedded in battle code.
 */
#include "records/attack_rate_table.h"

#include <stdexcept>

#include "core/rom.h"

namespace nes {

attack_rate_table_t::attack_rate_table_t(rom_t& image) {
    image.require(random_at, random_count, "random multipliers");
    image.require(critical_low, critical_count, "critical multipliers");
    image.require(critical_high, critical_count, "critical multipliers");
    // Each critical multiplier is split across two tables; split_word joins the low and high
    // bytes.
    for (std::size_t i = 0; i < critical_count; ++i) critical[i] = image.split_word(critical_low + i, critical_high + i);
    for (std::size_t i = 0; i < random_count; ++i) random[i] = image.byte(random_at + i);
}

void attack_rate_table_t::save(rom_t& image) const {
    image.require(random_at, random_count, "random multipliers");
    // The doubled count covers the high table too, since critical_high is critical_low + 6:
    // 0x527F1 + 12 reaches past 0x527F7 + 5.
    image.require(critical_low, critical_count + critical_count, "critical multipliers");
    for (std::size_t i = 0; i < critical_count; ++i) image.set_split_word(critical_low + i, critical_high + i, critical[i]);
    // Values are stored as 16 bits but only the low byte is written back.
    for (std::size_t i = 0; i < random_count; ++i) image.set_byte(random_at + i, static_cast<std::uint8_t>(random[i] & 0xFF));
}

std::uint16_t read_multiplier12(const rom_t& image, std::size_t x) {
    image.require(x, 5, "12-bit multiplier");
    // Example: 0x34 at x and 0xA2 at x + 4 give 0x234.
    return static_cast<std::uint16_t>(image.byte(x) | ((image.byte(x + 4) & 0x0F) << 8));
}

void write_multiplier12(rom_t& image, std::size_t x, std::uint16_t value) {
    if (value > multiplier12_max) throw std::out_of_range("12-bit multiplier above 0xFFF");
    image.require(x, 5, "12-bit multiplier");
    image.set_byte(x, static_cast<std::uint8_t>(value & 0xFF));
    // The upper nibble of x + 4 is kept. Writing 0x234 over 0xA7 leaves 0xA2.
    image.set_byte(x + 4, static_cast<std::uint8_t>((image.byte(x + 4) & 0xF0) | ((value >> 8) & 0x0F)));
}

} // namespace nes
