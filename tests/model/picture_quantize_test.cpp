#include <gtest/gtest.h>

#include "core/picture_quantize.h"

namespace {

constexpr nes::colorref white = 0xFFFFFF;

TEST(QuantizePicture, NearestPackedValueLowestIndexOnTies) {
    nes::picture_t pic(3, 2, 0);
    pic.set(1, 0, white);
    pic.set(2, 0, 0x7F7F7F);  // nearer black by the packed value
    pic.set(0, 1, 0x808080);  // nearer white
    pic.set(1, 1, 0xFF0000);  // blue is nearer white (0x00FFFF apart) than black
    auto out = quantize_picture(pic, {0, white, 0, white}, 3, 2);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 1, 0, 1, 1, 0}));

    auto off = nes::quantize_picture(pic, {0x000000, 0x0000FF, 0xFFFFFF, 0xE8E8E8}, 3, 2);
    EXPECT_EQ(off[4], 2);
    // Between black and red, pure blue lands on the red: the packed distance
    // 0xFEFF01 is just below 0xFF0000.
    EXPECT_EQ(nes::quantize_picture(nes::picture_t(1, 1, 0xFF0000), {0x000000, 0x0000FF, 0, 0}, 1, 1),
              std::vector<std::uint8_t>{1});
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
