/*
 * Parses and formats the numbers the dialogs show, independent of locale. It covers integers in
 * base 10 or 16 with an optional sign, bytes, plain decimal fractions, hex byte texts and
 * four-byte map coordinates, plus the range messages of number fields. parse_integer, parse_byte
 * and parse_real return std::nullopt unless the whole trimmed text matches.
 */
#include "framework/number_text.h"

#include <cmath>
#include <cstdio>

#include "res/strings.h"

namespace framework {
namespace {

int digit_value(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - 'A' + 10;
    // 99 exceeds any base in use, so a character that is not a hex digit always fails the d >=
    // base test in parse_integer.
    return 99;
}

QString real_text(double v) {
    // Shortest form that reads back the same; no exponent for our ranges.
    return QString::number(v, 'g', 15);
}

} // namespace

std::optional<long long> parse_integer(const QString& text, int base) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    // At most one sign is taken; a second sign then fails as a non-digit.
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    // Empty text or a bare sign is not a number.
    if (i == t.size()) return std::nullopt;
    unsigned long long value = 0;
    for (; i < t.size(); ++i) {
        const int d = digit_value(t[i]);
        // In base 10 the letters a-f give 10-15 and fail here too, so "1F" is accepted only with
        // base 16.
        if (d >= base) return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        if (value > (1ULL << 62)) return std::nullopt;  // far beyond any field
    }
    // The 2^62 cap above keeps this cast and the negation from overflowing.
    const long long v = static_cast<long long>(value);
    return negative ? -v : v;
}

std::optional<std::uint8_t> parse_byte(const QString& text) {
    const auto v = parse_integer(text);
    // A sign is accepted, so "+255" gives 255 and "-0" gives 0, while "-1" fails.
    if (!v || *v < 0 || *v > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

std::optional<double> parse_real(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Only plain decimal notation; QString::toDouble is locale-independent.
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+'))
            return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString format_real(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QString format_real_trimmed(double value, int max_decimals) {
    QString t = format_real(value, max_decimals);
    // Without a decimal point (max_decimals 0), trailing zeros belong to the integer part and must
    // stay, e.g. "100".
    if (!t.contains(QLatin1Char('.'))) return t;
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    // For example, 3.0 with 3 decimals goes "3.000" → "3." → "3", and 0.25 with 4 decimals goes
    // "0.2500" → "0.25".
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

QString hex2(long long value) {
    // Byte values make nearly every entry of the code lists: made once, shared after.
    static const std::array<QString, 256> bytes = [] {
        std::array<QString, 256> texts;
        for (int b = 0; b < 256; ++b) texts[static_cast<std::size_t>(b)] = QString::asprintf("%02X", b);
        return texts;
    }();
    // Values outside 0-255 are formatted on each call, e.g. 256 gives "100".
    if (value >= 0 && value < 256) return bytes[static_cast<std::size_t>(value)];
    return QString::asprintf("%02llX", value);
}

QString hex2_name(long long value, const QString& name) {
    return hex2(value) + QLatin1Char(' ') + name;
}

QString format_coord(const std::array<std::uint8_t, 4>& b) {
    return QString::asprintf("%02X %02X %02X %02X", b[0], b[1], b[2], b[3]);
}

std::optional<std::array<std::uint8_t, 4>> parse_coord(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    unsigned char v[4] = {};
    // Text after the fourth value is not checked. toLatin1 turns non-Latin-1 characters into '?',
    // which fails the scan.
    if (std::sscanf(bytes.constData(), "%hhX %hhX %hhX %hhX", &v[0], &v[1], &v[2], &v[3]) != 4)
        return std::nullopt;
    return std::array<std::uint8_t, 4>{v[0], v[1], v[2], v[3]};
}

QString range_message(long long min, long long max) {
    return QStringLiteral("请输入一个介于 %1 和 %2 之间的整数。").arg(min).arg(max);
}

QString real_range_message(double min, double max) {
    // real_text shows the bounds with up to 15 significant digits, so 0.5 reads "0.5" rather than
    // "0.500000".
    return QString::fromUtf8(res::real_out_of_range).arg(real_text(min), real_text(max));
}

} // namespace framework
