#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/char_code.h"

namespace nes {

class glyph_font_t;
class text_codec_t;

// Turns an edit form (talk_forms.h) back into a game text.
//
// The text is UTF-8. Every CR and LF goes first, wherever it stands: they are
// the edit form's line breaks and never a game character. Then the spaces go,
// by talk_input_removals counted in characters (a space among the first three
// characters, in the last three or right after "F9" stays). What is left is
// read unit by unit, a unit being one character, or two when both are ASCII:
// - a unit the tables hold gives its code;
// - else a unit read as a hexadecimal number (leading white space, a sign and
//   "0x" allowed, up to the first other character) gives (0, value & 0xFF),
//   so " 5" gives 05 and "-1" gives FF;
// - else, when it holds no white space, it is a new character: on an edition
//   that may extend its tables it gets the next free code and a glyph drawn
//   by the PC glyph source ("G1" is such a unit);
// - anything else is dropped without a word.
// Two table characters that are both hex digits ("1" then "2") read as the
// code 0x12; a lone table character beside a Chinese one ("1章") keeps its
// code.
struct talk_parse_result_t {
    game_text_t text;
    // New characters got codes and glyphs (in a dry run: would get them), so
    // the talk font has changed and wants saving.
    bool drew_glyphs = false;
};

talk_parse_result_t parse_talk_text(std::string_view edit_text, text_codec_t& codec, glyph_font_t& talk_font);

// The dry run: the codes the parse would give, new ones included, taking no
// code and drawing no glyph. With `ask_glyph_source` it also drops a new
// character that the PC glyph source cannot draw, as the parse will; without,
// the source is not asked (cheap enough for every keystroke).
talk_parse_result_t preview_talk_text(std::string_view edit_text, const text_codec_t& codec,
                                      const glyph_font_t& talk_font, bool ask_glyph_source = false);

// The F9 command of an edit form, found as the parse reads it and walked with
// the talk reader's grammar: an operand is never a command, nor are the two
// bytes after F9, and the digits of two neighbouring codes ("3F9A") are no
// unit. `at` is the byte offset in `edit_text` where the command's unit
// begins; `key` is the event key its two operands name (the first the high
// byte), when both are page-0 codes.
struct talk_trigger_t {
    std::size_t at = 0;
    std::optional<std::uint16_t> key;
};
std::optional<talk_trigger_t> find_talk_trigger(std::string_view edit_text, const text_codec_t& codec,
                                                const glyph_font_t& talk_font);

// Whether a page-0 code stands where the talk reader expects a new element
// and would read it as something else: a page byte (B0-BC, B0-BF on an
// extended edition) or the end of the text (FE, FF). Operands may hold any
// byte; what follows an F9 command is never read.
bool has_invalid_talk_code(const game_text_t& text, bool vexal);

} // namespace nes
