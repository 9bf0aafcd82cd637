#pragma once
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
    operator std::vector<std::uint8_t>() const { return pixels; }
    friend bool operator==(const pc_glyph_t& g, const std::vector<std::uint8_t>& v) { return g.pixels == v; }
};

} // namespace nes
