#pragma once
#include <array>
#include <string>
#include <string_view>

#include "text/char_code.h"

namespace nes {

class text_codec_t;

// The two forms in which a dialogue text is shown and edited, built from its
// decoded run of characters and "%02X" control codes (UTF-8, lines ending in
// CR LF):
// - the display form turns line and wait codes into line breaks and a few
//   codes into what they show;
// - the edit form keeps every code and breaks the line after each line or
//   wait code, one line of the game's window per line.
// The parser (talk_parser.h) turns an edit form back into a game text.

struct code_replacement_t {
    std::string_view search;
    std::string_view replacement;
};

// Applied in this order; "FDEE" and "FDEF" go before "FD".
inline constexpr std::array<code_replacement_t, 9> talk_display_replacements{{
    {"0A", " "},
    {"0E", ":"},
    {"0F", "..."},
    {"FA", "\r\n "},
    {"FB", "\r\n"},
    {"FC", "\r\n "},
    {"FDEE", "\r\n"},
    {"FDEF", "\r\n"},
    {"FD", "\r\n"},
}};

inline constexpr std::array<code_replacement_t, 4> talk_edit_breaks{{
    {"FA", "FA\r\n"},
    {"FB", "FB\r\n"},
    {"FC", "FC\r\n"},
    {"FD", "FD\r\n"},
}};

// What the parser takes out of an edit form before it reads it.
inline constexpr std::array<code_replacement_t, 2> talk_input_removals{{
    {"\r\n", ""},
    {" ", ""},
}};

// How replace_codes counts positions. The game's texts were laid out as GBK
// byte strings, where a Chinese character takes two places; the forms count
// so, which keeps their line breaks where the game's own editor put them.
// The parser counts characters.
enum class text_measure {
    gbk_width,   // 1 for an ASCII character, 2 for any other
    characters,  // 1 for every character
};

// Replaces `search` by `replacement` along the text (UTF-8), by a plain
// search that is not aligned to the two-digit codes ("0A" also matches the 0
// of one code and the A of the next). An occurrence is left alone when it
// starts at position 0, 1 or 2, or right after "F9" (a trigger's operand);
// the search ends at an occurrence that starts in the last three positions
// (a text shorter than three has no such end). After a replacement the search
// goes on behind the inserted text; after an occurrence left alone, at its
// position plus the replacement's length (plus one when that is empty).
// An occurrence never starts inside a character.
void replace_codes(std::string& text, std::string_view search, std::string_view replacement,
                   text_measure measure = text_measure::gbk_width);

// The forms of a decoded text (as `text_codec_t::decode` gives it).
std::string to_display_text(std::string_view decoded);
std::string to_edit_text(std::string_view decoded);

// The forms of a game text, decoded with `codec` for display.
std::string to_display_text(const game_text_t& text, const text_codec_t& codec);
std::string to_edit_text(const game_text_t& text, const text_codec_t& codec);

} // namespace nes
