#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace nes {

class rom_t;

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
// Writes the tile bytes of 64 values at `offset` through the image's checked
// writer and returns true; with any other count it writes nothing.
bool write_tile(rom_t& image, std::size_t offset, std::span<const std::uint8_t> pixels);

} // namespace nes
