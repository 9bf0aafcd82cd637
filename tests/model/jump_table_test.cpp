#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/image_error.h"
#include "core/rom.h"
#include "support/image_builder.h"
#include "support/jump_records.h"
#include "world/jump_table.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::jump_table_t;
using result = jump_table_t::save_result;

const bytes_t nine_ff(9, 0xFF);

// Table 0: two jumps to map 2, a long form with extra bytes and one whose
// extra bytes are 00 00 to map 5, then nine 0xFF. Table 1: one jump with an
// odd direction nibble, ended by 00 00.
struct Fixture {
    zt::image_builder b = zt::plain_image(0x5A);
    std::vector<std::size_t> t0, t1;
    Fixture() {
        t0 = zt::plant_jump_table(b, 0,
                                  {zt::jump_bytes(0x40, {0x10, 3, 0x21, 4}, {0x30, 5, 0x41, 6}, 2),
                                   zt::jump_bytes(0xE0, {0x11, 7, 0x22, 0xF}, {0x31, 8, 0x42, 9}, 2),
                                   zt::long_jump_bytes({0x12, 1, 0x23, 2}, {0x32, 3, 0x43, 4}, 5, 0x1234),
                                   zt::long_jump_bytes({0x13, 1, 0x24, 2}, {0x33, 3, 0x44, 4}, 5, 0)},
                                  nine_ff);
        t1 = zt::plant_jump_table(b, 1, {zt::jump_bytes(0x10, {0x50, 1, 0x60, 2}, {0x51, 3, 0x61, 4}, 0x80)},
                                  {0x00, 0x00});
    }
};

std::vector<nes::jump_t> group(const jump_table_t& t, int table, std::uint8_t map) {
    std::vector<nes::jump_t> r;
    t.for_each(table, map, [&](const jump_table_t::jump_ptr& j) { r.push_back(*j); });
    return r;
}

TEST(JumpTable, DecodesAndSavesUnchanged) {
    Fixture f;
    nes::rom_t rom = f.b.rom();
    jump_table_t table(rom);

    const auto to2 = group(table, 0, 2);
    ASSERT_EQ(to2.size(), 2u);
    EXPECT_EQ(to2[0].start, (nes::map_coord_t{0x10, 3, 0x21, 4}));
    EXPECT_EQ(to2[0].destination, (nes::map_coord_t{0x30, 5, 0x41, 6}));
    EXPECT_EQ(to2[0].direction, 0x40);
    EXPECT_EQ(to2[1].direction, 0xE0);
    const auto to5 = group(table, 0, 5);
    ASSERT_EQ(to5.size(), 2u);
    EXPECT_TRUE(to5[0].long_form);
    EXPECT_EQ(to5[0].extra, 0x1234);
    EXPECT_EQ(to5[0].direction, 0);
    EXPECT_TRUE(to5[1].long_form);  // extra 00 00 still takes 11 bytes
    EXPECT_EQ(to5[1].start, (nes::map_coord_t{0x13, 1, 0x24, 2}));
    EXPECT_EQ(group(table, 1, 0x80).size(), 1u);
    EXPECT_EQ(group(table, 1, 0x80)[0].direction, 0x10);
    EXPECT_EQ(table.free_slots(0), (4224 - (9 + 9 + 11 + 11) - 1) / 9);
    EXPECT_EQ(table.free_slots(1), (1341 - 9 - 1) / 9);

    EXPECT_EQ(table.save(0), result::saved);
    EXPECT_EQ(table.save(1), result::saved);
    // Table 1's closing fill is two 0xFF where 00 00 ended it.
    bytes_t expected = f.b.bytes();
    expected[f.t1[0] + 9] = expected[f.t1[0] + 10] = 0xFF;
    EXPECT_EQ(rom.data, expected);
}

// Each case plants one table and checks its count and what a save leaves.
TEST(JumpTable, EdgeCases) {
    struct Case {
        const char* name;
        int table;
        std::vector<zt::jump_record> records;
        bytes_t closing;
        int free_slots;
        result saved;
    };
    const std::vector<Case> cases{
        {"table 0 empty by 0xFF", 0, {}, {0xFF}, 469, result::saved},
        {"table 0 empty by 00 00", 0, {}, {0x00, 0x00}, 469, result::saved},
        {"table 1 empty by 0xFF", 1, {}, {0xFF}, 148, result::saved},
        {"table 1 empty by 00 00", 1, {}, {0x00, 0x00}, 148, result::saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zt::image_builder b = zt::plain_image(0x5A);
        zt::plant_jump_table(b, c.table, c.records, c.closing);
        nes::rom_t rom = b.rom();
        jump_table_t table(rom);
        EXPECT_EQ(table.free_slots(c.table), c.free_slots);
        EXPECT_EQ(table.save(c.table), c.saved);
        const std::size_t begin = zt::jump_table_begin[static_cast<std::size_t>(c.table)];
        if (c.saved == result::saved) EXPECT_EQ(rom.byte(begin), 0xFF);
        else EXPECT_EQ(rom.data, b.bytes());
    }
}

TEST(JumpTable, UnsortedTableComesBackSortedWithEachRecordsBytes) {
    zt::image_builder b = zt::plain_image(0x5A);
    const zt::jump_record a = zt::jump_bytes(0x60, {1, 2, 3, 4}, {5, 6, 7, 8}, 9);
    zt::jump_record c = zt::jump_bytes(0x80, {9, 8, 7, 6}, {5, 4, 3, 2}, 1);
    const zt::jump_record d = zt::long_jump_bytes({4, 4, 4, 4}, {3, 3, 3, 3}, 4, 0xBEEF);
    const zt::jump_record e = zt::jump_bytes(0x40, {2, 2, 2, 2}, {1, 1, 1, 1}, 9);
    c[4] = static_cast<std::uint8_t>(c[4] | 0x70);  // ignored high nibble of byte 4
    zt::plant_jump_table(b, 1, {a, c, d, e}, {0xFF, 0xFF});
    nes::rom_t rom = b.rom();
    jump_table_t table(rom);
    ASSERT_EQ(table.save(1), result::saved);

    c[4] &= 0x0F;
    bytes_t expected;
    for (const zt::jump_record* r : std::initializer_list<const zt::jump_record*>{&c, &d, &a, &e}) expected.insert(expected.end(), r->begin(), r->end());
    expected.insert(expected.end(), {0xFF, 0xFF});
    const std::size_t at = zt::jump_table_begin[1];
    EXPECT_EQ(rom.read(at, expected.size()), expected);
    EXPECT_EQ(rom.byte(at + expected.size()), 0x5A);
}

// A full table reads whole, as the reader stops at the range's end, and an
// unchanged save gives it back byte for byte: the closing fill is cut where
// the range ends and the gap behind the range keeps its bytes. No slot is
// left, and a jump more is refused without writing anything.
TEST(JumpTable, FullTableSavesUnchangedButTakesNoJumpMore) {
    struct Case {
        const char* name;
        int table;
        std::size_t short_records, long_records;
        bytes_t closing;  // what is left of the fill in the range
        int free_slots;
    };
    const std::vector<Case> cases{
        {"table 0, three bytes left for the fill", 0, 469, 0, {0xFF, 0xFF, 0xFF}, 0},
        {"table 0 filled to its last byte", 0, 462, 6, {}, -1},
        {"table 1 filled to its last byte", 1, 149, 0, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zt::image_builder b = zt::plain_image(0x5A);
        std::vector<zt::jump_record> records(c.short_records, zt::jump_bytes(0x40, {1, 1, 1, 1}, {2, 2, 2, 2}, 3));
        records.insert(records.end(), c.long_records, zt::long_jump_bytes({1, 1, 1, 1}, {2, 2, 2, 2}, 3, 0x1234));
        zt::plant_jump_table(b, c.table, records, c.closing);
        nes::rom_t rom = b.rom();
        jump_table_t table(rom);
        ASSERT_EQ(table.used_bytes(c.table) + c.closing.size(), jump_table_t::ranges[static_cast<std::size_t>(c.table)].length());
        EXPECT_EQ(table.free_slots(c.table), c.free_slots);
        EXPECT_EQ(table.check_save(c.table), result::saved);
        EXPECT_EQ(table.save(c.table), result::saved);
        EXPECT_EQ(rom.data, b.bytes());

        auto one_more = std::make_shared<nes::jump_t>();
        one_more->start = {1, 1, 1, 1};
        table.add(c.table, one_more);
        EXPECT_EQ(table.check_save(c.table), result::does_not_fit);
        EXPECT_EQ(table.save(c.table), result::does_not_fit);
        EXPECT_EQ(rom.data, b.bytes());
    }
}

TEST(JumpTable, JumpThatWouldEndTheTableIsRefused) {
    Fixture f;
    nes::rom_t rom = f.b.rom();
    jump_table_t table(rom);
    auto fresh = std::make_shared<nes::jump_t>();  // start never set: 00 00
    fresh->dest_map = 3;
    table.add(0, fresh);
    EXPECT_EQ(table.save(0), result::ends_table);
    // Direction 0xF0 at cell y 15 would start with 0xFF.
    fresh->start = {1, 1, 1, 0xF};
    fresh->direction = 0xF0;
    EXPECT_EQ(table.save(0), result::ends_table);
    EXPECT_EQ(rom.data, f.b.bytes());
    // Erasing finds it in its group whatever its destination is now.
    fresh->dest_map = 9;
    EXPECT_TRUE(table.erase(0, fresh));
    EXPECT_FALSE(table.erase(0, fresh));
    EXPECT_EQ(table.save(0), result::saved);
    EXPECT_EQ(rom.data, f.b.bytes());
}

TEST(JumpTable, ShortImageIsRefusedBeforeReading) {
    nes::rom_t rom(bytes_t(0x6DE00, 0xFF), 0);
    EXPECT_THROW(jump_table_t{rom}, nes::image_error);
}

} // namespace
