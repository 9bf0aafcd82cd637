#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/talk_forms.h"

namespace nes::talk_pieces {

// A text as its characters, each remembering where it stood in the text it
// was split from, so that the parser can tell where a unit of an edit form
// begins after spaces and line breaks went out of it.
struct piece_t {
    std::string text;     // one UTF-8 character (or one stray byte)
    bool valid = true;    // false for a byte that starts no character
    std::size_t source;   // byte offset in the split text; npos when inserted
};
using pieces_t = std::vector<piece_t>;

pieces_t split(std::string_view text);
std::string join(const pieces_t& pieces);

// replace_codes over pieces.
void replace_codes(pieces_t& pieces, std::string_view search, std::string_view replacement, text_measure measure);

} // namespace nes::talk_pieces
