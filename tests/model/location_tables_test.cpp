#include <gtest/gtest.h>

#include "core/image_error.h"
#include "core/rom.h"
#include "story/plot_jump_table.h"
#include "story/restart_table.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::map_coord_t;

// Both tables filled with bytes that differ from record to record and from
// byte to byte, the bytes the editor leaves alone included.
zt::image_builder planted() {
    auto b = zt::plain_image(0x33);
    for (std::size_t i = 0; i < 30 * 16; ++i) b.poke(0x719E8 + i, {static_cast<std::uint8_t>(i * 7 + 1)});
    for (std::size_t i = 0; i < 9 * 18; ++i) b.poke(0x741B2 + i, {static_cast<std::uint8_t>(i * 5 + 3)});
    return b;
}

TEST(LocationTables, BothDecodeAndSaveUnchangedByteForByte) {
    nes::rom_t rom = planted().rom();
    const bytes_t before = rom.data;
    auto revive = nes::make_restart_table(rom);
    auto jump = nes::make_plot_jump_table(rom);
    ASSERT_EQ(revive->points.size(), 30u);
    ASSERT_EQ(jump->points.size(), 9u);
    // Switch record 1 starts at 0x741C4: city map, palace map, unused, then
    // the palace, world and city coordinates, each back to front.
    const auto& p = jump->points[1];
    const std::uint8_t b0 = 18 * 5 + 3;
    auto at = [&](int k) { return static_cast<std::uint8_t>(b0 + 5 * k); };
    EXPECT_EQ(p.city_map, at(0));
    EXPECT_EQ(p.palace_map, at(1));
    EXPECT_EQ(p.palace, (map_coord_t{at(6), at(5), at(4), at(3)}));
    EXPECT_EQ(p.world, (map_coord_t{at(10), at(9), at(8), at(7)}));
    EXPECT_EQ(p.city, (map_coord_t{at(14), at(13), at(12), at(11)}));
    revive->save();
    jump->save();
    EXPECT_TRUE(rom.data == before);
}

TEST(LocationTables, ReviveRecordsReadReversedCoordinatesAndDeriveTheWorldMap) {
    auto b = planted();
    b.poke(0x719E8, {0xEE, 0x21, 0x42, 0xEF, 0x05, 0x52, 0x03, 0x0A, 0x01, 0x55, 0x02, 0x03});
    b.poke(0x719F8 + 8, {0x01, 0x5C, 0x02, 0x03});
    b.poke(0x71A08 + 8, {0x01, 0x50, 0x02, 0x03});
    b.poke(0x71A18 + 8, {0x01, 0x5B, 0x02, 0x03});
    b.poke(0x71A28 + 8, {0x01, 0x4F, 0x02, 0x03});
    nes::rom_t rom = b.rom();
    const bytes_t before = rom.data;
    auto t = nes::make_restart_table(rom);
    EXPECT_EQ(t->points[0].city_map, 0x21);
    EXPECT_EQ(t->points[0].palace_map, 0x42);
    EXPECT_EQ(t->points[0].palace, (map_coord_t{0x0A, 0x03, 0x52, 0x05}));
    const int worlds[] = {1, 0, 1, 1, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t->points[i].world_map, worlds[i]) << i;

    // The world map is never stored, and only the place's bytes are written.
    t->points[2].world_map = 0;
    t->points[2].city = {0x11, 0x12, 0x13, 0x14};
    t->points[2].palace_map = 0x99;
    t->save();
    bytes_t expected = before;
    expected[0x71A08 + 2] = 0x99;
    const std::uint8_t city[] = {0x14, 0x13, 0x12, 0x11};
    std::copy(std::begin(city), std::end(city), expected.begin() + 0x71A08 + 12);
    EXPECT_TRUE(rom.data == expected);
}

TEST(LocationTables, AShortImageFailsBeforeReading) {
    nes::rom_t rom(bytes_t(0x741B2 + 9 * 18 - 1, 0), 0);
    EXPECT_NO_THROW(nes::make_restart_table(rom));
    EXPECT_THROW(nes::make_plot_jump_table(rom), nes::image_error);
}

} // namespace
