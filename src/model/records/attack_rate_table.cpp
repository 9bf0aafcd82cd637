#include "records/attack_rate_table.h"

#include <stdexcept>

#include "core/rom.h"

namespace nes {

attack_rate_table_t::attack_rate_table_t(rom_t& rom) {
    rom.require(random_at, random_count, "random multipliers");
    rom.require(critical_low, critical_count, "critical multipliers");
    rom.require(critical_high, critical_count, "critical multipliers");
    for (std::size_t i = 0; i < critical_count; ++i) critical[i] = rom.split_word(critical_low + i, critical_high + i);
    for (std::size_t i = 0; i < random_count; ++i) random[i] = rom.byte(random_at + i);
}

void attack_rate_table_t::save(rom_t& rom) const {
    rom.require(random_at, random_count, "random multipliers");
    rom.require(critical_low, critical_count + critical_count, "critical multipliers");
    for (std::size_t i = 0; i < critical_count; ++i) rom.set_split_word(critical_low + i, critical_high + i, critical[i]);
    for (std::size_t i = 0; i < random_count; ++i) rom.set_byte(random_at + i, static_cast<std::uint8_t>(random[i] & 0xFF));
}

std::uint16_t read_multiplier12(const rom_t& rom, std::size_t x) {
    rom.require(x, 5, "12-bit multiplier");
    return static_cast<std::uint16_t>(rom.byte(x) | ((rom.byte(x + 4) & 0x0F) << 8));
}

void write_multiplier12(rom_t& rom, std::size_t x, std::uint16_t value) {
    if (value > multiplier12_max) throw std::out_of_range("12-bit multiplier above 0xFFF");
    rom.require(x, 5, "12-bit multiplier");
    rom.set_byte(x, static_cast<std::uint8_t>(value & 0xFF));
    rom.set_byte(x + 4, static_cast<std::uint8_t>((rom.byte(x + 4) & 0xF0) | ((value >> 8) & 0x0F)));
}

} // namespace nes
