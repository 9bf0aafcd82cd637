/*
 * Carries a record's name codes across a dialog. fill shows the decoded name and remembers both
 * the codes and the text shown. On OK, applied re-encodes only when the box text differs from that
 * text, then runs the optional room check and shows the matching message on a refusal.
 */
#include "framework/record_name.h"

#include <QLineEdit>

#include "core/ansi_text.h"
#include "framework/name_failure.h"
#include "framework/services.h"
#include "text/name_encoding.h"
#include "text/text_codec.h"

namespace framework {

record_name::record_name(nes::text_codec_t& codec, nes::glyph_font_t& talk_font, room_check room,
                         room_messages messages)
    : codec_(codec), talk_font_(talk_font), room_(std::move(room)), messages_(messages) {}

void record_name::fill(QLineEdit* box, const nes::game_text_t& name) {
    box_ = box;
    kept_ = name;
    // shown_ is the text applied compares against, so it must be exactly what is set into the box.
    shown_ = QString::fromStdString(nes::utf8_to_ansi(codec_.decode(name)));
    box_->setText(shown_);
}

std::string record_name::typed() const { return box_->text().toUtf8().toStdString(); }

std::optional<nes::game_text_t> record_name::applied(QWidget* owner) {
    // Whether the box changed is told by its text, not by key presses: a
    // name set in any other way counts too.
    nes::game_text_t name = kept_;
    if (box_->text() != shown_) {
        const nes::talk_name_result_t result = nes::encode_talk_name(typed(), codec_, talk_font_);
        // Once any encoding has drawn glyphs this stays true, even when the name is refused just
        // below.
        drew_glyphs_ = drew_glyphs_ || result.drew_glyphs;
        if (refuse_talk_name(owner, result)) return std::nullopt;
        name = result.codes;
    }
    // Without a room check every name fits.
    const nes::name_room_t room = room_ ? room_(name) : nes::name_room_t::fits;
    if (room == nes::name_room_t::fits) return name;
    const char* text = room == nes::name_room_t::name_too_long ? messages_.name_too_long : messages_.records_outside;
    ui().message(owner, QString::fromUtf8(text));
    return std::nullopt;
}

} // namespace framework
