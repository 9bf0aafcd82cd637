#include "core/ansi_text.h"

#include <cstdint>

namespace nes {

namespace {

// Length of the valid UTF-8 sequence starting at `i`, or 0.
std::size_t sequence_length(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = at(i);
    if (b < 0x80) return 1;
    std::size_t n;
    unsigned lo = 0x80, hi = 0xBF;  // range of the second byte
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;       // no overlong forms
        if (b == 0xED) hi = 0x9F;       // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;       // nothing past U+10FFFF
    } else
        return 0;
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

} // namespace

std::string utf8_to_ansi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // Valid text is copied in runs, not a sequence at a time: the lists pass
    // thousands of texts through here, nearly all of them valid.
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        if (std::size_t n = sequence_length(utf8, i)) {
            i += n;
            continue;
        }
        out.append(utf8.substr(run, i - run));
        out.append("\xEF\xBF\xBD");
        run = ++i;
    }
    out.append(utf8.substr(run));
    return out;
}

} // namespace nes
