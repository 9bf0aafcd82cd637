#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "text/utf8_chars.h"

namespace nes {

// The game's texts were laid out, and its lists sized, as GBK byte strings:
// one place for an ASCII character, two for any other. The text here is
// UTF-8, so these measure it as those byte strings would have.
std::size_t gbk_width(const utf8_char_t& c);
std::size_t gbk_width(std::string_view utf8);

// The longest start of the text that takes at most `width` places; a
// character is never cut.
std::string cut_to_gbk_width(std::string_view utf8, std::size_t width);

} // namespace nes
