#pragma once
#include <QString>

#include "core/ansi_text.h"
#include "text/text_codec.h"

// Texts of the lists and code combos: game text as the lists show it.
namespace framework {

inline QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// Game text in the lists: decoded to UTF-8 and shown as it stands.
inline QString game_text(const nes::text_codec_t& codec, const nes::game_text_t& text) {
    return QString::fromStdString(nes::utf8_to_ansi(codec.decode(text)));
}

} // namespace framework
