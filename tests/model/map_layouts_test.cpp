#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "core/rom.h"
#include "support/image_builder.h"
#include "world/big_block.h"
#include "world/map_layout_ranges.h"
#include "world/map_layouts.h"

namespace {

constexpr std::size_t layout_8 = 0x65A10;
constexpr std::size_t layout_19 = 0x66A10;
constexpr std::size_t layout_23 = 0x66AD0;
constexpr std::size_t layout_12 = 0x67610;

// A record whose bytes say which one it is.
std::vector<std::uint8_t> record_bytes(std::uint8_t tag) {
    std::vector<std::uint8_t> r(72);
    for (std::size_t c = 0; c < 64; ++c) r[c] = static_cast<std::uint8_t>(tag * 16 + c);
    for (std::size_t m = 0; m < 8; ++m) r[64 + m] = static_cast<std::uint8_t>(0xA0 + m);
    return r;
}

// Word lists of layouts 8, 19/23 and 12; records in banks 3 and 0x15; the
// free region at 0x2A810 all 0xFF. Every other word is 00 00, which points at
// the blank record at 0x10.
zt::image_builder layouts_image(std::size_t size = zt::plain_image_size) {
    zt::image_builder b(size, 0x00);
    b.poke(layout_8, {0x05, 0x03,    // 0: 0x6178
                      0x06, 0x03,    // 1: 0x61C0
                      0x71, 0x03,    // 2: index 113 runs into the next bank
                      0x07, 0x03,    // 3: shared with block 9
                      0x00, 0xF0,    // 4: bank 0xF0 lies past the image
                      0x08, 0x03});  // 5: shared with layout 12
    b.poke(layout_8 + 2 * 9, {0x07, 0x03});
    b.poke(layout_8 + 2 * 10, {0x1E, 0x15});  // a used record inside the 0xFF region
    b.poke(layout_12, {0x08, 0x03});
    b.poke(layout_23, {0x02, 0x15});          // layout 19's block 96
    b.poke(0x66B96, {0x03, 0x15});            // layout 23's last word, second byte past its end
    for (std::uint8_t i = 5; i <= 8; ++i) b.poke(nes::big_block_offset(static_cast<std::uint16_t>(0x0300 | i)), record_bytes(i));
    b.poke(0x2A0A0, record_bytes(2));
    b.poke(0x2A0E8, record_bytes(3));
    b.fill(0x2A810, 0x1080, 0xFF);
    return b;
}

std::vector<std::uint32_t> drain(std::queue<std::uint32_t> q) {
    std::vector<std::uint32_t> v;
    for (; !q.empty(); q.pop()) v.push_back(q.front());
    return v;
}

TEST(MapLayoutRanges, MatchTheLayoutTable) {
    struct { std::uint16_t id; std::uint32_t first; std::uint8_t row0; std::size_t blocks; std::uint8_t height; } rows[] = {
        {2, 0x65010, 0, 512, 15},  {4, 0x65410, 16, 256, 7},   {6, 0x65610, 24, 256, 7},
        {7, 0x65810, 32, 256, 7},  {8, 0x65A10, 40, 128, 3},   {10, 0x65B10, 44, 160, 4},
        {13, 0x65C50, 49, 96, 2},  {9, 0x65D10, 52, 128, 3},   {11, 0x65E10, 56, 256, 7},
        {22, 0x66010, 64, 128, 3}, {0, 0x66110, 68, 384, 11},  {1, 0x66410, 80, 368, 11},
        {3, 0x66710, 92, 128, 3},  {16, 0x66810, 96, 128, 3},  {15, 0x66910, 100, 128, 3},
        {19, 0x66A10, 104, 256, 7}, {14, 0x66C10, 104, 192, 5}, {23, 0x66AD0, 104, 100, 3},
        {5, 0x66C10, 112, 256, 7}, {17, 0x66E10, 120, 128, 3}, {20, 0x66F10, 124, 128, 3},
        {21, 0x67010, 128, 256, 7}, {18, 0x67410, 144, 256, 7}, {12, 0x67610, 152, 256, 7},
    };
    ASSERT_EQ(std::size(rows), nes::map_layout_ranges.size());
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const auto& r = nes::map_layout_ranges[k];
        EXPECT_EQ(r.layout_id, rows[k].id) << k;
        EXPECT_EQ(r.first, rows[k].first) << k;
        EXPECT_EQ(r.row0, rows[k].row0) << k;
        EXPECT_EQ(r.block_count(), rows[k].blocks) << k;
        EXPECT_EQ(r.height, rows[k].height) << k;
        EXPECT_EQ((r.last - r.first) >> 6, r.height) << k;
    }
}

TEST(MapLayouts, ReadWordsRecordsCoordinatesAndSizes) {
    auto rom = layouts_image().rom();
    nes::map_layouts_t store(rom);
    EXPECT_EQ(store.layouts.size(), 24u);

    const auto& l8 = store.layouts.at(8);
    ASSERT_EQ(l8.size(), 128u);
    EXPECT_EQ(l8.start, layout_8);
    EXPECT_EQ(l8.width, 32);
    EXPECT_EQ(l8.height, 3);
    EXPECT_EQ(store.sizes.at(8), std::make_pair(std::uint8_t{32}, std::uint8_t{3}));
    EXPECT_EQ(l8.words[0], 0x0305);
    EXPECT_EQ(l8.offsets[0], 0x6178u);
    EXPECT_EQ(l8.cells[0], 5 * 16);
    EXPECT_EQ(l8.cells[63], static_cast<std::uint8_t>(5 * 16 + 63));
    EXPECT_EQ(l8.masks[7], 0xA7);
    EXPECT_EQ(l8.cells[64], 6 * 16);
    EXPECT_EQ(l8.coords[33], (nes::map_coord_t{1, 0, 41, 0}));
    EXPECT_EQ(l8.coords[127], (nes::map_coord_t{31, 0, 43, 0}));
    EXPECT_EQ(l8.uses.count(0x0307), 2u);

    // Records outside their bank or the image read empty.
    for (std::size_t n : {2u, 4u}) {
        EXPECT_FALSE(l8.is_readable(n)) << n;
        EXPECT_EQ(l8.block(n), nes::big_block_t{}) << n;
    }
    EXPECT_TRUE(l8.is_readable(0));

    // Layout 23 reads 100 words, the last one's second byte past its end.
    const auto& l23 = store.layouts.at(23);
    ASSERT_EQ(l23.size(), 100u);
    EXPECT_EQ(l23.words[99], 0x1503);
    EXPECT_EQ(l23.cells[99 * 64], 3 * 16);
    const auto& l19 = store.layouts.at(19);
    EXPECT_EQ(std::vector<std::uint16_t>(l19.words.begin() + 96, l19.words.begin() + 196), l23.words);

    // Layout 1 ends half-way through its twelfth row.
    const auto& l1 = store.layouts.at(1);
    EXPECT_EQ(l1.size(), 368u);
    EXPECT_EQ(l1.height, 11);
    EXPECT_EQ(l1.coords.back(), (nes::map_coord_t{15, 0, 91, 0}));

    EXPECT_EQ(nes::big_block_offset(0x0305), 0x6178u);
    // Layout ids of no row get an empty layout when reached.
    EXPECT_EQ(store.layouts[27].size(), 0u);
}

TEST(MapLayouts, SavingUnchangedLayoutsLeavesTheImageAsItWas) {
    auto rom = layouts_image().rom();
    auto before = rom.data;
    nes::map_layouts_t store(rom);
    for (const auto& [id, layout] : store.layouts) layout.save(rom);
    EXPECT_EQ(rom.data, before);
}

TEST(MapLayouts, RecordsOutsideTheirBankOrTheImageAreNeverWritten) {
    auto rom = layouts_image().rom();
    nes::map_layouts_t store(rom);
    auto layout = store.layouts.at(8);
    // Block 2 would cross 0x7FD8-0x801F into bank 4; block 4 lies past the end.
    for (std::size_t n : {2u, 4u}) {
        layout.cells[n * 64] = 0x77;
        layout.set_bank_bit(n, 0, 0, true);
    }
    auto before = rom.data;
    layout.save(rom);
    EXPECT_EQ(rom.data, before);
}

TEST(MapLayouts, SaveWritesEditedCellsAndBankBits) {
    auto rom = layouts_image().rom();
    nes::map_layouts_t store(rom);
    auto layout = store.layouts.at(8);
    layout.cells[1 * 64 + 2 * 8 + 3] = 0x42;  // block 1, column 3, row 2
    layout.set_bank_bit(1, 1, 2, true);   // 0xA2 -> 0xE2
    layout.set_bank_bit(1, 2, 2, false);  // -> 0xC2
    layout.set_bank_bit(1, 8, 2, true);  // no such column: ignored
    layout.set_bank_bit(500, 0, 0, true);
    EXPECT_EQ(layout.masks[1 * 8 + 2], 0xC2);
    layout.save(rom);
    EXPECT_EQ(rom.byte(0x61C0 + 19), 0x42);
    EXPECT_EQ(rom.byte(0x61C0 + 66), 0xC2);
    EXPECT_TRUE(layout.block(1).from_bank_b(1, 2));
    EXPECT_FALSE(layout.block(1).from_bank_b(2, 2));
}

TEST(MapLayouts, SwapExchangesBlocksInMemoryAndSaveWritesTheWords) {
    auto rom = layouts_image().rom();
    nes::map_layouts_t store(rom);
    auto layout = store.layouts.at(8);
    layout.cells[0] = 0x99;  // not applied yet: the swap keeps it
    auto before = rom.data;
    layout.swap(rom, 0, 1);
    EXPECT_EQ(rom.data, before);
    EXPECT_EQ(layout.words[0], 0x0306);
    EXPECT_EQ(layout.offsets[1], 0x6178u);
    EXPECT_EQ(layout.cells[64], 0x99);
    EXPECT_EQ(layout.cells[0], 6 * 16);

    layout.cells[64] = 5 * 16;  // undo the paint, so only the words change
    layout.save(rom);
    auto expected = before;
    expected[layout_8] = 0x06;
    expected[layout_8 + 2] = 0x05;
    EXPECT_EQ(rom.data, expected);
}

TEST(MapLayouts, ExtendPointsABlockAtAFreeRecord) {
    auto rom = layouts_image().rom();
    nes::map_layouts_t store(rom);
    auto layout = store.layouts.at(8);
    ASSERT_FALSE(store.free.empty());
    std::uint32_t target = store.free.front();
    ASSERT_EQ(target, 0x2A838u);
    store.free.pop();

    auto [old_offset, old_word] = layout.extend(0, target);
    EXPECT_EQ(old_offset, 0x6178u);
    EXPECT_EQ(old_word, 0x0305);
    EXPECT_EQ(layout.words[0], 0x151D);
    EXPECT_EQ(layout.offsets[0], 0x2A838u);
    EXPECT_EQ(layout.uses.count(0x0305), 0u);
    EXPECT_EQ(layout.uses.count(0x151D), 1u);
    EXPECT_EQ(layout.cells[0], 5 * 16);  // the caller reloads
    layout.reload_block(rom, 0);
    EXPECT_EQ(layout.cells[0], 0xFF);

    layout.cells[0] = 0x10;
    layout.save(rom);
    EXPECT_EQ(rom.read(layout_8, 2), (std::vector<std::uint8_t>{0x1D, 0x15}));
    EXPECT_EQ(rom.byte(0x2A838), 0x10);
    EXPECT_EQ(rom.byte(0x6178), 5 * 16);  // the old record stays
}

TEST(MapLayouts, SharingCountsUsesOverAllLayouts) {
    auto rom = layouts_image().rom();
    nes::map_layouts_t store(rom);
    auto layout = store.layouts.at(8);
    struct { std::size_t block; bool shared; } cases[] = {
        {0, false}, {1, false}, {3, true}, {9, true},
        {5, true},    // layout 12 uses the same record
        {10, false},  // a record of its own
        {20, true},   // 00 00, used all over
        {128, false}, {100000, false},
    };
    for (const auto& c : cases) EXPECT_EQ(layout.is_shared(c.block), c.shared) << c.block;
    EXPECT_TRUE(store.is_shared(12, 0));
    EXPECT_FALSE(store.is_shared(26, 0));

    layout.extend(9, store.free.front());
    EXPECT_FALSE(layout.is_shared(3));
    EXPECT_FALSE(layout.is_shared(9));

    // Overlapping layouts read the same word once: layout 23's first block is
    // layout 19's block 96 and nobody else's.
    EXPECT_FALSE(store.is_shared(23, 0));
    EXPECT_FALSE(store.is_shared(19, 96));
}

TEST(MapLayouts, FreeRecordsOnAPlainImage) {
    auto rom = layouts_image().rom();
    nes::map_layouts_t store(rom);
    auto free = drain(store.free);
    // 58 + 60 + 107 record starts in the last three regions, less the one a
    // word uses; region 1 holds the portraits of a plain image.
    EXPECT_EQ(free.size(), 224u);
    ASSERT_GE(free.size(), 2u);
    EXPECT_EQ(free[0], 0x2A838u);
    EXPECT_EQ(free[1], 0x2A8C8u);
    std::set<std::uint32_t> unique(free.begin(), free.end());
    EXPECT_EQ(unique.size(), free.size());
    EXPECT_FALSE(unique.count(0x2A880));
    for (auto b : free) {
        std::size_t in_bank = (b - 0x10) % 0x2000;
        EXPECT_EQ(in_bank % 72, 0u) << std::hex << b;
        EXPECT_LE(in_bank + 72, 0x2000u) << std::hex << b;
        bool inside = false;
        for (std::size_t r = 1; r < nes::map_free_regions.size(); ++r) {
            const auto& g = nes::map_free_regions[r];
            inside |= b >= g.start && b + 72 <= g.start + g.length;
        }
        EXPECT_TRUE(inside) << std::hex << b;
    }
    EXPECT_EQ(free[57], 0x80EF8u);  // 57 left of the 0xFF region
    EXPECT_EQ(free.back(), 0x9DF90u);  // index 112 of bank 0x4E
}

TEST(MapLayouts, FreeRecordsOnAVexalEditionStartInRegionOne) {
    auto rom = layouts_image(zt::vexal_image_size).rom(1);
    ASSERT_TRUE(rom.is_vexal());
    nes::map_layouts_t store(rom);
    auto free = drain(store.free);
    std::set<std::uint32_t> unique(free.begin(), free.end());
    ASSERT_FALSE(free.empty());
    // 0x10 is blank but used by every 00 00 word; the next record is free.
    EXPECT_EQ(free[0], 0x58u);
    EXPECT_FALSE(unique.count(0x10));
    EXPECT_FALSE(unique.count(0x6178));  // drawn into, not blank
    EXPECT_TRUE(unique.count(0x2A838));
}

TEST(MapLayouts, ReloadFollowsAnAppliedOverlappingLayoutAndKeepsTheQueue) {
    auto rom = layouts_image().rom();
    nes::map_layouts_t store(rom);
    store.free.pop();
    auto queued = store.free.size();

    // The editor applies layout 19 with its block 96 (layout 23's block 0) moved.
    auto l19 = store.layouts.at(19);
    std::uint32_t target = store.free.front();
    l19.extend(96, target);
    l19.reload_block(rom, 96);
    l19.save(rom);
    store.layouts[19] = l19;
    store.reload_layouts();

    EXPECT_EQ(store.layouts.at(23).words[0], nes::big_block_word(target));
    EXPECT_EQ(store.layouts.at(23).offsets[0], target);
    // A record a word now uses leaves the queue; nothing else changes.
    EXPECT_EQ(store.free.size(), queued - 1);
    EXPECT_NE(store.free.front(), target);
    // Applying layout 23 as the store now holds it keeps layout 19's change.
    store.layouts.at(23).save(rom);
    EXPECT_EQ(rom.word(layout_19 + 2 * 96), nes::big_block_word(target));
}

// What the map editor's apply does with its working copy of a layout.
void apply(nes::map_layouts_t& store, std::uint16_t id, const nes::map_layout_t& edited) {
    edited.save(*store.rom);
    store.layouts[id] = edited;
    store.reload_layouts();
}

void expect_same_store(const nes::map_layouts_t& got, const nes::map_layouts_t& fresh) {
    ASSERT_EQ(got.layouts.size(), fresh.layouts.size());
    for (const auto& [id, want] : fresh.layouts) {
        ASSERT_TRUE(got.layouts.count(id)) << id;
        const auto& have = got.layouts.at(id);
        EXPECT_EQ(have.words, want.words) << id;
        EXPECT_EQ(have.offsets, want.offsets) << id;
        EXPECT_TRUE(have.coords == want.coords) << id;
        EXPECT_EQ(have.width, want.width) << id;
        EXPECT_EQ(have.height, want.height) << id;
        EXPECT_EQ(have.cells, want.cells) << id;
        EXPECT_EQ(have.masks, want.masks) << id;
        EXPECT_EQ(have.uses, want.uses) << id;
        EXPECT_EQ(have.start, want.start) << id;
        EXPECT_EQ(have.other_uses, want.other_uses) << id;
        EXPECT_EQ(have.readable, want.readable) << id;
    }
    EXPECT_EQ(got.sizes, fresh.sizes);
    EXPECT_EQ(drain(got.free), drain(fresh.free));
}

// After an apply the store holds what reading the saved image afresh gives,
// wherever the saved words and records reach.
TEST(MapLayouts, AfterAnApplyTheStoreEqualsAFreshRead) {
    // Index 78 of bank 0x33: a record over layout 18's last eight words and
    // layout 12's first 28.
    constexpr std::uint32_t over_words = 0x67600;
    nes::big_block_t painted;
    for (std::size_t c = 0; c < 64; ++c) painted.cells[c] = static_cast<std::uint8_t>(0x40 + c);
    painted.masks = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    struct {
        const char* what;
        std::uint16_t id;
        std::function<void(nes::map_layouts_t&, nes::map_layout_t&)> edit;
    } cases[] = {
        {"layout 19's block 96, which layout 23 reads too, on a free record and painted", 19,
         [](nes::map_layouts_t& store, nes::map_layout_t& l) {
             l.extend(96, store.free.front());
             store.free.pop();
             l.reload_block(*store.rom, 96);
             l.cells[96 * 64 + 9] = 0x33;
         }},
        {"a record layout 8 shares with layout 12, painted", 8,
         [](nes::map_layouts_t& store, nes::map_layout_t& l) {
             store.layouts[27];  // reached, as for a map without a layout
             l.cells[5 * 64] = 0x42;
             l.set_bank_bit(5, 0, 0, false);
         }},
        {"layout 5's block 3, inside layout 14's words, on a free record", 5,
         [](nes::map_layouts_t& store, nes::map_layout_t& l) {
             l.extend(3, store.free.front());
             store.free.pop();
             l.reload_block(*store.rom, 3);
         }},
        {"layout 8 paints a record lying over other layouts' words", 8,
         [&](nes::map_layouts_t&, nes::map_layout_t& l) {
             l.extend(6, over_words);
             l.set_block(6, painted);
         }},
        {"layout 12 paints a record lying over its own words", 12,
         [&](nes::map_layouts_t&, nes::map_layout_t& l) {
             l.extend(40, over_words);
             l.set_block(40, painted);
         }},
        {"layout 19 swaps two blocks and paints the one that moved", 19,
         [](nes::map_layouts_t&, nes::map_layout_t& l) {
             l.swap(96, 0);
             l.cells[0] = 0x11;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rom = layouts_image().rom();
        nes::map_layouts_t store(rom);
        auto edited = store.layouts.at(c.id);
        c.edit(store, edited);
        apply(store, c.id, edited);
        expect_same_store(store, nes::map_layouts_t(rom));
        // A second apply of the layout as the store now holds it changes nothing.
        const auto saved = rom.data;
        apply(store, c.id, store.layouts.at(c.id));
        EXPECT_TRUE(rom.data == saved);
        expect_same_store(store, nes::map_layouts_t(rom));
    }
}

TEST(MapLayouts, ShortImageFailsBeforeReading) {
    zt::image_builder b(0x66000, 0);
    auto rom = b.rom();
    EXPECT_THROW(nes::map_layouts_t{rom}, nes::image_error);
    zt::image_builder c(0x9D000, 0);
    auto rom2 = c.rom();
    EXPECT_THROW(nes::map_layouts_t{rom2}, nes::image_error);
}

} // namespace
