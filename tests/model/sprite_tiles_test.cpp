/*
 * Tests the reading and writing of the sprite tile area and the six-frame sprite descriptors. The
 * area from 0xC010 to 0x15FD0 holds 64-byte frames, each made of four 16-byte tiles. A frame is
 * named by a bank and a frame number, and some runs of frames belong to no bank. `sprite_image`
 * gives each frame distinct bytes and fills the runs that belong to no bank with a sentinel, so
 * the tests can show which offset a bank and frame number map to, that saving leaves those runs
 * alone, and that saving skips tiles with fewer than 64 pixels. Descriptor tests check the split
 * pointer tables, including a number read past their end but never written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/rom.h"
#include "core/tile_codec.h"
#include "support/image_builder.h"
#include "world/sprite_descriptor.h"
#include "world/sprite_frames.h"
#include "world/sprite_tiles.h"

namespace {

// The area holds (0x15FD0 - 0xC010) / 64 = 639 frames.
constexpr std::size_t area_begin = 0xC010;
constexpr std::size_t area_end = 0x15FD0;
// Each run is two frames, or 128 bytes. 0x11F90 is frame 126 past 0x10010, and 0x12F90 is frame
// 190.
constexpr std::size_t skipped_runs[] = {0x11F90, 0x12F90};  // two frames each
// Differs from 0xFF, which the save test writes everywhere else.
constexpr std::uint8_t sentinel = 0xA5;

// Every frame of the tile area gets bytes of its own (its index in the
// first two, a running pattern after); the skipped runs hold sentinels.
zt::image_builder sprite_image() {
    auto image = zt::plain_image(0);
    auto& bytes = image.bytes();
    for (std::size_t offset = area_begin; offset < area_end; offset += 64) {
        const std::size_t index = (offset - area_begin) / 64;
        for (std::size_t k = 0; k < 64; ++k) bytes[offset + k] = static_cast<std::uint8_t>(index * 7 + k * 13);
        // The first two bytes hold the frame's index, low byte first, so no two frames decode
        // alike.
        bytes[offset] = static_cast<std::uint8_t>(index);
        bytes[offset + 1] = static_cast<std::uint8_t>(index >> 8);
    }
    // Filled after the pattern so the sentinels replace it.
    for (std::size_t run : skipped_runs) image.fill(run, 2 * 64, sentinel);
    return image;
}

nes::sprite_frame_t frame_at(const nes::rom_t& image, std::size_t offset) {
    nes::sprite_frame_t frame;
    // Decodes the four consecutive 16-byte tiles of the frame at that offset.
    for (std::size_t t = 0; t < 4; ++t) frame[t] = nes::to_tile_image(nes::decode_tile(image.span(offset + 16 * t, 16)));
    return frame;
}

bool is_empty(const nes::sprite_frame_t& frame) {
    for (const auto& tile : frame)
        if (!tile.empty()) return false;
    return true;
}

TEST(SpriteTiles, DecodeAndSaveUnchangedIsByteIdentical) {
    auto rom = sprite_image().rom();
    nes::sprite_tiles_t tiles(rom);
    // 256 + 256 + 127 frames, less the two skipped runs of two.
    EXPECT_EQ(tiles.frame_count(), 635u);
    tiles.save();
    EXPECT_TRUE(rom.is_unchanged());
}

TEST(SpriteTiles, FramesAreNumberedByTheirPlaceAcrossTheRunTable) {
    auto rom = sprite_image().rom();
    const nes::sprite_tiles_t tiles(rom);
    struct case_t {
        std::uint8_t bank, frame;
        std::size_t offset;  // 0: the frame does not exist
    };
    // Frame numbers count from the start of each region: bank 0x00's frame 44 is the 45th frame of
    // the first region. 0xFFD0 is 0xC010 + 255 * 64. Regions begin at 0x10010 and 0x14010, and the
    // third ends with frame 126 at 0x15F90.
    const case_t cases[] = {
        {0x80, 0, 0xC010},                   // the table's first frame
        {0x00, 44, 0xC010 + 44 * 64},        // bank 0x00 starts behind 44 frames of 0x80
        {0x00, 255, 0xFFD0},                 // last frame of the first region
        {0x10, 0, 0x10010},                  // the count wraps at the second region
        {0x90, 54, 0x10010 + 54 * 64},
        {0x90, 128, 0x10010 + 128 * 64},     // behind the first skipped run
        {0x20, 0, 0x14010},
        {0xA0, 68, 0x14010 + 68 * 64},
        {0x20, 126, 0x15F90},                // the last frame
        {0x00, 0, 0},                        // bank 0x00 has no frame 0
        {0x10, 126, 0},                      // skipped frames belong to no bank
        {0x10, 127, 0},
        {0xFF, 126, 0},
        {0x90, 0, 0},
        {0x20, 127, 0},
        {0x30, 0, 0},                        // no such bank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.bank) << "/" << int(c.frame));
        const auto& frame = tiles.get_frame(c.bank, c.frame);
        if (c.offset == 0) {
            EXPECT_FALSE(tiles.has_frame(c.bank, c.frame));
            // Missing frames have no offset and read as four empty tiles.
            EXPECT_FALSE(tiles.frame_offset(c.bank, c.frame));
            EXPECT_TRUE(is_empty(frame));
            continue;
        }
        EXPECT_EQ(tiles.frame_offset(c.bank, c.frame), c.offset);
        EXPECT_EQ(frame, frame_at(rom, c.offset));
    }
}

TEST(SpriteTiles, SaveWritesEveryFrameButNeverTheSkippedRuns) {
    auto rom = sprite_image().rom();
    nes::sprite_tiles_t tiles(rom);
    const nes::sprite_frame_t solid{nes::tile_image_t(64, 3), nes::tile_image_t(64, 3), nes::tile_image_t(64, 3),
                                    nes::tile_image_t(64, 3)};
    // Every frame number of six banks is set, including numbers with no frame. Bank 0xFF's frame
    // 126 is refused.
    for (std::uint8_t bank : {0x00, 0x80, 0x10, 0x90, 0x20, 0xA0})
        for (int f = 0; f < 256; ++f) tiles.set_frame(bank, static_cast<std::uint8_t>(f), solid);
    EXPECT_FALSE(tiles.set_frame(0xFF, 126, solid));
    tiles.save();

    const auto in_skipped = [](std::size_t o) {
        for (std::size_t run : skipped_runs)
            if (o >= run && o < run + 128) return true;
        return false;
    };
    std::size_t wrong = 0;
    for (std::size_t o = area_begin; o < area_end; ++o)
        wrong += rom.data[o] != (in_skipped(o) ? sentinel : 0xFF);
    EXPECT_EQ(wrong, 0u);
    // The bytes on either side of the area are unchanged.
    EXPECT_EQ(rom.data[area_begin - 1], rom.saved[area_begin - 1]);
    EXPECT_EQ(rom.data[area_end], rom.saved[area_end]);
}

TEST(SpriteTiles, SetFrameKeepsTilesThatHoldNoPixels) {
    auto rom = sprite_image().rom();
    nes::sprite_tiles_t tiles(rom);
    const auto before = tiles.get_frame(0x80, 0);
    // Only tile 0 holds 64 pixels. The empty tile 1 and the 63-pixel tile 2 leave their old tiles
    // in place.
    nes::sprite_frame_t edit{nes::tile_image_t(64, 1), {}, nes::tile_image_t(63, 2), before[3]};
    ASSERT_TRUE(tiles.set_frame(0x80, 0, edit));
    const auto& after = tiles.get_frame(0x80, 0);
    EXPECT_EQ(after[0], nes::tile_image_t(64, 1));
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    tiles.save();
    // Tile 0 is all value 1: low plane set, high plane clear; nothing else moved.
    for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(rom.data[area_begin + k], k < 8 ? 0xFF : 0x00);
    for (std::size_t o = area_begin + 16; o < area_end; ++o) ASSERT_EQ(rom.data[o], rom.saved[o]) << std::hex << o;
}

TEST(SpriteTiles, ShortImageIsRefusedBeforeReading) {
    // One byte short of the area's end.
    nes::rom_t rom(std::vector<std::uint8_t>(area_end - 1, 0), 0);
    EXPECT_THROW(nes::sprite_tiles_t{rom}, nes::image_error);
}

TEST(SpriteFrames, DescriptorPicksSixFramesAndMissingOnesAreEmpty) {
    auto image = sprite_image();
    // Descriptor 3's pointer is 0x0100, and added to 0x5C010 it gives 0x5C110.
    image.poke(nes::sprite_descriptor_low + 3, {0x00}).poke(nes::sprite_descriptor_high + 3, {0x01});
    // Bank 0x10 holds 0, 1, 2 and 200; frame 126 is skipped and 60 is bank 0x90's.
    image.poke(0x5C110, {0x10, 0, 1, 126, 60, 200, 2});
    auto rom = image.rom();
    const nes::sprite_tiles_t tiles(rom);
    const nes::sprite_frames_t reader(rom, tiles);

    EXPECT_EQ(nes::sprite_descriptor_offset(rom, 3), 0x5C110u);
    const auto frames = reader.get_descriptor_frames(3);
    EXPECT_EQ(frames[0], frame_at(rom, 0x10010));
    EXPECT_EQ(frames[1], frame_at(rom, 0x10010 + 64));
    // Frame 126 of bank 0x10 is skipped and frame 60 belongs to bank 0x90, so these slots read
    // empty.
    EXPECT_TRUE(is_empty(frames[2]));
    EXPECT_TRUE(is_empty(frames[3]));
    EXPECT_EQ(frames[4], frame_at(rom, 0x10010 + 200 * 64));
    EXPECT_EQ(frames[5], frame_at(rom, 0x10010 + 2 * 64));
}

TEST(SpriteDescriptor, NumberPastThePointerTablesIsReadByTheSameRuleButNeverWritten) {
    auto image = zt::plain_image(0);
    // 0x90 takes its low byte where descriptor 0 keeps its high byte.
    image.poke(nes::sprite_descriptor_high, {0x02}).poke(nes::sprite_descriptor_high + 0x90, {0x03});
    image.poke(0x5C010 + 0x0302, {1, 2, 3, 4, 5, 6, 7});
    image.poke(nes::sprite_descriptor_low + 0x8F, {0x40}).poke(nes::sprite_descriptor_high + 0x8F, {0x00});
    auto rom = image.rom();

    EXPECT_EQ(nes::sprite_descriptor_offset(rom, 0x90), 0x5C010u + 0x0302);
    EXPECT_EQ(nes::read_sprite_descriptor(rom, 0x90), (nes::sprite_descriptor_t{1, 2, 3, 4, 5, 6, 7}));
    // Numbers from 0x90 up are refused for writing, and nothing changes.
    EXPECT_FALSE(nes::write_sprite_descriptor(rom, 0x90, {9, 9, 9, 9, 9, 9, 9}));
    EXPECT_FALSE(nes::write_sprite_descriptor(rom, 0xFF, {9, 9, 9, 9, 9, 9, 9}));
    EXPECT_TRUE(rom.is_unchanged());

    // 0x8F is writable: its pointer 0x0040 puts the descriptor at 0x5C050.
    ASSERT_TRUE(nes::write_sprite_descriptor(rom, 0x8F, {0x20, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rom.read(0x5C050, 7), (std::vector<std::uint8_t>{0x20, 1, 2, 3, 4, 5, 6}));
}

} // namespace
