#include "records/split_values.h"

#include <algorithm>

#include "core/rom.h"

namespace nes {

void split_values_t::require(const rom_t& rom, const char* what) const {
    const std::size_t span = stride * (count - 1) + 1;
    rom.require(low, span, what);
    rom.require(high, span, what);
    if (wide) rom.require(middle, span, what);
}

std::map<int, std::uint32_t> split_values_t::read(const rom_t& rom) const {
    require(rom, "troop strengths");
    std::map<int, std::uint32_t> values;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = stride * k;
        std::uint32_t v = rom.byte(low + at);
        if (wide) v |= std::uint32_t(rom.byte(middle + at)) << 8 | std::uint32_t(rom.byte(high + at)) << 16;
        else v |= std::uint32_t(rom.byte(high + at)) << 8;
        values[static_cast<int>(k)] = v;
    }
    return values;
}

void split_values_t::write(rom_t& rom, const std::map<int, std::uint32_t>& values) const {
    require(rom, "troop strengths");
    for (const auto& [key, v] : values) {
        if (key < 0 || static_cast<std::size_t>(key) >= count) continue;
        const std::size_t at = stride * static_cast<std::size_t>(key);
        rom.set_byte(low + at, static_cast<std::uint8_t>(v));
        if (wide) {
            rom.set_byte(middle + at, static_cast<std::uint8_t>(v >> 8));
            rom.set_byte(high + at, static_cast<std::uint8_t>(v >> 16));
        } else {
            rom.set_byte(high + at, static_cast<std::uint8_t>(v >> 8));
        }
    }
}

} // namespace nes
