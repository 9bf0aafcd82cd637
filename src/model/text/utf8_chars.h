#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace nes {

// One character of a UTF-8 string. A byte that starts no well-formed
// character (a stray continuation byte, a cut, overlong or surrogate form)
// stands alone with `valid` false, so nothing is lost and nothing is merged.
struct utf8_char_t {
    std::string text;
    bool valid = true;
};

// Splits text into its Unicode characters, in order.
std::vector<utf8_char_t> split_utf8_chars(std::string_view utf8);

} // namespace nes
