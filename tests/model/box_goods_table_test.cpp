/*
 * Tests box_goods_table_t, which reads each map's chest list from a packed region and writes the
 * lists back. packed_image plants known maps, pointers and chests, with a sentinel byte just past
 * the region, so each test can check decoding, the layout that save writes, how far save may
 * write, and the refusals for too many chests or maps and for short images. Map ids sit in 26
 * slots, 0xFF marking a free one. Each map's chests start at a pointer split across the rows at
 * 0x68810 and 0x68850, and one more pointer closes the last map. A pointer p addresses file offset
 * 0x60010 + p, so 0x8880 is 0x68890.
 */
#include <gtest/gtest.h>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/box_goods_table.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::box_goods_table_t;
using nes::goods_place_t;

constexpr std::size_t sentinel_at = box_goods_table_t::region_at + box_goods_table_t::region_size;  // 0x68E10
constexpr std::uint8_t sentinel = 0xA5;

// Five consecutive values starting at n, four coordinate bytes then the item, so the bytes a chest
// leaves in the image show which chest it was.
goods_place_t chest(int n) {
    const auto b = static_cast<std::uint8_t>(n);
    return {{b, static_cast<std::uint8_t>(b + 1), static_cast<std::uint8_t>(b + 2), static_cast<std::uint8_t>(b + 3)},
            static_cast<std::uint8_t>(b + 4)};
}

// Maps 05, 10 and 22 with 2, 0 and 3 chests, packed as the table saves
// them, the rest of the region zero and a sentinel behind it.
zt::image_builder packed_image(bool vexal) {
    auto b = vexal ? zt::vexal_image(0x5C) : zt::plain_image(0x5C);
    const std::size_t slots = vexal ? box_goods_table_t::vexal_map_slots_at : box_goods_table_t::plain_map_slots_at;
    // All 26 slots are emptied, then the first three take maps 05, 10 and 22.
    b.fill(slots, 26, 0xFF).poke(slots, {0x05, 0x10, 0x22});
    // The gaps of 10, 0 and 15 bytes give 2, 0 and 3 chests of 5 bytes each; the fourth pointer
    // closes map 22.
    b.split_pointers(0x68810, 0x68850, {0x8880, 0x888A, 0x888A, 0x8899});
    b.fill(0x68890, 1407, 0);
    b.poke(0x68890, {0x01, 0x02, 0x03, 0x04, 0x11, 0x05, 0x06, 0x07, 0x08, 0x12});
    b.poke(0x6889A, {0x21, 0x22, 0x23, 0x24, 0x31, 0x25, 0x26, 0x27, 0x28, 0x32, 0x29, 0x2A, 0x2B, 0x2C, 0x33});
    b.poke(sentinel_at, {sentinel});
    return b;
}

struct BoxGoodsEdition : ::testing::TestWithParam<bool> {};

TEST_P(BoxGoodsEdition, DecodesAndSavesUnchangedByteForByte) {
    const bool vexal = GetParam();
    nes::rom_t rom = packed_image(vexal).rom(vexal ? 1 : 0);
    const bytes_t before = rom.data;
    box_goods_table_t t(rom);
    ASSERT_EQ(t.chests.size(), 3u);
    EXPECT_TRUE(t.chests.at(0x10).empty());
    ASSERT_EQ(t.chests.at(0x22).size(), 3u);
    // Stored cell y, big-block y, cell x, big-block x.
    EXPECT_EQ(t.chests.at(0x05)[1], (goods_place_t{{0x08, 0x07, 0x06, 0x05}, 0x12}));
    EXPECT_EQ(t.chests.at(0x22)[2].item, 0x33);
    EXPECT_EQ(t.chest_count(), 5u);
    ASSERT_TRUE(t.save());
    EXPECT_TRUE(rom.data == before);
}

INSTANTIATE_TEST_SUITE_P(PlainAndVexal, BoxGoodsEdition, ::testing::Bool());

TEST(BoxGoodsTable, SaveLayout) {
    struct case_t {
        const char* name;
        std::vector<std::pair<int, int>> maps;  // map id, chest count
        std::size_t pointers;                   // pointers written
    };
    const case_t cases[] = {
        {"three maps", {{0x30, 1}, {0x02, 2}, {0x15, 60}}, 4},
        {"twenty-six maps", {}, 27},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        nes::rom_t rom = packed_image(false).rom();
        box_goods_table_t t(rom);
        t.chests.clear();
        auto maps = c.maps;
        // An empty list stands for 26 maps with ids 0, 3 and up to 75, holding 0 to 3 chests each.
        if (maps.empty())
            for (int m = 0; m < 26; ++m) maps.push_back({m * 3, m % 4});
        int n = 0;
        for (auto [map, count] : maps) {
            ASSERT_TRUE(t.add_map(static_cast<std::uint8_t>(map)));
            for (int i = 0; i < count; ++i) t.chests[static_cast<std::uint8_t>(map)].push_back(chest(n++));
        }
        // A 27th map is refused; below 26 another one would be taken.
        EXPECT_EQ(t.add_map(0xEE), maps.size() < 26);
        t.remove_map(0xEE);
        const bytes_t before = rom.data;
        ASSERT_TRUE(t.save());

        // save writes maps in ascending id order, each pointer 5 bytes per chest past the one
        // before; for the three maps, 02, 15 and 30 with 2, 60 and 1 chests give 0x8880, 0x888A,
        // 0x89B6 and a closing 0x89BB.
        std::sort(maps.begin(), maps.end());
        const bytes_t ids = rom.read(box_goods_table_t::plain_map_slots_at, 26);
        std::uint16_t position = 0x8880;
        for (std::size_t k = 0; k < maps.size(); ++k) {
            EXPECT_EQ(ids[k], maps[k].first);
            EXPECT_EQ(rom.split_word(0x68810 + k, 0x68850 + k), position) << k;
            position = static_cast<std::uint16_t>(position + 5 * maps[k].second);
        }
        // Slots after the last map are freed with 0xFF.
        for (std::size_t k = maps.size(); k < 26; ++k) EXPECT_EQ(ids[k], 0xFF) << k;
        EXPECT_EQ(rom.split_word(0x68810 + maps.size(), 0x68850 + maps.size()), position);
        // Pointers behind the end marker stay as they were.
        for (std::size_t k = c.pointers; k < 27; ++k) {
            EXPECT_EQ(rom.byte(0x68810 + k), before[0x68810 + k]);
            EXPECT_EQ(rom.byte(0x68850 + k), before[0x68850 + k]);
        }
        EXPECT_EQ(rom.byte(sentinel_at), sentinel);
    }
}

TEST(BoxGoodsTable, SixtyChestsTakeThreeHundredBytes) {
    nes::rom_t rom = packed_image(false).rom();
    box_goods_table_t t(rom);
    for (int i = 0; i < 60; ++i) t.chests[0x05].push_back(chest(i));
    ASSERT_TRUE(t.save());
    const std::uint16_t first = rom.split_word(0x68810, 0x68850);
    // 62 chests, the two planted ones included, take 310 bytes.
    EXPECT_EQ(rom.split_word(0x68811, 0x68851) - first, 62 * 5);  // with the two planted ones
    // The last chest is chest(59) after the two planted ones; it holds 59 to 63, stored as 62 61
    // 60 59 and then item 63.
    EXPECT_EQ(rom.read(0x60010 + first + 10 + 59 * 5, 5), (bytes_t{62, 61, 60, 59, 63}));
    box_goods_table_t again(rom);
    // Reading the saved image again yields the same lists.
    EXPECT_EQ(again.chests, t.chests);
}

TEST(BoxGoodsTable, CoordinateIsStoredBackToFront) {
    nes::rom_t rom = packed_image(false).rom();
    box_goods_table_t t(rom);
    t.chests.clear();
    t.chests[0x40] = {{{0x12, 0x03, 0x45, 0x06}, 0x2B}};
    ASSERT_TRUE(t.save());
    // The coordinate is written back to front, the item follows, and the byte after the only chest
    // is zero.
    EXPECT_EQ(rom.read(0x68890, 6), (bytes_t{0x06, 0x45, 0x03, 0x12, 0x2B, 0x00}));
}

TEST(BoxGoodsTable, RemovedMapLeavesZerosToTheRegionEnd) {
    nes::rom_t rom = packed_image(false).rom();
    box_goods_table_t t(rom);
    t.remove_map(0x22);
    // Only map 05's second chest survives.
    t.remove_chest(0x05, 0);
    t.remove_chest(0x05, 7);  // no such chest
    ASSERT_TRUE(t.save());
    EXPECT_EQ(rom.read(0x68890, 5), (bytes_t{0x05, 0x06, 0x07, 0x08, 0x12}));
    EXPECT_EQ(rom.read(0x68895, 1407 - 5), bytes_t(1407 - 5, 0));
    EXPECT_EQ(rom.read(box_goods_table_t::plain_map_slots_at, 3), (bytes_t{0x05, 0x10, 0xFF}));
    // Map 10 is empty, so its start and the closing pointer are both 0x8885.
    EXPECT_EQ(rom.split_word(0x68812, 0x68852), 0x8885);
    EXPECT_EQ(rom.byte(sentinel_at), sentinel);
}

TEST(BoxGoodsTable, TheChestBehindTheRegionIsRefusedAndNothingWritten) {
    nes::rom_t rom = packed_image(false).rom();
    box_goods_table_t t(rom);
    while (t.chest_count() < box_goods_table_t::max_chests) t.chests[0x10].push_back(chest(1));
    EXPECT_EQ(box_goods_table_t::max_chests, 281u);
    EXPECT_TRUE(t.fits());
    t.chests[0x10].push_back(chest(2));
    const bytes_t before = rom.data;
    // One chest too many makes save return false without touching a byte.
    EXPECT_FALSE(t.save());
    EXPECT_TRUE(rom.data == before);
    t.chests[0x10].pop_back();
    ASSERT_TRUE(t.save());
    EXPECT_EQ(rom.byte(sentinel_at), sentinel);
    // With maps 05, 10 and 22, the fourth pointer closes 281 chests after the start.
    EXPECT_EQ(rom.split_word(0x68813, 0x68853), 0x8880 + 281 * 5);
}

TEST(BoxGoodsTable, BadPointersReadNoChestsAndFreeSlotsAreSkipped) {
    auto b = packed_image(false);
    // Slot 1 free; slot 2 (map 05 again) runs backwards; slot 3 leaves the region.
    b.poke(box_goods_table_t::plain_map_slots_at, {0x05, 0xFF, 0x05, 0x30});
    // Slot 0 spans one chest; slot 2 points backwards and slot 3 ends at 0x8E10, past the region,
    // so both read no chests, and the repeated map 05 keeps its first list.
    b.split_pointers(0x68810, 0x68850, {0x8880, 0x8885, 0x8895, 0x888A, 0x8E10});
    nes::rom_t rom = b.rom();
    box_goods_table_t t(rom);
    ASSERT_EQ(t.chests.size(), 2u);
    EXPECT_EQ(t.chests.at(0x05).size(), 1u);
    EXPECT_TRUE(t.chests.at(0x30).empty());
}

TEST(BoxGoodsTable, ShortImageThrowsBeforeReading) {
    // An image of 0x90000 bytes makes the constructor throw image_error instead of reading.
    nes::rom_t rom = zt::image_builder(0x90000).rom();
    EXPECT_THROW(box_goods_table_t{rom}, nes::image_error);
}

} // namespace
