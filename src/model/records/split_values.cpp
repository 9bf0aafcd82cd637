/*
 * Reads and writes tables of 16- or 24-bit numbers whose bytes lie in parallel runs. Each entry's
 * bytes sit at the same offset from every run's start. Every read and write first checks the
 * bounds of all runs.
 */
#include "records/split_values.h"

#include <algorithm>

#include "core/rom.h"

namespace nes {

void split_values_t::require(const rom_t& image, const char* what) const {
    // The last entry starts at stride * (count - 1) and one byte of it is read, so stride 2 and
    // count 5 give a span of 9 bytes per run.
    const std::size_t span = stride * (count - 1) + 1;
    image.require(low, span, what);
    image.require(high, span, what);
    if (wide) image.require(middle, span, what);
}

std::map<int, std::uint32_t> split_values_t::read(const rom_t& image) const {
    require(image, "troop strengths");
    std::map<int, std::uint32_t> values;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = stride * k;
        std::uint32_t v = image.byte(low + at);
        // A 24-bit entry with low 0x34, middle 0x12 and high 0x01 reads as 0x011234.
        if (wide) v |= std::uint32_t(image.byte(middle + at)) << 8 | std::uint32_t(image.byte(high + at)) << 16;
        else v |= std::uint32_t(image.byte(high + at)) << 8;
        values[static_cast<int>(k)] = v;
    }
    return values;
}

void split_values_t::write(rom_t& image, const std::map<int, std::uint32_t>& values) const {
    require(image, "troop strengths");
    for (const auto& [key, v] : values) {
        // Keys outside 0..count-1 have no place in the table and are skipped without error.
        if (key < 0 || static_cast<std::size_t>(key) >= count) continue;
        const std::size_t at = stride * static_cast<std::size_t>(key);
        image.set_byte(low + at, static_cast<std::uint8_t>(v));
        if (wide) {
            image.set_byte(middle + at, static_cast<std::uint8_t>(v >> 8));
            image.set_byte(high + at, static_cast<std::uint8_t>(v >> 16));
        } else {
            image.set_byte(high + at, static_cast<std::uint8_t>(v >> 8));
        }
    }
}

} // namespace nes
