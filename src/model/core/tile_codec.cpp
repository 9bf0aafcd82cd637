/*
 * Converts between the 16-byte two-plane tile format and 64 pixel values 0-3, and writes encoded
 * tiles into the image.
 */
#include "core/tile_codec.h"

#include <algorithm>
#include <stdexcept>

#include "core/rom.h"

namespace nes {

tile_pixels_t decode_tile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != tile_bytes) throw std::length_error("a tile is 16 bytes");
    tile_pixels_t pixels{};
    for (std::size_t r = 0; r < 8; ++r)
        for (std::size_t i = 0; i < 8; ++i) {
            // Bit 7 - i of row r's byte is pixel i, so low byte 0x80 with high byte 0x00 makes
            // pixel 0 of that row value 1.
            const unsigned low = (bytes[r] >> (7 - i)) & 1u;
            const unsigned high = (bytes[8 + r] >> (7 - i)) & 1u;
            pixels[r * 8 + i] = static_cast<std::uint8_t>(high * 2 + low);
        }
    return pixels;
}

std::optional<std::array<std::uint8_t, tile_bytes>> encode_tile(std::span<const std::uint8_t> pixels) {
    if (pixels.size() != tile_pixels) return std::nullopt;
    std::array<std::uint8_t, tile_bytes> bytes{};
    for (std::size_t r = 0; r < 8; ++r)
        for (std::size_t i = 0; i < 8; ++i) {
            const unsigned v = pixels[r * 8 + i];
            // Both planes start at zero, so OR-ing in each pixel's bits builds the bytes.
            bytes[r] = static_cast<std::uint8_t>(bytes[r] | ((v & 1u) << (7 - i)));
            bytes[8 + r] = static_cast<std::uint8_t>(bytes[8 + r] | (((v >> 1) & 1u) << (7 - i)));
        }
    return bytes;
}

bool write_tile(rom_t& image, std::size_t offset, std::span<const std::uint8_t> pixels) {
    const auto bytes = encode_tile(pixels);
    if (!bytes) return false;
    // The checked writer throws on a write past the end or outside a standing fence; that is not
    // reported as false.
    image.write(offset, *bytes);
    return true;
}

} // namespace nes
