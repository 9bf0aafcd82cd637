/*
 * Draws blocks of 2-bit values in four colours onto three targets: a QPainter as scaled squares, a
 * nes::picture_t, and a QImage. Each value is masked to its low two bits to pick its colour, so a
 * value above 3 wraps instead of indexing past the four colours. A tile is an 8-wide block that is
 * drawn only when holds_pixels reports pixels. A sprite frame places its four tiles at the offsets
 * from frame_tile_x and frame_tile_y. The index helpers pack and unpack four palette indices, one
 * byte each.
 */
#include "framework/paint_tiles.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "core/master_palette.h"
#include "framework/colors.h"

namespace framework {

namespace {

// Where tile k of a frame lies in it.
constexpr int frame_tile_x(int k) { return k / 2 * 8; }
// k % 2 picks the row, even k top and odd k bottom, while k / 2 picks the column; so k = 0..3 land
// at (0,0), (0,8), (8,0), (8,8).
constexpr int frame_tile_y(int k) { return k % 2 * 8; }

// Calls plot(column, row, value & 3) for each value in row-major order, and a last row shorter
// than width is only partly plotted. A width of zero or less plots nothing, which also keeps the %
// and / below from dividing by zero.
template <class Plot>
void for_each_value(std::span<const std::uint8_t> values, int width, Plot plot) {
    if (width <= 0) return;
    for (std::size_t i = 0; i < values.size(); ++i)
        plot(static_cast<int>(i) % width, static_cast<int>(i) / width, values[i] & 3);
}

} // namespace

std::array<int, 4> unpack_indices(std::uint32_t indices) {
    std::array<int, 4> out{};
    // Byte i of the word is index i: 0x30211000 unpacks to {0x00, 0x10, 0x21, 0x30}.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<int>((indices >> (8 * i)) & 0xFF);
    return out;
}

std::uint32_t pack_indices(const std::array<int, 4>& indices) {
    std::uint32_t packed = 0;
    // Each index is cut to its low byte before the shift, so an index of 256 or more loses its
    // high bits and never spills into its neighbour's byte.
    for (int i = 0; i < 4; ++i) packed |= static_cast<std::uint32_t>(indices[i] & 0xFF) << (8 * i);
    return packed;
}

rgb_colors to_rgb(const four_colors& colors) {
    rgb_colors out{};
    for (std::size_t i = 0; i < 4; ++i) out[i] = framework::to_rgb(colors[i]);
    return out;
}

four_colors packed_index_colors(std::uint32_t indices) { return index_colors(unpack_indices(indices)); }

four_colors index_colors(const std::array<int, 4>& indices) {
    four_colors colors{};
    for (int i = 0; i < 4; ++i) colors[i] = nes::index_color(static_cast<unsigned>(indices[i]));
    return colors;
}

void paint_values(QPainter& p, std::span<const std::uint8_t> values, int width, int x, int y, int scale,
                  const four_colors& colors) {
    // The four QColors are built once, not per value, since fillRect runs once for every value.
    const std::array<QColor, 4> q{to_qcolor(colors[0]), to_qcolor(colors[1]), to_qcolor(colors[2]),
                                  to_qcolor(colors[3])};
    for_each_value(values, width, [&](int px, int py, int v) {
        // Value (px, py) becomes a scale x scale square; at scale 3 the value in column 2 starts 6
        // pixels right of x.
        p.fillRect(x + px * scale, y + py * scale, scale, scale, q[v]);
    });
}

void put_values(nes::picture_t& picture, std::span<const std::uint8_t> values, int width, int x, int y,
                const four_colors& colors) {
    for_each_value(values, width, [&](int px, int py, int v) { picture.set(x + px, y + py, colors[v]); });
}

void put_values(QImage& image, std::span<const std::uint8_t> values, int width, int x, int y,
                const rgb_colors& colors) {
    // Besides matching for_each_value, this keeps the row step w below from being zero, which
    // would never advance start.
    if (width <= 0) return;
    const QImage::Format format = image.format();
    // Only these formats hold one 32-bit 0xAARRGGBB word per pixel, so only they are written
    // straight into the scan line; any other format goes through setPixel.
    const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                        format == QImage::Format_ARGB32_Premultiplied;
    rgb_colors c = colors;
    // An opaque image keeps its alpha byte full, as setPixel keeps it.
    if (format == QImage::Format_RGB32)
        for (QRgb& v : c) v |= 0xFF000000u;
    const auto w = static_cast<std::size_t>(width);
    // One pass per row of values: start steps through the span by width, and row counts rows down
    // from y; a row above or below the image is skipped whole.
    for (std::size_t start = 0, row = 0; start < values.size(); start += w, ++row) {
        const int py = y + static_cast<int>(row);
        if (py < 0 || py >= image.height()) continue;
        // The last row may be shorter than width; the min keeps the subspan inside values.
        const std::span<const std::uint8_t> line_values = values.subspan(start, std::min(w, values.size() - start));
        // The part of the row that lies on the image.
        const int first = std::max(0, -x);
        // Example: x = -3, an 8-wide row and a 5-wide image give first = 3 and last = min(8, 5 +
        // 3) = 8, so values 3..7 go to columns 0..4; when last <= first nothing is written.
        const int last = std::min(static_cast<int>(line_values.size()), image.width() - x);
        const auto color_at = [&](int i) { return c[line_values[static_cast<std::size_t>(i)] & 3]; };
        if (direct) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
            for (int i = first; i < last; ++i) line[x + i] = color_at(i);
        } else {
            for (int i = first; i < last; ++i) image.setPixel(x + i, py, color_at(i));
        }
    }
}

void paint_tile(QPainter& p, const nes::tile_image_t& tile, int x, int y, int scale, const four_colors& colors) {
    // An empty tile, for which holds_pixels is false, draws nothing; a tile row is 8 values wide.
    if (nes::holds_pixels(tile)) paint_values(p, tile, 8, x, y, scale, colors);
}

void put_tile(nes::picture_t& picture, const nes::tile_image_t& tile, int x, int y, const four_colors& colors) {
    if (nes::holds_pixels(tile)) put_values(picture, tile, 8, x, y, colors);
}

void paint_sprite_frame(QPainter& p, const nes::sprite_frame_t& frame, int x, int y, int scale,
                        const four_colors& colors) {
    // The tile offsets are multiplied by scale along with the tile, so at scale 2 the right-hand
    // tiles start 16 pixels right of x.
    for (int k = 0; k < 4; ++k)
        paint_tile(p, frame[k], x + frame_tile_x(k) * scale, y + frame_tile_y(k) * scale, scale, colors);
}

void put_sprite_frame(nes::picture_t& picture, const nes::sprite_frame_t& frame, int x, int y,
                      const four_colors& colors) {
    for (int k = 0; k < 4; ++k) put_tile(picture, frame[k], x + frame_tile_x(k), y + frame_tile_y(k), colors);
}

void put_sprite_frame(QImage& image, const nes::sprite_frame_t& frame, int x, int y, const rgb_colors& colors) {
    for (int k = 0; k < 4; ++k) {
        const nes::tile_image_t& tile = frame[static_cast<std::size_t>(k)];
        // The same layout as the picture version, but there is no QImage put_tile, so the
        // empty-tile check is made here.
        if (nes::holds_pixels(tile)) put_values(image, tile, 8, x + frame_tile_x(k), y + frame_tile_y(k), colors);
    }
}

} // namespace framework
