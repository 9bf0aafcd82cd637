#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "records/name_room.h"
#include "text/char_code.h"

class QLineEdit;
class QWidget;

namespace nes {
class glyph_font_t;
class text_codec_t;
} // namespace nes

namespace framework {

// The name box of a record editor whose table repacks its records when it is
// saved. It fills the box from the record's codes and, on OK, gives the
// codes to store after the refusals every such editor makes, each with its
// message: a name that does not encode or leaves nothing to store, and
// records the table could not save with it.
//
//   name_.fill(item<QLineEdit>(IDC_NAME), record.name);    // OnInitDialog
//   const auto name = name_.applied(this);                // OnOK, before storing
//   if (!name) return;                                    // the message was shown
class record_name {
public:
    // Whether the table still saves with the record so named, and if not, why.
    using room_check = std::function<nes::name_room_t(const nes::game_text_t&)>;
    // The message of each refusal of the room check.
    struct room_messages {
        const char* name_too_long;
        const char* records_outside;
    };

    // Without a room check only the encoding can refuse.
    record_name(nes::text_codec_t& codec, nes::glyph_font_t& talk_font, room_check room, room_messages messages);

    // Shows `name` in `box` and keeps its codes for OK.
    void fill(QLineEdit* box, const nes::game_text_t& name);
    // The codes OK stores: the record's own while the box shows what `fill`
    // put there (however its text was set), else the box's text encoded for
    // the talk font. Nothing, after the message, when the name or the room
    // is refused; the room is checked for a kept name too, since records
    // outside their region refuse every save.
    std::optional<nes::game_text_t> applied(QWidget* owner);

    // The box's text as UTF-8.
    std::string typed() const;
    // Whether an encoding drew new glyphs into the talk font: the characters
    // keep their codes, so the font wants saving whatever the dialog ends with.
    bool drew_glyphs() const { return drew_glyphs_; }

private:
    nes::text_codec_t& codec_;
    nes::glyph_font_t& talk_font_;
    room_check room_;
    room_messages messages_;
    QLineEdit* box_ = nullptr;
    QString shown_;
    nes::game_text_t kept_;
    bool drew_glyphs_ = false;
};

} // namespace framework
