/*
 * Overwrites fixed regions of a test image with patterned bytes and writes the palette-set pointer
 * tables.
 */
#include "support/tile_set_images.h"

#include "core/palette_store.h"

namespace zt {

void plant_varied_tile_set(image_builder& b) {
    std::vector<std::uint8_t> chips(0x800);
    for (std::size_t i = 0; i < chips.size(); ++i) chips[i] = static_cast<std::uint8_t>(i * 29 + i / 7);
    b.poke(chip_bank_0, chips);
    std::vector<std::uint8_t> group(0xD00);
    for (std::size_t i = 0; i < 0x800; ++i) group[i] = static_cast<std::uint8_t>(i * 11 + 3);
    // Setting the top bit keeps every chip-table byte in 0x80-0xFF.
    for (std::size_t i = 0x800; i < 0xC00; ++i) group[i] = static_cast<std::uint8_t>(0x80 | (i * 7));
    for (std::size_t i = 0xC00; i < 0xD00; ++i) group[i] = static_cast<std::uint8_t>(i & 0x23);
    b.poke(tileset_group_10, group);
}

void plant_palette_sets(image_builder& b, const std::vector<std::pair<std::uint8_t, std::size_t>>& sets) {
    // Sets not listed keep 0xFFFF. Listed ones store their offset minus the bank start, truncated
    // to 16 bits.
    std::vector<std::uint16_t> pointers(nes::palette_store_t::set_count, 0xFFFF);
    for (auto [set, offset] : sets) pointers[set] = static_cast<std::uint16_t>(offset - nes::palette_store_t::set_bank);
    b.split_pointers(nes::palette_store_t::set_low_table, nes::palette_store_t::set_high_table, pointers);
}

} // namespace zt
