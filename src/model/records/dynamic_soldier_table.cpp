/*
 * Reads and writes the level-up troop tables of schools 0x80-0x8F into maps keyed by school
 * number. save skips any key outside that range.
 */
#include "records/dynamic_soldier_table.h"

#include "core/rom.h"

namespace nes {

void dynamic_soldier_table_t::require() const {
    rom_->require(increases_at, rows * bands, "level-up troop strengths");
    // The doubled count covers base_high_at as well, which is base_low_at + 16.
    rom_->require(base_low_at, 2 * rows, "level-up troop bases");
}

dynamic_soldier_table_t::dynamic_soldier_table_t(rom_t& image) : rom_(&image) {
    require();
    for (int r = 0; r < rows; ++r) {
        auto& row = increases[first_key + r];
        // Band-major layout. Key 0x83, band 2 lies at 0x6B390 + 32 + 3 = 0x6B3B3.
        for (std::size_t b = 0; b < bands; ++b) row[b] = image.byte(increases_at + rows * b + std::size_t(r));
        bases[first_key + r] = image.split_word(base_low_at + std::size_t(r), base_high_at + std::size_t(r));
    }
}

void dynamic_soldier_table_t::save() const {
    require();
    for (const auto& [key, row] : increases) {
        // Keys added outside 0x80-0x8F have no place in the image and are skipped.
        if (key < first_key || key >= first_key + rows) continue;
        for (std::size_t b = 0; b < bands; ++b) rom_->set_byte(increases_at + rows * b + std::size_t(key - first_key), row[b]);
    }
    for (const auto& [key, base] : bases) {
        if (key < first_key || key >= first_key + rows) continue;
        const auto r = std::size_t(key - first_key);
        rom_->set_split_word(base_low_at + r, base_high_at + r, base);
    }
}

std::unique_ptr<dynamic_soldier_table_t> make_dynamic_soldier_table(rom_t& image) {
    return std::make_unique<dynamic_soldier_table_t>(image);
}

} // namespace nes
