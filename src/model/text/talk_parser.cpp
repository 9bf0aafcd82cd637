/*
 * Reads an edit form back into game codes and replays the talk reader over the result. read_units
 * strips line breaks and spaces from the per-character pieces and pairs neighbouring ASCII
 * characters into units. parse turns each unit into a code, handing new characters to a callback.
 * That callback either draws them into the real codec and font, or only tries them on a scratch
 * copy. walk_commands follows the reader's grammar, so the trigger search and the validity check
 * visit element starts only.
 */
#include "text/talk_parser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "text/glyph_font.h"
#include "text/new_char_glyph.h"
#include "text/page_ranges.h"
#include "text/talk_forms.h"
#include "text/talk_pieces.h"
#include "text/talk_text.h"
#include "text/text_codec.h"

namespace nes {

namespace {

// Glyph indexes become character codes from 0x10 up: free glyph index 5 gives code 0x15.
constexpr std::uint8_t first_glyph_code = 0x10;

using talk_pieces::piece_t;
using talk_pieces::pieces_t;

struct unit_t {
    std::string text;
    std::size_t source = 0;  // where it begins in the edit text
    bool valid = true;
};

// A lone byte below 0x80; a stray byte of 0x80 or more is not ASCII, so it is never paired into a
// two-character unit.
bool is_ascii(const piece_t& p) { return p.text.size() == 1 && static_cast<unsigned char>(p.text[0]) < 0x80; }

bool is_ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// White space of any kind: such a unit is never made a character.
bool holds_space(std::string_view unit) {
    if (std::any_of(unit.begin(), unit.end(), is_ascii_space)) return true;
    for (std::string_view wide : {"\u00A0", "\u3000"})
        if (unit.find(wide) != std::string_view::npos) return true;
    return false;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A unit read as a hexadecimal number the way strtol reads one.
std::optional<std::uint8_t> read_hex(std::string_view u) {
    std::size_t i = 0;
    while (i < u.size() && is_ascii_space(u[i])) ++i;
    bool negative = false;
    if (i < u.size() && (u[i] == '+' || u[i] == '-')) negative = u[i++] == '-';
    // The 0x prefix is skipped only when a hex digit follows it; otherwise the 0 is read as a
    // digit and the x ends the number.
    if (i + 2 < u.size() && u[i] == '0' && (u[i + 1] == 'x' || u[i + 1] == 'X') && hex_digit(u[i + 2]) >= 0) i += 2;
    unsigned value = 0;
    std::size_t digits = 0;
    for (; i < u.size() && hex_digit(u[i]) >= 0; ++i, ++digits) value = value * 16 + static_cast<unsigned>(hex_digit(u[i]));
    // No digit at all, as in "G1", means no number.
    if (digits == 0) return std::nullopt;
    // A minus sign wraps in unsigned arithmetic and only the low byte is kept: "-1" gives 0xFF,
    // "1G" gives 0x01.
    if (negative) value = 0u - value;
    return static_cast<std::uint8_t>(value & 0xFF);
}

std::vector<unit_t> read_units(std::string_view edit_text) {
    pieces_t pieces = talk_pieces::split(edit_text);
    // Erased before the space removal so that line breaks take no place in its character count;
    // the kept spaces are then those among the first or last three characters of the whole text.
    std::erase_if(pieces, [](const piece_t& p) { return p.text == "\r" || p.text == "\n"; });
    for (const auto& r : talk_input_removals)
        talk_pieces::replace_codes(pieces, r.search, r.replacement, text_measure::characters);

    std::vector<unit_t> units;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        unit_t u{pieces[i].text, pieces[i].source, pieces[i].valid};
        // Pairing is greedy from the left: "3F9A" gives "3F" and "9A", so two neighbouring codes
        // are never read as F9. A unit keeps its first character's offset.
        if (is_ascii(pieces[i]) && i + 1 < pieces.size() && is_ascii(pieces[i + 1])) u.text += pieces[++i].text;
        units.push_back(std::move(u));
    }
    return units;
}

struct parsed_t {
    game_text_t text;
    std::vector<std::size_t> sources;  // per element, where its unit begins
    bool drew_glyphs = false;
};

// `give_code(character, free)` draws and maps a new character at the free
// (page, glyph index), or in a dry run checks that it could and maps it in a
// scratch codec; lookups go through `codec`.
template <class GiveCode>
parsed_t parse(std::string_view edit_text, const text_codec_t& codec, GiveCode&& give_code) {
    parsed_t out;
    auto push = [&](char_code_t code, const unit_t& u) {
        out.text.push_back(code);
        out.sources.push_back(u.source);
    };
    for (const unit_t& u : read_units(edit_text)) {
        if (!u.valid) continue;
        // A table lookup that gives page 0 counts as a miss, so page-0 elements come only from hex
        // units.
        if (const char_code_t code = codec.encode_talk_char(u.text); code.page != 0) {
            push(code, u);
        } else if (const auto value = read_hex(u.text)) {
            push({0, *value}, u);
        } else if (!holds_space(u.text)) {
            const char_code_t free = codec.next_free_talk_code();  // (page, glyph index)
            // No free code, or a refused glyph, drops the unit without trace. `out.sources` stays
            // parallel to `out.text` because only push adds to either.
            if (free.page == 0 || !give_code(u.text, free)) continue;
            // Set for every new character that got a code, in the dry run as well, where nothing
            // is drawn.
            push({free.page, static_cast<std::uint8_t>(free.code + first_glyph_code)}, u);
            out.drew_glyphs = true;
        }
    }
    return out;
}

std::uint8_t talk_bank(std::uint8_t page) { return static_cast<std::uint8_t>(page - text_codec_t::first_talk_page); }

parsed_t dry_run(std::string_view edit_text, const text_codec_t& codec, const glyph_font_t& talk_font,
                 bool ask_glyph_source) {
    // parse reads through this copy, so a new character mapped by set_talk_char is found by the
    // table when it recurs and gets the same code again.
    text_codec_t scratch = codec;
    return parse(edit_text, scratch, [&](const std::string& character, char_code_t free) {
        // The && chain maps the character into the scratch codec only after every check passed, so
        // a refused one leaves the scratch codec as it was.
        return can_add_talk_glyph(character, talk_font, talk_bank(free.page), free.code, free.page) &&
               (!ask_glyph_source || can_draw_new_char(character)) &&
               scratch.set_talk_char(character, {free.page, static_cast<std::uint8_t>(free.code + first_glyph_code)});
    });
}

bool is_plain(const char_code_t& e, std::uint8_t code) { return e.page == 0 && e.code == code; }

// Calls `command(i)` for every element the talk reader would meet where a new
// element starts, and stops after an F9 command (the reader stops there).
template <class Command>
void walk_commands(const game_text_t& text, Command&& command) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char_code_t e = text[i];
        // The command sees every element start, the F9 itself included, before the walk steps past
        // it.
        command(i);
        if (e.page != 0) {
            // A paged element is a single element here; its page byte is not a separate element.
            i += 1;
        } else if (e.code == 0xF8 || e.code == 0xF9) {
            if (e.code == 0xF9) return;
            // F8 skips its two operand elements; a step past the end simply ends the walk.
            i += 3;
        } else if (talk_operand_codes.count(e.code)) {
            const bool second = i + 1 < text.size() && (is_plain(text[i + 1], 0xEE) || is_plain(text[i + 1], 0xEF));
            // An operand of EE or EF brings one more byte, as in read_talk_text.
            i += second ? 3 : 2;
        } else {
            i += 1;
        }
    }
}

} // namespace

talk_parse_result_t parse_talk_text(std::string_view edit_text, text_codec_t& codec, glyph_font_t& talk_font) {
    // Here the callback draws into the real font and maps into `codec`, so a later unit with the
    // same character finds it in the table.
    parsed_t p = parse(edit_text, codec, [&](const std::string& character, char_code_t free) {
        return add_talk_glyph(character, talk_font, codec, talk_bank(free.page), free.code, free.page);
    });
    return {std::move(p.text), p.drew_glyphs};
}

talk_parse_result_t preview_talk_text(std::string_view edit_text, const text_codec_t& codec,
                                      const glyph_font_t& talk_font, bool ask_glyph_source) {
    parsed_t p = dry_run(edit_text, codec, talk_font, ask_glyph_source);
    return {std::move(p.text), p.drew_glyphs};
}

std::optional<talk_trigger_t> find_talk_trigger(std::string_view edit_text, const text_codec_t& codec,
                                                const glyph_font_t& talk_font) {
    // A dry run that does not ask the glyph source, so finding the trigger changes neither the
    // codec nor the font.
    const parsed_t p = dry_run(edit_text, codec, talk_font, false);
    std::optional<talk_trigger_t> found;
    walk_commands(p.text, [&](std::size_t i) {
        // Only the first F9 counts; the walk stops after it in any case.
        if (found || !is_plain(p.text[i], 0xF9)) return;
        // The unit's source offset is an offset in `edit_text`, since the parser's removals insert
        // no pieces.
        talk_trigger_t trigger{p.sources[i], std::nullopt};
        if (i + 2 < p.text.size() && p.text[i + 1].page == 0 && p.text[i + 2].page == 0)
            trigger.key = static_cast<std::uint16_t>(p.text[i + 1].code << 8 | p.text[i + 2].code);
        found = trigger;
    });
    return found;
}

bool has_invalid_talk_code(const game_text_t& text, bool vexal) {
    // An extended edition has more page bytes, so more page-0 codes would be misread.
    const std::uint8_t page_last = vexal ? page_range::talk_last_vexal : page_range::talk_last_plain;
    bool invalid = false;
    walk_commands(text, [&](std::size_t i) {
        const char_code_t e = text[i];
        // Paged elements are written with their own page byte, so only plain codes can be misread.
        if (e.page != 0) return;
        if ((e.code >= page_range::talk_first && e.code <= page_last) || e.code == 0xFE || e.code == 0xFF)
            invalid = true;
    });
    return invalid;
}

} // namespace nes
