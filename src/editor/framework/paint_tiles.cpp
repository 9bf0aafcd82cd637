#include "framework/paint_tiles.h"

#include <QPainter>

#include "core/master_palette.h"
#include "framework/colors.h"

namespace framework {

namespace {

// Where tile k of a frame lies in it.
constexpr int frame_tile_x(int k) { return k / 2 * 8; }
constexpr int frame_tile_y(int k) { return k % 2 * 8; }

template <class Plot>
void for_each_value(std::span<const std::uint8_t> values, int width, Plot plot) {
    if (width <= 0) return;
    for (std::size_t i = 0; i < values.size(); ++i)
        plot(static_cast<int>(i) % width, static_cast<int>(i) / width, values[i] & 3);
}

} // namespace

std::array<int, 4> unpack_indices(std::uint32_t indices) {
    std::array<int, 4> out{};
    for (int i = 0; i < 4; ++i) out[i] = static_cast<int>((indices >> (8 * i)) & 0xFF);
    return out;
}

std::uint32_t pack_indices(const std::array<int, 4>& indices) {
    std::uint32_t packed = 0;
    for (int i = 0; i < 4; ++i) packed |= static_cast<std::uint32_t>(indices[i] & 0xFF) << (8 * i);
    return packed;
}

four_colors packed_index_colors(std::uint32_t indices) { return index_colors(unpack_indices(indices)); }

four_colors index_colors(const std::array<int, 4>& indices) {
    four_colors colors{};
    for (int i = 0; i < 4; ++i) colors[i] = nes::index_color(static_cast<unsigned>(indices[i]));
    return colors;
}

void paint_values(QPainter& p, std::span<const std::uint8_t> values, int width, int x, int y, int scale,
                  const four_colors& colors) {
    const std::array<QColor, 4> q{to_qcolor(colors[0]), to_qcolor(colors[1]), to_qcolor(colors[2]),
                                  to_qcolor(colors[3])};
    for_each_value(values, width, [&](int px, int py, int v) {
        p.fillRect(x + px * scale, y + py * scale, scale, scale, q[v]);
    });
}

void put_values(nes::picture_t& picture, std::span<const std::uint8_t> values, int width, int x, int y,
                const four_colors& colors) {
    for_each_value(values, width, [&](int px, int py, int v) { picture.set(x + px, y + py, colors[v]); });
}

void paint_tile(QPainter& p, const nes::tile_image_t& tile, int x, int y, int scale, const four_colors& colors) {
    if (nes::holds_pixels(tile)) paint_values(p, tile, 8, x, y, scale, colors);
}

void put_tile(nes::picture_t& picture, const nes::tile_image_t& tile, int x, int y, const four_colors& colors) {
    if (nes::holds_pixels(tile)) put_values(picture, tile, 8, x, y, colors);
}

void paint_sprite_frame(QPainter& p, const nes::sprite_frame_t& frame, int x, int y, int scale,
                        const four_colors& colors) {
    for (int k = 0; k < 4; ++k)
        paint_tile(p, frame[k], x + frame_tile_x(k) * scale, y + frame_tile_y(k) * scale, scale, colors);
}

void put_sprite_frame(nes::picture_t& picture, const nes::sprite_frame_t& frame, int x, int y,
                      const four_colors& colors) {
    for (int k = 0; k < 4; ++k) put_tile(picture, frame[k], x + frame_tile_x(k), y + frame_tile_y(k), colors);
}

} // namespace framework
