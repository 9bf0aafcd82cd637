#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "text/char_code.h"

namespace nes {

class rom_t;

// Control codes that the dialogue window follows with one operand byte; when
// that operand is itself 0xEE or 0xEF, one more byte follows.
inline const std::set<std::uint8_t> talk_operand_codes{0xD1, 0xD2, 0xEE, 0xEF, 0xF1, 0xF2};

// A talk text never takes more than this many bytes in the bank when read.
inline constexpr std::size_t talk_text_read_cap = 256;
// A written talk text, its closing 0xFF included, must fit in this many bytes:
// the bank stores a text's length in one byte.
inline constexpr std::size_t talk_text_max_size = 255;

// Reads the talk text that starts at `offset`. A text ends at 0xFF, at 0xFE
// where an element would start, after a complete F9 command, after 256 bytes or
// at the image end; an element cut by the cap or the image end is dropped.
// `vexal` widens the page bytes to 0xB0-0xBF (an extended edition has sixteen
// font banks); otherwise 0xB0-0xBC are page bytes and 0xBD-0xBF plain codes.
// Throws nes::image_error only when `offset` lies past the image end.
game_text_t decode_talk_text(const rom_t& image, std::size_t offset, bool vexal = false);
// The same over raw bytes (the text starts at `offset` of `image`); an offset
// past the end gives an empty text.
game_text_t decode_talk_text(std::span<const std::uint8_t> image, std::size_t offset, bool vexal = false);

// A talk text together with the bytes it was read from.
struct talk_text_read_t {
    game_text_t text;
    // Bytes taken from the offset on, the closing 0xFF or 0xFE included.
    std::size_t size = 0;
    // True when the text ended by itself (at 0xFF, at 0xFE or after an F9
    // command): its `size` bytes then read back as the same text wherever they
    // are copied. False when the cap, the image end or a cut element ended it.
    bool closed = false;
};
// The same as decode_talk_text, telling also how many bytes the text took.
talk_text_read_t read_talk_text(std::span<const std::uint8_t> image, std::size_t offset, bool vexal = false);

// The bytes of a talk text, closing 0xFF included (none after an F9 command).
// The writer walks the text with the reader's grammar, so it knows an F9
// command from an F9 operand and stops after an F9 command: what follows it
// could never be read back. A page byte goes before every paged element whose
// page is not current, and before every paged code outside 0x10-0xAF, which the
// reader would otherwise take for a control code or a page byte.
//
// Returns std::nullopt when the text cannot be written: a control code lacks its
// operand bytes, an operand is not a page-0 element, or an element has a page
// that is neither 0 nor a talk page (0xB0-0xBF).
//
// The result may be longer than talk_text_max_size. Callers refuse such a text
// before they copy anything into the image (check `bytes->size() <=
// talk_text_max_size`); nothing here clips or wraps the length.
std::optional<std::vector<std::uint8_t>> encode_talk_text(const game_text_t& text);

// Writes the text into `destination` when it can be written and its bytes fit
// both the destination and talk_text_max_size. Returns the number of bytes
// written (1-255), or 0 when it refused; nothing is written then.
std::size_t encode_talk_text(std::span<std::uint8_t> destination, const game_text_t& text);

} // namespace nes
