#pragma once
#include <cstdint>
#include <string>

#include "text/glyph_font.h"
#include "text/text_codec.h"

namespace nes {

// Gives a character that the tables do not hold its own glyph: the PC glyph
// source draws it, the glyph goes into the font, and only then is the
// character mapped to the code that draws that glyph.

// Talk font: draws `character` (UTF-8) into glyph (bank, index) and maps it to
// (page, index + 0x10). Returns false, and changes neither the font nor the
// codec, when the character cannot be a talk character, the page is no talk
// page, the bank is not the one the page draws from (page - 0xB0), or the font
// does not hold that glyph, or the glyph source cannot draw the character.
bool add_talk_glyph(const std::string& character, glyph_font_t& font, text_codec_t& codec, std::uint8_t bank,
                    std::uint8_t index, std::uint8_t page);

// Battle-name font: draws `character` into glyph (bank, code) and maps it to
// (table, code). The same refusals, with bank = table - 1 and a battle
// character being exactly one 3-byte UTF-8 character.
bool add_battle_glyph(const std::string& character, glyph_font_t& font, text_codec_t& codec, std::uint8_t bank,
                      std::uint8_t table, std::uint8_t code);

// Whether the PC glyph source can draw the character at all: with its HZK16
// file not open, or a font without the character, it cannot.
bool can_draw_new_char(const std::string& character);

// Whether the calls above would succeed, asked without drawing anything. The
// calls also refuse a character the glyph source cannot draw; these do not ask
// the source (see can_draw_new_char).
bool can_add_talk_glyph(const std::string& character, const glyph_font_t& font, std::uint8_t bank,
                        std::uint8_t index, std::uint8_t page);
bool can_add_battle_glyph(const std::string& character, const glyph_font_t& font, std::uint8_t bank,
                          std::uint8_t table, std::uint8_t code);

} // namespace nes
