/*
 * Checks hidden_goods_table_t, which reads up to 64 hidden item places from five 64-byte planes
 * starting at 0x6B010 (cell y, big-block y, cell x, big-block x, item) and writes its entries list
 * back on save; 0xFF in a slot marks it free. The tests cover round trips of full, partial and
 * empty tables, a free slot between used ones, a deletion that compacts the table and frees the
 * last slot, appending, and a short image.
 */
#include <gtest/gtest.h>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/hidden_goods_table.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::goods_place_t;
using nes::hidden_goods_table_t;

// `used` slots i with cell y i, big-block y 0x40 + i, cell x 0x80 + i,
// big-block x 0xC0 - i and item i / 2; the others free.
zt::image_builder planted(std::size_t used, bool vexal = false) {
    auto b = vexal ? zt::vexal_image(0x5C) : zt::plain_image(0x5C);
    // Every slot of all five planes starts free.
    b.fill(0x6B010, 5 * 64, 0xFF);
    for (std::size_t i = 0; i < used; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        b.poke(0x6B010 + i, {v}).poke(0x6B050 + i, {static_cast<std::uint8_t>(0x40 + v)});
        b.poke(0x6B090 + i, {static_cast<std::uint8_t>(0x80 + v)}).poke(0x6B0D0 + i, {static_cast<std::uint8_t>(0xC0 - v)});
        b.poke(0x6B110 + i, {static_cast<std::uint8_t>(v / 2)});
    }
    return b;
}

TEST(HiddenGoodsTable, DecodesAndSavesUnchangedByteForByte) {
    for (auto [used, vexal] : {std::pair{std::size_t{64}, false}, {std::size_t{10}, true}, {std::size_t{0}, false}}) {
        SCOPED_TRACE(used);
        nes::rom_t rom = planted(used, vexal).rom(vexal ? 1 : 0);
        const bytes_t before = rom.data;
        hidden_goods_table_t t(rom);
        ASSERT_EQ(t.entries.size(), used);
        if (used) {
            // Slot 3's coord lists the planes in reverse: big-block x 0xBD, cell x 0x83, big-block
            // y 0x43, cell y 0x03, then item 3 / 2 = 1.
            EXPECT_EQ(t.entries[3], (goods_place_t{{0xBD, 0x83, 0x43, 0x03}, 0x01}));
        }
        t.save();
        EXPECT_TRUE(rom.data == before);
    }
}

TEST(HiddenGoodsTable, AFreeSlotBetweenUsedOnesStaysAnEntry) {
    auto b = planted(6);
    // Frees slot 2 in all five planes, leaving used slots on both sides.
    for (std::size_t plane = 0x6B010; plane <= 0x6B110; plane += 0x40) b.poke(plane + 2, {0xFF});
    nes::rom_t rom = b.rom();
    const bytes_t before = rom.data;
    hidden_goods_table_t t(rom);
    EXPECT_EQ(t.entries.size(), 6u);
    t.save();
    EXPECT_TRUE(rom.data == before);
}

TEST(HiddenGoodsTable, ADeletionPersistsAndFreesItsSlot) {
    nes::rom_t rom = planted(64).rom();
    hidden_goods_table_t t(rom);
    EXPECT_TRUE(t.full());
    // On save, erasing entry 5 shifts later entries down, so slot 5 then holds what was slot 6 and
    // slot 63 is freed in every plane.
    t.entries.erase(t.entries.begin() + 5);
    t.save();
    hidden_goods_table_t again(rom);
    ASSERT_EQ(again.entries.size(), 63u);
    EXPECT_EQ(again.entries[5].coord.cell_y, 6);
    for (std::size_t plane = 0x6B010; plane <= 0x6B110; plane += 0x40) EXPECT_EQ(rom.byte(plane + 63), 0xFF);
    // The appended entry fills slot 63, at offset 0x3F in each plane.
    again.entries.push_back({{0x12, 0x03, 0x45, 0x06}, 0x2B});
    again.save();
    EXPECT_EQ((bytes_t{rom.byte(0x6B04F), rom.byte(0x6B08F), rom.byte(0x6B0CF), rom.byte(0x6B10F), rom.byte(0x6B14F)}),
              (bytes_t{0x06, 0x45, 0x03, 0x12, 0x2B}));
}

TEST(HiddenGoodsTable, ShortImageThrowsBeforeReading) {
    // 0x6B100 bytes end inside the planes, before the item plane at 0x6B110.
    nes::rom_t rom = zt::image_builder(0x6B100).rom();
    EXPECT_THROW(hidden_goods_table_t{rom}, nes::image_error);
}

} // namespace
