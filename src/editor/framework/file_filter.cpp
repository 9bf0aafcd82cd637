/*
 * Turns the program's '|'-separated filter strings into entries, Qt name filters and default
 * suffixes; the latter two both read the entries through parse_file_filter.
 */
#include "framework/file_filter.h"

namespace framework {

std::vector<file_filter_entry> parse_file_filter(const QString& filter) {
    std::vector<file_filter_entry> entries;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are taken in pairs, and an unpaired last part is dropped: "ROM File(*.nes)|*.nes||"
    // splits into "ROM File(*.nes)", "*.nes", "", "" and gives one entry.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // An empty description is the "||" that ends the list.
        if (parts[i].isEmpty()) break;
        entries.push_back({parts[i], parts[i + 1]});
    }
    return entries;
}

QStringList to_qt_name_filters(const QString& filter) {
    QStringList result;
    for (const file_filter_entry& e : parse_file_filter(filter)) {
        QString patterns = e.patterns;
        // Qt separates patterns by spaces: "*.bmp;*.jpg" becomes "(*.bmp *.jpg)".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString tail = QLatin1Char('(') + patterns + QLatin1Char(')');
        // "ROM File(*.nes)" already ends with "(*.nes)" and is kept as it is; "位图文件" becomes "位图文件
        // (*.bmp)".
        if (e.description.trimmed().endsWith(tail))
            result << e.description;
        else
            result << e.description + QLatin1Char(' ') + tail;
    }
    return result;
}

QString first_suffix(const file_filter_entry& entry) {
    const QString first = entry.patterns.section(QLatin1Char(';'), 0, 0).trimmed();
    const qsizetype dot = first.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {};
    const QString suffix = first.mid(dot + 1);
    // "*.*" leaves the suffix "*" and gives empty; a pattern without a dot gives empty as well.
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?'))) return {};
    return suffix;
}

} // namespace framework
