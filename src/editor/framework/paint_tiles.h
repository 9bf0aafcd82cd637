#pragma once
#include <QRgb>
#include <array>
#include <cstdint>
#include <span>

#include "core/picture.h"
#include "world/sprite_tiles.h"

class QImage;
class QPainter;

// Drawing 2-bit pictures (tiles, sprite frames, portraits) in four colours,
// on a widget, into a picture to export or into an image to show. Values are
// row-major; an empty tile draws nothing. Pixels past a picture's edge are
// dropped.
namespace framework {

using four_colors = std::array<nes::colorref, 4>;

// Four NES indices packed colour 0 lowest, as the palette store keeps them.
std::array<int, 4> unpack_indices(std::uint32_t indices);
std::uint32_t pack_indices(const std::array<int, 4>& indices);
// The colours of four NES indices packed colour 0 lowest, as the palette
// store keeps them; an index of 64 or more gives black.
four_colors packed_index_colors(std::uint32_t indices);
// The colours of four NES indices.
four_colors index_colors(const std::array<int, 4>& indices);

// Four colours as an image's pixels hold them, 0xAARRGGBB.
using rgb_colors = std::array<QRgb, 4>;
rgb_colors to_rgb(const four_colors& colors);

// A width x height block of values at (x, y), each value a scale x scale square.
void paint_values(QPainter& p, std::span<const std::uint8_t> values, int width, int x, int y, int scale,
                  const four_colors& colors);
void put_values(nes::picture_t& picture, std::span<const std::uint8_t> values, int width, int x, int y,
                const four_colors& colors);
// The same into an image, each value's colour going in as QImage::setPixel
// puts it (a transparent colour stays transparent in an image with alpha).
// Images of 0xAARRGGBB pixels are written through their scan lines.
void put_values(QImage& image, std::span<const std::uint8_t> values, int width, int x, int y,
                const rgb_colors& colors);

// An 8 x 8 tile.
void paint_tile(QPainter& p, const nes::tile_image_t& tile, int x, int y, int scale, const four_colors& colors);
void put_tile(nes::picture_t& picture, const nes::tile_image_t& tile, int x, int y, const four_colors& colors);

// A 16 x 16 walking-sprite frame: its tiles top-left, bottom-left, top-right,
// bottom-right.
void paint_sprite_frame(QPainter& p, const nes::sprite_frame_t& frame, int x, int y, int scale,
                        const four_colors& colors);
void put_sprite_frame(nes::picture_t& picture, const nes::sprite_frame_t& frame, int x, int y,
                      const four_colors& colors);
void put_sprite_frame(QImage& image, const nes::sprite_frame_t& frame, int x, int y, const rgb_colors& colors);

} // namespace framework
