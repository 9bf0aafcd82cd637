#include <gtest/gtest.h>

#include "core/list_search.h"

namespace {

using nes::list_search_t;

TEST(ListSearch, ParsesLikeA32BitBase16Conversion) {
    struct { const char* text; std::optional<std::uint32_t> value; } cases[] = {
        {"1A", 0x1A}, {" 0x1a", 0x1A}, {"FF", 0xFF}, {"100", 0x100}, {"", std::nullopt},
        {"张", std::nullopt}, {"1A张", 0x1A}, {"0x", 0}, {"-0", 0}, {"-1", 0xFFFFFFFFu},
        {"+7", 7}, {"FFFFFFFF", 0xFFFFFFFFu}, {"100000000", std::nullopt}, {"  \tg", std::nullopt}};
    for (auto& c : cases) EXPECT_EQ(list_search_t::parse_number(c.text), c.value) << c.text;
}

TEST(ListSearch, NumbersSelectRowsAndNamesWalkOn) {
    std::vector<std::string> names = {"张飞", "关羽", "张辽", "刘备"};
    list_search_t s;
    s.text = "2";
    EXPECT_EQ(s.find_next_entry(names), 2u);
    EXPECT_EQ(s.position, 3u);
    s.text = "FF";  // a number, but the items list has no row 255: selects nothing real
    EXPECT_EQ(s.find_next_entry(names), 255u);

    s.text = "张";
    s.position = 0;
    EXPECT_EQ(s.find_next_entry(names), 0u);
    EXPECT_EQ(s.find_next_entry(names), 2u);
    EXPECT_EQ(s.find_next_entry(names), std::nullopt);  // after the last match: nothing
    EXPECT_EQ(s.find_next_entry(names), std::nullopt);

    s.text = "";  // an empty text matches every name: F3 steps one by one
    s.position = 1;
    EXPECT_EQ(s.find_next_entry(names), 1u);
    EXPECT_EQ(s.find_next_entry(names), 2u);

    s.text = "-1";  // a negative other than -0 is a name search
    s.position = 0;
    EXPECT_EQ(s.find_next_entry(names), std::nullopt);
}

TEST(ListSearch, DialogueWalksAcrossGroupsFromThePosition) {
    std::vector<std::string> texts(2048);
    texts[2 * 256 + 5] = "abc";
    texts[5 * 256] = "xabcx";
    list_search_t s;
    s.text = "abc";
    s.position = 2 * 256 + 6;  // started in group 2, past its match
    EXPECT_EQ(s.find_next_text(texts), 5u * 256);
    EXPECT_EQ(s.position, 5u * 256 + 1);
    EXPECT_EQ(s.find_next_text(texts), std::nullopt);
    // The shared position left at the end finds nothing on the generals tab.
    std::vector<std::string> names = {"abc"};
    EXPECT_EQ(s.find_next_entry(names), std::nullopt);
}

TEST(ListSearch, StoryBattlesSearchNumbersOnly) {
    list_search_t s;
    s.text = "7f";
    EXPECT_EQ(s.find_next_number(), 0x7Fu);
    s.text = "曹";
    EXPECT_EQ(s.find_next_number(), std::nullopt);
}

} // namespace
