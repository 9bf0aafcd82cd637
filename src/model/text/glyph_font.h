#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "text/glyph_bank_layout.h"

namespace nes {

class rom_t;

// 256 pixels, 0 or 1, pixel (x, y) at y * 16 + x. Empty: a glyph the font
// does not hold, which draws nothing.
using glyph_t = std::vector<std::uint8_t>;
inline constexpr std::size_t glyph_pixels = 256;

// Unpacks one glyph of the image: bytes 0-15 are the rows of the left eight
// columns, bytes 16-31 those of the right eight, bit 7 leftmost. Bytes
// missing from a shorter span count as blank.
glyph_t glyph_to_pixels(std::span<const std::uint8_t> bytes);
// The inverse; any pixel other than 0 is inked, missing pixels are blank.
std::array<std::uint8_t, glyph_bank_layout_t::glyph_bytes> pixels_to_glyph_bytes(const glyph_t& glyph);

// One of the image's two fonts held in memory: the talk font or the
// battle-name font. It holds exactly the glyphs of its layout.
class glyph_font_t {
public:
    using bank_t = std::map<std::uint8_t, glyph_t>;  // glyph index -> glyph

    // Build the font from the image with the layout of its edition. An image
    // too short for the layout throws nes::image_error before anything is
    // read, and the font keeps what it held.
    void load_talk(const rom_t& image);
    void load_battle(const rom_t& image);
    void load(const rom_t& image, const glyph_bank_layout_t& layout);

    // The glyph, or the empty glyph when the font does not hold it.
    glyph_t get_glyph(std::uint8_t bank, std::uint8_t index) const;
    // Battle-name table `table` (1 or 2) draws code `code` from bank table - 1.
    glyph_t get_battle_glyph(std::uint8_t table, std::uint8_t code) const;
    // Replaces a glyph the font holds. Refuses (returns false, changes
    // nothing) a glyph the font does not hold or one of other than 256 pixels.
    bool set_glyph(std::uint8_t bank, std::uint8_t index, const glyph_t& glyph);

    // Writes every glyph of `font` that `layout` has room for, and nothing
    // else. All target bytes are checked first; a short image throws
    // nes::image_error and is left untouched.
    static void save(rom_t& image, const glyph_font_t& font, const glyph_bank_layout_t& layout);

    // The smallest image each font of an edition can be read from, and the
    // smallest one holding both.
    static constexpr std::size_t talk_size_needed(bool vexal) { return talk_layout(vexal).end(); }
    static constexpr std::size_t battle_size_needed(bool vexal) { return battle_layout(vexal).end(); }
    static constexpr std::size_t size_needed(bool vexal) {
        return talk_size_needed(vexal) > battle_size_needed(vexal) ? talk_size_needed(vexal)
                                                                   : battle_size_needed(vexal);
    }

    const rom_t* rom = nullptr;                    // not owned
    glyph_bank_layout_t layout;                    // the one it was loaded with
    std::map<std::uint8_t, bank_t> banks;          // bank -> its glyphs
};

} // namespace nes
