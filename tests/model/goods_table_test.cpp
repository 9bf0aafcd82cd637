/*
 * Checks the goods table and the recovery-goods values against a plain image in which the support
 * code plants a sample table: decoding names, prices, power and target bytes, repacking records
 * behind split per-item pointers, the room a rename would need, refused saves and short images,
 * and the split 16-bit recovery amounts. planted_rom builds each image and can tweak it, and each
 * test compares either decoded fields with the sample values or the saved bytes with the image as
 * built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/goods_table.h"
#include "records/recovery_goods.h"
#include "support/char_tables.h"
#include "support/goods_records.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::game_text_t;

// Written at goods_records_end; finding it intact after a save shows no record ran past the
// region.
constexpr std::uint8_t sentinel = 0xA5;

// The recovery bytes: high bytes 0x10 + k, low bytes 0x20 + k, single values 0x30 +.
void plant_recovery(zt::image_builder& b) {
    for (std::size_t k = 0; k < 5; ++k) {
        // Each amount is split: high byte at amount_high[k], low byte 4 bytes on, so amount 0
        // reads back as 0x1020.
        b.poke(nes::recovery_goods_t::amount_high[k], {static_cast<std::uint8_t>(0x10 + k)});
        b.poke(nes::recovery_goods_t::amount_high[k] + 4, {static_cast<std::uint8_t>(0x20 + k)});
    }
    // The single bytes read back as value6, the three break_divisors and value10, in the order of
    // the RecoveryGoods test.
    b.poke(0x72459, {0x30});
    b.poke(0x72339, {0x31});
    b.poke(0x72350, {0x32});
    b.poke(0x72401, {0x33});
    b.poke(0x72442, {0x34});
}

// A plain image filled with 0x5C, the sample item table packed from 0x68220,
// a sentinel at 0x68650 and the recovery bytes.
nes::rom_t planted_rom(zt::planted_goods_table* out = nullptr,
                       const std::function<void(zt::image_builder&, const zt::planted_goods_table&)>& tweak = {}) {
    auto b = zt::plain_image(0x5C);
    zt::goods_table_plan plan;
    plan.names = zt::sample_goods_names();
    const auto planted = zt::plant_goods_table(b, plan);
    // Order matters: the tweak runs last so it can overwrite the table, the sentinel or the
    // recovery bytes.
    b.poke(zt::goods_records_end, {sentinel});
    plant_recovery(b);
    if (tweak) tweak(b, planted);
    if (out) *out = planted;
    return b.rom();
}

std::uint16_t pointer_of(const nes::rom_t& image, int i) {
    // Pointers are split into a low-byte table and a high-byte table, indexed by item.
    return image.split_word(zt::goods_pointer_low + i, zt::goods_pointer_high + i);
}

bytes_t record_at(const nes::rom_t& image, int i, std::size_t length) {
    // A record lives at goods_record_base plus its item's pointer.
    return image.read(zt::goods_record_base + pointer_of(image, i), length);
}

// Lengthens names from item 10 on, each by at most 200 bytes, until the
// records grew by `extra` bytes.
void grow(nes::goods_table_t& t, std::size_t extra) {
    // Item 10 takes the first 200 bytes, item 11 the next, and so on: a growth of 450 adds 200,
    // 200 and 50.
    for (std::uint8_t i = 10; extra > 0; ++i) {
        const std::size_t step = std::min<std::size_t>(extra, 200);
        // Repeating the last code keeps the page, so each added code costs one byte; an empty name
        // starts from a fixed code.
        const nes::char_code_t last = t[i].name.empty() ? nes::char_code_t{0xB0, 0x12} : t[i].name.back();
        t[i].name.resize(t[i].name.size() + step, last);
        extra -= step;
    }
}

game_text_t repeat(std::size_t n, nes::char_code_t c = {0xB0, 0x10}) { return game_text_t(n, c); }

TEST(GoodsTable, PackedTableDecodesAndSavesUnchanged) {
    auto rom = planted_rom();
    const bytes_t before = rom.data;
    const auto table = nes::make_goods_table(rom);
    // The table has 128 items, ids 0 to 127.
    ASSERT_EQ(table->size(), 128u);
    // The table keeps a pointer to the rom it read, which save writes into.
    EXPECT_EQ(table->rom, &rom);

    EXPECT_EQ((*table)[0].name, (game_text_t{{0xB0, 0x10}, {0xB0, 0x11}}));
    EXPECT_EQ((*table)[4].name, (game_text_t{{0xB1, 0x20}, {0xB1, 0x21}, {0xB2, 0x30}}));
    EXPECT_EQ((*table)[5].get_name(), (game_text_t{{0, 0x05}, {0xB0, 0x13}, {0xB0, 0x14}}));
    EXPECT_TRUE((*table)[3].name.empty());
    // Ids chosen around the edges: power bytes exist only below 96, target bytes only from 58 on.
    for (int i : {0, 7, 57, 58, 95, 96, 127}) {
        SCOPED_TRACE(i);
        const nes::goods_t& g = (*table)[static_cast<std::uint8_t>(i)];
        EXPECT_EQ(g.id, i);
        EXPECT_EQ(g.type, zt::sample_goods_kind(i));
        EXPECT_EQ(g.price, zt::sample_goods_price(i));
        EXPECT_EQ(g.power, i < 96 ? zt::sample_goods_power(i) : 0);
        EXPECT_EQ(g.target, i >= 58 ? zt::sample_goods_target(i) : 0);
    }
    EXPECT_TRUE(table->fits());

    // A copy keeps its source whole.
    nes::goods_t copy = (*table)[1];
    copy = (*table)[0];
    EXPECT_EQ((*table)[0].name, copy.name);
    EXPECT_FALSE((*table)[0].name.empty());

    // An unedited save rewrites the very bytes it read.
    ASSERT_TRUE(table->save());
    EXPECT_EQ(rom.data, before);

    // Recovery values are read and written back the same way.
    nes::recovery_goods_t recovery(rom);
    recovery.save();
    EXPECT_EQ(rom.data, before);
}

TEST(GoodsTable, EdgeCasesOfTheRecords) {
    struct edge_case {
        const char* what;
        std::function<void(zt::image_builder&, const zt::planted_goods_table&)> tweak;
        std::function<void(nes::goods_table_t&)> edit;
        std::function<void(const nes::rom_t& before, const nes::rom_t& after, const nes::goods_table_t&)> check;
        // Cases that expect a refused save set this to false; their check is then the unchanged
        // image.
        bool saves = true;
    };
    const edge_case cases[] = {
        {"an empty name stays three bytes", {}, {},
         [](const nes::rom_t&, const nes::rom_t& after, const nes::goods_table_t& t) {
             EXPECT_EQ(t[3].record_length(), 3u);
             const auto price = zt::sample_goods_price(3);
             // An empty name leaves the price, low byte first, and the closing 0xFF.
             EXPECT_EQ(record_at(after, 3, 3), (bytes_t{static_cast<std::uint8_t>(price), static_cast<std::uint8_t>(price >> 8), 0xFF}));
             EXPECT_EQ(pointer_of(after, 4), pointer_of(after, 3) + 3);
         }},
        {"item 95 keeps its power byte, item 96 never writes one", {},
         [](nes::goods_table_t& t) {
             t[95].power = 0x77;
             t[96].power = 0x66;
         },
         [](const nes::rom_t& before, const nes::rom_t& after, const nes::goods_table_t&) {
             EXPECT_EQ(after.byte(zt::goods_power_base + 95), 0x77);
             // Item 96's power byte keeps its planted value though the field was set.
             EXPECT_EQ(after.byte(zt::goods_power_base + 96), before.byte(zt::goods_power_base + 96));
         }},
        {"item 57 has no target byte, item 58 has", {},
         [](nes::goods_table_t& t) {
             EXPECT_EQ(t[57].target, 0);
             t[57].target = 0x80;
             t[58].target = 0x80;
         },
         [](const nes::rom_t& before, const nes::rom_t& after, const nes::goods_table_t&) {
             EXPECT_EQ(after.byte(zt::goods_target_base + 57), before.byte(zt::goods_target_base + 57));
             EXPECT_EQ(after.byte(zt::goods_target_base + 58), 0x80);
         }},
        {"pages B1, B1, B2 give one page byte, then none, then B2", {},
         [](nes::goods_table_t& t) { t[9].name = {{0xB1, 0x40}, {0xB1, 0x41}, {0xB2, 0x42}}; },
         [](const nes::rom_t&, const nes::rom_t& after, const nes::goods_table_t&) {
             // After the two price bytes, page 0xB1 is written once for 0x40 and 0x41, page 0xB2
             // before 0x42, and 0xFF closes the record.
             EXPECT_EQ(record_at(after, 9, 8), (bytes_t{9, 0x04, 0xB1, 0x40, 0x41, 0xB2, 0x42, 0xFF}));
         }},
        {"two items with equal pointers get two records",
         [](zt::image_builder& b, const zt::planted_goods_table& p) {
             // Points item 7 at item 6's record so both decode the same.
             b.poke(zt::goods_pointer_low + 7, {static_cast<std::uint8_t>(p.pointers[6] & 0xFF)});
             b.poke(zt::goods_pointer_high + 7, {static_cast<std::uint8_t>(p.pointers[6] >> 8)});
         },
         {},
         [](const nes::rom_t&, const nes::rom_t& after, const nes::goods_table_t& t) {
             EXPECT_EQ(t[7].name, t[6].name);
             EXPECT_EQ(t[7].price, t[6].price);
             // Save gives the two items separate, identical records, and the sentinel still holds,
             // so the extra copy fits.
             EXPECT_NE(pointer_of(after, 6), pointer_of(after, 7));
             EXPECT_EQ(record_at(after, 6, 5), record_at(after, 7, 5));
             EXPECT_EQ(after.byte(zt::goods_records_end), sentinel);
         }},
        {"records that end right at the stratagem pointers are written", {},
         [](nes::goods_table_t& t) {
             // Grows the records by exactly the free gap, so the packed end lands on
             // goods_records_end.
             grow(t, zt::goods_records_end - t.packed_end());
             EXPECT_EQ(t.packed_end(), zt::goods_records_end);
         },
         [](const nes::rom_t&, const nes::rom_t& after, const nes::goods_table_t& t) {
             EXPECT_EQ(after.byte(zt::goods_records_end - 1), 0xFF);
             EXPECT_EQ(after.byte(zt::goods_records_end), sentinel);
             // The last record ends on the region's last byte, not before.
             EXPECT_EQ(zt::goods_record_base + pointer_of(after, 127) + t[127].record_length(), zt::goods_records_end);
         }},
        {"one byte more is refused", {},
         [](nes::goods_table_t& t) {
             grow(t, zt::goods_records_end - t.packed_end());
             ASSERT_TRUE(t.fits());
             game_text_t longer = t[30].name;
             // One more code of the same page adds one byte past the region.
             longer.push_back(longer.back());
             EXPECT_FALSE(t.fits_with(30, longer));
             EXPECT_TRUE(t.fits_with(30, {})) << "a shorter name fits";
             t[30].name = longer;
         },
         {}, false},
        {"a record may not pass 255 bytes", {},
         [](nes::goods_table_t& t) {
             // A page byte and 251 codes make the longest name: 252 bytes.
             EXPECT_TRUE(t.fits_with(20, repeat(251)));
             // 252 codes need 253 name bytes, which with 2 price bytes and the 0xFF make 256.
             EXPECT_FALSE(t.fits_with(20, repeat(252)));
             EXPECT_TRUE(t.fits()) << "asking changes nothing";
             t[20].name = repeat(252);
         },
         {}, false},
        {"a record without 0xFF ends at its 255-byte bound",
         [](zt::image_builder& b, const zt::planted_goods_table&) {
             // Item 0 moves to the free bytes behind the sentinel.
             b.split_pointers(zt::goods_pointer_low, zt::goods_pointer_high, {0x8700});
             // 300 bytes of 0x21 with no 0xFF; the read stops at 255 bytes: two price bytes give
             // 0x2121 and the remaining 253 are codes.
             b.fill(zt::goods_record_base + 0x8700, 300, 0x21);
         },
         [](nes::goods_table_t& t) {
             EXPECT_EQ(t[0].name, (game_text_t(253, {0, 0x21})));
             EXPECT_EQ(t[0].price, 0x2121);
         },
         {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rom = planted_rom(nullptr, c.tweak);
        // A copy of the image as built, for the checks that compare before and after.
        const nes::rom_t before = rom;
        nes::goods_table_t table(rom);
        if (c.edit) c.edit(table);
        EXPECT_EQ(table.save(), c.saves);
        if (!c.saves) {
            EXPECT_EQ(rom.data, before.data) << "a refused save writes nothing";
        }
        if (c.check) c.check(before, rom, table);
    }
}

// Used by the room cases that expect records_outside.
void item0_in_front(zt::image_builder& b, const zt::planted_goods_table&) { zt::move_goods_record0_in_front(b); }

TEST(GoodsTable, RoomForARenameTellsTheNameFromTheRecords) {
    using room = nes::name_room_t;
    struct room_case {
        const char* what;
        std::function<void(zt::image_builder&, const zt::planted_goods_table&)> tweak;
        std::function<void(nes::goods_table_t&)> edit;  // in memory, before asking
        std::uint8_t id;
        std::function<game_text_t(const nes::goods_table_t&)> name;
        room expected;
    };
    // Returns the item's current name, for asking about a rename that changes nothing.
    const auto kept = [](std::uint8_t id) { return [id](const nes::goods_table_t& t) { return t[id].name; }; };
    const auto one_more = [](const nes::goods_table_t& t) {
        game_text_t longer = t[30].name;
        longer.push_back(longer.back());
        return longer;
    };
    const auto to_the_end = [](nes::goods_table_t& t) { grow(t, zt::goods_records_end - t.packed_end()); };
    // Grows one byte past the region, so the records in memory already overflow before any rename
    // is asked about.
    const auto past_the_end = [](nes::goods_table_t& t) { grow(t, zt::goods_records_end - t.packed_end() + 1); };
    const room_case cases[] = {
        {"a kept name", {}, {}, 5, kept(5), room::fits},
        {"records that end on the region's last byte", {}, to_the_end, 30, kept(30), room::fits},
        {"one byte past the region's end", {}, to_the_end, 30, one_more, room::name_too_long},
        {"a record of 256 bytes", {}, {}, 20, [](const nes::goods_table_t&) { return repeat(252); },
         room::name_too_long},
        {"item 0 in front of the region, a kept name", item0_in_front, {}, 5, kept(5), room::records_outside},
        {"item 0 in front of the region, an emptied name", item0_in_front, {}, 0,
         [](const nes::goods_table_t&) { return game_text_t{}; }, room::records_outside},
        {"records past the end, a longer name", {}, past_the_end, 30, one_more, room::records_outside},
        {"records past the end, a name short enough to bring them back", {}, past_the_end, 10,
         [](const nes::goods_table_t&) { return game_text_t{}; }, room::fits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rom = planted_rom(nullptr, c.tweak);
        const bytes_t before = rom.data;
        nes::goods_table_t table(rom);
        if (c.edit) c.edit(table);
        const game_text_t was = table[c.id].name;
        EXPECT_EQ(table.room_for(c.id, c.name(table)), c.expected);
        // room_for only asks: neither the table nor the image may change.
        EXPECT_EQ(table[c.id].name, was) << "asking changes nothing";
        EXPECT_EQ(rom.data, before);
    }
}

TEST(GoodsTable, AnImageTooShortForTheTablesIsRefusedBeforeReading) {
    // One byte short of required_size throws, before any read; exactly required_size loads.
    nes::rom_t rom = zt::image_builder(nes::goods_table_t::required_size - 1, 0).rom();
    const bytes_t before = rom.data;
    EXPECT_THROW(nes::goods_table_t table(rom), nes::image_error);
    EXPECT_EQ(rom.data, before);
    nes::rom_t enough = zt::image_builder(nes::goods_table_t::required_size, 0).rom();
    EXPECT_NO_THROW(nes::goods_table_t table(enough));

    // 0x724B6 holds the low byte of amount 4, so an image of that size ends just before it.
    nes::rom_t short_recovery = zt::image_builder(0x724B6, 0).rom();
    EXPECT_THROW(nes::recovery_goods_t r(short_recovery), nes::image_error);
}

TEST(RecoveryGoods, SplitAmountsRoundTrip) {
    auto rom = planted_rom();
    nes::recovery_goods_t r(rom);
    EXPECT_EQ(r.amounts, (std::array<std::uint16_t, 5>{0x1020, 0x1121, 0x1222, 0x1323, 0x1424}));
    EXPECT_EQ(r.value6, 0x30);
    EXPECT_EQ(r.break_divisors, (std::array<std::uint8_t, 3>{0x31, 0x32, 0x33}));
    EXPECT_EQ(r.value10, 0x34);

    bytes_t expected = rom.data;
    r.amounts[0] = 0xABCD;
    r.amounts[4] = 0x0102;
    r.value6 = 1;
    r.break_divisors[2] = 2;
    r.value10 = 3;
    // Amount 0 splits into 0xAB at 0x7231C and 0xCD four bytes on; amount 4 into 0x01 at 0x724B2
    // and 0x02 at 0x724B6.
    expected[0x7231C] = 0xAB;
    expected[0x72320] = 0xCD;
    expected[0x724B2] = 0x01;
    expected[0x724B6] = 0x02;
    expected[0x72459] = 1;
    expected[0x72401] = 2;
    expected[0x72442] = 3;
    r.save();
    EXPECT_EQ(rom.data, expected);
}

} // namespace
