#pragma once
#include <QString>

#include "framework/services.h"
#include "text/name_encoding.h"

class QWidget;

namespace framework {

// Shows why a typed name could not be encoded, in the editors' one wording.
// Returns true when there was something to show (the encoding failed).
template <class Result>
bool show_name_failure(QWidget* owner, const Result& result) {
    if (result.ok) return false;
    ui().message(owner, QString::fromStdString(nes::name_failure_message(result)));
    return true;
}

} // namespace framework
