#include <gtest/gtest.h>

#include <stdexcept>

#include "core/rom.h"
#include "support/char_tables.h"
#include "support/talk_bank.h"
#include "text/talk_text.h"
#include "text/talk_texts.h"

namespace {

using bank_t = nes::talk_texts_t;
using nes::game_text_t;
using bytes_t = std::vector<std::uint8_t>;

game_text_t b1(std::initializer_list<std::uint8_t> codes) {
    game_text_t text;
    for (std::uint8_t c : codes) text.push_back({0xB1, c});
    return text;
}

// Texts that an unchanged save must give back byte for byte: two sharers
// across the groups of a pair, a redundant page byte the writer would drop,
// an FE end, an F9 end without FF and an empty text.
zt::talk_bank_plan fixture_plan() {
    zt::talk_bank_plan plan;
    plan.texts[0x0003] = {0xB1, 0x20, 0x21, 0xFF};
    plan.shared[0x0005] = 0x0003;
    plan.shared[0x0105] = 0x0003;
    plan.texts[0x0010] = {0xB1, 0x20, 0xB1, 0x21, 0xFF};
    plan.texts[0x0011] = {0xB1, 0x22, 0xFE};
    plan.texts[0x0012] = {0x20, 0xF9, 0x12, 0x34};
    plan.texts[0x0013] = {0xFF};
    plan.texts[0x0200] = {0xB2, 0x30, 0xFF};
    plan.shared[0x0201] = 0x0200;
    return plan;
}

struct fixture {
    zt::image_builder image = zt::plain_image();
    std::vector<std::size_t> at;
    nes::rom_t rom;
    explicit fixture(const zt::talk_bank_plan& plan = fixture_plan())
        : at(zt::plant_talk_bank(image, plan)), rom(image.rom()) {}
};

TEST(TalkTexts, UnchangedSaveGivesTheImageBackByteForByte) {
    fixture f;
    bank_t bank(f.rom);
    EXPECT_EQ(bank.text(0x0003), b1({0x20, 0x21}));
    EXPECT_EQ(bank.text(0x0105), b1({0x20, 0x21}));
    EXPECT_EQ(bank.sharers(0x0005), (std::vector<std::uint16_t>{0x0003, 0x0005, 0x0105}));
    EXPECT_EQ(bank.sharers(0x0004), (std::vector<std::uint16_t>{0x0004}));
    EXPECT_EQ(bank.text(0x0010), b1({0x20, 0x21}));
    EXPECT_EQ(bank.text(0x0012), (game_text_t{{0, 0x20}, {0, 0xF9}, {0, 0x12}, {0, 0x34}}));
    EXPECT_TRUE(bank.text(0x0013).empty());
    EXPECT_EQ(bank.offset(0x0201), f.at[0x0200]);

    EXPECT_EQ(bank.save(), std::nullopt);
    EXPECT_EQ(f.rom.data, f.image.bytes());
}

TEST(TalkTexts, ReplacingOneSharerGivesTheTextToAllOfThemInTheImage) {
    for (std::uint16_t edited : {std::uint16_t{0x0003}, std::uint16_t{0x0105}}) {
        SCOPED_TRACE(edited);
        fixture f;
        bank_t bank(f.rom);
        const game_text_t next = b1({0x40, 0x41, 0x42});
        bank.replace(edited, next);
        EXPECT_EQ(bank.text(0x0005), next);
        ASSERT_EQ(bank.save(), std::nullopt);

        bank_t reread(f.rom);
        for (std::uint16_t k : {0x0003, 0x0005, 0x0105}) EXPECT_EQ(reread.text(k), next) << k;
        EXPECT_EQ(reread.sharers(0x0003).size(), 3u);
        // Everything else reads as before, although it moved by the longer text.
        nes::rom_t original = f.image.rom();
        const bank_t before(original);
        for (int k = 0; k < bank_t::key_count; ++k) {
            const auto key = static_cast<std::uint16_t>(k);
            if (key != 0x0003 && key != 0x0005 && key != 0x0105) {
                ASSERT_EQ(reread.text(key), before.text(key)) << k;
            }
        }
        EXPECT_EQ(reread.offset(0x0200), f.at[0x0200]);  // the next pair did not move
    }
}

TEST(TalkTexts, DetachKeepsTheContentAndStoresItApart) {
    fixture f;
    bank_t bank(f.rom);
    const game_text_t shared = bank.text(0x0005);
    EXPECT_TRUE(bank.detach(0, 5));
    EXPECT_EQ(bank.text(0x0005), shared);
    EXPECT_EQ(bank.sharers(0x0005), (std::vector<std::uint16_t>{0x0005}));
    EXPECT_EQ(bank.sharers(0x0003), (std::vector<std::uint16_t>{0x0003, 0x0105}));

    // Detached and saved without an edit: the same text at a place of its own.
    ASSERT_EQ(bank.save(), std::nullopt);
    bank_t reread(f.rom);
    EXPECT_EQ(reread.text(0x0005), shared);
    EXPECT_NE(reread.offset(0x0005), reread.offset(0x0003));
    EXPECT_EQ(reread.offset(0x0105), reread.offset(0x0003));

    // Now an edit stays with the detached key.
    bank.replace(0x0005, b1({0x50}));
    ASSERT_EQ(bank.save(), std::nullopt);
    bank_t again(f.rom);
    EXPECT_EQ(again.text(0x0005), b1({0x50}));
    EXPECT_EQ(again.text(0x0003), shared);
}

TEST(TalkTexts, ATextThatDoesNotFitWritesNothing) {
    zt::talk_bank_plan plan = fixture_plan();
    plan.room_left[1] = 3;  // groups 2 and 3
    fixture f(plan);
    const auto& pair = bank_t::pairs[1];
    bank_t bank(f.rom);
    // B2 30 FF becomes B2 30 31 32 33 FF: three more bytes fit exactly ...
    const game_text_t three_more{{0xB2, 0x30}, {0xB2, 0x31}, {0xB2, 0x32}, {0xB2, 0x33}};
    const game_text_t four_more{{0xB2, 0x30}, {0xB2, 0x31}, {0xB2, 0x32}, {0xB2, 0x33}, {0xB2, 0x34}};
    EXPECT_EQ(bank.layout_failure(0x0201, three_more), std::nullopt);
    // ... four push the pair's last text past the region end.
    EXPECT_EQ(bank.layout_failure(0x0201, four_more), std::optional<std::uint16_t>{0x03FF});
    EXPECT_EQ(f.rom.data, f.image.bytes());

    bank.replace(0x0003, b1({0x60}));  // an edit in an earlier pair is not written either
    bank.replace(0x0200, four_more);
    EXPECT_EQ(bank.save(), std::optional<std::uint16_t>{0x03FF});
    EXPECT_EQ(f.rom.data, f.image.bytes());
    EXPECT_EQ(bank.offset(0x03FF), f.at[0x03FF]);

    // A text the writer cannot write is reported as well.
    bank.replace(0x0200, three_more);
    bank.replace(0x0012, {{0, 0xF9}, {0, 0x12}});
    EXPECT_EQ(bank.save(), std::optional<std::uint16_t>{0x0012});
    EXPECT_EQ(f.rom.data, f.image.bytes());

    bank.replace(0x0012, {});
    ASSERT_EQ(bank.save(), std::nullopt);
    const bytes_t& out = f.rom.data;
    EXPECT_EQ(out[pair.region_end - 1], 0xFF);  // the region is full to its last byte
    EXPECT_TRUE(std::equal(out.begin() + static_cast<std::ptrdiff_t>(pair.region_end), out.end(),
                           f.image.bytes().begin() + static_cast<std::ptrdiff_t>(pair.region_end)));
    bank_t reread(f.rom);
    EXPECT_EQ(reread.text(0x0200), three_more);
    EXPECT_EQ(reread.text(0x03FF), bank.text(0x03FF));
}

TEST(TalkTexts, TextsShareStorageOnlyWithinTheirRegionPair) {
    fixture f;
    // Group 2's first pointer leads to the very bytes of key 0 (another base).
    const std::size_t into_pair0 = f.at[0x0000] - bank_t::pairs[1].base;
    f.rom.set_split_word(bank_t::low_table(2), bank_t::high_table(2), static_cast<std::uint16_t>(into_pair0));
    bank_t bank(f.rom);
    EXPECT_EQ(bank.text(0x0200), bank.text(0x0000));
    EXPECT_EQ(bank.sharers(0x0200), (std::vector<std::uint16_t>{0x0200}));
    EXPECT_EQ(bank.sharers(0x0000), (std::vector<std::uint16_t>{0x0000}));
    ASSERT_EQ(bank.save(), std::nullopt);
    bank_t reread(f.rom);
    EXPECT_EQ(reread.offset(0x0200), bank_t::pairs[1].region_begin);
    EXPECT_EQ(reread.text(0x0200), bank.text(0x0000));
    EXPECT_EQ(reread.text(0x0201), bank.text(0x0201));
}

// A text that ran to the 256-byte read limit, with no closing byte or with its
// last element cut by the limit, is copied as it was read: an unchanged bank
// saves identical, and a change elsewhere still saves.
TEST(TalkTexts, ATextCutByTheReadLimitIsCopiedAsItWasRead) {
    bytes_t cut_element(255, 0x20);
    cut_element.push_back(0xB1);  // a page byte whose code lies past the limit
    const bytes_t cases[] = {bytes_t(256, 0x20), cut_element};
    for (const bytes_t& long_text : cases) {
        SCOPED_TRACE(long_text.back());
        zt::talk_bank_plan plan = fixture_plan();
        plan.texts[0x0020] = long_text;
        fixture f(plan);
        bank_t bank(f.rom);
        ASSERT_GT(nes::encode_talk_text(bank.text(0x0020))->size(), nes::talk_text_max_size);
        EXPECT_EQ(bank.layout_failure(0x0020, bank.text(0x0020)), std::nullopt);
        EXPECT_EQ(bank.save(), std::nullopt);
        EXPECT_EQ(f.rom.data, f.image.bytes());

        const game_text_t long_read = bank.text(0x0020);
        EXPECT_EQ(bank.layout_failure(0x0003, b1({0x40})), std::nullopt);
        bank.replace(0x0003, b1({0x40}));
        ASSERT_EQ(bank.save(), std::nullopt);
        const bank_t reread(f.rom);
        EXPECT_EQ(reread.text(0x0003), b1({0x40}));
        EXPECT_EQ(reread.text(0x0020), long_read);
        EXPECT_EQ(f.rom.read(reread.offset(0x0020), long_text.size()), long_text);
    }
}

// The bank packs its texts from each region's first byte, wherever its
// pointers led: a first pointer moved in front of its region, onto the pair's
// own pointer tables, still saves, and only inside the pair's tables and region.
TEST(TalkTexts, AFirstPointerInFrontOfItsRegionStillSavesInsideIt) {
    fixture f;
    const auto& pair = bank_t::pairs[0];
    f.rom.set_split_word(bank_t::low_table(0), bank_t::high_table(0),
                         static_cast<std::uint16_t>(bank_t::low_table(0) - pair.base));
    const bytes_t before = f.rom.data;
    bank_t bank(f.rom);
    const game_text_t first = bank.text(0x0000);
    ASSERT_EQ(bank.save(), std::nullopt);
    for (std::size_t i = 0; i < before.size(); ++i)
        if (f.rom.data[i] != before[i]) {
            ASSERT_GE(i, bank_t::low_table(0)) << std::hex << i;
            ASSERT_LT(i, pair.region_end) << std::hex << i;
        }
    const bank_t reread(f.rom);
    EXPECT_EQ(reread.offset(0x0000), pair.region_begin);
    EXPECT_EQ(reread.text(0x0000), first);
    EXPECT_EQ(reread.text(0x0003), bank.text(0x0003));
}

TEST(TalkTexts, KeysOutsideTheBankThrowOutOfRange) {
    fixture f;
    bank_t bank(f.rom);
    EXPECT_THROW(bank.text(0x0800), std::out_of_range);
    EXPECT_THROW(bank.replace(0x0800, {}), std::out_of_range);
    EXPECT_THROW(bank.sharers(0xFFFF), std::out_of_range);
    EXPECT_THROW(bank.detach(8, 0), std::out_of_range);
    EXPECT_THROW(static_cast<void>(bank.layout_failure(0x0900, {})), std::out_of_range);
}

TEST(TalkText, ReadTellsTheBytesATextTook) {
    struct read_case {
        bytes_t bytes;
        std::size_t size;
        bool closed;
    };
    const read_case cases[] = {
        {{0xB1, 0x20, 0xFF, 0x30}, 3, true},
        {{0x30, 0xFE, 0x31}, 2, true},
        {{0xF9, 0x12, 0x34, 0x30}, 3, true},
        {{0xFD, 0xEE, 0xFF, 0xFF}, 4, true},  // FD EE FF: the FF is an operand
        {{0x30, 0x31}, 2, false},               // the image ends
        {{0x30, 0xD2}, 1, false},               // an operand is cut off
    };
    for (const auto& c : cases) {
        const auto read = nes::read_talk_text(c.bytes, 0);
        EXPECT_EQ(read.size, c.size);
        EXPECT_EQ(read.closed, c.closed);
        EXPECT_EQ(read.text, nes::decode_talk_text(c.bytes, 0));
    }
}

} // namespace
