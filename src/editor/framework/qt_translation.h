#pragma once
#include <memory>

#include <QTranslator>

namespace framework {

// Installs Qt's own Simplified Chinese translation (qtbase_zh_CN), so that the
// file choosers and the standard buttons speak the program's language. The
// translation stays in force while the returned object lives; null when the
// translation is not installed on this machine (Qt's texts then stay English).
std::unique_ptr<QTranslator> install_qt_translation();

} // namespace framework
