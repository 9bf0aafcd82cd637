#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nes {

// Colours are kept as Windows-style 0x00BBGGRR values throughout the model.
using colorref = std::uint32_t;

constexpr colorref rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<colorref>(r) | (static_cast<colorref>(g) << 8) | (static_cast<colorref>(b) << 16);
}
constexpr std::uint8_t red_of(colorref c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t green_of(colorref c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t blue_of(colorref c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

// A small RGB picture of the model: row-major 0x00BBGGRR pixels. The editor
// turns it into a widget image in one place.
struct picture_t {
    int width = 0;
    int height = 0;
    std::vector<colorref> pixels;

    picture_t() = default;
    picture_t(int w, int h, colorref fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w > 0 && h > 0 ? w * h : 0), fill) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Reads outside the picture give black; writes outside are ignored.
    colorref at(int x, int y) const {
        return contains(x, y) ? pixels[static_cast<std::size_t>(y) * width + x] : 0;
    }
    void set(int x, int y, colorref c) {
        if (contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = c;
    }
};

using picture_ptr = std::shared_ptr<const picture_t>;

} // namespace nes
