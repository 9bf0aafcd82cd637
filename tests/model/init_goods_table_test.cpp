/*
 * Checks the starting goods table. Rows 0 to 4 come from 30 item bytes at 0x45CCE and 30 count
 * bytes at 0x45CEC, six pairs per row. Row 5 comes from six items followed by six counts at
 * 0x7586E, and row 6 from one item byte at 0x75760. make_init_goods_table reads the rows, set_row
 * replaces one, and save writes each row back to its own bytes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/image_error.h"
#include "core/rom.h"
#include "story/init_goods_table.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::init_goods_table_t;
using pair_t = init_goods_table_t::pair_t;

zt::image_builder planted() {
    auto b = zt::plain_image(0x44);
    for (std::size_t i = 0; i < 30; ++i) {
        b.poke(0x45CCE + i, {static_cast<std::uint8_t>(0x10 + i)});
        b.poke(0x45CEC + i, {static_cast<std::uint8_t>(1 + i % 9)});
    }
    b.poke(0x7586E, {0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 7, 6, 5, 4, 3, 0});
    b.poke(0x75760, {0x12});
    return b;
}

TEST(InitGoodsTable, DecodesEveryRowAndSavesUnchangedByteForByte) {
    nes::rom_t rom = planted().rom();
    const bytes_t before = rom.data;
    auto t = nes::make_init_goods_table(rom);
    EXPECT_EQ(t->rows[0][0], (pair_t{0x10, 1}));
    // Row 4 pair 5 is flat index 29: item 0x10 + 29 = 0x2D, count 1 + 29 % 9 = 3.
    EXPECT_EQ(t->rows[4][5], (pair_t{0x2D, 3}));
    EXPECT_EQ(t->rows[5][1], (pair_t{0x61, 6}));
    EXPECT_EQ(t->rows[5][5], (pair_t{0x65, 0}));
    EXPECT_EQ(t->rows[6][0], (pair_t{0x12, 1}));
    // Only row 6's first pair comes from the image; the rest stay zero.
    for (std::size_t j = 1; j < 6; ++j) EXPECT_EQ(t->rows[6][j], (pair_t{0, 0}));
    t->save();
    EXPECT_TRUE(rom.data == before);
}

TEST(InitGoodsTable, RowsWriteWhereTheyLiveAndRowSixOnlyItsFirstItem) {
    nes::rom_t rom = planted().rom();
    const bytes_t before = rom.data;
    auto t = nes::make_init_goods_table(rom);
    auto row5 = t->rows[5];
    row5[2] = {0x05, 3};
    t->set_row(5, row5);
    auto row1 = t->rows[1];
    row1[0] = {0x77, 0};
    t->set_row(1, row1);
    init_goods_table_t::row_t row6{};
    row6[0] = {0x33, 9};
    for (std::size_t j = 1; j < 6; ++j) row6[j] = {0x50, 5};
    t->set_row(6, row6);
    // Rows run from 0 to 6, so row 7 throws.
    EXPECT_THROW(t->set_row(7, row6), std::out_of_range);
    t->save();
    bytes_t expected = before;
    // Row 5 pair 2 puts its item at 0x7586E + 2 and its count at 0x7586E + 6 + 2; row 1 pair 0 is
    // flat index 6 in each 30-byte run.
    expected[0x75870] = 0x05;
    expected[0x75876] = 0x03;
    expected[0x45CD4] = 0x77;
    expected[0x45CF2] = 0x00;
    // Row 6 stores only its first item; its count and the five other pairs are not written.
    expected[0x75760] = 0x33;
    EXPECT_TRUE(rom.data == expected);
}

TEST(InitGoodsTable, AShortImageFailsBeforeReading) {
    // The image stops just before row 6's byte at 0x75760.
    nes::rom_t rom(bytes_t(0x75760, 0), 0);
    EXPECT_THROW(nes::make_init_goods_table(rom), nes::image_error);
}

} // namespace
