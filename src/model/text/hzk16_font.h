#pragma once
#include <cstdint>
#include <istream>
#include <span>
#include <string_view>
#include <vector>

#include "text/pc_glyph.h"

namespace nes {

// The glyph of GB2312 bytes `first` `second` from an HZK16 file: 32 bytes per
// character from row 0xA1, position 0xA1. Only codes whose two bytes both lie
// in 0xA1-0xFE are in the file; others, and codes wholly past the end of the
// file, are not drawn. A character cut by the end is drawn from the bytes
// that are there, the missing ones counting as zero. The stream is left cleared and at its start, so it stays
// usable for later glyphs.
pc_glyph_t read_hzk_glyph(std::istream& file, std::uint8_t first, std::uint8_t second);
// The same for the first two bytes of `code`; not drawn when it has fewer.
pc_glyph_t read_hzk_glyph(std::istream& file, std::string_view code);
// The offset of a character in an HZK16 file, or -1 when it has none.
long hzk_offset(std::uint8_t first, std::uint8_t second);
// Unpacks an HZK16 character: byte 2y holds pixels 0-7 of row y, byte 2y + 1
// pixels 8-15, bit 7 leftmost. Missing bytes count as zero.
std::vector<std::uint8_t> hzk_to_pixels(std::span<const std::uint8_t> bytes);

} // namespace nes
