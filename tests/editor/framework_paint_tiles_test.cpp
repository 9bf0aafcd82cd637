#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "framework/colors.h"
#include "framework/paint_tiles.h"

namespace {

// Values 0-7, of which only the low two bits choose a colour.
std::vector<std::uint8_t> sample_values(std::size_t n) {
    std::vector<std::uint8_t> values(n);
    for (std::size_t i = 0; i < n; ++i) values[i] = static_cast<std::uint8_t>((i * 5 + i / 7) % 8);
    return values;
}

TEST(framework_paint_tiles, values_go_into_an_image_as_set_pixel_puts_them) {
    // Rows of 13 with a short last one; a transparent and a half-transparent colour.
    constexpr int width = 13;
    const std::vector<std::uint8_t> values = sample_values(width * 9 + 5);
    const framework::rgb_colors colors = {qRgba(0, 0, 0, 0), qRgb(200, 16, 40), qRgb(8, 160, 96),
                                          qRgba(30, 60, 250, 128)};
    struct place_t {
        int x, y;
    };
    // Inside the 20 x 14 image, over its top-left corner, over its bottom-right one.
    for (const place_t at : {place_t{2, 3}, place_t{-4, -2}, place_t{12, 9}})
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                            QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
            QImage image(20, 14, format);
            image.fill(qRgb(1, 2, 3));
            QImage expected = image.copy();
            framework::put_values(image, values, width, at.x, at.y, colors);
            for (std::size_t i = 0; i < values.size(); ++i) {
                const int x = at.x + static_cast<int>(i) % width, y = at.y + static_cast<int>(i) / width;
                if (expected.valid(x, y)) expected.setPixel(x, y, colors[values[i] & 3]);
            }
            // The stored bytes: an opaque image's alpha byte must be full too.
            for (int y = 0; y < image.height(); ++y) {
                const auto* line = image.constScanLine(y);
                const auto* want = expected.constScanLine(y);
                ASSERT_TRUE(std::equal(line, line + image.bytesPerLine(), want))
                    << "format " << format << ", block at " << at.x << "," << at.y << ", row " << y;
            }
        }
}

TEST(framework_paint_tiles, a_sprite_frame_goes_into_an_image_as_into_a_picture) {
    // Tiles top-left, bottom-left, (none), bottom-right; the frame runs past the right edge.
    nes::sprite_frame_t frame;
    for (std::size_t k : {0u, 1u, 3u}) {
        frame[k] = nes::tile_image_t(nes::tile_pixels);
        for (std::size_t i = 0; i < nes::tile_pixels; ++i) frame[k][i] = static_cast<std::uint8_t>((k * 3 + i / 3) % 4);
    }
    const framework::four_colors four = {nes::rgb(0, 0, 0), nes::rgb(255, 0, 0), nes::rgb(0, 255, 0),
                                         nes::rgb(0, 0, 255)};
    nes::picture_t picture(20, 20);
    framework::put_sprite_frame(picture, frame, 10, 2, four);
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    framework::put_sprite_frame(image, frame, 10, 2, framework::to_rgb(four));
    EXPECT_EQ(image, framework::to_qimage(picture));
}

} // namespace
