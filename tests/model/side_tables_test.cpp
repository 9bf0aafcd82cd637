/*
 * Tests the decoders for the shop, goods range, plot book, practice, hotel, shop map and goods
 * attribute tables, all on images with those tables planted. Each test builds a fresh `rom_t` from
 * `planted`, decodes one or more tables, and compares bytes after saving. The tests check that
 * saving unchanged tables leaves the image byte-identical and that decoded fields keep values no
 * name covers. Table-driven edge cases cover shop set layout, split prices, shared bounds and the
 * shop region's limit. Further tests cover shop sets that reach their bank's end and an image too
 * short to hold the tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/goods_attr_table.h"
#include "records/goods_range.h"
#include "records/hotel_table.h"
#include "records/plot_book_table.h"
#include "records/practice_table.h"
#include "records/shop_map_table.h"
#include "records/shop_table.h"
#include "support/image_builder.h"
#include "support/side_tables.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;

// Plants the shop tables, with sets either sorted or holding repeats, and the item side tables on
// an image of either edition.
zt::image_builder planted(bool vexal, bool sorted_sets) {
    auto b = vexal ? zt::vexal_image(0x5C) : zt::plain_image(0x5C);
    zt::plant_shop_tables(b, sorted_sets);
    zt::plant_item_side_tables(b);
    return b;
}

// Every table decodes and saves unchanged without touching a byte, on both
// editions; the plain one has no attribute tables, so building them throws.
TEST(SideTablesTest, UnchangedSavesLeaveTheImageIdentical) {
    for (bool vexal : {false, true}) {
        SCOPED_TRACE(vexal);
        // The vexal edition needs flag 1, since the edition test also checks the flag.
        nes::rom_t rom = planted(vexal, true).rom(vexal ? 1 : 0);
        const bytes_t before = rom.data;
        nes::goods_range_t(rom).save();
        nes::plot_book_table_t(rom).save();
        ASSERT_TRUE(nes::make_shop_table(rom)->save());
        nes::make_weapon_shop_map_table(rom)->save();
        nes::make_item_shop_map_table(rom)->save();
        nes::practice_table_t(rom).save();
        nes::hotel_table_t(rom).save();
        if (vexal) nes::goods_attr_table_t(rom).save();
        else EXPECT_THROW(nes::goods_attr_table_t{rom}, nes::image_error);
        // Compares against the snapshot; only the shop table's save reports a result.
        EXPECT_TRUE(rom.data == before);
    }
}

TEST(SideTablesTest, DecodedValuesKeepWhatNoNameCovers) {
    nes::rom_t rom = planted(true, false).rom(1);
    const nes::goods_range_t range(rom);
    EXPECT_EQ(range.multi_upper, 0x20);
    EXPECT_EQ(range.multi_lower, 0x05);
    EXPECT_EQ(range.keep_upper, 0x85);
    EXPECT_EQ(range.keep_lower, 0x60);
    const nes::plot_book_table_t books(rom);
    EXPECT_EQ(books.books[5].plot, 60);
    EXPECT_EQ(books.books[6].mode, 9);
    EXPECT_EQ(books.books[7].range, 0x33);
    EXPECT_EQ(books.books[3].plot, 9);
    EXPECT_EQ(nes::make_weapon_shop_map_table(rom)->shops.at(3), 40);
    // 303 is high byte 1 and low byte 47 from the split price tables.
    EXPECT_EQ(nes::practice_table_t(rom).halls.at(101).price, 256 + 47);
    EXPECT_EQ(nes::goods_attr_table_t(rom).attrs.at(0x23)[4], 0x43);
}

// `edit` changes the image through a table; `check` compares it with the snapshot taken before.
struct shop_case {
    const char* what;
    std::function<void(nes::rom_t&)> edit;
    std::function<void(const nes::rom_t&, const bytes_t& before)> check;
};

TEST(SideTablesTest, EdgeCases) {
    const shop_case cases[] = {
        {"a set with repeats reads sorted and is written sorted; an empty set takes one byte",
         [](nes::rom_t& image) {
             auto shops = nes::make_shop_table(image);
             EXPECT_EQ(shops->sets.at(2), (std::set<std::uint8_t>{0x03, 0x05}));
             EXPECT_TRUE(shops->sets.at(1).empty());
             ASSERT_TRUE(shops->save());
         },
         [](const nes::rom_t& image, const bytes_t&) {
             // Joins set k's pointer from the low and high pointer tables.
             auto p = [&](int k) { return image.split_word(zt::shop_pointer_low + k, zt::shop_pointer_high + k); };
             EXPECT_EQ(p(0), 0xA990);
             // Each set is its ids followed by 0xFF. Set 0 has one id, so it takes 2 bytes; set 1
             // is empty and takes just 1; set 2 is 03 05 FF and takes 3.
             EXPECT_EQ(p(1), 0xA990 + 2);  // set 0 holds one id
             EXPECT_EQ(p(2), p(1) + 1);
             // A pointer is added to 0x60010 to find its file offset: 0xA990 gives 0x6A9A0.
             EXPECT_EQ(image.read(0x60010 + p(2), 3), (bytes_t{0x03, 0x05, 0xFF}));
             EXPECT_EQ(p(3), p(2) + 3);
         }},
        {"the first carried-items bound goes to its three places; the others are kept",
         [](nes::rom_t& image) {
             nes::goods_range_t range(image);
             range.multi_upper = 0x10;
             range.save();
         },
         [](const nes::rom_t& image, const bytes_t& before) {
             // multi_upper is stored at three offsets and all three change. multi_lower's three
             // copies and keep_upper keep their values.
             for (std::size_t at : {0x71CF3, 0x78933, 0x78D6C}) EXPECT_EQ(image.byte(at), 0x10) << std::hex << at;
             for (std::size_t at : {0x71CF7, 0x78937, 0x78D70}) EXPECT_EQ(image.byte(at), 0x05) << std::hex << at;
             EXPECT_EQ(image.byte(0x78CC5), 0x85);
             EXPECT_EQ(image.data.size(), before.size());
         }},
        {"a training price is split into its low and high tables",
         [](nes::rom_t& image) {
             nes::practice_table_t halls(image);
             halls.halls.at(7).price = 300;
             halls.save();
         },
         [](const nes::rom_t& image, const bytes_t& before) {
             // 300 is 0x012C: 0x2C goes to the low table, 0x01 to the high table, and no other
             // byte of the image moves.
             EXPECT_EQ(image.byte(zt::practice_price_low + 7), 0x2C);
             EXPECT_EQ(image.byte(zt::practice_price_high + 7), 0x01);
             bytes_t expected = before;
             expected[zt::practice_price_low + 7] = 0x2C;
             expected[zt::practice_price_high + 7] = 0x01;
             EXPECT_TRUE(image.data == expected);
         }},
        {"sets that would run into the story-battle tables are refused and nothing is written",
         [](nes::rom_t& image) {
             auto shops = nes::make_shop_table(image);
             // Ids are added until fits() fails, which happens one past max_items. save then
             // refuses and leaves the image as it was, and removing one id makes the sets fit
             // again.
             for (int id = 0; shops->fits(); ++id) shops->insert(static_cast<std::uint8_t>(id % 40), static_cast<std::uint8_t>(id / 40 + 80));
             EXPECT_EQ(shops->item_total(), nes::shop_table_t::max_items + 1);
             EXPECT_FALSE(shops->save());
             shops->erase(0, 80);
             EXPECT_TRUE(shops->fits());
         },
         [](const nes::rom_t& image, const bytes_t& before) {
             EXPECT_TRUE(image.data == before);
             EXPECT_EQ(image.byte(zt::story_battle_start), zt::side_sentinel);
         }},
        {"a full set region ends right before the story-battle tables",
         [](nes::rom_t& image) {
             auto shops = nes::make_shop_table(image);
             // Filling exactly to max_items makes the last set's 0xFF end mark land on the byte
             // just before the story-battle tables.
             for (int id = 0; shops->item_total() < nes::shop_table_t::max_items; ++id)
                 shops->insert(static_cast<std::uint8_t>(id % 40), static_cast<std::uint8_t>(id / 40 + 80));
             ASSERT_TRUE(shops->save());
         },
         [](const nes::rom_t& image, const bytes_t&) {
             EXPECT_EQ(image.byte(zt::story_battle_start - 1), 0xFF);
             EXPECT_EQ(image.byte(zt::story_battle_start), zt::side_sentinel);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh plain image whose sets hold repeats.
        nes::rom_t rom = planted(false, false).rom();
        const bytes_t before = rom.data;
        c.edit(rom);
        c.check(rom, before);
    }
}

// A set without its end mark stops at the end of its bank, and a pointer
// behind the bank reads an empty set.
TEST(SideTablesTest, ReadingASetStaysInsideItsBank) {
    auto b = planted(false, true);
    // 0x20 bytes of 0x07 from 0x6BFF0 run up to 0x6C010.
    b.fill(0x6BFF0, 0x20, 0x07);  // no 0xFF up to the bank's end and beyond
    // Pointer 0xBFE0 plus 0x60010 gives 0x6BFF0, and 0xC010 gives 0x6C020.
    b.poke(zt::shop_pointer_low + 4, {0xE0}).poke(zt::shop_pointer_high + 4, {0xBF});  // 0x6BFF0
    b.poke(zt::shop_pointer_low + 5, {0x10}).poke(zt::shop_pointer_high + 5, {0xC0});  // 0x6C020
    nes::rom_t rom = b.rom();
    auto shops = nes::make_shop_table(rom);
    // The run of 0x07 collapses to one id in the set, and reading stops at the bank's end instead
    // of looking for 0xFF.
    EXPECT_EQ(shops->sets.at(4), (std::set<std::uint8_t>{0x07}));
    EXPECT_TRUE(shops->sets.at(5).empty());
}

TEST(SideTablesTest, AnImageTooShortThrowsBeforeReading) {
    // With 0x6A800 bytes, every table but the hotel table reaches past the end and throws in its
    // constructor.
    nes::rom_t rom(bytes_t(0x6A800, 0), 0);
    EXPECT_THROW(nes::make_shop_table(rom), nes::image_error);
    EXPECT_THROW(nes::make_item_shop_map_table(rom), nes::image_error);
    EXPECT_THROW(nes::practice_table_t{rom}, nes::image_error);
    EXPECT_THROW(nes::goods_range_t{rom}, nes::image_error);
    EXPECT_THROW(nes::plot_book_table_t{rom}, nes::image_error);
    EXPECT_NO_THROW(nes::hotel_table_t{rom});
}

} // namespace
