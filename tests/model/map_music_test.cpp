/*
 * Tests map_music_t, which reads six kind bytes at 0x6B770 as map scenes and twenty track bytes at
 * 0x7BD41, and scans the whole image for the five bytes A9 nn 20 46 C7 (a 6502 LDA immediate
 * followed by a JSR to C746) as music calls. Each call keeps its operand and the operand's offset,
 * and save writes the tracks and the operands back.
 */
#include <gtest/gtest.h>

#include "core/image_error.h"
#include "core/rom.h"
#include "support/image_builder.h"
#include "world/map_music.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::map_music_t;
using call_t = map_music_t::music_call_t;

zt::image_builder planted() {
    auto b = zt::plain_image(0x00);
    // Track s holds 0x30 + s, so a scene's track shows which table entry it came from.
    for (std::size_t s = 0; s < 20; ++s) b.poke(0x7BD41 + s, {static_cast<std::uint8_t>(0x30 + s)});
    b.poke(0x6B770, {0x93, 0x95, 0x07, 0x87, 0x14, 0x80});
    return b;
}

TEST(MapMusic, ScenesFollowTheKindBytesAndTracksTheirTable) {
    nes::rom_t rom = planted().rom();
    map_music_t m(rom);
    // Bit 7 is not the scene's; a scene of 20 or more counts as scene 0.
    const std::uint8_t scenes[] = {0x13, 0, 7, 7, 0, 0};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(m.map_scenes[i], scenes[i]) << i;
    // Scene 0x13 reads track byte 0x30 + 0x13.
    EXPECT_EQ(m.scene_tracks[0x13], 0x43);
    EXPECT_TRUE(m.music_calls.empty());
}

TEST(MapMusic, CallsAtBothEndsOfTheImageAreFoundAndAnUnchangedSaveWritesTheSameBytes) {
    auto b = planted();
    const std::size_t last = b.bytes().size() - 5;
    b.poke(0, {0xA9, 0x01, 0x20, 0x46, 0xC7});
    b.poke(0x1234, {0xA9, 0x50, 0x20, 0x46, 0xC7});  // above the last effect: kept
    b.poke(0x2000, {0xA9, 0x02, 0x20, 0x46, 0xC6});  // not the play routine
    b.poke(last, {0xA9, 0x3D, 0x20, 0x46, 0xC7});
    // The tail of a call cut off by the end of the image is no call.
    nes::rom_t rom = b.rom();
    const bytes_t before = rom.data;
    map_music_t m(rom);
    // Each offset is the call's start plus one, where the operand lies.
    EXPECT_EQ(m.music_calls, (std::vector<call_t>{{0x01, 1}, {0x50, 0x1235}, {0x3D, last + 1}}));
    m.save();
    EXPECT_TRUE(rom.data == before);

    bytes_t cut = before;
    // Cutting the image at last + 4 drops the final call's last byte, so only two calls remain.
    cut.resize(last + 4);
    nes::rom_t short_rom(cut, 0);
    EXPECT_EQ(map_music_t(short_rom).music_calls.size(), 2u);
}

TEST(MapMusic, SaveWritesEveryTrackAndOperandButNoKindByte) {
    auto b = planted();
    for (std::size_t i = 0; i < 300; ++i) b.poke(0x100 + 5 * i, {0xA9, static_cast<std::uint8_t>(i % 0x3E), 0x20, 0x46, 0xC7});
    nes::rom_t rom = b.rom();
    const bytes_t before = rom.data;
    map_music_t m(rom);
    ASSERT_EQ(m.music_calls.size(), 300u);
    m.music_calls[257].operand = 0x1A;
    m.scene_tracks[7] = 0x05;
    m.save();
    bytes_t expected = before;
    expected[0x100 + 5 * 257 + 1] = 0x1A;
    expected[0x7BD41 + 7] = 0x05;
    EXPECT_TRUE(rom.data == expected);
}

TEST(MapMusic, AShortImageFailsBeforeReading) {
    // The image ends one byte before the twentieth track byte.
    nes::rom_t rom(bytes_t(0x7BD41 + 19, 0), 0);
    EXPECT_THROW(map_music_t{rom}, nes::image_error);
}

} // namespace
