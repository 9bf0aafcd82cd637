/*
 * Turns a UTF-8 name into talk codes or battle-name bytes, giving each character without a code
 * the next free code. The two templates hold the logic. The encode functions pass callbacks that
 * call add_talk_glyph or add_battle_glyph with the caller's font and codec. The preview functions
 * work on a copy of the codec and only check that a glyph could be added. Each template first asks
 * `can_draw` about every character that would need a new code, then encodes. Any failure clears
 * the output and records the failing character.
 */
#include "text/name_encoding.h"

#include <cstdint>

#include "text/utf8_chars.h"

namespace nes {

namespace {

constexpr std::uint8_t first_glyph_code = 0x10;
constexpr std::size_t battle_name_chars = 3;

// `give_code(character, new_code)` draws and maps a character that has no
// code yet (or, in a dry run, checks that it could and maps it in a scratch
// codec so that later characters see it). Lookups go through `codec`.
// `can_draw(character)` is asked, before any code is given, for every
// character that would get a new code; the first it refuses fails the name.
template <class GiveCode, class CanDraw>
talk_name_result_t encode_talk(const std::string& name, const text_codec_t& codec, GiveCode&& give_code,
                               CanDraw&& can_draw) {
    talk_name_result_t result;
    auto fail = [&](const std::string& character) {
        result.ok = false;
        result.failed_char = character;
        // On failure, no partial list of codes is returned.
        result.codes.clear();
        return result;
    };
    const auto chars = split_utf8_chars(name);
    for (const auto& c : chars) {
        // Invalid characters are failed later by the encoding pass; single-byte ones are never
        // encoded, so neither is asked about.
        if (!c.valid || c.text.size() == 1) continue;
        // A character that already has a code needs no glyph. When no free code is left, the
        // encoding pass fails on its own without a glyph check.
        if (codec.encode_talk_char(c.text).page != 0 || codec.next_free_talk_code().page == 0) continue;
        if (!can_draw(c.text)) {
            result.no_glyph = true;
            return fail(c.text);
        }
    }
    for (const auto& c : chars) {
        if (!c.valid) return fail(c.text);
        // Single-byte characters are dropped from the name without failing it.
        if (c.text.size() == 1) continue;  // ASCII has no place in a talk name
        char_code_t code = codec.encode_talk_char(c.text);
        if (code.page == 0) {
            const char_code_t free = codec.next_free_talk_code();  // (page, glyph index)
            if (free.page == 0) return fail(c.text);
            // The free code gives a glyph index; the character's code is that index plus 0x10, so
            // glyph index 5 becomes code 0x15 on the same page.
            code = {free.page, static_cast<std::uint8_t>(free.code + first_glyph_code)};
            // The callback receives the page and glyph index, not the character's code.
            if (!give_code(c.text, free)) return fail(c.text);
            result.drew_glyphs = true;
        }
        result.codes.push_back(code);
    }
    return result;
}

template <class GiveCode, class CanDraw>
battle_name_result_t encode_battle(const std::string& name, const text_codec_t& codec, GiveCode&& give_code,
                                   CanDraw&& can_draw) {
    battle_name_result_t result;
    auto fail = [&](const std::string& character) {
        result.ok = false;
        result.failed_char = character;
        result.bytes = {};
        return result;
    };
    const auto chars = split_utf8_chars(name);
    // Only the first three characters can be encoded, so only they are checked. The check stops at
    // the first invalid one, because the encoding pass fails there before reaching later
    // characters.
    for (std::size_t i = 0; i < chars.size() && i < battle_name_chars; ++i) {
        const auto& c = chars[i];
        if (!c.valid || !text_codec_t::is_valid_battle_char(c.text)) break;  // the name fails there anyway
        if (codec.encode_battle_char(c.text).page != 0 || codec.next_free_battle_code().page == 0) continue;
        if (!can_draw(c.text)) {
            result.no_glyph = true;
            return fail(c.text);
        }
    }
    std::size_t slot = 0;
    for (const auto& c : chars) {
        // Characters after the third are ignored.
        if (slot == battle_name_chars) break;
        if (!c.valid || !text_codec_t::is_valid_battle_char(c.text)) return fail(c.text);
        char_code_t code = codec.encode_battle_char(c.text);
        if (code.page == 0) {
            code = codec.next_free_battle_code();  // (table, code)
            if (code.page == 0) return fail(c.text);
            if (!give_code(c.text, code)) return fail(c.text);
            result.drew_glyphs = true;
        }
        // Slots fill from the end, each as page then code: slot 0 takes bytes 4-5, slot 1 bytes
        // 2-3 and slot 2 bytes 0-1. A two-character name leaves bytes 0-1 as they started.
        const std::size_t at = 4 - 2 * slot;
        result.bytes[at] = code.page;
        result.bytes[at + 1] = code.code;
        ++slot;
    }
    return result;
}

// A talk page maps to its bank by subtracting `first_talk_page`; a battle table t maps to bank t -
// 1.
std::uint8_t talk_bank(std::uint8_t page) { return static_cast<std::uint8_t>(page - text_codec_t::first_talk_page); }
std::uint8_t battle_bank(std::uint8_t table) { return static_cast<std::uint8_t>(table - 1); }

// Dry runs do not ask the glyph source: previews follow every keystroke.
bool assume_drawable(const std::string&) { return true; }

} // namespace

// The live encoder checks each needed glyph with `can_draw_new_char` before any code is given out.
talk_name_result_t encode_talk_name(const std::string& name, text_codec_t& codec, glyph_font_t& talk_font) {
    return encode_talk(name, codec, [&](const std::string& character, char_code_t free) {
        return add_talk_glyph(character, talk_font, codec, talk_bank(free.page), free.code, free.page);
    }, can_draw_new_char);
}

battle_name_result_t encode_battle_name(const std::string& name, text_codec_t& codec, glyph_font_t& battle_font) {
    return encode_battle(name, codec, [&](const std::string& character, char_code_t code) {
        return add_battle_glyph(character, battle_font, codec, battle_bank(code.page), code.page, code.code);
    }, can_draw_new_char);
}

talk_name_result_t preview_talk_name(const std::string& name, const text_codec_t& codec,
                                     const glyph_font_t& talk_font) {
    // The copy lets characters that need new codes claim them, so later characters of the same
    // name see those codes, while the caller's codec stays unchanged.
    text_codec_t scratch = codec;
    return encode_talk(name, scratch, [&](const std::string& character, char_code_t free) {
        // The scratch mapping uses the character's code (glyph index plus 0x10), the same form
        // that `encode_talk_char` looks up. Because `assume_drawable` never refuses, a glyph that
        // cannot be added fails the preview here, with `no_glyph` left unset.
        return can_add_talk_glyph(character, talk_font, talk_bank(free.page), free.code, free.page) &&
               scratch.set_talk_char(character,
                                     {free.page, static_cast<std::uint8_t>(free.code + first_glyph_code)});
    }, assume_drawable);
}

battle_name_result_t preview_battle_name(const std::string& name, const text_codec_t& codec,
                                         const glyph_font_t& battle_font) {
    text_codec_t scratch = codec;
    return encode_battle(name, scratch, [&](const std::string& character, char_code_t code) {
        return can_add_battle_glyph(character, battle_font, battle_bank(code.page), code.page, code.code) &&
               scratch.set_battle_char(character, code);
    }, assume_drawable);
}

std::string name_failure_message(const talk_name_result_t& result) {
    // A result that failed for lack of a glyph gives no message here, and neither does a
    // successful one.
    return result.ok || result.no_glyph ? std::string() : std::string(talk_name_failure_text) + result.failed_char;
}

std::string name_failure_message(const battle_name_result_t& result) {
    return result.ok || result.no_glyph ? std::string() : std::string(battle_name_failure_text) + result.failed_char;
}

} // namespace nes
