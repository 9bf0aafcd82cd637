#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/rom.h"
#include "support/char_tables.h"
#include "support/image_builder.h"
#include "text/name_encoding.h"
#include "text/pc_glyph_source.h"
#include "text/utf8_chars.h"

namespace {

using nes::char_code_t;
using nes::game_text_t;
using nes::glyph_t;

// Draws a glyph that differs for every call and remembers what it was asked.
class recording_glyph_source : public nes::pc_glyph_source_t {
public:
    explicit recording_glyph_source(const std::filesystem::path& base) : pc_glyph_source_t(base) {}

    nes::pc_glyph_t render(std::string_view ansi) override {
        calls.emplace_back(ansi);
        nes::pc_glyph_t glyph;
        glyph.pixels = glyph_for(calls.size());
        glyph.pixels.resize(pixel_count, 0);
        glyph.drawn = true;
        return glyph;
    }
    // Asked before any code is given; not counted among the drawings.
    bool can_draw(std::string_view ansi) override { return !undrawable.count(std::string(ansi)); }

    static glyph_t glyph_for(std::size_t call) {
        glyph_t g(256, 0);
        for (std::size_t i = 0; i < g.size(); ++i) g[i] = (i * 7 + call) % 3 == 0;
        return g;
    }

    std::vector<std::string> calls;
    std::size_t pixel_count = 256;
    std::set<std::string> undrawable;
};

// Each glyph of the image differs from its neighbours, so a glyph written to
// the wrong slot, or one left over, shows.
zt::image_builder patterned(zt::image_builder b) {
    for (std::size_t i = 0; i < b.bytes().size(); ++i)
        b.bytes()[i] = static_cast<std::uint8_t>((i * 131 + (i >> 9)) & 0xFF);
    return b;
}

// Talk page 0xB0 full and page 0xB1 holding 0x10-0x2F, next to the usual
// few characters (张 飞 ... at 0xB0 0x10-0x1A, battle table 1 codes 0-0x0A).
zt::char_tables crowded_tables() {
    zt::char_tables t = zt::default_char_tables();
    for (int code = 0x1B; code <= 0xAF; ++code) t.talk[0xB0][static_cast<std::uint8_t>(code)] = "满" + std::to_string(code);
    for (int code = 0x10; code <= 0x2F; ++code) t.talk[0xB1][static_cast<std::uint8_t>(code)] = "乙" + std::to_string(code);
    t.talk[0xB2][0x31] = "典";
    return t;
}

class NameEncoding : public ::testing::Test {
protected:
    void SetUp() override {
        auto fake = std::make_unique<recording_glyph_source>(dir.path());
        source = fake.get();
        previous = nes::replace_pc_glyph_source(std::move(fake));
    }
    void TearDown() override { nes::replace_pc_glyph_source(std::move(previous)); }

    // An edition and its fonts: Vexal ones may extend the tables.
    void open(bool vexal) {
        image = std::make_unique<nes::rom_t>(patterned(vexal ? zt::vexal_image() : zt::plain_image()).rom(vexal));
        talk_font.load_talk(*image);
        battle_font.load_battle(*image);
        codec = zt::make_codec(crowded_tables(), image->is_vexal());
    }

    // What a refused or dry encoding must leave as it was.
    struct state_t {
        decltype(nes::text_codec_t::talk_tables) tables;
        decltype(nes::text_codec_t::battle_tables) names;
        decltype(nes::glyph_font_t::banks) talk, battle;
        bool operator==(const state_t&) const = default;
    };
    state_t state() const { return {codec.talk_tables, codec.battle_tables, talk_font.banks, battle_font.banks}; }

    zt::temp_dir dir;
    recording_glyph_source* source = nullptr;
    std::unique_ptr<nes::pc_glyph_source_t> previous;
    std::unique_ptr<nes::rom_t> image;
    nes::glyph_font_t talk_font, battle_font;
    nes::text_codec_t codec;
};

TEST_F(NameEncoding, KnownTalkCharactersKeepTheirCodesAndAsciiIsDropped) {
    open(false);
    struct { const char* name; game_text_t codes; } cases[] = {
        {"a典b", {{0xB2, 0x31}}},
        {"张飞", {{0xB0, 0x10}, {0xB0, 0x11}}},
        {"关 1羽!", {{0xB0, 0x13}, {0xB0, 0x14}}},
        {"abc", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = nes::encode_talk_name(c.name, codec, talk_font);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.codes, c.codes);
        EXPECT_EQ(r.failed_char, "");
        EXPECT_FALSE(r.drew_glyphs);
        EXPECT_EQ(nes::name_failure_message(r), "");
    }
    EXPECT_TRUE(source->calls.empty());
}

TEST_F(NameEncoding, NewTalkCharacterTakesTheNextFreeCodeAndItsGlyph) {
    open(true);
    const auto untouched = talk_font.get_glyph(1, 0x22);
    auto r = nes::encode_talk_name("张新x新旧", codec, talk_font);
    ASSERT_TRUE(r.ok) << r.failed_char;
    EXPECT_EQ(r.codes, (game_text_t{{0xB0, 0x10}, {0xB1, 0x30}, {0xB1, 0x30}, {0xB1, 0x31}}));
    EXPECT_TRUE(r.drew_glyphs);
    // The repeated character is drawn once: the second time it is known.
    EXPECT_EQ(source->calls, (std::vector<std::string>{"新", "旧"}));
    EXPECT_EQ(talk_font.get_glyph(1, 0x20), recording_glyph_source::glyph_for(1));
    EXPECT_EQ(talk_font.get_glyph(1, 0x21), recording_glyph_source::glyph_for(2));
    EXPECT_EQ(talk_font.get_glyph(1, 0x22), untouched);
    EXPECT_EQ(codec.encode_talk_char("新"), (char_code_t{0xB1, 0x30}));
    EXPECT_EQ(codec.talk_tables.at(0xB1).at(0x31), "旧");
    // The new glyphs are what the name's preview shows.
    auto glyphs = nes::talk_text_glyphs(r.codes, talk_font);
    EXPECT_EQ(glyphs[1], recording_glyph_source::glyph_for(1));
    EXPECT_EQ(glyphs[3], recording_glyph_source::glyph_for(2));
}

TEST_F(NameEncoding, BattleNameFillsTheLastSlotsFirstAndKeepsThreeCharacters) {
    open(false);
    using bytes_t = nes::battle_name_t;
    struct { const char* name; bytes_t bytes; } cases[] = {
        {"张", {0, 0, 0, 0, 1, 0x00}},
        {"张飞", {0, 0, 1, 0x01, 1, 0x00}},
        {"刘关张", {1, 0x00, 1, 0x03, 1, 0x05}},
        {"赵云关羽", {1, 0x03, 1, 0x0A, 1, 0x09}},
        {"赵云关a", {1, 0x03, 1, 0x0A, 1, 0x09}},  // only three are looked at
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = nes::encode_battle_name(c.name, codec, battle_font);
        EXPECT_TRUE(r.ok) << r.failed_char;
        EXPECT_EQ(r.bytes, c.bytes);
        EXPECT_FALSE(r.drew_glyphs);
    }
}

TEST_F(NameEncoding, NewBattleCharacterGetsTheNextCodeAndTheGlyphItDraws) {
    open(true);
    auto r = nes::encode_battle_name("新张", codec, battle_font);
    ASSERT_TRUE(r.ok) << r.failed_char;
    EXPECT_EQ(r.bytes, (nes::battle_name_t{0, 0, 1, 0x00, 1, 0x0B}));
    EXPECT_TRUE(r.drew_glyphs);
    EXPECT_EQ(source->calls, std::vector<std::string>{"新"});
    EXPECT_EQ(battle_font.get_battle_glyph(1, 0x0B), recording_glyph_source::glyph_for(1));
    EXPECT_EQ(codec.encode_battle_char("新"), (char_code_t{1, 0x0B}));
}

// A plain edition cannot extend its tables: one failure, naming the first
// unknown character, and neither tables nor fonts change.
TEST_F(NameEncoding, UnknownCharacterOnAPlainEditionFailsAndChangesNothing) {
    open(false);
    const state_t before = state();

    auto t = nes::encode_talk_name("张新旧飞", codec, talk_font);
    EXPECT_FALSE(t.ok);
    EXPECT_TRUE(t.codes.empty());
    EXPECT_EQ(t.failed_char, "新");
    EXPECT_FALSE(t.drew_glyphs);
    EXPECT_EQ(nes::name_failure_message(t), "名字1存在不在字库汉字，且不能自动扩展，请先修改对话字库: 新");

    auto b = nes::encode_battle_name("张旧", codec, battle_font);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.bytes, nes::battle_name_t{});
    EXPECT_EQ(b.failed_char, "旧");
    EXPECT_EQ(nes::name_failure_message(b), "名字2存在不在字库汉字，且不能自动扩展，请先修改战斗字库: 旧");

    EXPECT_TRUE(source->calls.empty());
    EXPECT_TRUE(state() == before) << "tables or fonts changed";
}

// Battle tables hold only 3-byte characters, so anything else is refused even
// where new codes could be given; what earlier characters got stays given.
TEST_F(NameEncoding, BattleCharacterOtherThanThreeBytesIsRefused) {
    open(true);
    struct { const char* typed; const char* failed; } cases[] = {
        {"a", "a"}, {"é", "é"}, {"😀", "😀"}, {"\xE5\xBC", "\xE5"}};  // the last one is cut short
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failed);
        auto r = nes::encode_battle_name(std::string("张") + c.typed, codec, battle_font);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failed_char, c.failed);
        EXPECT_EQ(r.bytes, nes::battle_name_t{});
        EXPECT_EQ(nes::name_failure_message(r).rfind("名字2存在不在字库汉字", 0), 0u);
    }
    EXPECT_TRUE(source->calls.empty());
    EXPECT_EQ(codec.next_free_battle_code(), (char_code_t{1, 0x0B}));

    auto r = nes::encode_battle_name("新a", codec, battle_font);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.drew_glyphs);
    EXPECT_EQ(codec.encode_battle_char("新"), (char_code_t{1, 0x0B}));
    EXPECT_EQ(codec.encode_battle_char("a"), char_code_t{});
}

TEST_F(NameEncoding, FullTablesFailOnAVexalEditionToo) {
    open(true);
    for (int page = 0xB0; page <= 0xBF; ++page)
        for (int code = 0x10; code <= 0xAF; ++code)
            codec.set_talk_char("字" + std::to_string(page * 256 + code),
                                {static_cast<std::uint8_t>(page), static_cast<std::uint8_t>(code)});
    for (std::uint8_t table = 1; table <= 2; ++table)
        for (int code = 0; code <= 0xFE; ++code)
            codec.set_battle_char(table == 1 ? "张" : "飞", {table, static_cast<std::uint8_t>(code)});
    ASSERT_EQ(codec.next_free_talk_code(), char_code_t{});
    ASSERT_EQ(codec.next_free_battle_code(), char_code_t{});
    EXPECT_EQ(nes::encode_talk_name("新", codec, talk_font).failed_char, "新");
    EXPECT_EQ(nes::encode_battle_name("新", codec, battle_font).failed_char, "新");
    EXPECT_TRUE(source->calls.empty());
}

// Live previews ask on every keystroke; they must see the outcome without
// taking codes or drawing glyphs.
TEST_F(NameEncoding, DryRunReportsTheOutcomeAndChangesNothing) {
    open(true);
    const state_t before = state();

    auto t = nes::preview_talk_name("新张新旧", codec, talk_font);
    EXPECT_TRUE(t.ok);
    EXPECT_TRUE(t.drew_glyphs);
    EXPECT_EQ(t.codes, (game_text_t{{0xB1, 0x30}, {0xB0, 0x10}, {0xB1, 0x30}, {0xB1, 0x31}}));
    auto b = nes::preview_battle_name("新旧张", codec, battle_font);
    EXPECT_TRUE(b.ok);
    EXPECT_EQ(b.bytes, (nes::battle_name_t{1, 0x00, 1, 0x0C, 1, 0x0B}));
    auto refused = nes::preview_battle_name("新a", codec, battle_font);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.failed_char, "a");

    EXPECT_TRUE(source->calls.empty());
    EXPECT_TRUE(state() == before) << "tables or fonts changed";

    // The real run then does what the preview said.
    EXPECT_EQ(nes::encode_talk_name("新张新旧", codec, talk_font).codes, t.codes);
    EXPECT_EQ(nes::encode_battle_name("新旧张", codec, battle_font).bytes, b.bytes);

    open(false);
    auto plain = nes::preview_talk_name("张新", codec, talk_font);
    EXPECT_FALSE(plain.ok);
    EXPECT_EQ(plain.failed_char, "新");
}

// A character is mapped only once its glyph is stored, and a refused glyph
// leaves both the font and the codec as they were.
TEST_F(NameEncoding, GlyphThatCannotBeStoredMapsNothing) {
    open(true);
    const auto banks = talk_font.banks;
    struct { const char* what; const char* ch; std::uint8_t bank, index, page; } cases[] = {
        {"bank is not the page's", "新", 2, 0x20, 0xB1},
        {"index past the bank", "新", 1, 0xA0, 0xB1},
        {"no talk page", "新", 0x50, 0x20, 0x00},
        {"not a talk character", "新 旧", 1, 0x20, 0xB1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(nes::add_talk_glyph(c.ch, talk_font, codec, c.bank, c.index, c.page));
        EXPECT_EQ(codec.encode_talk_char(c.ch), char_code_t{});
    }
    EXPECT_FALSE(nes::add_battle_glyph("新", battle_font, codec, 1, 1, 0x0B));  // bank must be table - 1
    EXPECT_FALSE(nes::add_battle_glyph("新", battle_font, codec, 0, 1, 0xFF));  // bank 0 holds 255 glyphs
    EXPECT_TRUE(source->calls.empty());

    // A source that gives no 256 pixels: the font refuses, nothing is mapped.
    source->pixel_count = 255;
    EXPECT_FALSE(nes::add_talk_glyph("新", talk_font, codec, 1, 0x20, 0xB1));
    auto r = nes::encode_talk_name("张新", codec, talk_font);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failed_char, "新");
    EXPECT_EQ(codec.encode_talk_char("新"), char_code_t{});
    EXPECT_EQ(talk_font.banks, banks);

    // A font without the glyph slot (none loaded) refuses the same way.
    source->pixel_count = 256;
    nes::glyph_font_t empty;
    EXPECT_FALSE(nes::encode_talk_name("新", codec, empty).ok);
    EXPECT_FALSE(nes::encode_battle_name("新", codec, empty).ok);
    EXPECT_EQ(codec.encode_talk_char("新"), char_code_t{});
    EXPECT_EQ(codec.encode_battle_char("新"), char_code_t{});

    EXPECT_TRUE(nes::add_talk_glyph("新", talk_font, codec, 1, 0x20, 0xB1));
    EXPECT_EQ(codec.encode_talk_char("新"), (char_code_t{0xB1, 0x30}));
}

// A new character that the glyph source cannot draw fails the name before
// any character of it gets a code, so nothing is half given.
TEST_F(NameEncoding, NewCharacterWithoutAGlyphFailsBeforeAnythingIsGiven) {
    open(true);
    const state_t before = state();
    source->undrawable = {"旧"};

    auto t = nes::encode_talk_name("新张旧", codec, talk_font);
    EXPECT_FALSE(t.ok);
    EXPECT_TRUE(t.no_glyph);
    EXPECT_EQ(t.failed_char, "旧");
    EXPECT_TRUE(t.codes.empty());
    EXPECT_FALSE(t.drew_glyphs);
    EXPECT_EQ(nes::name_failure_message(t), "");  // the editor words this one
    auto b = nes::encode_battle_name("新旧", codec, battle_font);
    EXPECT_FALSE(b.ok);
    EXPECT_TRUE(b.no_glyph);
    EXPECT_EQ(b.failed_char, "旧");
    // Past the three characters a battle name keeps, nothing is asked for.
    EXPECT_TRUE(nes::encode_battle_name("张飞关旧", codec, battle_font).ok);

    EXPECT_TRUE(source->calls.empty());
    EXPECT_TRUE(state() == before) << "tables or fonts changed";

    // The real source, set to HZK16 files that are not there or lack the
    // character, cannot draw it either.
    for (bool short_file : {false, true}) {
        SCOPED_TRACE(short_file ? "file without the character" : "no file");
        if (short_file) zt::write_text_file(dir / "config" / "hzk16", std::string(32, '\x7F'));
        auto real = std::make_unique<nes::pc_glyph_source_t>(dir.path());
        real->use_hzk = true;
        auto fake = nes::replace_pc_glyph_source(std::move(real));
        auto r = nes::encode_talk_name("新", codec, talk_font);
        nes::replace_pc_glyph_source(std::move(fake));
        EXPECT_TRUE(r.no_glyph);
        EXPECT_TRUE(state() == before) << "tables or fonts changed";
    }
}

TEST_F(NameEncoding, TalkTextGlyphsAreEmptyWhereTheFontHasNone) {
    open(true);
    game_text_t text = {{0xB0, 0x10}, {0x00, 0xFF}, {0xBF, 0xAF}, {0x00, 0x10}, {0xB0, 0x05}, {0xB1, 0xB0}, {0xB3, 0x42}};
    auto glyphs = nes::talk_text_glyphs(text, talk_font);
    ASSERT_EQ(glyphs.size(), text.size());
    EXPECT_EQ(glyphs[0], talk_font.get_glyph(0, 0x00));
    EXPECT_TRUE(glyphs[1].empty());  // control code
    EXPECT_EQ(glyphs[2], talk_font.get_glyph(15, 0x9F));
    EXPECT_TRUE(glyphs[3].empty());  // page-0 byte
    EXPECT_TRUE(glyphs[4].empty());  // below the glyph codes
    EXPECT_TRUE(glyphs[5].empty());  // past the bank's 160 glyphs
    EXPECT_EQ(glyphs[6], talk_font.get_glyph(3, 0x32));
    EXPECT_EQ(glyphs[0].size(), 256u);
    EXPECT_NE(glyphs[0], glyphs[6]);
}

TEST(Utf8Chars, SplitsWholeCharactersAndIsolatesBrokenBytes) {
    auto chars = nes::split_utf8_chars("a张\xF0\x9F\x98\x80\x80\xE5\xBC" "b\xC0\xAF");
    std::vector<std::pair<std::string, bool>> got;
    for (const auto& c : chars) got.emplace_back(c.text, c.valid);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{{"a", true},
                                                              {"张", true},
                                                              {"\xF0\x9F\x98\x80", true},
                                                              {"\x80", false},
                                                              {"\xE5", false},
                                                              {"\xBC", false},
                                                              {"b", true},
                                                              {"\xC0", false},
                                                              {"\xAF", false}}));
}

} // namespace
