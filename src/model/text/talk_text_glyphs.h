#pragma once
#include <vector>

#include "text/char_code.h"
#include "text/glyph_font.h"

namespace nes {

// The glyph of each element of a talk text, for name previews: element
// (page, code) draws glyph (page - 0xB0, code - 0x10) of the talk font, both
// taken as bytes. Elements whose glyph the font lacks (control codes, page-0
// bytes, codes outside the glyph range) give the empty glyph, which draws
// nothing, so the list always has one entry per element.
std::vector<glyph_t> talk_text_glyphs(const game_text_t& text, const glyph_font_t& font);

} // namespace nes
