#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace nes {

// An NES tile: 16 bytes, the low bit plane (one byte per row, top to bottom)
// then the high plane; the most significant bit is the leftmost pixel.
inline constexpr std::size_t tile_bytes = 16;
inline constexpr std::size_t tile_pixels = 64;

using tile_pixels_t = std::array<std::uint8_t, tile_pixels>;

// The 64 pixel values 0-3 in row order (pixel (x, y) at y * 8 + x).
// Throws std::length_error unless given exactly 16 bytes.
tile_pixels_t decode_tile(std::span<const std::uint8_t> bytes);

// The tile bytes of 64 values (only their two low bits count); nothing for
// any other count.
std::optional<std::array<std::uint8_t, tile_bytes>> encode_tile(std::span<const std::uint8_t> pixels);
// Writes the tile bytes into `dest` (16 bytes, for instance the image's own)
// and returns true; with other than 64 values `dest` keeps its contents.
bool encode_tile(std::span<const std::uint8_t> pixels, std::span<std::uint8_t> dest);

} // namespace nes
