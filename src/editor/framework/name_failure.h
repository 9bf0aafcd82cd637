#pragma once
#include <QString>

#include "framework/services.h"
#include "res/strings.h"
#include "text/name_encoding.h"

class QWidget;

namespace framework {

// Shows why a typed name could not be encoded, in the editors' one wording.
// Returns true when there was something to show (the encoding failed).
template <class Result>
bool show_name_failure(QWidget* owner, const Result& result) {
    if (result.ok) return false;
    // A character the glyph source cannot draw: the user can mend that in the
    // default-font dialog, so the message points there.
    const QString text = result.no_glyph
                             ? QString::fromUtf8(res::new_char_no_glyph).arg(QString::fromStdString(result.failed_char))
                             : QString::fromStdString(nes::name_failure_message(result));
    ui().message(owner, text);
    return true;
}

// Refuses a typed talk name that the game could not show: one that failed to
// encode (shown as above) and one that encoded to no character at all. The
// caller stops before it writes anything when this returns true.
inline bool refuse_talk_name(QWidget* owner, const nes::talk_name_result_t& result) {
    if (show_name_failure(owner, result)) return true;
    if (!result.codes.empty()) return false;
    ui().message(owner, QString::fromUtf8(res::name_has_no_chars));
    return true;
}

} // namespace framework
