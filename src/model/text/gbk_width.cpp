/*
 * Measures and cuts UTF-8 text by GBK width. A one-byte piece below 0x80 takes one place; any
 * other piece takes two.
 */
#include "text/gbk_width.h"

namespace nes {

std::size_t gbk_width(const utf8_char_t& c) {
    return c.text.size() == 1 && static_cast<unsigned char>(c.text[0]) < 0x80 ? 1 : 2;
}

std::size_t gbk_width(std::string_view utf8) {
    std::size_t n = 0;
    for (const auto& c : split_utf8_chars(utf8)) n += gbk_width(c);
    return n;
}

std::string cut_to_gbk_width(std::string_view utf8, std::size_t width) {
    std::string out;
    std::size_t used = 0;
    for (const auto& c : split_utf8_chars(utf8)) {
        used += gbk_width(c);
        // For example, "a中b" cut to width 3 counts 1, 3, then 4, and gives "a中".
        if (used > width) break;
        out += c.text;
    }
    return out;
}

} // namespace nes
