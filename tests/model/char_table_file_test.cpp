/*
 * Tests the reading and writing of character tables kept as text files. Talk tables hold words of
 * two hex digits and a character. Battle name tables hold no codes: position fixes the codes,
 * counting from 0, up to two 3-byte characters to a word. Each test writes or reads a file in a
 * temporary folder through the nes functions and compares the resulting map or text. Failures are
 * checked through the std::runtime_error messages they carry, each ending with the file's path.
 */
#include <gtest/gtest.h>

#include <random>

#include "support/char_tables.h"
#include "support/image_builder.h"
#include "text/char_table_file.h"

namespace {

using nes::char_table_t;

// Runs f and returns the text of a std::runtime_error it throws, or "(no exception)" if it
// returns, so one EXPECT_EQ can check both that it threw and what it said; any other exception
// type passes through.
std::string message_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no exception)";
}

// A single space separates words and a trailing one adds nothing, but each extra space adds an
// empty word: "AB  " gives "AB" and "", and "  AB" gives two empty words before "AB"; the last
// case shows a tab and a CR being dropped.
TEST(CharTableFile, SplitsWords) {
    using words = std::vector<std::string>;
    struct {
        std::string line;
        words expected;
    } cases[] = {
        {"", {}},
        {"10张 11飞", {"10张", "11飞"}},
        {"10张 11飞 ", {"10张", "11飞"}},
        {"10张  11飞", {"10张", "", "11飞"}},
        {"AB  ", {"AB", ""}},
        {" ", {""}},
        {"  AB", {"", "", "AB"}},
        {"10张\t 11飞\r", {"10张", "11飞"}},
    };
    for (const auto& c : cases) EXPECT_EQ(nes::split_words(c.line), c.expected) << "[" << c.line << "]";
}

// Hex digits are read in either case ("1a" is 0x1A). Two digits alone give an empty entry, and a
// repeated code keeps the later word. A UTF-8 byte-order mark is skipped, and both CRLF and LF end
// lines.
TEST(CharTableFile, ReadsTalkTables) {
    struct {
        const char* what;
        std::string text;
        char_table_t table;
    } cases[] = {
        {"CR LF and LF lines", "10张 11飞 \r\n12辽 \n1a关", {{0x10, "张"}, {0x11, "飞"}, {0x12, "辽"}, {0x1A, "关"}}},
        {"byte-order mark", "\xEF\xBB\xBF" "10张 ", {{0x10, "张"}}},
        {"two digits alone are an empty entry", "10 11飞", {{0x10, ""}, {0x11, "飞"}}},
        {"a later word wins", "10张 10飞", {{0x10, "飞"}}},
        {"any code and a longer character", "05ab FF云", {{0x05, "ab"}, {0xFF, "云"}}},
        {"empty file", "", {}},
        {"trailing line end", "10张 \r\n", {{0x10, "张"}}},
    };
    // One path is rewritten for each case, so each read sees only that case's text.
    zt::temp_dir dir;
    for (const auto& c : cases) {
        zt::write_text_file(dir / "b0.dat", c.text);
        EXPECT_EQ(nes::read_talk_table(dir / "b0.dat"), c.table) << c.what;
    }
}

// A double space (an empty word), non-hex digits and a line holding only a space all fail with the
// same conversion message plus the path, so the message does not say which word was bad.
TEST(CharTableFile, ReadErrorsCarryTheirTexts) {
    zt::temp_dir dir;
    for (std::string bad : {"10张  11飞", "zz张", "10张 \r\n \r\n"}) {
        zt::write_text_file(dir / "b1.dat", bad);
        EXPECT_EQ(message_of([&] { nes::read_talk_table(dir / "b1.dat"); }),
                  "invalid stoi argument: " + (dir / "b1.dat").string())
            << bad;
    }
    const auto missing = dir / "b2.dat";
    EXPECT_EQ(message_of([&] { nes::read_talk_table(missing); }), "open type_mapping file error: " + missing.string());
    EXPECT_EQ(message_of([&] { nes::read_battle_name_table(missing); }),
              "open type_mapping file error: " + missing.string());
    // A path naming a folder cannot be opened as a file and reports the same open error as a
    // missing file.
    EXPECT_EQ(message_of([&] { nes::read_talk_table(dir.path()); }),
              "open type_mapping file error: " + dir.path().string());
}

// Each entry is written as two upper-case hex digits, its character and a space, with CRLF after
// the sixteenth word. Codes 0x10-0x20 give one full line and a second line of one word with no
// line end after it. The empty entry 0x11 is written as its digits alone.
TEST(CharTableFile, WritesTalkTablesSixteenWordsToALine) {
    zt::temp_dir dir;
    char_table_t table;
    std::string expected;
    for (int code = 0x10; code <= 0x20; ++code) {
        table[static_cast<std::uint8_t>(code)] = code == 0x11 ? "" : "张";
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", code);
        expected += std::string(hex) + (code == 0x11 ? "" : "张") + " ";
        if (code == 0x1F) expected += "\r\n";
    }
    nes::write_talk_table(dir / "b0.dat", table);
    EXPECT_EQ(zt::read_text_file(dir / "b0.dat"), expected);
    EXPECT_EQ(nes::read_talk_table(dir / "b0.dat"), table);

    nes::write_talk_table(dir / "empty.dat", {});
    EXPECT_EQ(zt::read_text_file(dir / "empty.dat"), "");

    // A folder that does not exist makes the file impossible to create; both writers report the
    // open error with the full path.
    const auto blocked = dir / "no-folder" / "b0.dat";
    EXPECT_EQ(message_of([&] { nes::write_talk_table(blocked, table); }),
              "open type_mapping file error: " + blocked.string());
    EXPECT_EQ(message_of([&] { nes::write_battle_name_table(blocked, {}); }),
              "open type_mapping file error: " + blocked.string());
}

// Characters are cut at 3-byte boundaries, two to a word, and codes keep counting across lines. A
// one-character word gives its second code an empty entry ("辽" fills 2 and 3). An empty word fills
// just one code. Bytes beyond the sixth are dropped ("张飞辽" stops at code 1).
TEST(CharTableFile, ReadsBattleNameTables) {
    struct {
        const char* what;
        std::string text;
        char_table_t table;
    } cases[] = {
        {"pairs and a single", "张飞 辽", {{0, "张"}, {1, "飞"}, {2, "辽"}, {3, ""}}},
        {"empty word", "张飞  辽关", {{0, "张"}, {1, "飞"}, {2, ""}, {3, "辽"}, {4, "关"}}},
        {"leading empty word", " 张飞", {{0, ""}, {1, "张"}, {2, "飞"}}},
        {"codes run across lines", "张飞 \r\n辽关\n刘", {{0, "张"}, {1, "飞"}, {2, "辽"}, {3, "关"}, {4, "刘"}, {5, ""}}},
        {"byte-order mark", "\xEF\xBB\xBF" "张飞", {{0, "张"}, {1, "飞"}}},
        {"words are cut at byte 3 and 6", "张飞辽", {{0, "张"}, {1, "飞"}}},
    };
    zt::temp_dir dir;
    for (const auto& c : cases) {
        zt::write_text_file(dir / "name1.dat", c.text);
        EXPECT_EQ(nes::read_battle_name_table(dir / "name1.dat"), c.table) << c.what;
    }
}

// The writer mirrors the reader: a missing code and an empty entry both come out as an empty word
// or a one-character word. The hole at codes 1 and 2 becomes "张", then an empty word, then "辽关".
// CRLF follows every eighth word.
TEST(CharTableFile, WritesBattleNameTablesCodeForCode) {
    struct {
        const char* what;
        char_table_t table;
        std::string text;
    } cases[] = {
        {"pairs and a single", {{0, "张"}, {1, "飞"}, {2, "辽"}}, "张飞 辽 "},
        {"an empty odd entry", {{0, "张"}, {1, "飞"}, {2, "辽"}, {3, ""}}, "张飞 辽 "},
        {"an empty even entry", {{0, ""}, {1, "飞"}, {2, "辽"}}, " 飞辽 "},
        {"a hole", {{0, "张"}, {3, "辽"}, {4, "关"}}, "张  辽关 "},
        {"eight words to a line",
         {{0, "张"}, {1, "飞"}, {2, "辽"}, {3, "关"}, {4, "羽"}, {5, "刘"}, {6, "备"}, {7, "曹"},
          {8, "操"}, {9, "赵"}, {10, "云"}, {11, "张"}, {12, "飞"}, {13, "辽"}, {14, "关"}, {15, "羽"},
          {16, "刘"}},
         "张飞 辽关 羽刘 备曹 操赵 云张 飞辽 关羽 \r\n刘 "},
        {"empty", {}, ""},
    };
    zt::temp_dir dir;
    for (const auto& c : cases) {
        nes::write_battle_name_table(dir / "name2.dat", c.table);
        EXPECT_EQ(zt::read_text_file(dir / "name2.dat"), c.text) << c.what;
    }
}

// Any table of 3-byte characters, empty entries and holes is read back with
// every code in place; the codes it lacked come back empty, if at all.
TEST(CharTableFile, BattleNameFilesRoundTripOverRandomTables) {
    const std::string pool[] = {"张", "飞", "辽", "关", "羽", "刘", "备", "曹", "操", "赵", "云", ""};
    // The fixed seed makes all 300 rounds repeat exactly, so a failing round number can be rerun.
    std::mt19937 rng(20260417);
    zt::temp_dir dir;
    const auto path = dir / "name1.dat";
    for (int round = 0; round < 300; ++round) {
        char_table_t table;
        // density d in 1..10 makes each code up to top present with odds of d in 10, from nearly
        // empty to full tables.
        const int density = 1 + static_cast<int>(rng() % 10);
        const int top = static_cast<int>(rng() % 256);
        for (int code = 0; code <= top; ++code) {
            if (static_cast<int>(rng() % 10) < density) table[static_cast<std::uint8_t>(code)] = pool[rng() % std::size(pool)];
        }
        nes::write_battle_name_table(path, table);
        const std::string written = zt::read_text_file(path);
        const auto back = nes::read_battle_name_table(path);
        for (const auto& [code, ch] : table) {
            auto it = back.find(code);
            ASSERT_NE(it, back.end()) << "round " << round << " code " << int(code);
            ASSERT_EQ(it->second, ch) << "round " << round << " code " << int(code);
        }
        // Codes the table lacked may come back, as the empty second half of a one-character word,
        // but never with a character.
        for (const auto& [code, ch] : back) {
            if (!table.count(code)) {
                ASSERT_EQ(ch, "") << "round " << round << " code " << int(code);
            }
        }
        // Written again, the table read back gives the same file.
        nes::write_battle_name_table(path, back);
        ASSERT_EQ(zt::read_text_file(path), written) << "round " << round;
    }
}

} // namespace
