/*
 * Implements the differences between the two font sides over a single text_codec_t. Talk glyphs
 * sit on pages from text_codec_t::first_talk_page on, and their codes are offset by 0x10. Battle
 * glyphs use pages 1 and 2, and their codes equal their glyph indices. code_of and place_of
 * convert between a grid place and a char_code_t. Every other method uses kind_ to pick the talk
 * or battle version of each codec operation.
 */
#include "text/font_side.h"

#include <cstdio>

#include "text/new_char_glyph.h"
#include "text/utf8_chars.h"

namespace {

// Talk glyph 0 is drawn by code 0x10, so glyph 5 is code 0x15, and codes below 0x10 on a talk page
// map to no glyph.
constexpr int first_glyph_code = 0x10;

} // namespace

// The side keeps only a pointer to the layout that nes::talk_layout or nes::battle_layout returns
// for vexal.
font_side font_side::talk(bool vexal) { return font_side(kind::talk, nes::talk_layout(vexal)); }
font_side font_side::battle(bool vexal) { return font_side(kind::battle, nes::battle_layout(vexal)); }

std::string font_side::bank_label(int bank) const {
    char buf[8];
    // Talk banks are labelled by page number and battle banks by bank index: talk bank 2 shows
    // first_talk_page + 2 in hex, and battle bank 1 shows "1".
    std::snprintf(buf, sizeof buf, "%X", is_talk() ? nes::text_codec_t::first_talk_page + bank : bank);
    return buf;
}

nes::char_code_t font_side::code_of(int bank, int glyph) const {
    if (is_talk())
        return {static_cast<std::uint8_t>(nes::text_codec_t::first_talk_page + bank),
                static_cast<std::uint8_t>(glyph + first_glyph_code)};
    // Battle bank 0 is page 1 and bank 1 is page 2, so bank 1, glyph 0x20 gives the code (2,
    // 0x20).
    return {static_cast<std::uint8_t>(bank + 1), static_cast<std::uint8_t>(glyph)};
}

std::optional<font_side::place_t> font_side::place_of(nes::char_code_t code) const {
    if (is_talk()) {
        if (code.page < nes::text_codec_t::first_talk_page || code.code < first_glyph_code) return std::nullopt;
        // This is the inverse of code_of: the talk code (first_talk_page + 3, 0x25) gives bank 3,
        // glyph 0x15.
        return place_t{code.page - nes::text_codec_t::first_talk_page, code.code - first_glyph_code};
    }
    if (code.page != 1 && code.page != 2) return std::nullopt;
    // Only pages 1 and 2 belong to the battle side.
    return place_t{code.page - 1, code.code};
}

bool font_side::is_single_char(const std::string& text) const {
    // The text must split into exactly one valid UTF-8 character before the codec's test for this
    // side is run.
    const auto chars = nes::split_utf8_chars(text);
    if (chars.size() != 1 || !chars.front().valid) return false;
    return is_talk() ? nes::text_codec_t::is_valid_talk_char(text) : nes::text_codec_t::is_valid_battle_char(text);
}

nes::char_code_t font_side::encode(const nes::text_codec_t& codec, const std::string& character) const {
    return is_talk() ? codec.encode_talk_char(character) : codec.encode_battle_char(character);
}

nes::char_code_t font_side::next_free_code(const nes::text_codec_t& codec) const {
    if (!is_talk()) return codec.next_free_battle_code();
    // The talk tables hand out (page, glyph index).
    const nes::char_code_t free = codec.next_free_talk_code();
    // A zero page from the codec means nothing is free; it is passed on as (0, 0) rather than
    // being turned into code 0x10.
    if (free.page == 0) return {};
    // The free glyph index becomes a code by adding the offset: glyph 3 gives code 0x13.
    return {free.page, static_cast<std::uint8_t>(free.code + first_glyph_code)};
}

bool font_side::map(nes::text_codec_t& codec, const std::string& character, nes::char_code_t code) const {
    return is_talk() ? codec.set_talk_char(character, code) : codec.set_battle_char(character, code);
}

void font_side::for_each(nes::text_codec_t& codec, int bank,
                         const nes::text_codec_t::char_callback_t& callback) const {
    // Only the page of the bank's first code is used; it selects the page whose characters the
    // callback visits.
    const nes::char_code_t first = code_of(bank, 0);
    if (is_talk()) codec.for_each_talk_char(first.page, callback);
    else codec.for_each_battle_char(first.page, callback);
}

bool font_side::add_glyph(const std::string& character, nes::glyph_font_t& font, nes::text_codec_t& codec,
                          nes::char_code_t code) const {
    const auto place = place_of(code);
    // A code outside this side's pages leaves the font and codec untouched.
    if (!place) return false;
    const auto bank = static_cast<std::uint8_t>(place->bank);
    const auto glyph = static_cast<std::uint8_t>(place->glyph);
    // The talk call takes the bank, the glyph index and the page, while the battle call takes the
    // bank with the raw page and code.
    if (is_talk()) return nes::add_talk_glyph(character, font, codec, bank, glyph, code.page);
    return nes::add_battle_glyph(character, font, codec, bank, code.page, code.code);
}
