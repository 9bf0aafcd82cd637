#include "text/talk_text_glyphs.h"

#include <cstdint>

namespace nes {

std::vector<glyph_t> talk_text_glyphs(const game_text_t& text, const glyph_font_t& font) {
    std::vector<glyph_t> glyphs;
    glyphs.reserve(text.size());
    for (const auto& e : text) {
        // Byte arithmetic on purpose: a page-0 element or a low code wraps to
        // a bank or index that no font holds, and so draws nothing.
        glyphs.push_back(font.get_glyph(static_cast<std::uint8_t>(e.page - 0xB0), static_cast<std::uint8_t>(e.code - 0x10)));
    }
    return glyphs;
}

} // namespace nes
