/*
 * Splits a string into characters, keeping each well-formed UTF-8 sequence whole and flagged
 * valid. Any other byte becomes its own entry flagged invalid, so the entries joined give back the
 * input.
 */
#include "text/utf8_chars.h"

#include <cstddef>

namespace nes {

namespace {

// The length of the well-formed character at `at`, or 0 when there is none.
std::size_t char_length(std::string_view s, std::size_t at) {
    const auto b0 = static_cast<unsigned char>(s[at]);
    if (b0 < 0x80) return 1;
    std::size_t length = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the string is invalid.
    if (at + length > s.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[at + i]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // This rejects overlong forms: C0 80 decodes to 0, below the two-byte minimum 0x80.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

} // namespace

std::vector<utf8_char_t> split_utf8_chars(std::string_view utf8) {
    std::vector<utf8_char_t> chars;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t length = char_length(utf8, at);
        if (length == 0) {
            // Resumes at the next byte: a lone "\xE3\x81" gives two invalid entries.
            chars.push_back({std::string(utf8.substr(at, 1)), false});
            ++at;
        } else {
            chars.push_back({std::string(utf8.substr(at, length)), true});
            at += length;
        }
    }
    return chars;
}

} // namespace nes
