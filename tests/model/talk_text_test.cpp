/*
 * Tests for reading game talk texts from bytes and writing them back. `decode_talk_text` turns
 * bytes into codes, where a page byte gives its page to the characters after it, control codes
 * take a fixed number of operand bytes, and FF, FE or a finished F9 command ends the text. Reading
 * stops at the image end or after 256 bytes. `encode_talk_text` writes the bytes, or refuses a
 * text the reader could not give back. A seeded random round trip checks that reading and writing
 * agree.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/rom.h"
#include "support/char_tables.h"
#include "text/talk_text.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::game_text_t;

// One reading case: `vexal` picks the edition, and on it BD is a page byte rather than a plain
// code.
struct decode_case {
    const char* what;
    bytes_t bytes;
    bool vexal;
    game_text_t text;
};

// Example: B1 20 0A FA 21 FF reads 20 as {B1,20}, keeps 0A and FA on page 0, then reads 21 as
// {B1,21} without a second B1 byte.
TEST(TalkText, DecodesByteCases) {
    const decode_case cases[] = {
        {"page persists over control codes", {0xB1, 0x20, 0x0A, 0xFA, 0x21, 0xFF}, false,
         {{0xB1, 0x20}, {0, 0x0A}, {0, 0xFA}, {0xB1, 0x21}}},
        {"raw codes before any page byte", {0x30, 0x31, 0xFF}, false, {{0, 0x30}, {0, 0x31}}},
        {"speaker change takes one operand", {0xFD, 0xEE, 0x05, 0x31, 0xFF}, false,
         {{0, 0xFD}, {0, 0xEE}, {0, 0x05}, {0, 0x31}}},
        {"operand EE pulls one more byte", {0xD2, 0xEE, 0xFF, 0x31, 0xFF}, false,
         {{0, 0xD2}, {0, 0xEE}, {0, 0xFF}, {0, 0x31}}},
        {"operand EF pulls a FE that does not end", {0xD2, 0xEF, 0xFE, 0x31, 0xFF}, false,
         {{0, 0xD2}, {0, 0xEF}, {0, 0xFE}, {0, 0x31}}},
        {"F9 ends the text without FF", {0xF9, 0x12, 0x34, 0x30, 0x31}, false,
         {{0, 0xF9}, {0, 0x12}, {0, 0x34}}},
        {"F8 operands may be FF and FE", {0xF8, 0xFF, 0xFE, 0x30, 0xFF}, false,
         {{0, 0xF8}, {0, 0xFF}, {0, 0xFE}, {0, 0x30}}},
        {"F9 as an operand does not end", {0xFD, 0xEE, 0xF9, 0x30, 0xFF}, false,
         {{0, 0xFD}, {0, 0xEE}, {0, 0xF9}, {0, 0x30}}},
        {"page byte before FF reads a character", {0xB1, 0xFF, 0x30, 0xFE, 0x31}, false,
         {{0xB1, 0xFF}, {0xB1, 0x30}}},
        {"FE ends where an element starts", {0x30, 0xFE, 0x31, 0xFF}, false, {{0, 0x30}}},
        {"leading FE is empty", {0xFE, 0x30, 0xFF}, false, {}},
        {"leading FF is empty", {0xFF, 0x30}, false, {}},
        {"BD is a plain code on a plain edition", {0xBD, 0x20, 0xFF}, false, {{0, 0xBD}, {0, 0x20}}},
        {"BD is a page byte on an extended edition", {0xBD, 0x20, 0xFF}, true, {{0xBD, 0x20}}},
        {"BC is a page byte on both", {0xBC, 0x20, 0xFF}, false, {{0xBC, 0x20}}},
        {"low codes keep page 0 after a page", {0xB2, 0x40, 0x05, 0xFF}, false, {{0xB2, 0x40}, {0, 0x05}}},
    };
    // Each case is read from offset 0, and `what` names the case that fails.
    for (const auto& c : cases) {
        EXPECT_EQ(nes::decode_talk_text(c.bytes, 0, c.vexal), c.text) << c.what;
    }
}

// An element whose page code or operands lie past the image end is dropped whole, so no code is
// ever half read.
TEST(TalkText, DropsAnElementCutByTheImageEnd) {
    const decode_case cases[] = {
        {"page byte", {0x30, 0xB1}, false, {{0, 0x30}}},
        {"F8 with one operand", {0x30, 0xF8, 0x12}, false, {{0, 0x30}}},
        {"F9 with no operand", {0x30, 0xF9}, false, {{0, 0x30}}},
        {"operand code", {0x30, 0xD2}, false, {{0, 0x30}}},
        {"second operand", {0x30, 0xD2, 0xEE}, false, {{0, 0x30}}},
        {"nothing", {}, false, {}},
    };
    for (const auto& c : cases) {
        // Through the image helper too: the text sits at the image's end.
        bytes_t image(5 + c.bytes.size(), 0x00);
        std::copy(c.bytes.begin(), c.bytes.end(), image.begin() + 5);
        nes::rom_t rom(image, 0);
        EXPECT_EQ(nes::decode_talk_text(rom, 5), c.text) << c.what;
        EXPECT_EQ(nes::decode_talk_text(c.bytes, 0), c.text) << c.what;
    }
    // An offset past the end of a 4-byte image throws `image_error` instead of giving an empty
    // text.
    nes::rom_t rom(bytes_t(4, 0x30), 0);
    EXPECT_THROW(nes::decode_talk_text(rom, 5), nes::image_error);
}

TEST(TalkText, ReadsNoMoreThan256Bytes) {
    bytes_t full(300, 0x30);
    // With no end byte, 300 bytes of 30 give exactly 256 codes.
    EXPECT_EQ(nes::decode_talk_text(full, 0).size(), 256u);

    // A page byte, F8 or operand code as the 256th byte is cut by the cap.
    for (std::uint8_t last : {0xB1, 0xF8, 0xD2}) {
        // Bytes 1 to 255 are plain codes and the element starts at byte 256. It needs a byte past
        // the cap, so it is dropped, and 20 21 FF are never read.
        bytes_t b(255, 0x30);
        b.push_back(last);
        b.insert(b.end(), {0x20, 0x21, 0xFF});
        auto text = nes::decode_talk_text(b, 0);
        EXPECT_EQ(text.size(), 255u) << int(last);
        EXPECT_EQ(text.back(), (nes::char_code_t{0, 0x30})) << int(last);
    }
    // The same image read from a later offset starts its own count.
    bytes_t b(10, 0x00);
    b.insert(b.end(), 256, 0x31);
    EXPECT_EQ(nes::decode_talk_text(b, 10).size(), 256u);
}

struct encode_case {
    const char* what;
    game_text_t text;
    bytes_t bytes;
};

// A page byte is written once for each run of the same page and again after page-0 codes. A paged
// code that is low, high or FF keeps its page byte, because a bare 05, B5 or FF would read as
// something else. F9 ends the text without FF only when it is the command, not an operand.
TEST(TalkText, EncodesByteCases) {
    const encode_case cases[] = {
        {"empty", {}, {0xFF}},
        {"page byte again after control codes", {{0xB1, 0x20}, {0, 0x0A}, {0, 0xFA}, {0xB1, 0x21}},
         {0xB1, 0x20, 0x0A, 0xFA, 0xB1, 0x21, 0xFF}},
        {"leading control codes bare", {{0, 0xFD}, {0, 0x30}, {0xB0, 0x40}}, {0xFD, 0x30, 0xB0, 0x40, 0xFF}},
        {"F9 command: no FF", {{0, 0xF9}, {0, 0x12}, {0, 0x34}}, {0xF9, 0x12, 0x34}},
        {"F9 speaker keeps FF", {{0, 0xFD}, {0, 0xEE}, {0, 0xF9}}, {0xFD, 0xEE, 0xF9, 0xFF}},
        {"F9 general operand keeps FF", {{0, 0xD2}, {0, 0xF9}}, {0xD2, 0xF9, 0xFF}},
        {"F9 in a jump keeps FF", {{0, 0xF8}, {0, 0x12}, {0, 0xF9}}, {0xF8, 0x12, 0xF9, 0xFF}},
        {"F9 as second operand keeps FF", {{0, 0xD2}, {0, 0xEE}, {0, 0xF9}}, {0xD2, 0xEE, 0xF9, 0xFF}},
        {"F9 operand of F9", {{0, 0xF9}, {0, 0xF9}, {0, 0xF9}}, {0xF9, 0xF9, 0xF9}},
        {"nothing after the F9 command", {{0, 0xF9}, {0, 0x12}, {0, 0x34}, {0xB0, 0x20}}, {0xF9, 0x12, 0x34}},
        {"paged low code keeps its page byte", {{0xB0, 0x20}, {0xB0, 0x05}}, {0xB0, 0x20, 0xB0, 0x05, 0xFF}},
        {"paged high code keeps its page byte", {{0xB0, 0x20}, {0xB0, 0xB5}, {0xB0, 0xFF}},
         {0xB0, 0x20, 0xB0, 0xB5, 0xB0, 0xFF, 0xFF}},
        {"same page written once", {{0xB3, 0x10}, {0xB3, 0xAF}}, {0xB3, 0x10, 0xAF, 0xFF}},
        {"extended page", {{0xBF, 0x20}}, {0xBF, 0x20, 0xFF}},
    };
    for (const auto& c : cases) {
        auto bytes = nes::encode_talk_text(c.text);
        ASSERT_TRUE(bytes) << c.what;
        EXPECT_EQ(*bytes, c.bytes) << c.what;
    }
}

// Refused: operand codes missing their operands, codes after an F9 command, a paged code as an
// operand, and page 01. The buffer form returns 0 and leaves `dest` unchanged.
TEST(TalkText, RefusesTextsTheReaderCannotGiveBack) {
    const game_text_t cases[] = {
        {{0, 0xD2}},
        {{0xB0, 0x20}, {0, 0xF9}, {0, 0x12}},
        {{0, 0xF8}},
        {{0, 0xD2}, {0, 0xEE}},
        {{0, 0xFD}, {0, 0xEF}},
        {{0, 0xD1}, {0xB0, 0x20}},  // an operand must be a plain byte
        {{0x01, 0x05}},             // battle-name codes have no place in talk texts
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(nes::encode_talk_text(text)) << ::testing::PrintToString(text);
        bytes_t dest(16, 0x77);
        EXPECT_EQ(nes::encode_talk_text(dest, text), 0u);
        EXPECT_EQ(dest, bytes_t(16, 0x77));
    }
}

// The optional form reports the whole size: 299 codes plus FF make 300 bytes.
TEST(TalkText, ReportsTheRealSizeAndCopiesOnlyWhatFits) {
    game_text_t long_text(299, {0, 0x30});
    auto bytes = nes::encode_talk_text(long_text);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 300u);

    bytes_t dest(400, 0x77);
    // The buffer form refuses that text even with room to spare, and writes nothing.
    EXPECT_EQ(nes::encode_talk_text(dest, long_text), 0u);
    EXPECT_EQ(dest, bytes_t(400, 0x77));

    // 254 codes plus FF make 255 bytes, written exactly, with byte 255 unchanged. One more code
    // makes 256 bytes and is refused.
    game_text_t limit(254, {0, 0x30});
    EXPECT_EQ(nes::encode_talk_text(dest, limit), 255u);
    EXPECT_EQ(dest[253], 0x30);
    EXPECT_EQ(dest[254], 0xFF);
    EXPECT_EQ(dest[255], 0x77);

    limit.push_back({0, 0x30});  // 256 bytes with its FF
    EXPECT_EQ(nes::encode_talk_text(dest, limit), 0u);

    // {B0,20} needs three bytes, B0 20 FF, so a 2-byte buffer gets nothing.
    bytes_t small(2, 0x77);
    EXPECT_EQ(nes::encode_talk_text(small, game_text_t{{0xB0, 0x20}}), 0u);
    EXPECT_EQ(small, bytes_t(2, 0x77));
}

// Whatever the reader makes of a byte string, the writer gives bytes that read
// back to the same text (as long as they stay within the reader's cap).
TEST(TalkText, WrittenTextsReadBackToTheSameCodes) {
    // Page bytes, operand codes and end bytes, drawn two times in three so that rare orders come
    // up often. The fixed seed makes each run the same.
    const std::uint8_t interesting[] = {0x0A, 0x10, 0x30, 0xAF, 0x05, 0xB0, 0xB1, 0xBC, 0xBD, 0xBF, 0xD1,
                                        0xD2, 0xD5, 0xEE, 0xEF, 0xF1, 0xF2, 0xF8, 0xF9, 0xFA, 0xFD, 0xFE, 0xFF};
    std::mt19937 rng(4242);
    int checked = 0;
    for (int round = 0; round < 4000; ++round) {
        bytes_t b(1 + rng() % 40);
        for (auto& x : b) {
            x = (rng() % 3) ? interesting[rng() % std::size(interesting)] : static_cast<std::uint8_t>(rng());
        }
        // Rounds switch between the two editions.
        const bool vexal = round % 2;
        const auto text = nes::decode_talk_text(b, 0, vexal);
        const auto written = nes::encode_talk_text(text);
        ASSERT_TRUE(written) << ::testing::PrintToString(b);
        // Only a text whose third code from the end is F9 may end without FF, so the check is
        // skipped there.
        const bool f9_end = text.size() >= 3 && text[text.size() - 3] == nes::char_code_t{0, 0xF9};
        if (!f9_end) {
            EXPECT_EQ(written->back(), 0xFF) << ::testing::PrintToString(b);
        }
        // Bytes of a following text must not be taken in.
        bytes_t image = *written;
        image.insert(image.end(), {0x30, 0x31, 0xFF});
        ASSERT_EQ(nes::decode_talk_text(image, 0, vexal), text) << ::testing::PrintToString(b);
        ++checked;
    }
    // An ASSERT ends the test, so reaching 4000 means every round passed.
    EXPECT_EQ(checked, 4000);
}

} // namespace
