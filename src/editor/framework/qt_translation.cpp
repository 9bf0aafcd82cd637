/*
 * Loads qtbase_zh_CN from Qt's translations directory and installs it; on either failure the
 * unique_ptr deletes the translator and null is returned.
 */
#include "framework/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace framework {

std::unique_ptr<QTranslator> install_qt_translation() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    if (!QCoreApplication::installTranslator(translator.get())) return nullptr;
    return translator;
}

} // namespace framework
