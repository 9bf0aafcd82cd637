/*
 * Tests the conversion between 16-byte planar tiles and 64 pixel values of 0-3. The first eight
 * bytes form the low plane and the next eight the high plane, one byte per row, with bit 7 as the
 * leftmost pixel; pixels are stored row-major. encode_tile reverses decode_tile using only the low
 * two bits of each value and needs exactly 64 values. write_tile encodes into the image at a byte
 * offset and leaves the image untouched when it refuses or throws.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/rom.h"
#include "core/tile_codec.h"

namespace {

TEST(TileCodec, PlanesAndBitOrder) {
    // Bit 7 of both planes is the top-left pixel.
    std::array<std::uint8_t, 16> corner{};
    corner[0] = 0x80;
    corner[8] = 0x80;
    auto px = nes::decode_tile(corner);
    EXPECT_EQ(px[0], 3);
    for (std::size_t i = 1; i < 64; ++i) EXPECT_EQ(px[i], 0) << i;

    // Low plane only gives 1, high plane only gives 2; row r, column i.
    std::array<std::uint8_t, 16> planes{};
    planes[2] = 0x01;      // (7, 2) low
    planes[8 + 5] = 0x40;  // (1, 5) high
    px = nes::decode_tile(planes);
    // Index is row * 8 + column: bit 0 of row 2's low byte is column 7, and bit 6 of row 5's high
    // byte is column 1.
    EXPECT_EQ(px[2 * 8 + 7], 1);
    EXPECT_EQ(px[5 * 8 + 1], 2);
    EXPECT_EQ(std::count(px.begin(), px.end(), 0), 62);
}

TEST(TileCodec, RoundTripsAndUsesOnlyTheLowTwoBits) {
    // A fixed seed keeps the random tile the same on every run.
    std::mt19937 rng(7);
    std::array<std::uint8_t, 16> bytes;
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    auto px = nes::decode_tile(bytes);
    for (auto v : px) EXPECT_LE(v, 3);
    EXPECT_EQ(nes::encode_tile(px), bytes);

    std::vector<std::uint8_t> high(px.begin(), px.end());
    for (auto& v : high) v = static_cast<std::uint8_t>(v | 0xFC);
    EXPECT_EQ(nes::encode_tile(high), bytes);
}

TEST(TileCodec, WritesIntoTheImageOnlyWithSixtyFourValues) {
    // A 48-byte image of 0x5A; a tile at offset 16 covers bytes 16-31.
    nes::rom_t rom(std::vector<std::uint8_t>(48, 0x5A), 0);
    std::vector<std::uint8_t> px(63, 3);
    EXPECT_FALSE(nes::write_tile(rom, 16, px));
    EXPECT_FALSE(nes::encode_tile(px).has_value());
    px.resize(65, 3);
    EXPECT_FALSE(nes::write_tile(rom, 16, px));
    EXPECT_TRUE(rom.is_unchanged());

    px.resize(64);
    // 33 + 16 = 49 bytes would pass the 48-byte end, so write_tile throws before writing anything.
    EXPECT_THROW(nes::write_tile(rom, 33, px), nes::image_error) << "a tile past the image's end";
    EXPECT_TRUE(rom.is_unchanged());
    EXPECT_TRUE(nes::write_tile(rom, 16, px));
    // All pixels set to 3 set every bit of both planes, so all sixteen bytes become 0xFF.
    EXPECT_EQ(rom.read(16, 16), std::vector<std::uint8_t>(16, 0xFF));
    EXPECT_EQ(rom.byte(15), 0x5A);
    EXPECT_EQ(rom.byte(32), 0x5A);
    auto back = nes::decode_tile(rom.span(16, 16));
    EXPECT_EQ(std::count(back.begin(), back.end(), 3), 64);
}

TEST(TileCodec, WrongByteCountsAreRefused) {
    std::vector<std::uint8_t> fifteen(15), seventeen(17);
    EXPECT_THROW(nes::decode_tile(fifteen), std::length_error);
    EXPECT_THROW(nes::decode_tile(seventeen), std::length_error);
}

} // namespace
