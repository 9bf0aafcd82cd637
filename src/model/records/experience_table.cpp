/*
 * Loads the 107 experience thresholds as 24-bit little-endian numbers and writes them back the
 * same way.
 */
#include "records/experience_table.h"

#include "core/rom.h"

namespace nes {

experience_table_t::experience_table_t(rom_t& image) : rom_(&image) {
    image.require(at, 3 * count, "experience table");
    values.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t o = at + 3 * i;
        // Little-endian: the bytes 0x10 0x27 0x00 give 10000.
        values[i] = image.byte(o) | std::uint32_t(image.byte(o + 1)) << 8 | std::uint32_t(image.byte(o + 2)) << 16;
    }
}

void experience_table_t::save() const {
    rom_->require(at, 3 * count, "experience table");
    // A vector shorter than 107 leaves the remaining entries unchanged; extra entries are ignored.
    for (std::size_t i = 0; i < count && i < values.size(); ++i) {
        const std::size_t o = at + 3 * i;
        // Bits above 24 are dropped.
        for (std::size_t b = 0; b < 3; ++b) rom_->set_byte(o + b, static_cast<std::uint8_t>(values[i] >> (8 * b)));
    }
}

std::unique_ptr<experience_table_t> make_experience_table(rom_t& image) { return std::make_unique<experience_table_t>(image); }

} // namespace nes
