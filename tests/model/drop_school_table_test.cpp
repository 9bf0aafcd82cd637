/*
 * Checks the drop school table and its six drop-rate thresholds against seeded plain and vexal
 * images. Reading and saving unchanged must leave every byte as it was. The last school and the
 * thresholds must land at fixed offsets without touching their neighbours. An image too short for
 * either throws image_error.
 */
#include <gtest/gtest.h>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/drop_school_table.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::drop_school_table_t;

TEST(DropSchoolTable, DecodesAndSavesUnchangedByteForByte) {
    for (bool vexal : {false, true}) {
        auto b = vexal ? zt::vexal_image(0x5C) : zt::plain_image(0x5C);
        // Each school is six bytes from 0x534D0, so school 1 begins at byte 6, seeded as 6 * 7 =
        // 42.
        for (std::size_t i = 0; i < 32 * 6; ++i) b.poke(0x534D0 + i, {static_cast<std::uint8_t>(i * 7)});
        b.poke(0x534CA, {1, 2, 3, 4, 5, 6});
        nes::rom_t rom = b.rom(vexal ? 1 : 0);
        const bytes_t before = rom.data;
        drop_school_table_t t(rom);
        ASSERT_EQ(t.schools.size(), 32u);
        EXPECT_EQ(t.schools[1][0], 42);
        EXPECT_EQ(nes::read_drop_rates(rom), (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
        t.save();
        EXPECT_TRUE(rom.data == before);
    }
}

TEST(DropSchoolTable, LastSchoolAndThresholdsLieWhereTheGameReadsThem) {
    nes::rom_t rom = zt::plain_image(0x5C).rom();
    drop_school_table_t t(rom);
    t.schools[31] = {0x90, 1, 2, 3, 4, 0x7F};
    t.save();
    // School 31 starts at 0x534D0 + 31 * 6 = 0x5358A, and the 0x5C filler on either side of it
    // stays as it was.
    EXPECT_EQ(rom.read(0x5358A, 7), (bytes_t{0x90, 1, 2, 3, 4, 0x7F, 0x5C}));
    EXPECT_EQ(rom.byte(0x53589), 0x5C);
    nes::write_drop_rates(rom, {10, 20, 30, 40, 50, 60});
    EXPECT_EQ(rom.read(0x534C9, 8), (bytes_t{0x5C, 0x0A, 0x14, 0x1E, 0x28, 0x32, 0x3C, 0x5C}));
}

TEST(DropSchoolTable, ShortImageThrowsBeforeReading) {
    nes::rom_t rom = zt::image_builder(0x53500).rom();
    EXPECT_THROW(drop_school_table_t{rom}, nes::image_error);
    EXPECT_THROW(nes::read_drop_rates(zt::image_builder(0x534CC).rom()), nes::image_error);
}

} // namespace
