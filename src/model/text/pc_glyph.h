#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nes {

// A 16x16 glyph drawn on the PC: 256 pixel values (0 or 1), pixel (x, y) at
// y * 16 + x. `drawn` is false when the source could not draw the character
// at all (file missing or unreadable, character outside the file or the font);
// the pixels are then blank, so a caller that needs 256 values can use them
// while the font editors can tell it apart from a glyph that is really blank.
struct pc_glyph_t {
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(256, 0);
    bool drawn = false;

    explicit operator bool() const { return drawn; }
    // Reads like the plain 256-value glyph the rest of the program uses.
    operator std::vector<std::uint8_t>() const { return pixels; }
    std::size_t size() const { return pixels.size(); }
    std::uint8_t operator[](std::size_t i) const { return pixels[i]; }
    auto begin() const { return pixels.begin(); }
    auto end() const { return pixels.end(); }
    friend bool operator==(const pc_glyph_t& g, const std::vector<std::uint8_t>& v) { return g.pixels == v; }
};

} // namespace nes
