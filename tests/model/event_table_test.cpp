#include <gtest/gtest.h>

#include "core/image_error.h"
#include "core/rom.h"
#include "story/describe_instructions.h"
#include "story/event_table.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;

constexpr std::size_t plain_region = 0x73F3A;

template <class kind_t>
nes::instruction_ptr made(std::uint8_t operand) {
    auto i = nes::make_instruction<kind_t>();
    i->set_operand(operand);
    return i;
}

std::vector<std::uint16_t> keys_of(const nes::event_table_t& table) {
    std::vector<std::uint16_t> keys;
    for (const auto& [key, list] : table.events) keys.push_back(key);
    return keys;
}

TEST(EventTable, EmptyPlainRegionHoldsTheFixedEventsAndOneFreeBlock) {
    auto rom = zt::plain_image().rom();
    nes::event_table_t table(rom);
    EXPECT_EQ(keys_of(table), (std::vector<std::uint16_t>{0x0316, 0x1458, 0x5BB3, 0x938E}));
    ASSERT_EQ(table.free_blocks.size(), 1u);
    EXPECT_EQ(table.free_blocks[0], (nes::event_free_block_t{214, 0x73F3A}));
}

TEST(EventTable, AddedEventIsWrittenAndFoundByTheNextScan) {
    auto image = zt::plain_image();
    auto rom = image.rom();
    nes::event_table_t table(rom);
    const std::uint16_t pointer = table.add({made<nes::hero_appear_instruction_t>(0x05)});
    EXPECT_EQ(pointer, 0x3F2A);
    EXPECT_EQ(rom.data, image.bytes());  // add writes nothing
    EXPECT_TRUE(table.save());
    EXPECT_EQ(rom.read(plain_region, 7), (bytes_t{0xA9, 0x80, 0x8D, 0x05, 0x62, 0x60, 0xFF}));

    nes::event_table_t again(rom);
    ASSERT_TRUE(again.events.contains(0x2A3F));
    EXPECT_EQ(describe_instructions(again.events.at(0x2A3F)),
              describe_instructions({made<nes::hero_appear_instruction_t>(0x05)}));
    ASSERT_EQ(again.free_blocks.size(), 1u);
    EXPECT_EQ(again.free_blocks[0], (nes::event_free_block_t{208, 0x73F40}));
}

TEST(EventTable, EventsReadFromTheImageStayAsTheyAreAfterAnAdd) {
    // An appear, a byte the recogniser does not know, and an RTS; then a
    // fight status with bits 80 that reads as an appear of general 0x41.
    const bytes_t foreign{0xA9, 0x80, 0x8D, 0x07, 0x62, 0xEA, 0xA9, 0x80, 0x8D, 0x41, 0x63, 0x60};
    auto image = zt::plain_image();
    image.poke(plain_region, foreign);
    auto rom = image.rom();
    nes::event_table_t table(rom);
    ASSERT_TRUE(table.events.contains(nes::event_table_t::key_of(0x3F2A)));
    ASSERT_EQ(table.free_blocks.size(), 1u);
    EXPECT_EQ(table.free_blocks[0].offset, plain_region + foreign.size());

    EXPECT_EQ(table.add({made<nes::collect_goods_instruction_t>(0x10)}), 0x3F2A + foreign.size());
    EXPECT_TRUE(table.save());
    EXPECT_EQ(rom.read(plain_region, foreign.size()), foreign);
    EXPECT_EQ(rom.read(plain_region + foreign.size(), 6), (bytes_t{0xA9, 0x10, 0x20, 0xA0, 0xEB, 0x60}));
}

TEST(EventTable, AListLongerThanEveryFreeBlockIsRefused) {
    auto image = zt::plain_image();
    auto rom = image.rom();
    nes::event_table_t table(rom);
    nes::instruction_list_t list(43, made<nes::hero_leave_instruction_t>(1));  // 43 * 5 + 1 > 214
    EXPECT_EQ(table.add(list), 0);
    EXPECT_EQ(table.add({}), 0);
    EXPECT_TRUE(table.save());
    EXPECT_EQ(rom.data, image.bytes());
    list.pop_back();  // 42 * 5 + 1 fits
    EXPECT_EQ(table.add(list), 0x3F2A);
}

// An event goes only where a region's free space lies: a free block moved in
// front of the region, or one reaching past its end, is never taken, so the
// dialog refuses with its message and nothing is written.
TEST(EventTable, AFreeBlockOutsideItsRegionIsNeverTaken) {
    const std::vector<nes::event_free_block_t> strays = {
        {214, plain_region - 6},  // starts in front of the region
        {20, 0x74010 - 4},        // starts inside, ends past the region
    };
    for (const auto& stray : strays) {
        SCOPED_TRACE(stray.offset);
        auto image = zt::plain_image();
        auto rom = image.rom();
        nes::event_table_t table(rom);
        table.free_blocks = {stray};
        EXPECT_EQ(table.add({made<nes::hero_appear_instruction_t>(0x05)}), 0);
        EXPECT_TRUE(table.save());
        EXPECT_EQ(rom.data, image.bytes());
    }
}

TEST(EventTable, TailIsAJumpWheneverTheListTriggersAFight) {
    const auto appear = made<nes::hero_appear_instruction_t>(0x05);
    const auto trigger = made<nes::trigger_fight_instruction_t>(0x12);
    struct case_t {
        nes::instruction_list_t list;
        bytes_t tail;
    };
    const std::vector<case_t> cases = {
        {{appear}, {0x60}},
        {{trigger}, {0x4C, 0x3F, 0xF4}},
        {{appear, trigger}, {0x4C, 0x3F, 0xF4}},
    };
    for (const auto& c : cases) {
        auto image = zt::plain_image();
        auto rom = image.rom();
        nes::event_table_t table(rom);
        ASSERT_EQ(table.add(c.list), 0x3F2A);
        EXPECT_TRUE(table.save());
        const auto bytes = nes::event_table_t::event_bytes(c.list);
        ASSERT_EQ(table.free_blocks.back().offset, plain_region + bytes.size());  // the tail is counted
        EXPECT_EQ(rom.read(plain_region + bytes.size() - c.tail.size(), c.tail.size()), c.tail);
        // The next scan ends the event at its tail and finds the space behind it.
        nes::event_table_t again(rom);
        EXPECT_EQ(again.events.at(0x2A3F).size(), c.list.size());
        EXPECT_EQ(again.free_blocks.at(0).offset, plain_region + bytes.size());
    }
}

TEST(EventTable, OperandThatLooksLikeAnEndSplitsTheEvent) {
    // An appear of general 0x8D, then a leave of general 0x60: the 60 has
    // 8D three bytes before it and ends a snippet there.
    auto image = zt::plain_image();
    image.poke(plain_region, {0xA9, 0x80, 0x8D, 0x8D, 0x62, 0xA0, 0x60, 0x20, 0xDF, 0xEB, 0x60});
    auto rom = image.rom();
    nes::event_table_t table(rom);
    EXPECT_TRUE(table.events.contains(0x2A3F));
    EXPECT_TRUE(table.events.contains(nes::event_table_t::key_of(0x3F2A + 7)));
}

TEST(EventTable, VexalRegionsAreOfferedSmallestFirst) {
    auto image = zt::vexal_image();
    auto rom = image.rom(1);
    nes::event_table_t table(rom);
    EXPECT_EQ(table.free_blocks, (std::vector<nes::event_free_block_t>{{35, 0x73F4D}, {40, 0x73F88}, {51, 0x73FBD}}));
    nes::instruction_list_t seven(7, made<nes::hero_leave_instruction_t>(1));  // 36 bytes
    EXPECT_EQ(table.add({made<nes::hero_leave_instruction_t>(1)}), 0x73F4D - 0x70010);
    EXPECT_EQ(table.add(seven), 0x73F88 - 0x70010);
    // The same image opened as plain uses the plain region.
    auto plain = image.rom(0);
    EXPECT_EQ(nes::event_table_t(plain).free_blocks.at(0).offset, 0x73F3Au);
}

TEST(EventTable, ImageTooShortForTheRegionsThrows) {
    auto rom = zt::image_builder(0x74000).rom();
    EXPECT_THROW(nes::event_table_t{rom}, nes::image_error);
    // Exactly long enough: the pair test at the last position has no next byte.
    auto image = zt::image_builder(0x74010);
    image.fill(plain_region, 213, 0xEA);
    auto exact = image.rom();
    nes::event_table_t table(exact);
    EXPECT_TRUE(table.free_blocks.empty());
    EXPECT_EQ(table.add({made<nes::hero_leave_instruction_t>(1)}), 0);
}

} // namespace
