#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace framework {

// One entry of a file-type filter: what the user reads and the patterns
// that go with it ("*.bmp", or several separated by ';').
struct file_filter_entry {
    QString description;
    QString patterns;
};

// Splits a filter in the program's own syntax, pairs of description and
// patterns separated by '|' and ended by "||":
//   "ROM File(*.nes)|*.nes||"
//   "位图文件|*.bmp|JPEG 图像文件|*.jpg|PNG 图像文件|*.png||"
std::vector<file_filter_entry> parse_file_filter(const QString& filter);

// The same filter as Qt's file dialog takes it: one name filter per entry,
// "description (patterns)", the description kept as it is when it already
// ends with its patterns in parentheses.
QStringList to_qt_name_filters(const QString& filter);

// The suffix (without a dot) of the first pattern of an entry: "*.nes" -> "nes".
// Empty for wildcards such as "*.*".
QString first_suffix(const file_filter_entry& entry);

} // namespace framework
