#pragma once
#include <QString>
#include <string>

// The dialogue texts' forms end their lines in CR LF, as the game's editor
// wrote them; a multi-line Qt edit holds LF. These convert at the boundary.
namespace framework {

// A CR LF text (UTF-8) as a multi-line edit shows it.
QString lf_text(const std::string& crlf);
// What a multi-line edit holds, with CR LF line ends again (UTF-8).
std::string crlf_text(const QString& lf);

} // namespace framework
