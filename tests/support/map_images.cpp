/*
 * Builds an image in which layout 8 can be drawn. It writes 128 block words for the layout and a
 * 72-byte record at each word's big-block offset. It also places a chip bank, group 2's element
 * and part data, a kind byte for each of 160 maps, one palette set for map 7, and empty NPC lists
 * for every map. Every area gets its own byte formula, so drawn output can be traced back to its
 * source bytes.
 */
#include "support/map_images.h"

#include <vector>

#include "core/palette_store.h"
#include "support/npc_records.h"
#include "world/big_block.h"
#include "world/map_graphics.h"
#include "world/tileset_groups.h"

namespace zt {

image_builder drawable_map_image(std::uint8_t fill, std::size_t size) {
    using bytes_t = std::vector<std::uint8_t>;
    constexpr std::size_t kinds = nes::map_graphics_t::kind_offset;
    image_builder b(size, fill);
    for (std::size_t n = 0; n < 128; ++n) {
        // Blocks 0-112 use bank 0x18 record n, and the rest use bank 0x19 counted from 0; n = 120,
        // for example, gives 0x1907.
        std::uint16_t word = n < 113 ? static_cast<std::uint16_t>(0x1800 | n) : static_cast<std::uint16_t>(0x1900 | (n - 113));
        // Block 5 points at record 4. Its pass then overwrites record 4 with its own pattern, so
        // record 4 ends up holding (15 + j) & 0x3F, not block 4's (12 + j) & 0x3F.
        if (n == 5) word = 0x1804;
        // Each word is stored low byte first, two bytes per block.
        b.poke(layout8_words + 2 * n, {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)});
        bytes_t record(72, 0);
        // Only the first 64 bytes get the pattern, which stays within 0x00-0x3F; the last 8 stay
        // zero.
        for (std::size_t j = 0; j < 64; ++j) record[j] = static_cast<std::uint8_t>((n * 3 + j) & 0x3F);
        b.poke(nes::big_block_offset(word), record);
    }
    bytes_t chips(0x800);
    for (std::size_t i = 0; i < chips.size(); ++i) chips[i] = static_cast<std::uint8_t>(i * 37 + i / 16);
    b.poke(0x20010 + 3 * 0x800, chips);
    const std::size_t group2 = nes::tileset_group_bases[2];
    bytes_t elements(0x800);
    for (std::size_t i = 0; i < elements.size(); ++i) elements[i] = static_cast<std::uint8_t>(i * 7 + i / 64);
    b.poke(group2, elements);
    bytes_t parts(0x500);
    for (std::size_t i = 0; i < 0x400; ++i) parts[i] = static_cast<std::uint8_t>(i * 5);
    // The last 0x100 part bytes only take the values 0-3.
    for (std::size_t i = 0; i < 0x100; ++i) parts[0x400 + i] = static_cast<std::uint8_t>(i & 3);
    b.poke(group2 + 0x800, parts);

    // Every map's kind byte starts as 0x03; maps 1, 7 and 8 are then overridden.
    b.fill(kinds, 160, 0x03);
    b.poke(kinds + 1, {0x00});  // drawn as 0x80, but the game reads no encounters
    b.poke(kinds + map7, {0x83});
    b.poke(kinds + map8, {0x95});

    std::vector<std::uint16_t> sets(nes::palette_store_t::set_count, 0xFFFF);
    // Every other set pointer stays 0xFFFF. Map 7's pointer is relative to 0x60010: 0x69010 -
    // 0x60010 = 0x9000.
    sets[map7] = static_cast<std::uint16_t>(set7 - 0x60010);
    b.split_pointers(nes::palette_store_t::set_low_table, nes::palette_store_t::set_high_table, sets);
    bytes_t set(33);
    // 32 colour bytes are kept within 0x00-0x3F by the mask, and 0xFF closes the set.
    for (std::size_t i = 0; i < 32; ++i) set[i] = static_cast<std::uint8_t>((i * 5 + 1) & 0x3F);
    set[32] = 0xFF;
    b.poke(set7, set);
    // Every map's NPC list empty, so that the map editor's apply can write them.
    plant_npc_lists(b, {});
    return b;
}

} // namespace zt
