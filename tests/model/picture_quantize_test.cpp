#include <gtest/gtest.h>

#include "core/master_palette.h"
#include "core/palette_store.h"
#include "core/picture_quantize.h"
#include "core/rom.h"
#include "records/portrait_table.h"
#include "support/image_builder.h"

namespace {

constexpr nes::colorref white = 0xFFFFFF;

TEST(QuantizePicture, NearestBySquaredChannelDifferencesLowestIndexOnTies) {
    struct {
        nes::colorref pixel;
        std::array<nes::colorref, 4> colors;
        std::uint8_t expected;
    } cases[] = {
        {white, {0, white, 0, white}, 1},
        {0x7F7F7F, {0, white, 0, white}, 0},
        {0x808080, {0, white, 0, white}, 1},
        // Blue weighs no more than red: pure blue is nearer black than white,
        // and black is nearer the near-black 0x010000 than an orange.
        {0xFF0000, {0, white, 0, white}, 0},
        {0xFF0000, {0x000000, 0x0000FF, 0xFFFFFF, 0xE8E8E8}, 0},
        {0x000000, {0x0050E0, 0x010000, 0xA0D8FF, 0xFEFFFF}, 1},
        {0x0000F0, {0x010000, 0x0050E0, 0xA0D8FF, 0xFEFFFF}, 1},  // red lands on the orange
        // Equally near: the lowest number.
        {0x000001, {0x000002, 0x000000, 0, 0}, 0},
        {0x010101, {0x020000, 0x000200, 0x000002, 0}, 0},
        {white, {0x123456, white, white, white}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nes::quantize_picture(nes::picture_t(1, 1, c.pixel), c.colors, 1, 1),
                  std::vector<std::uint8_t>{c.expected})
            << std::hex << c.pixel;
    }

    // Row by row, each pixel at y * width + x.
    nes::picture_t pic(3, 2, 0);
    pic.set(1, 0, white);
    pic.set(0, 1, 0x808080);
    pic.set(2, 1, 0xF0F0F0);
    EXPECT_EQ(quantize_picture(pic, {0, white, 0, white}, 3, 2), (std::vector<std::uint8_t>{0, 1, 0, 1, 0, 1}));
}

// A portrait drawn on black, imported with the portrait colours 0F 16 27 30
// read from the image: the black background is colour 0 and goes back as
// zero bits, the orange and the white keep their own numbers.
TEST(QuantizePicture, BlackBackgroundImportsAsColourZero) {
    zt::image_builder image = zt::plain_image(0);
    image.fill(0x10, 6 * nes::portrait_table_t::strip_bytes, 0x5A);
    image.poke(nes::palette_store_t::portrait_colors_offset, {0x0F, 0x16, 0x27, 0x30});
    nes::rom_t rom = image.rom();
    const nes::palette_store_t palettes(rom);
    nes::portrait_table_t portraits(rom);

    std::array<nes::colorref, 4> colors{};
    for (unsigned k = 0; k < 4; ++k) colors[k] = nes::index_color((palettes.portrait_colors >> (8 * k)) & 0xFF);
    constexpr int side = nes::portrait_table_t::side;
    nes::picture_t picture(side, side, 0x000000);
    picture.set(40, 0, nes::rgb(224, 80, 0));  // the rightmost tile of strip 0, its first pixel
    picture.set(41, 0, nes::rgb(255, 255, 255));
    const nes::portrait_strips_t strips{0, 1, 2, 3, 4, 5}, banks{};
    ASSERT_TRUE(portraits.set_image(strips, banks, quantize_picture(picture, colors, side, side)));
    portraits.save();

    std::vector<std::uint8_t> expected = image.bytes();
    std::fill_n(expected.begin() + 0x10, 6 * nes::portrait_table_t::strip_bytes, 0);
    expected[0x10] = 0x03;      // low plane: colour 1 at bit 0, colour 3 at bit 1
    expected[0x10 + 8] = 0x02;  // high plane: colour 3 only
    EXPECT_EQ(rom.data, expected);
}

TEST(QuantizePicture, SizesItsResultAndGivesZeroOutsideThePicture) {
    nes::picture_t pic(2, 2, white);
    std::vector<std::uint8_t> out(1, 9);  // wrongly sized by the caller
    quantize_picture(pic, {0x123456, white, 0, 0}, out, 3, 3);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 1, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(nes::quantize_picture(pic, {0, 0, 0, 0}, 0, 5).empty());
    EXPECT_TRUE(nes::quantize_picture(nes::picture_t{}, {0, 0, 0, 0}, -1, 4).empty());
}

TEST(BitmapToGlyph, SixteenWideWithThePackedThreshold) {
    auto glyph = bitmap_to_glyph(nes::picture_t(10, 10, white), 256);
    for (std::size_t i = 0; i < 256; ++i) EXPECT_EQ(glyph[i], (i % 16 < 10 && i / 16 < 10) ? 1 : 0) << i;

    // The threshold is on 0x00BBGGRR, so blue decides: yellow is off, dark blue on.
    nes::picture_t pic(4, 1);
    pic.set(0, 0, 0x00FFFF);
    pic.set(1, 0, 0x800000);
    pic.set(2, 0, 0x646464);
    pic.set(3, 0, 0x646463);
    std::vector<std::uint8_t> few(5, 7);
    nes::bitmap_to_glyph(pic, few);
    EXPECT_EQ(few, (std::vector<std::uint8_t>{0, 1, 1, 0, 0}));
}

} // namespace
