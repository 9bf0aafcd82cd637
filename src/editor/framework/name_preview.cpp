#include "framework/name_preview.h"

#include <QPainter>

#include "framework/dialog.h"
#include "framework/paint_area.h"
#include "framework/paint_glyphs.h"
#include "text/name_encoding.h"
#include "text/talk_text_glyphs.h"
#include "text/text_codec.h"

namespace framework {

name_preview::name_preview(const nes::text_codec_t& codec, const nes::glyph_font_t& talk_font)
    : codec_(codec), font_(talk_font) {}

paint_area* name_preview::create(dialog& owner, int id, std::size_t room) {
    // The painter's margins: 5 pixels left and right, 2 above and below.
    area_ = owner.add_paint_area(id, QSize(5 + 16 * static_cast<int>(room) + 5, 2 + 16 + 2));
    area_->on_paint = [this](QPainter& p) {
        p.fillRect(area_->rect(), Qt::black);
        paint_glyphs(p, glyphs_, area_->rect());
    };
    return area_;
}

void name_preview::show(const nes::game_text_t& name) { set(nes::talk_text_glyphs(name, font_)); }

void name_preview::show_typed(const std::string& utf8) {
    const nes::talk_name_result_t result = nes::preview_talk_name(utf8, codec_, font_);
    if (result.codes.empty()) return;
    std::vector<nes::glyph_t> glyphs = nes::talk_text_glyphs(result.codes, font_);
    // A code that would be new names a slot holding whatever the image had
    // there: leave its place blank.
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        if (codec_.decode({result.codes[i]}).empty()) glyphs[i].clear();
    set(std::move(glyphs));
}

void name_preview::set(std::vector<nes::glyph_t> glyphs) {
    glyphs_ = std::move(glyphs);
    if (area_) area_->update();
}

} // namespace framework
