/*
 * Pins down the fixed name tables. The tests check each table's row count and its first and last
 * rows, the exact code points of look-alike characters, and empty results for absent codes. They
 * also check that each for_each reader visits its table in code order, and they test the skill
 * formatter. First and last rows come from begin and rbegin, so the tables are taken to iterate in
 * ascending code order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/name_tables.h"

namespace {

// Holds the expected values next to what was read from the table, so one loop can compare all
// tables and SCOPED_TRACE can name the one that differs.
struct table_summary {
    std::string table;
    std::size_t rows = 0;
    int first_code = -1;
    std::string first_name;
    int last_code = -1;
    std::string last_name;
    // as found in the table
    std::size_t actual_rows = 0;
    // These stay -1 for an empty table, so an empty table fails against any real first or last
    // code.
    int actual_first = -1, actual_last = -1;
    std::string actual_first_name, actual_last_name;
};

// Works for any table with size, empty, begin and rbegin whose rows are key and name pairs. rbegin
// gives the highest code when iteration is in code order.
template <class Table>
table_summary row_case(const char* name, const Table& table, std::size_t rows, int first_code,
                       const char* first_name, int last_code, const char* last_name) {
    table_summary s;
    s.table = name;
    s.rows = rows;
    s.first_code = first_code;
    s.first_name = first_name;
    s.last_code = last_code;
    s.last_name = last_name;
    s.actual_rows = table.size();
    // begin and rbegin must not be dereferenced on an empty table, so here the actual fields keep
    // their defaults.
    if (!table.empty()) {
        s.actual_first = table.begin()->first;
        s.actual_first_name = table.begin()->second;
        s.actual_last = table.rbegin()->first;
        s.actual_last_name = table.rbegin()->second;
    }
    return s;
}

TEST(NameTables, RowCountsAndFirstAndLastRows) {
    // Codes are not contiguous: goods_type_names has 12 rows running from 0x00 to 0x88. Row counts
    // and end codes are therefore checked separately. shop_type_names starts with a row whose name
    // is empty.
    const std::vector<table_summary> cases = {
        row_case("terrain_graphic_names", nes::terrain_graphic_names, 22, 0x00, "平地(绿)", 0x15, "山(茶)"),
        row_case("plot_type_names", nes::plot_type_names, 6, 0x00, "火计", 0x0E, "计谋"),
        row_case("goods_type_names", nes::goods_type_names, 12, 0x00, "其它", 0x88, "附加属性"),
        row_case("terrain_type_names", nes::terrain_type_names, 16, 0x00, "无", 0x0F, "城门"),
        row_case("weapon_type_names", nes::weapon_type_names, 8, 0x00, "无", 0x07, "扇"),
        row_case("shop_type_names", nes::shop_type_names, 7, 0x00, "", 0x06, "道具店"),
        row_case("target_names", nes::target_names, 4, 0x00, "本方单人", 0x85, "敌方全体"),
        row_case("side_names", nes::side_names, 3, 0x00, "无", 0x80, "对方"),
        row_case("music_names", nes::music_names, 26, 0x00, "武将介绍", 0x19, "邪馬台国"),
        row_case("sound_effect_names", nes::sound_effect_names, 36, 0x1A, "效果音 光标移动", 0x3D, "效果音 攻击失败"),
        row_case("special_sound_names", nes::special_sound_names, 4, 0xA8, "A8", 0xAB, "AB"),
        row_case("plot_animation_names", nes::plot_animation_names, 16, 0x00, "神秘火", 0x0F, "炎柱4"),
        row_case("hero_state_names", nes::hero_state_names, 7, 0x00, "死亡", 0xE0, "在编所"),
        row_case("plot_category_names", nes::plot_category_names, 6, 0x00, "火计策略", 0x05, "補助策略"),
        row_case("sprite_palette_labels", nes::sprite_palette_labels, 4, 0x00, "00", 0x0F, "0F"),
        row_case("map_names", nes::map_names, 160, 0x00, "大地图", 0x9F, "李恢、王平房间"),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(c.actual_rows, c.rows);
        EXPECT_EQ(c.actual_first, c.first_code);
        EXPECT_EQ(c.actual_first_name, c.first_name);
        EXPECT_EQ(c.actual_last, c.last_code);
        EXPECT_EQ(c.actual_last_name, c.last_name);
    }
}

// Characters that look alike but are different code points, and the two
// bracket widths; spelled as escapes so that no editor can swap them.
TEST(NameTables, LookAlikeCharactersKeepTheirCodePoints) {
    // got is a string_view and want a C string, so EXPECT_EQ compares their contents, not
    // pointers.
    struct { std::string_view got; const char* want; } cases[] = {
        {nes::find_map_name(0x28), "\u90AA\u99AC\u53F0\u56FD"},             // 邪馬台国 (traditional 馬)
        {nes::find_map_name(0x14), "\u99AC\u826F\u5BB6\u3001\u5409\u5E73\u5BB6"},  // 馬良家、吉平家
        {nes::find_map_name(0x15), "\u9A6C\u826F\u6751\u3001\u5357\u9547\u5173"},  // 马良村、南镇关 (simplified 马)
        {nes::find_map_name(0x11), "\u834A\u5DDE\u57CE\u5730\u4E0B\u9053" "1"},   // 荊州城地下道1
        {nes::find_map_name(0x21), "\u834A\u5DDE\u57CE\u5BAE\u6BBF"},        // 荊州城宮殿
        {nes::find_map_name(0x0E), "\u5E55\u5BAB"},                          // 幕宫 (simplified 宫)
        {nes::find_map_name(0x1D), "\u65B0\u91CE\u57CE\uFF08\u521D\u671F\uFF09"},  // full-width brackets
        {nes::music_names.at(0x0B), "\u5BAE\u6BBF"},                        // 宮殿
        {nes::music_names.at(0x03), "\u91CE\u6218\uFF08\u6742\u9C7C\uFF09"}, // 野战（杂鱼）
        {nes::get_plot_category_name(0x05), "\u88DC\u52A9\u7B56\u7565"},     // 補助策略
        {nes::get_terrain_graphic_name(0x00), "\u5E73\u5730(\u7EFF)"},       // half-width brackets
        {nes::sound_effect_names.at(0x2E), "\u6548\u679C\u97F3 \u6EF4\u94C3\u4E00\u58F0\uFF08\u672A\u77E5\uFF09"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(NameTables, LookupsOfMissingCodesAreEmptyAndAddNothing) {
    // 0x02 lies between the side codes 0x00 and 0x80. A gap in the codes yields an empty name, not
    // an error.
    EXPECT_EQ(nes::get_side_name(0x02), "");
    EXPECT_EQ(nes::get_side_name(0x80), nes::side_names.at(0x80));
    EXPECT_EQ(nes::get_goods_type_name(0x83), "");
    // The size is checked again after a missed lookup: looking up must not insert a row, as
    // std::map's operator[] would.
    EXPECT_EQ(nes::goods_type_names.size(), 12u);
    EXPECT_EQ(nes::get_goods_type_name(0x88), nes::goods_type_names.at(0x88));
    EXPECT_EQ(nes::find_map_name(0xFF), "");
    EXPECT_EQ(nes::find_map_name(0xA0), "");
    EXPECT_EQ(nes::map_names.size(), 160u);
    EXPECT_EQ(nes::get_terrain_graphic_name(0x16), "");
    EXPECT_EQ(nes::get_plot_type_name(0x05), "");
    EXPECT_EQ(nes::get_plot_type_name(0x0E), nes::plot_type_names.at(0x0E));
    EXPECT_EQ(nes::get_target_name(0x01), "");
    EXPECT_EQ(nes::get_plot_category_name(0x06), "");
    // Shop code 0 exists but has an empty name, so an empty result does not by itself show a code
    // is absent. Codes 7 and -1 lie outside the rows 0 to 6.
    EXPECT_EQ(nes::find_shop_type_name(0), "");  // a row with an empty name
    EXPECT_EQ(nes::find_shop_type_name(4), nes::shop_type_names.at(4));
    EXPECT_EQ(nes::find_shop_type_name(7), "");
    EXPECT_EQ(nes::find_shop_type_name(-1), "");
    EXPECT_EQ(nes::shop_type_names.size(), 7u);
}

TEST(NameTables, ReadersVisitEveryRowInCodeOrder) {
    std::vector<int> codes;
    std::string first;
    // The reader passes each code as a byte and each name as a string_view.
    nes::for_each_map_name([&](std::uint8_t code, const std::string_view& name) {
        if (codes.empty()) first = name;
        codes.push_back(code);
    });
    ASSERT_EQ(codes.size(), 160u);
    // Exactly 160 calls with codes 0 to 159 in order, so no row is skipped, repeated or reordered.
    for (int i = 0; i < 160; ++i) EXPECT_EQ(codes[i], i);
    EXPECT_EQ(first, nes::find_map_name(0));

    // Each reader walks its own table, row for row.
    using rows_t = std::vector<std::pair<int, std::string_view>>;
    // Runs a reader with a callback that records every code and name it is given, in call order.
    auto collect = [](auto reader) {
        rows_t rows;
        reader([&](auto code, const auto& name) { rows.emplace_back(code, name); });
        return rows;
    };
    // Copies a table's rows in iteration order. Comparing the result with collect checks both
    // order and contents.
    auto rows_of = [](const auto& table) { return rows_t(table.begin(), table.end()); };
// Token pasting builds the for_each_ function name, and the generic lambda lets collect hand it
// the recording callback.
#define READER(name) [](auto f) { nes::for_each_##name(f); }
    EXPECT_EQ(collect(READER(terrain_graphic_name)), rows_of(nes::terrain_graphic_names));
    EXPECT_EQ(collect(READER(plot_type_name)), rows_of(nes::plot_type_names));
    EXPECT_EQ(collect(READER(goods_type_name)), rows_of(nes::goods_type_names));
    EXPECT_EQ(collect(READER(terrain_type_name)), rows_of(nes::terrain_type_names));
    EXPECT_EQ(collect(READER(weapon_type_name)), rows_of(nes::weapon_type_names));
    EXPECT_EQ(collect(READER(target_name)), rows_of(nes::target_names));
    EXPECT_EQ(collect(READER(side_name)), rows_of(nes::side_names));
    EXPECT_EQ(collect(READER(music_name)), rows_of(nes::music_names));
    EXPECT_EQ(collect(READER(sound_effect_name)), rows_of(nes::sound_effect_names));
    EXPECT_EQ(collect(READER(special_sound_name)), rows_of(nes::special_sound_names));
    EXPECT_EQ(collect(READER(plot_animation_name)), rows_of(nes::plot_animation_names));
    EXPECT_EQ(collect(READER(plot_category_name)), rows_of(nes::plot_category_names));
#undef READER
}

TEST(NameTables, SoundEffectNamesAllCarryTheirPrefix) {
    const std::string_view prefix = "\u6548\u679C\u97F3 ";  // 效果音 and a blank
    // int(code) makes a failing key print as a number.
    for (const auto& [code, name] : nes::sound_effect_names) EXPECT_TRUE(name.starts_with(prefix)) << int(code);
}

TEST(NameTables, FormatSkills) {
    // The thirteen skill names in flag order 0 to 12, each followed by a blank.
    const std::string all = "\u901F \u52C7 \u667A \u907F \u7B56 \u8010 \u8C0B \u533B \u4E34 \u8BC6 \u89C9 \u594B \u547D ";
    auto flags = [](std::initializer_list<int> set) {
        nes::skill_flags_t f{};
        for (int i : set) f[static_cast<std::size_t>(i)] = true;
        return f;
    };
    struct { nes::skill_flags_t flags; std::string want; } cases[] = {
        {flags({}), ""},
        {flags({12}), "\u547D "},
        {flags({0, 3}), "\u901F \u907F "},
        {flags({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), all},
    };
    // The names of set flags appear in index order, each with a trailing blank. No flags give an
    // empty string.
    for (const auto& c : cases) EXPECT_EQ(nes::format_skills(c.flags), c.want);

    // Any run of flags works; flags past the thirteenth are not skills.
    bool raw[15] = {};
    // Flag 4 gives the fifth name, 策. Flag 14 lies past the thirteen skills and adds nothing, so a
    // span longer than the skill list is accepted.
    raw[4] = raw[14] = true;
    EXPECT_EQ(nes::format_skills(std::span<const bool>(raw)), "\u7B56 ");
}

} // namespace
