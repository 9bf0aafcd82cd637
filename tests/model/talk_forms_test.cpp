#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rom.h"
#include "support/char_tables.h"
#include "support/image_builder.h"
#include "text/glyph_font.h"
#include "text/pc_glyph_source.h"
#include "text/talk_forms.h"
#include "text/talk_parser.h"

namespace {

using nes::char_code_t;
using nes::game_text_t;

// Draws a stripe for every character and remembers what it was asked.
class striped_glyph_source : public nes::pc_glyph_source_t {
public:
    explicit striped_glyph_source(const std::filesystem::path& base) : pc_glyph_source_t(base) {}
    nes::pc_glyph_t render(std::string_view ansi) override {
        calls.emplace_back(ansi);
        nes::pc_glyph_t g;
        for (std::size_t i = 0; i < 256; ++i) g.pixels[i] = (i / 16) % 2;
        g.drawn = true;
        return g;
    }
    bool can_draw(std::string_view) override { return true; }
    std::vector<std::string> calls;
};

// The usual 张 飞 辽 关 羽 ... at B0 10-1A, then "1", 章, "2", 中.
zt::char_tables tables() {
    zt::char_tables t = zt::default_char_tables();
    t.talk[0xB0][0x1B] = "1";
    t.talk[0xB0][0x1C] = "章";
    t.talk[0xB0][0x1D] = "2";
    t.talk[0xB0][0x1E] = "中";
    return t;
}

constexpr char_code_t first_new{0xB0, 0x1F};  // the next free code of those tables

class TalkForms : public ::testing::Test {
protected:
    void SetUp() override {
        auto fake = std::make_unique<striped_glyph_source>(dir.path());
        source = fake.get();
        previous = nes::replace_pc_glyph_source(std::move(fake));
    }
    void TearDown() override { nes::replace_pc_glyph_source(std::move(previous)); }

    void open(bool vexal) {
        image = std::make_unique<nes::rom_t>((vexal ? zt::vexal_image(0) : zt::plain_image(0)).rom(vexal));
        font.load_talk(*image);
        codec = zt::make_codec(tables(), vexal);
    }

    zt::temp_dir dir;
    striped_glyph_source* source = nullptr;
    std::unique_ptr<nes::pc_glyph_source_t> previous;
    std::unique_ptr<nes::rom_t> image;
    nes::glyph_font_t font;
    nes::text_codec_t codec;
};

TEST(TalkFormsText, DisplayAndEditFormsBreakWhereTheGameBrokeThem) {
    struct {
        const char* decoded;
        const char* display;
        const char* edit;
    } cases[] = {
        // A code among the first three places or in the last three stays.
        {"FB张飞辽FB", "FB张飞辽FB", "FB张飞辽FB"},
        // FDEE goes before FD: a break, then the speaker's digits.
        {"张飞FDEE05关羽", "张飞\r\n05关羽", "张飞FD\r\nEE05关羽"},
        // FA right after F9 is an operand; FB two places on is a code.
        {"张飞F9FAFB关羽", "张飞F9FA\r\n关羽", "张飞F9FAFB\r\n关羽"},
        // The search is not aligned to codes: 10 A1 holds "0A".
        {"张飞10A1关", "张飞1 1关", "张飞10A1关"},
        // A Chinese character takes two places, so FA at place 4 breaks.
        {"你好FA中文", "你好\r\n 中文", "你好FA\r\n中文"},
        {"张飞辽FA关", "张飞辽\r\n 关", "张飞辽FA\r\n关"},
        {"张飞0E0F羽云", "张飞:...羽云", "张飞0E0F羽云"},
        {"FA", "FA", "FA"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decoded);
        EXPECT_EQ(nes::to_display_text(c.decoded), c.display);
        EXPECT_EQ(nes::to_edit_text(c.decoded), c.edit);
    }
    // Counted in characters, the same FA sits at place 2 and stays.
    std::string s = "你好FA中文";
    nes::replace_codes(s, "FA", "FA\r\n", nes::text_measure::characters);
    EXPECT_EQ(s, "你好FA中文");
}

TEST_F(TalkForms, ParserReadsUnitsOnBothEditions) {
    struct {
        const char* edit;
        game_text_t vexal;
        game_text_t plain;
    } cases[] = {
        {" 5", {{0, 0x05}}, {{0, 0x05}}},
        {"20", {{0, 0x20}}, {{0, 0x20}}},
        {"-1", {{0, 0xFF}}, {{0, 0xFF}}},
        {"G1", {first_new}, {}},
        // Line breaks go wherever they stand, also in the last three places
        // and at the very start; they never become a new character.
        {"\r\n张FA\r\n\n飞\r", {{0xB0, 0x10}, {0, 0xFA}, {0xB0, 0x11}}, {{0xB0, 0x10}, {0, 0xFA}, {0xB0, 0x11}}},
        {"\n张飞FA\n中", {{0xB0, 0x10}, {0xB0, 0x11}, {0, 0xFA}, {0xB0, 0x1E}}, {{0xB0, 0x10}, {0xB0, 0x11}, {0, 0xFA}, {0xB0, 0x1E}}},
        // A lone ASCII table character beside a Chinese one keeps its code;
        // two ASCII ones are read as one unit, which is hexadecimal.
        {"第1章", {first_new, {0xB0, 0x1B}, {0xB0, 0x1C}}, {{0xB0, 0x1B}, {0xB0, 0x1C}}},
        {"张12", {{0xB0, 0x10}, {0, 0x12}}, {{0xB0, 0x10}, {0, 0x12}}},
        // Spaces past the first three places go; white space that stays is
        // never a new character.
        {"张 飞 关羽刘", {{0xB0, 0x10}, {0xB0, 0x11}, {0xB0, 0x13}, {0xB0, 0x14}, {0xB0, 0x15}},
         {{0xB0, 0x10}, {0xB0, 0x11}, {0xB0, 0x13}, {0xB0, 0x14}, {0xB0, 0x15}}},
        {"张\u3000飞", {{0xB0, 0x10}, {0xB0, 0x11}}, {{0xB0, 0x10}, {0xB0, 0x11}}},
    };
    for (bool vexal : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(vexal ? "vexal " : "plain ") + c.edit);
            open(vexal);
            const auto preview = nes::preview_talk_text(c.edit, codec, font);
            const auto parsed = nes::parse_talk_text(c.edit, codec, font);
            EXPECT_EQ(parsed.text, vexal ? c.vexal : c.plain);
            EXPECT_EQ(preview.text, parsed.text);
            EXPECT_EQ(preview.drew_glyphs, parsed.drew_glyphs);
        }
    }
}

TEST_F(TalkForms, UnchangedEditFormParsesBackToTheSameText) {
    const game_text_t texts[] = {
        {{0xB0, 0x10}, {0xB0, 0x11}, {0xB0, 0x12}, {0, 0xFA}, {0xB0, 0x1E}},  // ...FA中
        {{0xB0, 0x1B}, {0xB0, 0x1C}, {0, 0xFB}, {0xB0, 0x1D}, {0xB0, 0x1E}},  // 1章FB2中
        {{0xB0, 0x10}, {0xB0, 0x11}, {0, 0xFD}, {0, 0xEE}, {0, 0x05}, {0xB0, 0x12}, {0, 0xFC},
         {0xB0, 0x13}, {0xB0, 0x14}, {0, 0xFB}, {0xB0, 0x15}, {0, 0xF9}, {0, 0x12}, {0, 0x34}},
    };
    for (bool vexal : {true, false}) {
        open(vexal);
        for (const auto& text : texts) {
            const std::string edit = nes::to_edit_text(text, codec);
            EXPECT_EQ(nes::parse_talk_text(edit, codec, font).text, text) << edit;
        }
    }
    EXPECT_TRUE(source->calls.empty());
    // A paged code with no character shows as nothing and is lost.
    open(true);
    EXPECT_EQ(nes::parse_talk_text(nes::to_edit_text({{0xB0, 0x10}, {0xB3, 0x40}}, codec), codec, font).text,
              (game_text_t{{0xB0, 0x10}}));
}

TEST_F(TalkForms, DryRunGivesTheCodesWithoutTakingThem) {
    open(true);
    const auto tables_before = codec.talk_tables;
    const auto banks_before = font.banks;
    const auto preview = nes::preview_talk_text("张新FA新旧", codec, font);
    const game_text_t expected{{0xB0, 0x10}, first_new, {0, 0xFA}, first_new, {0xB0, 0x20}};
    EXPECT_EQ(preview.text, expected);
    EXPECT_TRUE(preview.drew_glyphs);
    EXPECT_EQ(codec.talk_tables, tables_before);
    EXPECT_EQ(font.banks, banks_before);
    EXPECT_TRUE(source->calls.empty());

    const auto parsed = nes::parse_talk_text("张新FA新旧", codec, font);
    EXPECT_EQ(parsed.text, expected);
    EXPECT_TRUE(parsed.drew_glyphs);
    EXPECT_EQ(source->calls, (std::vector<std::string>{"新", "旧"}));
    EXPECT_EQ(codec.encode_talk_char("旧"), (char_code_t{0xB0, 0x20}));
    EXPECT_NE(font.banks, banks_before);
}

TEST_F(TalkForms, TriggerIsFoundAsTheReaderReadsIt) {
    open(false);
    struct {
        const char* edit;
        std::optional<std::size_t> at;
        std::optional<std::uint16_t> key;
    } cases[] = {
        {"张飞F91234", 6, 0x1234},
        {"张飞FB\r\nF9\r\n1234", 10, 0x1234},
        {"张3F9A", std::nullopt, std::nullopt},        // the digits of 3F and 9A
        {"张FDEEF9", std::nullopt, std::nullopt},      // the speaker's operand
        {"张D2F9FB", std::nullopt, std::nullopt},      // a general's operand
        {"张F8F912F9AB12", 9, 0xAB12},               // F8 takes F9 12 as its operands
        {"张飞F9", 6, std::nullopt},                  // no operands: no key
        {"张飞F9关羽", 6, std::nullopt},              // characters are no key
        {"张飞FB", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        const auto found = nes::find_talk_trigger(c.edit, codec, font);
        ASSERT_EQ(found.has_value(), c.at.has_value());
        if (!found) continue;
        EXPECT_EQ(found->at, *c.at);
        EXPECT_EQ(found->key, c.key);
    }
}

TEST(TalkParserCodes, InvalidCodesAreThoseTheReaderWouldMisread) {
    struct {
        game_text_t text;
        bool plain, vexal;
    } cases[] = {
        {{{0, 0xB0}}, true, true},
        {{{0xB0, 0x10}, {0, 0xBC}}, true, true},
        {{{0xB0, 0x10}, {0, 0xBD}}, false, true},
        {{{0, 0xFE}}, true, true},
        {{{0xB0, 0x10}, {0, 0xFF}}, true, true},
        {{{0, 0xD2}, {0, 0xFF}}, false, false},              // an operand
        {{{0, 0xFD}, {0, 0xEE}, {0, 0xB5}}, false, false},   // the speaker's operand
        {{{0, 0xEE}, {0, 0xEF}, {0, 0xFF}}, false, false},   // EE EF takes one more
        {{{0, 0xF8}, {0, 0xFE}, {0, 0xB0}}, false, false},
        {{{0, 0xF9}, {0, 0x12}, {0, 0x34}, {0, 0xFF}}, false, false},  // never read
        {{{0, 0xFA}, {0, 0x30}}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nes::has_invalid_talk_code(c.text, false), c.plain) << testing::PrintToString(c.text);
        EXPECT_EQ(nes::has_invalid_talk_code(c.text, true), c.vexal) << testing::PrintToString(c.text);
    }
}

} // namespace
