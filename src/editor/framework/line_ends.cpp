/*
 * Converts dialogue text between the CR LF line ends it is stored with and the LF a multi-line Qt
 * edit holds, in both directions.
 */
#include "framework/line_ends.h"

namespace framework {

QString lf_text(const std::string& crlf) {
    return QString::fromStdString(crlf).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string crlf_text(const QString& lf) {
    return QString(lf).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

} // namespace framework
