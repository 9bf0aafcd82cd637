#include "text/new_char_glyph.h"

#include "text/pc_glyph_source.h"

namespace nes {

namespace {

constexpr std::uint8_t first_glyph_code = 0x10;

// Draws the character into the glyph, then maps it; a refused mapping puts
// the old glyph back, so a failure leaves no glyph without its character.
template <class Map>
bool draw_then_map(const std::string& character, glyph_font_t& font, std::uint8_t bank, std::uint8_t index,
                   Map&& map) {
    const glyph_t old = font.get_glyph(bank, index);
    // The ANSI code page is UTF-8 here, so the character goes to the source as it is.
    const pc_glyph_t glyph = pc_glyph_source().render(character);
    if (!glyph.drawn || !font.set_glyph(bank, index, glyph.pixels)) return false;
    if (map()) return true;
    font.set_glyph(bank, index, old);
    return false;
}

} // namespace

bool can_draw_new_char(const std::string& character) { return pc_glyph_source().can_draw(character); }

bool can_add_talk_glyph(const std::string& character, const glyph_font_t& font, std::uint8_t bank,
                        std::uint8_t index, std::uint8_t page) {
    if (!text_codec_t::is_valid_talk_char(character)) return false;
    if (page < text_codec_t::first_talk_page || page > text_codec_t::last_talk_page) return false;
    // The code must draw the very glyph that is stored: page 0xB0 + k draws
    // from bank k, code c from glyph c - 0x10 (which must not wrap).
    if (bank != static_cast<std::uint8_t>(page - text_codec_t::first_talk_page)) return false;
    if (index > 0xFF - first_glyph_code) return false;
    return font.get_glyph(bank, index).size() == glyph_pixels;
}

bool can_add_battle_glyph(const std::string& character, const glyph_font_t& font, std::uint8_t bank,
                          std::uint8_t table, std::uint8_t code) {
    if (!text_codec_t::is_valid_battle_char(character)) return false;
    if (table != 1 && table != 2) return false;
    if (bank != table - 1) return false;
    return font.get_battle_glyph(table, code).size() == glyph_pixels;
}

bool add_talk_glyph(const std::string& character, glyph_font_t& font, text_codec_t& codec, std::uint8_t bank,
                    std::uint8_t index, std::uint8_t page) {
    if (!can_add_talk_glyph(character, font, bank, index, page)) return false;
    return draw_then_map(character, font, bank, index, [&] {
        return codec.set_talk_char(character, {page, static_cast<std::uint8_t>(index + first_glyph_code)});
    });
}

bool add_battle_glyph(const std::string& character, glyph_font_t& font, text_codec_t& codec, std::uint8_t bank,
                      std::uint8_t table, std::uint8_t code) {
    if (!can_add_battle_glyph(character, font, bank, table, code)) return false;
    return draw_then_map(character, font, bank, code, [&] { return codec.set_battle_char(character, {table, code}); });
}

} // namespace nes
