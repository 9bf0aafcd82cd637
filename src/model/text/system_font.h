#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "text/pc_glyph.h"

namespace nes {

// The glyph of a Unicode character from a system font, `size` pixels high
// (the font's ascender to descender), as a one-bit bitmap with its black box
// at the glyph's top-left. An empty `face_name` lets the system choose a font
// covering Simplified Chinese. Not drawn when no font is found or the font
// has no glyph for the character.
pc_glyph_t render_windows_glyph(char32_t ch, const std::string& face_name, int size);
// Unpacks a one-bit bitmap (`pitch` bytes from one row to the next, negative
// for a bitmap stored bottom row first; bit 7 of a row's first byte is its
// leftmost pixel) into a glyph; rows and columns beyond 16 are dropped.
std::vector<std::uint8_t> glyph_bitmap_to_pixels(const std::uint8_t* buffer, int rows, int width, int pitch);

// The installed font families whose languages include Simplified Chinese
// (zh-cn), each once, sorted by name.
std::vector<std::string> list_gb2312_font_families();

} // namespace nes
