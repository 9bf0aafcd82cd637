#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "text/char_code.h"

namespace nes {

// Fixed-width name fields have no closing byte; a short name is padded with
// 0x0A, which reads back as a code of the name's last page.

// Reads at most `width` bytes of `field` (never more than the span holds). A
// byte from 0xB0 up is a page byte followed by its code; a page byte in the
// last byte has no code inside the field and ends the name there.
game_text_t decode_fixed_text(std::span<const std::uint8_t> field, std::size_t width);

// Writes the text into the first `width` bytes of `field` (no more than the
// span holds): a page byte wherever the page changes (the first element
// compares with page 0) and before a paged code of 0xB0 or above, which the
// reader would take for a page byte. An element is written only when its page
// byte and code both fit; writing stops at the first that does not, and the
// rest of the field is filled with 0x0A.
void encode_fixed_text(std::span<std::uint8_t> field, const game_text_t& text, std::size_t width);

} // namespace nes
