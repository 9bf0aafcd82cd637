/*
 * Tests the text codec, which maps characters to two-byte codes (page, code) on sixteen talk pages
 * 0xB0-0xBF and on battle pages 1 and 2. The codec loads tables from per-page files, either in a
 * shared config folder or in the image's own subfolder. Each test builds the tables on disk with
 * config_folder or in memory with from_tables. It then checks decoding, encoding, the handing out
 * of free codes, the refusals of set_talk_char and set_battle_char, and save round trips. Failures
 * surface as std::runtime_error messages that carry the offending file's path; message_of captures
 * them.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "support/char_tables.h"
#include "support/image_builder.h"
#include "text/text_codec.h"

namespace {

using nes::char_code_t;
using nes::text_codec_t;

// Runs f and returns the runtime_error's what() text, or the marker "(no exception)" if f returns
// normally, so a test can compare error messages with EXPECT_EQ. Exceptions of any other type
// propagate and fail the test.
std::string message_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no exception)";
}

// One file per talk page, in page order 0xB0 to 0xBF; the codec holds sixteen talk tables, as the
// first test checks.
const char* const talk_files[] = {"b0.dat", "b1.dat", "b2.dat", "b3.dat", "b4.dat", "b5.dat",
                                  "b6.dat", "b7.dat", "b8.dat", "b9.dat", "ba.dat", "bb.dat",
                                  "bc.dat", "bd.dat", "be.dat", "bf.dat"};

// Returns the eighteen file names every load needs and every save writes: the sixteen talk files
// followed by the two name files.
std::vector<std::string> all_files() {
    std::vector<std::string> names(std::begin(talk_files), std::end(talk_files));
    names.push_back("name1.dat");
    names.push_back("name2.dat");
    return names;
}

// A working folder whose "config/" holds a full set of tables.
struct config_folder {
    zt::temp_dir dir;
    // Declared after dir, so dir is already constructed when this initializer reads it; swapping
    // the two members would read an unconstructed temp_dir.
    std::filesystem::path config = dir / "config";
    explicit config_folder(const zt::char_tables& tables = zt::default_char_tables()) {
        // Most tests rely on the default tables written here, so a decoded or encoded value that
        // changes usually points to a changed default table.
        zt::write_char_tables(config, tables);
    }
};

TEST(TextCodec, LoadsFromTheSharedFolderOrTheImagesOwn) {
    config_folder f;
    // The bool argument shows up as counts.may_extend. Which folder is read depends on whether
    // config/<image> exists, as the second half of this test and the next tests show.
    text_codec_t shared("game", false, f.config);
    EXPECT_EQ(shared.decode({{0xB0, 0x10}, {0xB0, 0x11}}), "张飞");
    EXPECT_EQ(shared.encode_talk_char("云"), (char_code_t{0xB0, 0x1A}));
    EXPECT_EQ(shared.encode_battle_char("云"), (char_code_t{1, 0x0A}));
    EXPECT_EQ(shared.counts.talk.at(0xB0), 11);
    EXPECT_EQ(shared.counts.talk.at(0xBF), 0);
    // Eleven characters: the last word holds one, so code 0x0B is an empty entry.
    EXPECT_EQ(shared.counts.battle.at(1), 12);
    EXPECT_EQ(shared.talk_tables.size(), 16u);
    EXPECT_FALSE(shared.counts.may_extend);

    // Holds a single talk entry, written into config/game so that it shadows the shared tables for
    // the image "game" only.
    zt::char_tables own;
    own.talk[0xB0][0x10] = "曹";
    zt::write_char_tables(f.config / "game", own);
    text_codec_t mine("game", true, f.config);
    EXPECT_EQ(mine.decode({{0xB0, 0x10}}), "曹");
    EXPECT_TRUE(mine.counts.may_extend);
    // Another image still reads the shared tables.
    EXPECT_EQ(text_codec_t("other", false, f.config).decode({{0xB0, 0x10}}), "张");
}

TEST(TextCodec, DefaultFolderIsConfigUnderTheWorkingFolder) {
    config_folder f;
    // The constructor without a folder argument resolves "config" against the current directory;
    // scoped_cwd moves there for this test only.
    zt::scoped_cwd cwd(f.dir.path());
    text_codec_t codec("game", false);
    EXPECT_EQ(codec.decode({{0xB0, 0x12}}), "辽");
    // Saving creates config/game even though the codec was loaded from config itself.
    codec.save("game");
    EXPECT_TRUE(std::filesystem::exists(f.dir / "config/game/name2.dat"));
}

TEST(TextCodec, EveryFileMustBeThereAndReadable) {
    for (const auto& name : all_files()) {
        // A fresh folder for each name, so exactly one file is missing per iteration; the message
        // must name that exact path.
        config_folder f;
        std::filesystem::remove(f.config / name);
        EXPECT_EQ(message_of([&] { text_codec_t("game", false, f.config); }),
                  "open type_mapping file error: " + (f.config / name).string());
    }
    // The image's own folder is taken whole: no file falls back to "config/".
    config_folder f;
    zt::write_char_tables(f.config / "game", {});
    std::filesystem::remove(f.config / "game" / "b4.dat");
    EXPECT_EQ(message_of([&] { text_codec_t("game", false, f.config); }),
              "open type_mapping file error: " + (f.config / "game" / "b4.dat").string());

    // Each entry is two hex digits followed by the character, as the saved "10张 " further down
    // shows. Here "x1" is not a hex number, so the load fails with the stoi message. The image
    // "other" has no folder of its own, so the shared b9.dat is the file read.
    zt::write_text_file(f.config / "b9.dat", "10张 x1飞");
    EXPECT_EQ(message_of([&] { text_codec_t("other", false, f.config); }),
              "invalid stoi argument: " + (f.config / "b9.dat").string());
}

// The reverse lookup keeps the lowest talk code but the highest battle code. 关 sits at B0:15,
// B0:20 and B3:11 and encodes as B0:15. 羽 at 1:05, 1:09 and 2:00 encodes as 2:00. 备 encodes as
// 1:10 even though 1:02 was assigned after it, so the choice follows code order, not assignment
// order.
TEST(TextCodec, FirstTalkAndLastBattleOccurrenceWin) {
    zt::char_tables t;
    t.talk[0xB0][0x20] = "关";
    t.talk[0xB0][0x15] = "关";
    t.talk[0xB3][0x11] = "关";
    t.talk[0xB0][0x10] = "";  // a known code that stands for nothing
    t.battle[1][0x05] = "羽";
    t.battle[1][0x09] = "羽";
    t.battle[2][0x00] = "羽";
    t.battle[1][0x10] = "备";
    t.battle[1][0x02] = "备";
    config_folder f(t);
    text_codec_t codec("game", false, f.config);
    EXPECT_EQ(codec.encode_talk_char("关"), (char_code_t{0xB0, 0x15}));
    EXPECT_EQ(codec.encode_battle_char("羽"), (char_code_t{2, 0x00}));
    EXPECT_EQ(codec.encode_battle_char("备"), (char_code_t{1, 0x10}));
    // The empty string is an entry like any other, so it encodes back to its code.
    EXPECT_EQ(codec.encode_talk_char(""), (char_code_t{0xB0, 0x10}));
    // A character with no entry gives a default char_code_t on both sides.
    EXPECT_EQ(codec.encode_talk_char("魏"), (char_code_t{}));
    EXPECT_EQ(codec.encode_battle_char("魏"), (char_code_t{}));
    EXPECT_EQ(codec.decode({{0xB0, 0x10}}), "");
}

TEST(TextCodec, DecodesTextsAndBattleNames) {
    auto codec = zt::make_codec();
    // B0:13 gives the middle character, and page-0 codes 0x0A and 0xFD come out as upper-case hex
    // text; {0x01, 0x05} adds nothing here.
    EXPECT_EQ(codec.decode({{0, 0x0A}, {0xB0, 0x13}, {0x01, 0x05}, {0, 0xFD}}), "0A关FD");
    // Every page-0 code shows as "%02X" would write it, between characters too.
    for (int code = 0; code < 256; ++code) {
        char hex[3];
        // sizeof hex is 3: two digits plus the terminator, which is all "%02X" writes for a value
        // 0-255.
        std::snprintf(hex, sizeof hex, "%02X", code);
        EXPECT_EQ(codec.decode({{0xB0, 0x10}, {0, static_cast<std::uint8_t>(code)}, {0xB0, 0x11}}),
                  std::string("张") + hex + "飞")
            << code;
    }
    // Codes and pages without a character add nothing.
    EXPECT_EQ(codec.decode({{0xB0, 0x90}, {0xB5, 0x10}, {0x02, 0x00}, {0xB0, 0x14}}), "羽");
    // The first character lives in bytes 4-5, the third in bytes 0-1.
    EXPECT_EQ(codec.decode_battle_name({1, 0x0A, 1, 0x09, 1, 0x00}), "张赵云");
    // A pair on page 0 is skipped in a battle name rather than shown as hex, so {0, 0} in bytes
    // 0-1 leaves only two characters.
    EXPECT_EQ(codec.decode_battle_name({0, 0, 1, 0x01, 1, 0x00}), "张飞");
    EXPECT_EQ(codec.decode_battle_name({0, 0, 0, 0, 0, 0}), "");
    // Read from the end: 1:02 is a character, while 1:7F and 2:00 have none and add nothing.
    EXPECT_EQ(codec.decode_battle_name({2, 0x00, 1, 0x7F, 1, 0x02}), "辽");
}

// The expected code's low byte is the first free slot in 0x10-0xAF, counted from 0x10, on the
// first page from 0xB0 up that has one. With 0x10, 0x11 and 0x13 held, 0x12 is free, giving 0x02.
// With 0x10-0x3F held, 0x40 is free, giving 0x30. Codes below 0x10 and above 0xAF never affect the
// search.
TEST(TextCodec, HandsOutTalkCodesOnlyOnExtendedEditionsAndOnlyGlyphCodes) {
    auto page_with = [](std::initializer_list<std::pair<int, int>> ranges) {
        nes::char_table_t t;
        for (auto [from, to] : ranges)
            for (int c = from; c <= to; ++c) t[static_cast<std::uint8_t>(c)] = "字";
        return t;
    };
    struct {
        const char* what;
        text_codec_t::tables_t talk;
        char_code_t expected;
    } cases[] = {
        {"empty tables", {}, {0xB0, 0x00}},
        {"0x10-0x3F held", {{0xB0, page_with({{0x10, 0x3F}})}}, {0xB0, 0x30}},
        {"a gap", {{0xB0, page_with({{0x10, 0x11}, {0x13, 0x13}})}}, {0xB0, 0x02}},
        {"low codes do not count", {{0xB0, page_with({{0x00, 0x0F}})}}, {0xB0, 0x00}},
        {"full page spills over", {{0xB0, page_with({{0x10, 0xAF}})}}, {0xB1, 0x00}},
        {"codes above 0xAF are no room", {{0xB0, page_with({{0x10, 0xFF}})}, {0xB1, page_with({{0x10, 0x20}})}},
         {0xB1, 0x11}},
        {"fewer than 160 codes but no glyph code free",
         {{0xB0, page_with({{0x10, 0xAF}})}, {0xB1, page_with({{0x10, 0xAF}})}, {0xB2, page_with({{0x10, 0x10}})}},
         {0xB2, 0x01}},
    };
    for (const auto& c : cases) {
        // from_tables takes the talk tables, the battle tables and the may_extend flag.
        EXPECT_EQ(text_codec_t::from_tables(c.talk, {}, true).next_free_talk_code(), c.expected) << c.what;
        // The same tables with may_extend false never yield a code.
        EXPECT_EQ(text_codec_t::from_tables(c.talk, {}, false).next_free_talk_code(), char_code_t{}) << c.what;
    }
    text_codec_t::tables_t full;
    // All sixteen pages with 0x10-0xAF held leave no slot anywhere, so the result is a default
    // char_code_t.
    for (int p = 0xB0; p <= 0xBF; ++p) full[static_cast<std::uint8_t>(p)] = page_with({{0x10, 0xAF}});
    EXPECT_EQ(text_codec_t::from_tables(full, {}, true).next_free_talk_code(), char_code_t{});
}

// Battle codes are searched from 1:00 up through page 1, then page 2, over 0x00-0xFE. 0xFF is
// neither handed out nor counted as taking a slot, so with both pages full up to 0xFE the result
// is {0, 0}.
TEST(TextCodec, HandsOutBattleCodesBelowFF) {
    auto table_with = [](int from, int to) {
        nes::char_table_t t;
        for (int c = from; c <= to; ++c) t[static_cast<std::uint8_t>(c)] = "字";
        return t;
    };
    struct {
        const char* what;
        text_codec_t::tables_t battle;
        char_code_t expected;
    } cases[] = {
        {"empty", {}, {1, 0x00}},
        {"next after the held ones", {{1, table_with(0x00, 0x0A)}}, {1, 0x0B}},
        {"0x00-0xFE is full", {{1, table_with(0x00, 0xFE)}}, {2, 0x00}},
        {"0xFF alone leaves room", {{1, table_with(0xFF, 0xFF)}}, {1, 0x00}},
        {"0xFF is never handed out", {{1, table_with(0x00, 0xFE)}, {2, table_with(0x00, 0xFE)}}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_codec_t::from_tables({}, c.battle, true).next_free_battle_code(), c.expected) << c.what;
        EXPECT_EQ(text_codec_t::from_tables({}, c.battle, false).next_free_battle_code(), char_code_t{}) << c.what;
    }
}

TEST(TextCodec, MappingACharacterDisplacesOnlyAStaleEntry) {
    auto codec = zt::make_codec();
    // 魏 onto 张's only code: 张 has no code any more.
    ASSERT_TRUE(codec.set_talk_char("魏", {0xB0, 0x10}));
    EXPECT_EQ(codec.encode_talk_char("魏"), (char_code_t{0xB0, 0x10}));
    EXPECT_EQ(codec.encode_talk_char("张"), (char_code_t{}));
    EXPECT_EQ(codec.decode({{0xB0, 0x10}}), "魏");
    // Replacing an existing entry leaves the page's count unchanged; only the first entry on an
    // empty page raises it, as B1's count of 1 shows below.
    EXPECT_EQ(codec.counts.talk.at(0xB0), 11);

    // 飞 moved to a new code keeps its old entry in the table too.
    ASSERT_TRUE(codec.set_talk_char("飞", {0xB1, 0x40}));
    // The newer code wins even though B0:11 comes first in code order, so set_talk_char updates
    // the reverse lookup directly rather than reapplying the load-time first-code rule.
    EXPECT_EQ(codec.encode_talk_char("飞"), (char_code_t{0xB1, 0x40}));
    EXPECT_EQ(codec.decode({{0xB0, 0x11}, {0xB1, 0x40}}), "飞飞");
    EXPECT_EQ(codec.counts.talk.at(0xB1), 1);
    // Overwriting the old copy leaves 飞 its newer code.
    ASSERT_TRUE(codec.set_talk_char("吴", {0xB0, 0x11}));
    EXPECT_EQ(codec.encode_talk_char("飞"), (char_code_t{0xB1, 0x40}));

    // The same on the battle side.
    ASSERT_TRUE(codec.set_battle_char("魏", {1, 0x00}));
    EXPECT_EQ(codec.encode_battle_char("张"), (char_code_t{}));
    ASSERT_TRUE(codec.set_battle_char("飞", {2, 0x05}));
    ASSERT_TRUE(codec.set_battle_char("吴", {1, 0x01}));
    EXPECT_EQ(codec.encode_battle_char("飞"), (char_code_t{2, 0x05}));
    EXPECT_EQ(codec.counts.battle.at(2), 1);
    // Read from the end: 1:00 now holds 魏, 2:05 holds 飞, and the page-0 pair is skipped.
    EXPECT_EQ(codec.decode_battle_name({0, 0, 2, 0x05, 1, 0x00}), "魏飞");
}

TEST(TextCodec, RefusesCharactersTheFilesCannotHold) {
    auto codec = zt::make_codec();
    const auto before_tables = codec.talk_tables;
    const auto before_battle = codec.battle_tables;
    // A space ends each entry in the files, as the saved "10张 " shows, so empty strings and
    // strings with whitespace or control bytes are refused on both sides.
    for (std::string bad : {"", " ", "中 ", "\r\n", "a\tb", "\x01", "\x7F"}) {
        EXPECT_FALSE(codec.set_talk_char(bad, {0xB0, 0x30})) << bad;
        EXPECT_FALSE(codec.set_battle_char(bad, {1, 0x30})) << bad;
    }
    // The battle side also refuses ASCII, a two-byte and a four-byte sequence, a truncated and an
    // overlong sequence, and two characters in one string.
    for (std::string bad : {"a", "ab", "é", "张飞", "\xE4\xB8", "\xE0\x80\x80", "\xF0\x9F\x98\x80"}) {
        EXPECT_FALSE(codec.set_battle_char(bad, {1, 0x30})) << bad;
    }
    // Talk codes must lie on pages 0xB0-0xBF, and battle codes on page 1 or 2.
    EXPECT_FALSE(codec.set_talk_char("魏", {0x05, 0x30}));
    EXPECT_FALSE(codec.set_talk_char("魏", {0, 0}));
    EXPECT_FALSE(codec.set_battle_char("魏", {3, 0x30}));
    // Every refusal leaves both table sets exactly as they were.
    EXPECT_EQ(codec.talk_tables, before_tables);
    EXPECT_EQ(codec.battle_tables, before_battle);
    EXPECT_EQ(codec.encode_talk_char("魏"), (char_code_t{}));
    // Longer talk characters are fine.
    EXPECT_TRUE(codec.set_talk_char("ab", {0xB0, 0x30}));
    EXPECT_TRUE(codec.set_talk_char("é", {0xB0, 0x31}));
}

TEST(TextCodec, ForEachGoesInCodeOrderAndMakesMissingTables) {
    // The table for page 0xB2 is given in the order 0x30, then 0x12, but is walked in code order.
    auto codec = text_codec_t::from_tables({{0xB2, {{0x30, "b"}, {0x12, "a"}}}}, {}, true);
    std::string seen;
    codec.for_each_talk_char(0xB2, [&](const std::string& ch, std::uint8_t code) {
        seen += ch + std::to_string(code) + ",";
    });
    // Codes reach the callback as numbers, so 0x12 prints as 18 and 0x30 as 48.
    EXPECT_EQ(seen, "a18,b48,");
    int calls = 0;
    codec.for_each_talk_char(0xB7, [&](const std::string&, std::uint8_t) { ++calls; });
    codec.for_each_battle_char(2, [&](const std::string&, std::uint8_t) { ++calls; });
    EXPECT_EQ(calls, 0);
    // Walking a missing page creates an empty table for it, with a count of 0, as a side effect.
    EXPECT_TRUE(codec.talk_tables.count(0xB7));
    EXPECT_TRUE(codec.battle_tables.count(2));
    EXPECT_EQ(codec.counts.talk.at(0xB7), 0);
}

TEST(TextCodec, SavesAllFilesIntoTheImagesFolder) {
    zt::char_tables t = zt::default_char_tables();
    // These entries cover the save edge cases: an empty talk entry, a battle page whose first code
    // is a hole, and an empty entry that follows a hole.
    t.talk[0xB0][0x40] = "";     // empty talk entry
    t.battle[2][0x01] = "曹";    // a hole at 0x00
    t.battle[1][0x0C] = "";      // an empty even entry after a hole
    t.battle[1][0x0D] = "操";
    config_folder f(t);
    text_codec_t codec("game", false, f.config);
    codec.save("game");
    // Unchanged tables give the same files.
    for (const auto& name : all_files()) {
        // Saving unchanged tables must reproduce every shared file byte for byte.
        EXPECT_EQ(zt::read_file(f.config / "game" / name), zt::read_file(f.config / name)) << name;
    }
    // The next open reads the image's own folder, with the changes.
    ASSERT_TRUE(codec.set_talk_char("魏", {0xB4, 0x22}));
    ASSERT_TRUE(codec.set_battle_char("魏", {2, 0x00}));
    codec.save("game");
    text_codec_t again("game", false, f.config);
    EXPECT_EQ(again.talk_tables, codec.talk_tables);
    EXPECT_EQ(again.encode_talk_char("魏"), (char_code_t{0xB4, 0x22}));
    // Read from the end: 2:00 is the newly set 魏, then 2:01 is 曹.
    EXPECT_EQ(again.decode_battle_name({0, 0, 2, 0x01, 2, 0x00}), "魏曹");
    EXPECT_EQ(again.battle_tables.at(1).at(0x0D), "操");
    // The default tables have nothing on page 0xB4, so the shared b4.dat is empty, and saving into
    // config/game leaves it so.
    EXPECT_EQ(zt::read_file(f.config / "b4.dat"), std::vector<std::uint8_t>{});  // shared folder untouched
}

TEST(TextCodec, CodecFromMemorySavesEmptyFilesForMissingTables) {
    zt::temp_dir dir;
    auto codec = text_codec_t::from_tables({{0xB1, {{0x10, "张"}}}}, {}, false, dir / "cfg");
    codec.save("game");
    for (const auto& name : all_files()) EXPECT_TRUE(std::filesystem::is_regular_file(dir / "cfg/game" / name)) << name;
    // One entry is written as two hex digits, the character and a trailing space; pages without a
    // table still get an empty file.
    EXPECT_EQ(zt::read_text_file(dir / "cfg/game/b1.dat"), "10张 ");
    EXPECT_EQ(zt::read_text_file(dir / "cfg/game/name1.dat"), "");
}

TEST(TextCodec, FailedSaveRaisesTheFilesPath) {
    zt::temp_dir dir;
    auto codec = zt::make_codec();
    // A directory named like a table file makes opening that file for writing fail.
    std::filesystem::create_directories(dir / "cfg/game/b3.dat");  // a folder stands in the way
    auto blocked = text_codec_t::from_tables(codec.talk_tables, codec.battle_tables, false, dir / "cfg");
    EXPECT_EQ(message_of([&] { blocked.save("game"); }),
              "open type_mapping file error: " + (dir / "cfg/game/b3.dat").string());

    zt::write_text_file(dir / "file", "x");  // the base folder is a file
    auto nowhere = text_codec_t::from_tables({}, {}, false, dir / "file");
    // Only the message prefix is checked, since the path the failure names depends on where
    // creating the folders stops.
    EXPECT_EQ(message_of([&] { nowhere.save("game"); }).rfind("open type_mapping file error: ", 0), 0u);
}

} // namespace
