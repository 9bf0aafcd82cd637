#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/picture.h"

namespace nes {

// Each pixel (x, y) of a width x height area, at y * width + x, as the number
// 0-3 of the nearest of four colours: the one with the smallest sum of squared
// red, green and blue differences, the lowest number on a tie. Pixels outside
// the picture give 0.
std::vector<std::uint8_t> quantize_picture(const picture_t& picture, const std::array<colorref, 4>& colors,
                                           int width, int height);
// The same into `out`, which is sized to width x height here.
void quantize_picture(const picture_t& picture, const std::array<colorref, 4>& colors,
                      std::vector<std::uint8_t>& out, int width, int height);

// Glyph pixels of a picture, 16 to a row: entry i is (i % 16, i / 16), 1 when
// that pixel's packed value is at least 0x646464 (so mostly its blue decides),
// else 0; pixels outside the picture give 0. Fills every entry of `glyph`.
void bitmap_to_glyph(const picture_t& picture, std::vector<std::uint8_t>& glyph);
std::vector<std::uint8_t> bitmap_to_glyph(const picture_t& picture, std::size_t count);

} // namespace nes

using nes::bitmap_to_glyph;
using nes::quantize_picture;
