#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "framework/paint_area.h"
#include "text/char_code.h"
#include "text/glyph_font.h"

namespace nes {
class text_codec_t;
}

namespace framework {

class dialog;

// The black glyph row beside a name box, in the talk font. It shows a name's
// glyphs as they stand, and what the user types as a dry run: typing takes
// no code, draws no glyph and shows no message. A character that would get a
// new code has no glyph yet and stays blank; glyphs the font lacks draw
// nothing.
//
//   preview_.create(*this, IDC_PREVIEW);            // in the constructor
//   preview_.show(record.name);                     // OnInitDialog
//   connect(edit, &QLineEdit::textChanged, ... preview_.show_typed(utf8));
class name_preview {
public:
    name_preview(const nes::text_codec_t& codec, const nes::glyph_font_t& talk_font);

    // Adds the drawing area to `owner` under `id`, with room for `room` glyphs.
    paint_area* create(dialog& owner, int id, std::size_t room = 10);

    // The glyphs of a name's codes.
    void show(const nes::game_text_t& name);
    // The glyphs the typed text would get; text that gives no codes (nothing
    // typed, ASCII only, not encodable) leaves the preview as it was.
    void show_typed(const std::string& utf8);

    const std::vector<nes::glyph_t>& glyphs() const { return glyphs_; }

private:
    void set(std::vector<nes::glyph_t> glyphs);

    const nes::text_codec_t& codec_;
    const nes::glyph_font_t& font_;
    paint_area* area_ = nullptr;
    std::vector<nes::glyph_t> glyphs_;
};

} // namespace framework
