/*
 * Builds the display and edit forms of a dialogue text by running table entries through
 * replace_codes, which works on the text split into per-character pieces. Each table entry is a
 * whole search-and-replace pass, applied in table order to the previous pass's result. Each pass
 * re-measures positions after every change, since a replacement can alter widths. The string form
 * of replace_codes splits, replaces and joins. The piece form is also used by the parser, which
 * needs each surviving character's byte offset in the text it split.
 */
#include "text/talk_forms.h"

#include "core/ansi_text.h"
#include "text/gbk_width.h"
#include "text/talk_pieces.h"
#include "text/text_codec.h"
#include "text/utf8_chars.h"

namespace nes {

namespace talk_pieces {

namespace {

// Width of one piece: 1 when counting characters, else its GBK width, so a Chinese character
// counts 2 and an ASCII one 1.
std::size_t width(const piece_t& p, text_measure measure) {
    return measure == text_measure::characters ? 1 : gbk_width(utf8_char_t{p.text, p.valid});
}

std::size_t width(std::string_view text, text_measure measure) {
    return measure == text_measure::characters ? split_utf8_chars(text).size() : gbk_width(text);
}

// The number of pieces from `at` whose characters spell `search` exactly, or
// 0 when they do not.
std::size_t match(const pieces_t& pieces, std::size_t at, std::string_view search) {
    std::size_t used = 0;
    std::size_t k = at;
    while (used < search.size() && k < pieces.size()) {
        const std::string& t = pieces[k].text;
        // A piece longer than what is left of `search` fails here too, so a match never ends
        // inside a character; e.g. pieces "F","D","E" against "FD" give 2.
        if (search.substr(used, t.size()) != t) return 0;
        used += t.size();
        ++k;
    }
    return used == search.size() ? k - at : 0;
}

// True when the two pieces before `at` are "F" then "9", so an occurrence there is read as an F9
// operand.
bool after_trigger(const pieces_t& pieces, std::size_t at) {
    return at >= 2 && pieces[at - 2].text == "F" && pieces[at - 1].text == "9";
}

} // namespace

pieces_t split(std::string_view text) {
    pieces_t pieces;
    std::size_t at = 0;
    for (auto& c : split_utf8_chars(text)) {
        const std::size_t size = c.text.size();
        // Each piece keeps the byte offset it had in `text`, and later erasures and insertions
        // leave the offset of the remaining pieces untouched.
        pieces.push_back({std::move(c.text), c.valid, at});
        at += size;
    }
    return pieces;
}

std::string join(const pieces_t& pieces) {
    std::string out;
    for (const auto& p : pieces) out += p.text;
    return out;
}

void replace_codes(pieces_t& pieces, std::string_view search, std::string_view replacement, text_measure measure) {
    if (search.empty()) return;
    const std::size_t replacement_width = width(replacement, measure);
    pieces_t inserted = split(replacement);
    // Marked as having no place in the text that was split, so the parser can tell inserted pieces
    // from original ones.
    for (auto& p : inserted) p.source = std::string::npos;

    std::size_t from = 0;  // measured position where the search goes on
    for (;;) {
        // Positions are measured anew each round, because the previous replacement may have
        // changed the widths of everything behind it.
        std::vector<std::size_t> position(pieces.size());
        std::size_t total = 0;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            position[k] = total;
            total += width(pieces[k], measure);
        }
        std::size_t found = pieces.size();
        std::size_t count = 0;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (position[k] < from) continue;
            count = match(pieces, k, search);
            if (count) {
                found = k;
                break;
            }
        }
        if (found == pieces.size()) return;
        const std::size_t at = position[found];
        // An occurrence in the last three positions ends the whole search, not just this match;
        // e.g. with a total of 8, one at 5, 6 or 7 stops it.
        if (total >= 3 && at >= total - 3) return;
        // A skipped occurrence moves `from` by the replacement's width, not the search's; an empty
        // replacement moves it by one so the same spot is not found forever. E.g. "12FD34" with FD
        // to CR LF: FD at 2 stays and the search resumes at 4.
        if (at <= 2 || after_trigger(pieces, found)) {
            from = at + (replacement_width == 0 ? 1 : replacement_width);
            continue;
        }
        const auto first = pieces.begin() + static_cast<std::ptrdiff_t>(found);
        pieces.erase(first, first + static_cast<std::ptrdiff_t>(count));
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(found), inserted.begin(), inserted.end());
        // With an empty replacement `from` stays at `at`, so a run of spaces goes one after
        // another. E.g. "ABCFD123" with FD to CR LF: FD at 3 becomes CR LF and the search resumes
        // at 5.
        from = at + replacement_width;
    }
}

} // namespace talk_pieces

void replace_codes(std::string& text, std::string_view search, std::string_view replacement, text_measure measure) {
    talk_pieces::pieces_t pieces = talk_pieces::split(text);
    talk_pieces::replace_codes(pieces, search, replacement, measure);
    text = talk_pieces::join(pieces);
}

namespace {

template <std::size_t N>
std::string apply(std::string_view decoded, const std::array<code_replacement_t, N>& table) {
    std::string text(decoded);
    // Each entry runs on the result of the one before, so FDEE and FDEF are consumed before the
    // plain FD entry could take their first two letters.
    for (const auto& r : table) replace_codes(text, r.search, r.replacement, text_measure::gbk_width);
    return text;
}

} // namespace

std::string to_display_text(std::string_view decoded) { return apply(decoded, talk_display_replacements); }
std::string to_edit_text(std::string_view decoded) { return apply(decoded, talk_edit_breaks); }

std::string to_display_text(const game_text_t& text, const text_codec_t& codec) {
    return to_display_text(utf8_to_ansi(codec.decode(text)));
}

std::string to_edit_text(const game_text_t& text, const text_codec_t& codec) {
    return to_edit_text(utf8_to_ansi(codec.decode(text)));
}

} // namespace nes
