/*
 * Tests the font_editor model and font_side without any dialog: searching for a character,
 * redrawing a bank from the glyph source, reducing HZK glyphs and applying glyph edits. make()
 * reseeds the image, rebuilds the codec from the default tables, loads the talk or battle font and
 * wraps them in a font_editor. Each case therefore starts with distinct stored patterns in glyphs
 * 0-10 of bank 0. Checks compare font banks and codec codes against copies taken after make() to
 * show exactly which entries changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "core/rom.h"
#include "font_fakes.h"
#include "support/char_tables.h"
#include "support/image_builder.h"
#include "text/font_editor.h"
#include "text/font_glyph_drawing.h"
#include "text/font_side.h"
#include "text/glyph_font.h"
#include "text/pc_glyph_source.h"
#include "text/text_codec.h"

namespace {

using nes::char_code_t;
using nes::glyph_t;
using result = font_editor::search_result;

using zt::fake_glyph_source;

glyph_t stored(int k) { return zt::stored_glyph(k); }
// Seeds with fill 0, then builds a ROM whose argument follows vexal.
nes::rom_t seeded(bool vexal) { return zt::font_image(vexal, 0).rom(vexal ? 1 : 0); }

// The fake source is swapped in before any editor exists and swapped back when the fixture ends.
struct FontEditorTest : ::testing::Test {
    zt::temp_dir dir;
    zt::scoped_fake_glyph_source fake{dir.path()};
    fake_glyph_source* source = fake.source;

    nes::rom_t image = seeded(true);
    nes::glyph_font_t font;
    nes::text_codec_t codec;


    // Every call reseeds image, codec and font, so a loop over cases can reuse one fixture.
    font_editor make(bool talk, bool vexal) {
        image = seeded(vexal);
        codec = zt::make_codec(zt::default_char_tables(), vexal);
        if (talk) font.load_talk(image);
        else font.load_battle(image);
        return font_editor(talk ? font_side::talk(vexal) : font_side::battle(vexal), font, codec);
    }
};

// Talk codes put page B0 + bank in the first byte and 0x10 + glyph in the second, so bank 2 glyph
// 5 is B2 15, and BD 10 is glyph 0 of bank 13. Battle codes are bank + 1, then the glyph. A talk
// first byte outside the pages, or a battle-style code on talk and a talk page on battle, maps to
// no place.
TEST(FontSide, CodesAndBanksOfTheTwoSides) {
    const font_side talk = font_side::talk(false);
    EXPECT_EQ(talk.bank_count(), 13);
    EXPECT_EQ(talk.bank_label(12), "BC");
    EXPECT_EQ(font_side::talk(true).bank_label(15), "BF");
    EXPECT_EQ(talk.code_of(2, 5), (char_code_t{0xB2, 0x15}));
    ASSERT_TRUE(talk.place_of({0xBD, 0x10}));
    EXPECT_EQ(talk.place_of({0xBD, 0x10})->bank, 13);
    EXPECT_FALSE(talk.place_of({0xB0, 0x05})) << "a control code draws no glyph";
    EXPECT_FALSE(talk.place_of({0x01, 0x20}));

    const font_side battle = font_side::battle(true);
    EXPECT_EQ(battle.bank_count(), 2);
    EXPECT_EQ(battle.bank_label(1), "1");
    EXPECT_EQ(battle.code_of(1, 0xFE), (char_code_t{2, 0xFE}));
    EXPECT_EQ(battle.place_of({2, 7})->bank, 1);
    EXPECT_FALSE(battle.place_of({0xB0, 0x10}));

    struct {
        const char* text;
        bool talk;
        bool battle;
    } chars[] = {{"新", true, true}, {"中文", false, false}, {"a", true, false}, {" ", false, false},
                 {"", false, false}, {"ab", false, false}, {"é", true, false}};
    // Talk accepts a single non-space character, letters included. Among these inputs, battle
    // accepts only the one CJK character.
    for (const auto& c : chars) {
        EXPECT_EQ(talk.is_single_char(c.text), c.talk) << c.text;
        EXPECT_EQ(battle.is_single_char(c.text), c.battle) << c.text;
    }
}

// Each case searches on a fresh editor. found selects the known glyph and keeps the mapping.
// ignored leaves bank 0 glyph 0. added maps the character to glyph 11, just after the eleven
// seeded glyphs, giving B0 1B on talk and 01 0B on battle. located selects glyph 11 without
// mapping when add_new is off, and no_room on plain editions changes nothing.
TEST_F(FontEditorTest, SearchFindsAddsOrRefuses) {
    struct {
        const char* what;
        bool talk;
        bool vexal;
        bool add_new;
        const char* text;
        result expected;
        int bank;
        int selected;
        bool changes;
    } cases[] = {
        {"known talk character", true, true, true, "关", result::found, 0, 3, false},
        {"known, box unticked", true, true, false, "云", result::found, 0, 10, false},
        {"known battle character", false, false, true, "羽", result::found, 0, 4, false},
        {"two characters", true, true, true, "中文", result::ignored, 0, 0, false},
        {"white space", true, true, true, " ", result::ignored, 0, 0, false},
        {"two letters", true, true, true, "ab", result::ignored, 0, 0, false},
        {"a letter on the battle side", false, true, true, "a", result::ignored, 0, 0, false},
        {"new talk character", true, true, true, "新", result::added, 0, 11, true},
        {"new battle character", false, true, true, "新", result::added, 0, 11, true},
        {"new, box unticked", true, true, false, "新", result::located, 0, 11, false},
        {"new on a plain edition", true, false, true, "新", result::no_room, 0, 0, false},
        {"new battle name, plain", false, false, true, "新", result::no_room, 0, 0, false},
    };
    for (const auto& c : cases) {
        font_editor ed = make(c.talk, c.vexal);
        const auto banks_before = font.banks;
        const auto codes_before = c.talk ? codec.talk_codes : codec.battle_codes;

        EXPECT_EQ(ed.search(c.text, c.add_new), c.expected) << c.what;
        EXPECT_EQ(ed.bank(), c.bank) << c.what;
        EXPECT_EQ(ed.selected(), c.selected) << c.what;
        const auto& codes = c.talk ? codec.talk_codes : codec.battle_codes;
        // Unchanged cases end after checking banks and codes.
        if (!c.changes) {
            EXPECT_EQ(font.banks, banks_before) << c.what;
            EXPECT_EQ(codes, codes_before) << c.what;
            continue;
        }
        const char_code_t code = c.talk ? char_code_t{0xB0, 0x1B} : char_code_t{1, 0x0B};
        EXPECT_EQ(codes.at(c.text), code) << c.what;
        EXPECT_EQ(font.get_glyph(0, 11), fake_glyph_source::drawing(c.text)) << c.what;
        auto changed = font.banks;
        // Restoring glyph 11 in a copy lets the comparison show that no other glyph changed.
        changed[0][11] = banks_before.at(0).at(11);
        EXPECT_EQ(changed, banks_before) << c.what << ": only the new glyph";
    }
}

// Characters are placed on pages B3 and BD. 0x12 - 0x10 gives glyph 2 of bank 3, and 0x14 - 0x10
// gives glyph 4 of bank 13. Search selects the glyph but only switches to a bank the side lists.
TEST_F(FontEditorTest, SearchShowsTheBankOfAPageItListsOnly) {
    nes::text_codec_t::tables_t talk = zt::default_char_tables().talk;
    talk[0xB3][0x12] = "甲";
    talk[0xBD][0x14] = "乙";
    for (bool vexal : {false, true}) {
        font_editor ed = make(true, vexal);
        // Assigned after make(). The searches below still find the new characters, so the editor
        // sees the fixture's codec as it is at search time.
        codec = nes::text_codec_t::from_tables(talk, zt::default_char_tables().battle, vexal);
        EXPECT_EQ(ed.search("甲", true), result::found);
        EXPECT_EQ(ed.bank(), 3);
        EXPECT_EQ(ed.selected(), 2);
        EXPECT_EQ(ed.search("乙", true), result::found);
        // A plain edition lists B0-BC: the shown bank stays.
        EXPECT_EQ(ed.bank(), vexal ? 13 : 3) << vexal;
        EXPECT_EQ(ed.selected(), 4);
    }
}

// Redrawing a page with no characters rewrites nothing and returns 0. On bank 0 with two
// characters refused, the callback runs once for each of the 11 mapped glyphs, but only 9 are
// rewritten. Refused glyphs keep their stored pattern, glyph 11 is untouched, the codes stay the
// same and the selection ends on glyph 10.
TEST_F(FontEditorTest, RedrawingABankSkipsWhatCannotBeDrawn) {
    font_editor ed = make(true, true);
    const auto banks_before = font.banks;
    const auto codes_before = codec.talk_codes;

    ed.show_bank(1);  // page B1 has no characters
    EXPECT_EQ(ed.redraw_bank(), 0);
    EXPECT_EQ(font.banks, banks_before);

    source->cannot = {"飞", "操"};
    ed.show_bank(0);
    int steps = 0;
    EXPECT_EQ(ed.redraw_bank([&] { ++steps; }), 9);
    EXPECT_EQ(steps, 11);
    const char* order[] = {"张", "飞", "辽", "关", "羽", "刘", "备", "曹", "操", "赵", "云"};
    for (int k = 0; k <= 10; ++k) {
        const bool kept = source->cannot.count(order[k]) != 0;
        EXPECT_EQ(font.get_glyph(0, static_cast<std::uint8_t>(k)), kept ? stored(k) : fake_glyph_source::drawing(order[k]))
            << order[k];
    }
    EXPECT_EQ(font.get_glyph(0, 11), banks_before.at(0).at(11));
    EXPECT_EQ(codec.talk_codes, codes_before);
    EXPECT_EQ(ed.selected(), 10);
}

TEST_F(FontEditorTest, OnlyGlyphsFromHzkFilesAreReducedToTheFontSize) {
    // The fake's font_size of 12 only matters with use_hzk on. Then the drawn glyph is reduced;
    // otherwise it is stored exactly as drawn.
    for (bool hzk : {false, true}) {
        font_editor ed = make(false, true);
        source->use_hzk = hzk;
        source->font_size = 12;
        ed.redraw_bank();
        const glyph_t drawn = fake_glyph_source::drawing("张");
        EXPECT_EQ(font.get_glyph(0, 0), hzk ? reduce_glyph(drawn, 12) : drawn) << hzk;
    }
    // The reduction keeps the glyph within size x size.
    const glyph_t reduced = reduce_glyph(glyph_t(256, 1), 12);
    // From an all-ones input, 12 x 12 = 144 pixels stay set, in columns and rows 0-11.
    for (std::size_t i = 0; i < 256; ++i) EXPECT_EQ(reduced[i], (i % 16 < 12 && i / 16 < 12) ? 1 : 0) << i;
}

// apply_edit takes a glyph index plus the dialog's glyph, text and import flag. It refuses an edit
// with nothing typed or imported, text longer than one character, or an index the bank does not
// hold. An import replaces pixels only, while a typed character also maps, making glyph 5 of bank
// 0 B0 15 in both codes and tables.
TEST_F(FontEditorTest, GlyphEditsChangeOnlyHeldGlyphsAndMapOnlyDrawnCharacters) {
    font_editor ed = make(true, false);
    const glyph_t drawn = fake_glyph_source::drawing("新");
    const auto banks_before = font.banks;
    const auto codes_before = codec.talk_codes;

    EXPECT_FALSE(ed.apply_edit(3, {stored(3), "", false})) << "nothing typed, nothing imported";
    EXPECT_FALSE(ed.apply_edit(3, {drawn, "中文", false}));
    ed.show_bank(12);  // a plain edition's bank 12 holds glyphs 0-84
    EXPECT_FALSE(ed.holds(85));
    // Glyph 100 lies outside bank 12, so select refuses it and the edit that follows changes
    // nothing.
    EXPECT_FALSE(ed.select(100));
    EXPECT_FALSE(ed.apply_edit(100, {drawn, "新", false}));
    EXPECT_EQ(font.banks, banks_before);
    EXPECT_EQ(codec.talk_codes, codes_before);

    ed.show_bank(0);
    EXPECT_TRUE(ed.apply_edit(4, {drawn, "", true}));
    EXPECT_EQ(font.get_glyph(0, 4), drawn);
    EXPECT_EQ(codec.talk_codes, codes_before) << "an imported glyph keeps its character";

    EXPECT_TRUE(ed.apply_edit(5, {drawn, "新", false}));
    EXPECT_EQ(font.get_glyph(0, 5), drawn);
    EXPECT_EQ(codec.encode_talk_char("新"), (char_code_t{0xB0, 0x15}));
    EXPECT_EQ(codec.talk_tables.at(0xB0).at(0x15), "新");
}

} // namespace
