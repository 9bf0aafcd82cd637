#pragma once
#include <string>
#include <string_view>

namespace nes {

// Decoded game text (UTF-8) in the code page the lists and dialogs show.
// That code page is UTF-8 here, so valid text passes through unchanged; a
// byte that starts no valid sequence becomes U+FFFD, the replacement
// character, as a code-page conversion would give.
std::string utf8_to_ansi(std::string_view utf8);

} // namespace nes

using nes::utf8_to_ansi;
