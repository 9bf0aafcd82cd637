/*
 * Checks the event instruction model. Instruction objects hold machine code with one operand byte,
 * and the shared fixed events hold no bytes at all. parse_instructions scans a byte range for
 * known patterns and appends each match, and describe_instructions joins one text per instruction,
 * each ending in a slash. Parsed instructions carry their canonical code, so bytes that a pattern
 * ignores come back normalised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rom.h"
#include "story/describe_instructions.h"
#include "story/fixed_events.h"
#include "story/instruction.h"
#include "story/parse_instructions.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;

// Collects each instruction's code bytes so a whole list can be compared against one expectation.
std::vector<bytes_t> codes_of(const nes::instruction_list_t& list) {
    std::vector<bytes_t> codes;
    for (const auto& i : list) codes.push_back(i->get_code());
    return codes;
}

TEST(Instruction, FreshInstructionsHoldFFAtTheirOperandPlace) {
    struct case_t {
        nes::instruction_ptr made;
        bytes_t code;
        bytes_t tail;
    } cases[] = {
        {nes::make_instruction<nes::hero_leave_instruction_t>(), {0xA0, 0xFF, 0x20, 0xDF, 0xEB}, {0x60}},
        {nes::make_instruction<nes::hero_appear_instruction_t>(), {0xA9, 0x80, 0x8D, 0xFF, 0x62}, {0x60}},
        {nes::make_instruction<nes::hero_disappear_instruction_t>(), {0xA9, 0x00, 0x8D, 0xFF, 0x62}, {0x60}},
        {nes::make_instruction<nes::change_music_instruction_t>(), {0xA9, 0xFF, 0x20, 0x46, 0xC7}, {0x60}},
        {nes::make_instruction<nes::collect_goods_instruction_t>(), {0xA9, 0xFF, 0x20, 0xA0, 0xEB}, {0x60}},
        {nes::make_instruction<nes::trigger_fight_instruction_t>(),
         {0x20, 0xB0, 0xD6, 0xA9, 0xFF, 0x20, 0x60, 0xEB}, {0x4C, 0x3F, 0xF4}},
        {nes::make_instruction<nes::fight_status_instruction_t>(0x47), {0xA9, 0xFF, 0x8D, 0x47, 0x63}, {0x60}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(describe_instructions({c.made}));
        EXPECT_EQ(c.made->get_code(), c.code);
        EXPECT_EQ(c.made->get_tail(), c.tail);
        // A fresh instruction reports the 0xFF at its operand place as its operand, and its flag
        // is clear.
        EXPECT_EQ(c.made->get_operand(), 0xFF);
        EXPECT_FALSE(c.made->get_flag());

        // The operand lands at its own place and nowhere else.
        c.made->set_operand(0x12);
        EXPECT_EQ(c.made->get_operand(), 0x12);
        bytes_t changed = c.made->get_code();
        std::size_t differing = 0;
        // Counts the changed bytes to show that set_operand touches exactly one.
        for (std::size_t k = 0; k < c.code.size(); ++k) differing += changed[k] != c.code[k];
        EXPECT_EQ(differing, 1u);
    }
}

TEST(Instruction, FixedEventsHaveNoBytesAndIgnoreOperands) {
    struct { std::uint16_t key; std::string text; } cases[] = {
        {0x1458, "对话武将加入/"}, {0x938E, "宿屋/"}, {0x0316, "商店/"}, {0x5BB3, "升一级/"}};
    // fixed_events holds four entries keyed by 16-bit values.
    ASSERT_EQ(nes::fixed_events.size(), 4u);
    for (const auto& c : cases) {
        const auto& made = nes::fixed_events.at(c.key);
        made->set_operand(0x33);
        // set_operand has no effect here, so the operand stays 0.
        EXPECT_EQ(made->get_operand(), 0);
        EXPECT_TRUE(made->get_code().empty());
        EXPECT_TRUE(made->get_tail().empty());
        EXPECT_EQ(nes::describe_instructions({made}), c.text);
    }
    // Every table shares the same objects.
    EXPECT_EQ(fixed_events.at(0x0316).get(), nes::fixed_events.at(0x0316).get());
}

TEST(Instruction, ByteRunsGiveTheirInstructionsAndDescriptions) {
    struct case_t {
        const char* what;
        bytes_t image;
        std::size_t begin, end;
        std::vector<bytes_t> codes;
        std::string text;
    } cases[] = {
        {"leave ignores the opcode byte", {0x12, 0x34, 0x20, 0xDF, 0xEB}, 0, 5,
         {{0xA0, 0x34, 0x20, 0xDF, 0xEB}}, "武将[0X34]离开/"},
        {"appear", {0xA9, 0x80, 0x8D, 0x05, 0x62}, 0, 5, {{0xA9, 0x80, 0x8D, 0x05, 0x62}}, "武将[0X05]出现/"},
        {"disappear then fight, no separator",
         {0xA9, 0x00, 0x8D, 0x05, 0x62, 0x20, 0xB0, 0xD6, 0xA9, 0x10, 0x20, 0x60, 0xEB}, 0, 13,
         {{0xA9, 0x00, 0x8D, 0x05, 0x62}, {0x20, 0xB0, 0xD6, 0xA9, 0x10, 0x20, 0x60, 0xEB}},
         "武将[0X05]消失/触发战斗[0X10]/"},
        {"fight compares only its first call and takes b4",
         {0x20, 0xB0, 0xD6, 0x00, 0x7F, 0x00, 0x00, 0x00}, 0, 8,
         {{0x20, 0xB0, 0xD6, 0xA9, 0x7F, 0x20, 0x60, 0xEB}}, "触发战斗[0X7F]/"},
        {"music and goods with junk between", {0xFF, 0xA9, 0x07, 0x20, 0x46, 0xC7, 0xEA, 0xA9, 0x2A, 0x20, 0xA0, 0xEB},
         0, 12, {{0xA9, 0x07, 0x20, 0x46, 0xC7}, {0xA9, 0x2A, 0x20, 0xA0, 0xEB}}, "切换曲子[0X07]/得到物品[0X2A]/"},
        {"status ignores the opcode byte", {0xA2, 0x05, 0x8D, 0x41, 0x63}, 0, 5, {{0xA9, 0x05, 0x8D, 0x41, 0x63}},
         "设置战斗状态[0X6341 00000101]/"},
        {"status 4F/81", {0xA9, 0x81, 0x8D, 0x4F, 0x63}, 0, 5, {{0xA9, 0x81, 0x8D, 0x4F, 0x63}},
         "设置战斗状态[0X634F 10000001]/"},
        {"a status of bits 80 is no general appearing", {0xA9, 0x80, 0x8D, 0x41, 0x63}, 0, 5,
         {{0xA9, 0x80, 0x8D, 0x41, 0x63}}, "设置战斗状态[0X6341 10000000]/"},
        {"a status of bits 00 is no general vanishing", {0xA9, 0x00, 0x8D, 0x41, 0x63}, 0, 5,
         {{0xA9, 0x00, 0x8D, 0x41, 0x63}}, "设置战斗状态[0X6341 00000000]/"},
        {"test order: leave before appear", {0xA9, 0x80, 0x20, 0xDF, 0xEB}, 0, 5, {{0xA0, 0x80, 0x20, 0xDF, 0xEB}},
         "武将[0X80]离开/"},
        {"no match", {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x60}, 0, 7, {}, ""},
        {"empty run", {0xA9, 0x07, 0x20, 0x46, 0xC7}, 2, 2, {}, ""},
        {"begin inside the image", {0xA9, 0x01, 0x20, 0x46, 0xC7, 0xA9, 0x02, 0x20, 0x46, 0xC7}, 5, 10,
         {{0xA9, 0x02, 0x20, 0x46, 0xC7}}, "切换曲子[0X02]/"},
        {"a pattern may read past end into the bytes behind it", {0xA9, 0x07, 0x20, 0x46, 0xC7}, 0, 1,
         {{0xA9, 0x07, 0x20, 0x46, 0xC7}}, "切换曲子[0X07]/"},
        {"a pattern cut by the end of the image", {0x00, 0xA9, 0x07, 0x20, 0x46}, 0, 5, {}, ""},
        {"a fight cut by the end of the image", {0x20, 0xB0, 0xD6, 0xA9}, 0, 4, {}, ""},
        {"end past the image", {0xEA, 0xA9, 0x2A, 0x20, 0xA0, 0xEB}, 0, 100, {{0xA9, 0x2A, 0x20, 0xA0, 0xEB}},
         "得到物品[0X2A]/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nes::instruction_list_t list;
        // Patterns are tried only at positions before end, but a match may read bytes past end
        // while they lie in the image. A pattern cut off by the end of the image is not matched,
        // and bytes that match nothing are skipped.
        nes::parse_instructions(list, c.image, c.begin, c.end);
        // Matches come back as canonical code: the leave opcode becomes 0xA0 and a status opcode
        // 0xA9, and a fight is rebuilt around the operand taken from its byte 4.
        EXPECT_EQ(codes_of(list), c.codes);
        // A store to page 0x63 reads as a battle status, shown with its address and value in
        // binary, even with values 0x80 or 0x00 that mean appear or disappear on page 0x62.
        EXPECT_EQ(nes::describe_instructions(list), c.text);
    }
}

TEST(Instruction, ParsingAppendsToTheListAndReadsTheImage) {
    // The last three bytes start an appear pattern that the end of the image cuts off, so they
    // yield nothing.
    nes::rom_t rom(bytes_t{0xA0, 0x09, 0x20, 0xDF, 0xEB, 0x60, 0xA9, 0x80, 0x8D}, 0);
    nes::instruction_list_t list{nes::fixed_events.at(0x938E)};
    // parse_instructions also takes a rom_t, and accepts an end past its size.
    nes::parse_instructions(list, rom, 0, rom.size() + 4);
    ASSERT_EQ(list.size(), 2u);
    // Parsed instructions are appended after the fixed event already in the list.
    EXPECT_EQ(list[0], nes::fixed_events.at(0x938E));
    EXPECT_EQ(nes::describe_instructions(list), "宿屋/武将[0X09]离开/");
    // Parsing only reads the image.
    EXPECT_TRUE(rom.is_unchanged());
}

} // namespace
