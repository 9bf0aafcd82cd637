#include <gtest/gtest.h>

#include "core/rom.h"
#include "support/char_tables.h"
#include "text/closed_name.h"
#include "text/fixed_text.h"
#include "text/talk_text.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::game_text_t;

TEST(FixedText, ReadsWithinTheFieldOnly) {
    struct {
        const char* what;
        bytes_t field;
        std::size_t width;
        game_text_t text;
    } cases[] = {
        {"filler reads as codes of the page", {0xB1, 0x20, 0x0A, 0x0A}, 4, {{0xB1, 0x20}, {0xB1, 0x0A}, {0xB1, 0x0A}}},
        {"bytes past the width are not read", {0xB1, 0x20, 0x0A, 0x0A}, 2, {{0xB1, 0x20}}},
        {"a page byte in the last byte ends the name", {0x0A, 0xB1, 0x20}, 2, {{0, 0x0A}}},
        {"the width may exceed the span", {0xB0, 0x21, 0xB2}, 8, {{0xB0, 0x21}}},
        {"every byte from B0 up is a page byte", {0xFF, 0x20, 0xC5, 0x10}, 4, {{0xFF, 0x20}, {0xC5, 0x10}}},
        {"zero width", {0xB0, 0x20}, 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(nes::decode_fixed_text(c.field, c.width), c.text) << c.what;
}

TEST(FixedText, WritesWhatFitsAndPads) {
    struct {
        const char* what;
        game_text_t text;
        std::size_t width;
        bytes_t field;
    } cases[] = {
        {"round trip of filler", {{0xB1, 0x20}, {0xB1, 0x0A}, {0xB1, 0x0A}}, 4, {0xB1, 0x20, 0x0A, 0x0A}},
        {"second page does not fit", {{0xB0, 0x20}, {0xB1, 0x21}}, 3, {0xB0, 0x20, 0x0A}},
        {"same page fits", {{0xB0, 0x20}, {0xB0, 0x21}}, 3, {0xB0, 0x20, 0x21}},
        {"a long text stops at the width", {{0xB0, 0x20}, {0xB0, 0x21}, {0xB0, 0x22}}, 2, {0xB0, 0x20}},
        {"empty text is all filler", {}, 3, {0x0A, 0x0A, 0x0A}},
        {"a code from B0 up gets its page byte again", {{0xB2, 0x20}, {0xB2, 0xB5}}, 5, {0xB2, 0x20, 0xB2, 0xB5, 0x0A}},
    };
    for (const auto& c : cases) {
        bytes_t field(c.width + 2, 0x77);
        nes::encode_fixed_text(field, c.text, c.width);
        bytes_t expected = c.field;
        expected.resize(c.width + 2, 0x77);  // bytes past the width untouched
        EXPECT_EQ(field, expected) << c.what;
        EXPECT_EQ(nes::decode_fixed_text(field, c.width), nes::decode_fixed_text(c.field, c.width)) << c.what;
    }
    // A width beyond the span writes nothing past it.
    bytes_t buffer(6, 0x77);
    nes::encode_fixed_text(std::span<std::uint8_t>(buffer).first(3), {{0xB0, 0x20}}, 8);
    EXPECT_EQ(buffer, (bytes_t{0xB0, 0x20, 0x0A, 0x77, 0x77, 0x77}));
}

// General names stop where the next character would begin at record byte 50
// or later, so a page byte at byte 49 still takes its code from byte 50. The
// name then takes the bytes up to there, with no closing byte.
TEST(ClosedName, GeneralNameMayEndOnByte50) {
    bytes_t image(80, 0x30);
    const std::size_t record = 4, name = record + 25;
    image[record + 49] = 0xB1;
    image[record + 50] = 0x21;
    nes::rom_t rom(image, 0);
    const auto read = nes::read_closed_name(rom, name, record, nes::general_name_rule);
    ASSERT_EQ(read.name.size(), 25u);
    EXPECT_EQ(read.name[23], (nes::char_code_t{0, 0x30}));
    EXPECT_EQ(read.name[24], (nes::char_code_t{0xB1, 0x21}));
    EXPECT_EQ(read.size, 26u);

    image[record + 49] = 0x31;  // a plain code at byte 49 is the last one
    nes::rom_t plain(image, 0);
    const auto plain_read = nes::read_closed_name(plain, name, record, nes::general_name_rule);
    EXPECT_EQ(plain_read.name.size(), 25u);
    EXPECT_EQ(plain_read.size, 25u);
}

// The bytes a name takes are those its reading went over, the byte that
// closed it included: what lies behind them never changes the name.
TEST(ClosedName, SizeCountsTheBytesTheReadingTook) {
    struct {
        const char* what;
        nes::closed_name_rule_t rule;
        bytes_t stored;  // the image from the name's first byte to its end
        std::size_t size;
        game_text_t name;
    } cases[] = {
        {"empty", nes::general_name_rule, {0xFF, 0x10}, 1, {}},
        {"a page byte before every character", nes::general_name_rule, {0xB0, 0x12, 0xB0, 0x13, 0xFF, 0x10}, 5,
         {{0xB0, 0x12}, {0xB0, 0x13}}},
        {"a byte above BF closes a general's name", nes::general_name_rule, {0xB0, 0x12, 0xC5, 0x10}, 3,
         {{0xB0, 0x12}}},
        {"the same byte is a page byte of an item's", nes::record_name_rule, {0xB0, 0x12, 0xC5, 0x10, 0xFF}, 5,
         {{0xB0, 0x12}, {0xC5, 0x10}}},
        {"a page byte directly before 0xFF takes it as its code", nes::record_name_rule, {0xB1, 0xFF, 0xFF}, 3,
         {{0xB1, 0xFF}}},
        {"the image's end stops an unclosed name", nes::record_name_rule, {0x10, 0x11}, 2,
         {{0, 0x10}, {0, 0x11}}},
        {"a page byte cut by the image's end is read but dropped", nes::record_name_rule, {0x10, 0xB1}, 2,
         {{0, 0x10}}},
    };
    for (const auto& c : cases) {
        // The name sits at record byte 25, as a general's does.
        bytes_t image(25, 0x00);
        image.insert(image.end(), c.stored.begin(), c.stored.end());
        const nes::rom_t rom(image, 0);
        const auto read = nes::read_closed_name(rom, 25, 0, c.rule);
        EXPECT_EQ(read.name, c.name) << c.what;
        EXPECT_EQ(read.size, c.size) << c.what;
    }
}

// A code that the reader takes after a repeated page byte must get that page
// byte back from the writer, or an untouched name changes when it is saved.
TEST(NameWriters, EveryNameTheReadersProduceWritesBackByteForByte) {
    struct rule_case {
        const char* what;
        nes::closed_name_rule_t rule;
    } rules[] = {{"general", nes::general_name_rule}, {"item and stratagem", nes::record_name_rule}};
    for (int code = 0xB0; code <= 0xFE; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        const game_text_t expected{{0xB1, 0x20}, {0xB1, c}};
        for (const auto& r : rules) {
            // The name sits at record byte 25 like a general's, so the general
            // rule's byte limit is far away.
            bytes_t stored{0xB1, 0x20, 0xB1, c, 0xFF};
            bytes_t image(80, 0xFF);
            for (std::size_t i = 0; i < stored.size(); ++i) image[25 + i] = stored[i];
            nes::rom_t rom(image, 0);
            auto name = nes::read_closed_name(rom, 25, 0, r.rule).name;
            EXPECT_EQ(name, expected) << r.what << " " << code;
            EXPECT_EQ(nes::encode_closed_name(name), stored) << r.what << " " << code;
        }

        const bytes_t field{0xB1, 0x20, 0xB1, c};
        auto fixed = nes::decode_fixed_text(field, 4);
        EXPECT_EQ(fixed, expected) << "fixed " << code;
        bytes_t back(4, 0x77);
        nes::encode_fixed_text(back, fixed, 4);
        EXPECT_EQ(back, field) << "fixed " << code;
        // One byte short: the page byte would fit but not its code, so the
        // element is left out rather than written bare.
        bytes_t cut(3, 0x77);
        nes::encode_fixed_text(cut, fixed, 3);
        EXPECT_EQ(cut, (bytes_t{0xB1, 0x20, 0x0A})) << "fixed " << code;
    }
    // Talk texts: a paged code outside 10-AF, whether control code or page byte.
    for (int code = 0x00; code <= 0xFF; ++code) {
        if (code >= 0x10 && code <= 0xAF) continue;
        const bytes_t stored{0xB1, 0x20, 0xB1, static_cast<std::uint8_t>(code), 0xFF};
        auto text = nes::decode_talk_text(std::span<const std::uint8_t>(stored), 0);
        ASSERT_EQ(text.size(), 2u) << "talk " << code;
        EXPECT_EQ(text[1], (nes::char_code_t{0xB1, static_cast<std::uint8_t>(code)})) << "talk " << code;
        EXPECT_EQ(nes::encode_talk_text(text), std::optional<bytes_t>(stored)) << "talk " << code;
    }
}

} // namespace
