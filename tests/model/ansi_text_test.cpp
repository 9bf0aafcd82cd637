/*
 * Checks utf8_to_ansi: well-formed UTF-8 comes back unchanged, and each byte of a broken sequence
 * is replaced by its own U+FFFD, with the valid text between broken bytes kept.
 */
#include <gtest/gtest.h>

#include "core/ansi_text.h"

namespace {

TEST(Utf8ToAnsi, ValidTextPassesThroughAndBrokenBytesAreReplaced) {
    const std::string valid[] = {"", "abc", "曹操", "\xF0\x9F\x98\x80", "[0A]关羽\n"};
    for (const auto& s : valid) EXPECT_EQ(utf8_to_ansi(s), s);

    const std::string fffd = "\xEF\xBF\xBD";
    // F4 90 starts a code point above U+10FFFF, so all four of its bytes are replaced one by one.
    struct { std::string in, out; } broken[] = {
        {"a\xFF" "b", "a" + fffd + "b"},
        {"\xE6\x9B", fffd + fffd},            // cut short
        {"\xC0\xAF", fffd + fffd},            // overlong
        {"\xED\xA0\x80", fffd + fffd + fffd}, // surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"关\xFF\xFF羽\x80", "关" + fffd + fffd + "羽" + fffd},  // valid runs between broken bytes
    };
    for (const auto& c : broken) EXPECT_EQ(nes::utf8_to_ansi(c.in), c.out);
}

} // namespace
