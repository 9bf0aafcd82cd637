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

} // namespace framework
