#pragma once
#include <string>
#include <string_view>

#include "text/char_code.h"
#include "text/glyph_font.h"
#include "text/new_char_glyph.h"
#include "text/talk_text_glyphs.h"
#include "text/text_codec.h"

namespace nes {

// Typed names (UTF-8, walked one Unicode character at a time) turned into
// game codes. A character the tables lack gets a new code and a glyph drawn
// by the PC glyph source, on an edition that may extend its tables.
//
// A failed encoding is told apart from an empty name: `ok` is false and
// `failed_char` holds the character that could get no code. The result then
// carries no codes, and callers keep the name they had. Codes and glyphs given
// to earlier characters of the same name stay given (they are never taken
// back); `drew_glyphs` says whether any were drawn, so the caller knows the
// font has changed and wants saving.
//
// A character that needs a new code but that the PC glyph source cannot draw
// (its HZK16 file is not open, the font has no glyph for it) fails the whole
// name before anything is given: `no_glyph` is then set, and no code or glyph
// has changed. A blank glyph written silently would show nothing in the game.

struct talk_name_result_t {
    game_text_t codes;        // empty when !ok
    bool ok = true;
    std::string failed_char;  // UTF-8; empty when ok
    bool drew_glyphs = false;
    bool no_glyph = false;    // failed_char could get a code but no glyph
};

struct battle_name_result_t {
    battle_name_t bytes{};    // all zero when !ok
    bool ok = true;
    std::string failed_char;  // UTF-8; empty when ok
    bool drew_glyphs = false;
    bool no_glyph = false;    // failed_char could get a code but no glyph
};

// The texts the dialogs show, followed by the failing character.
inline constexpr std::string_view talk_name_failure_text =
    "名字1存在不在字库汉字，且不能自动扩展，请先修改对话字库: ";
inline constexpr std::string_view battle_name_failure_text =
    "名字2存在不在字库汉字，且不能自动扩展，请先修改战斗字库: ";

// Talk-font codes of a name. ASCII characters are dropped.
talk_name_result_t encode_talk_name(const std::string& name, text_codec_t& codec, glyph_font_t& talk_font);

// The six battle-name bytes of a name's first three characters: the first
// character in bytes 4-5, the second in 2-3, the third in 0-1, (0, 0) where
// there is none. Later characters are ignored. Each of the three must be one
// 3-byte UTF-8 character (the battle tables hold nothing else); any other,
// ASCII included, fails.
battle_name_result_t encode_battle_name(const std::string& name, text_codec_t& codec, glyph_font_t& battle_font);

// Dry runs for previews while the user types: the same results, codes that
// would be given included, but no code is taken, no glyph drawn and nothing
// changed. `drew_glyphs` then says that the real run would draw glyphs. The
// glyph source is not asked, so `no_glyph` is never set by a dry run.
talk_name_result_t preview_talk_name(const std::string& name, const text_codec_t& codec,
                                     const glyph_font_t& talk_font);
battle_name_result_t preview_battle_name(const std::string& name, const text_codec_t& codec,
                                         const glyph_font_t& battle_font);

// The message a dialog shows for a failed encoding; empty when it succeeded or
// when `no_glyph` is set (the editor words that one itself).
std::string name_failure_message(const talk_name_result_t& result);
std::string name_failure_message(const battle_name_result_t& result);

} // namespace nes
