#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// Numbers as the dialogs show and read them. None of this depends on the
// locale: digits are ASCII, the decimal point is '.', no group separators.
namespace framework {

// The whole text as an integer in `base` (10 or 16): blanks around it and a
// sign are allowed, anything else makes it "not a number".
std::optional<long long> parse_integer(const QString& text, int base = 10);

// The whole text as a byte value 0-255, for handlers that take what the user
// types as soon as it is valid; nothing for any other text.
std::optional<std::uint8_t> parse_byte(const QString& text);

// The whole text as a decimal fraction such as "0.33" or "-1.5".
std::optional<double> parse_real(const QString& text);

// "%.Nf".
QString format_real(double value, int decimals);
// Up to `max_decimals` decimals with the trailing zeros (and a bare '.')
// dropped, so that a binary fraction such as v / 256 is shown exactly.
QString format_real_trimmed(double value, int max_decimals);

// "%02X".
QString hex2(long long value);
// "%02X %s".
QString hex2_name(long long value, const QString& name);

// A map coordinate as "%02X %02X %02X %02X", and read back the way
// "%hhX %hhX %hhX %hhX" reads it (each value keeps its low byte). Reading
// fails unless all four values are there.
QString format_coord(const std::array<std::uint8_t, 4>& bytes);
std::optional<std::array<std::uint8_t, 4>> parse_coord(const QString& text);

// The one refusal of every number field.
QString range_message(long long min, long long max);
// Its counterpart for fields holding a fraction.
QString real_range_message(double min, double max);

} // namespace framework
