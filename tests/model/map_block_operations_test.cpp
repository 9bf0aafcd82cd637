/*
 * Exercises the map block edits (painting a cell, copying and pasting, swapping, and extending a
 * shared block onto a free record) on a layout of four blocks over a built image. Each edit is
 * recorded in a history that undo_newest unwinds newest first. The fixture builds the image, the
 * layout over its word table, a queue holding one free record's offset, an empty history and a
 * selection, and snapshots every block's content before any edit. Edits change only the layout in
 * memory; the image changes only when layout.save writes the words back.
 */
#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <vector>

#include "core/rom.h"
#include "support/image_builder.h"
#include "world/big_block.h"
#include "world/map_block_operations.h"
#include "world/map_layout.h"

namespace {

// Start of the block word table: block n's word is stored little-endian at words_at + 2n.
constexpr std::size_t words_at = 0x65A10;
// Blocks 0 and 1 have records of their own; blocks 2 and 3 share one. Block
// 1's cells are all element 0, its masks not.
constexpr std::uint16_t word_of[4] = {0x0305, 0x0306, 0x0307, 0x0307};
constexpr std::uint16_t free_word = 0x0314;  // an all-0xFF record

// Cells count up from tag * 16, so blocks built from tags 1 and 3 differ in every cell (cell 0 is
// 16 against 48); masks run 0x50 to 0x57.
nes::big_block_t tagged(std::uint8_t tag) {
    nes::big_block_t r;
    for (std::size_t c = 0; c < 64; ++c) r.cells[c] = static_cast<std::uint8_t>(tag * 16 + c);
    for (std::size_t m = 0; m < 8; ++m) r.masks[m] = static_cast<std::uint8_t>(0x50 + m);
    return r;
}

// Records are written cells first (64 bytes), then masks (8 bytes). Record k goes to word_of[k],
// so block 3 reads the record planted for block 2.
zt::image_builder four_blocks() {
    zt::image_builder b(zt::plain_image_size, 0x00);
    for (std::size_t n = 0; n < 4; ++n)
        b.poke(words_at + 2 * n, {static_cast<std::uint8_t>(word_of[n] & 0xFF), static_cast<std::uint8_t>(word_of[n] >> 8)});
    nes::big_block_t zero_cells;
    zero_cells.masks.fill(0x81);
    const nes::big_block_t records[3] = {tagged(1), zero_cells, tagged(3)};
    for (std::size_t k = 0; k < 3; ++k) {
        std::vector<std::uint8_t> bytes(nes::big_block_t::size);
        for (std::size_t i = 0; i < 64; ++i) bytes[i] = records[k].cells[i];
        for (std::size_t i = 0; i < 8; ++i) bytes[64 + i] = records[k].masks[i];
        b.poke(nes::big_block_offset(word_of[k]), bytes);
    }
    // All 0xFF, so a block extended onto it reads as the blank block the extension test checks
    // for.
    b.fill(nes::big_block_offset(free_word), nes::big_block_t::size, 0xFF);
    return b;
}

struct fixture {
    zt::image_builder built = four_blocks();
    nes::rom_t rom = built.rom();
    nes::map_layout_t layout{rom, words_at, words_at + 6, 0, 0, 4, 1};
    std::queue<std::uint32_t> free;
    nes::map_history_t history;
    std::set<std::uint16_t> selection;
    nes::big_block_t original[4];

    fixture() {
        // Only one free record is queued, so a second block extended in the same call runs out.
        free.push(static_cast<std::uint32_t>(nes::big_block_offset(free_word)));
        for (std::size_t n = 0; n < 4; ++n) original[n] = layout.block(n);
    }
};

using nes::map_edit_result;

// Two paints give two history entries. The first undo brings back 0x21 with its bank B flag, and
// the second restores the block as built. A third undo on the empty history returns false and
// leaves the block as it is.
TEST(map_block_operations, painting_twice_undoes_back_to_the_first_state) {
    fixture f;
    const nes::big_block_t before = f.layout.block(0);
    EXPECT_EQ(nes::paint_block_cell(f.layout, f.history, 0, 3, 2, 0x21, true), map_edit_result::done);
    EXPECT_EQ(nes::paint_block_cell(f.layout, f.history, 0, 3, 2, 0x05, false), map_edit_result::done);
    EXPECT_EQ(f.layout.block(0).cell(3, 2), 0x05);
    EXPECT_TRUE(nes::undo_newest(f.layout, f.history));
    EXPECT_EQ(f.layout.block(0).cell(3, 2), 0x21);
    EXPECT_TRUE(f.layout.block(0).from_bank_b(3, 2));
    EXPECT_TRUE(nes::undo_newest(f.layout, f.history));
    EXPECT_EQ(f.layout.block(0), before);
    EXPECT_FALSE(nes::undo_newest(f.layout, f.history));
    EXPECT_EQ(f.layout.block(0), before);

    // A shared block or a place outside the layout refuses, recording nothing.
    EXPECT_EQ(nes::paint_block_cell(f.layout, f.history, 2, 0, 0, 0x21, true), map_edit_result::shared);
    // Index 4 is past the layout's four blocks.
    EXPECT_EQ(nes::paint_block_cell(f.layout, f.history, 4, 0, 0, 0x21, true), map_edit_result::nothing);
    EXPECT_TRUE(f.history.empty());
    EXPECT_EQ(f.layout.block(2), f.original[2]);
}

TEST(map_block_operations, extension_takes_the_one_free_record_then_refuses) {
    fixture f;
    // The set orders the selection as 1 then 3. Block 1 takes the single free record, block 3
    // keeps sharing word 0x0307, and the call reports no_free_record with the selection left as it
    // was.
    f.selection = {3, 1};
    EXPECT_EQ(nes::extend_blocks(f.rom, f.layout, f.free, f.history, f.selection), map_edit_result::no_free_record);
    // Block 1 came first and shows the blank record: element 0xFF of bank B.
    EXPECT_EQ(f.layout.words[1], free_word);
    EXPECT_EQ(f.layout.offsets[1], nes::big_block_offset(free_word));
    nes::big_block_t blank;
    blank.cells.fill(0xFF);
    blank.masks.fill(0xFF);
    EXPECT_EQ(f.layout.block(1), blank);
    EXPECT_EQ(f.layout.words[3], word_of[3]);
    EXPECT_EQ(f.layout.block(3), f.original[3]);
    EXPECT_EQ(f.selection, (std::set<std::uint16_t>{1, 3}));
    EXPECT_EQ(f.history.size(), 1u);
    EXPECT_TRUE(f.free.empty());
    // The image is not touched.
    EXPECT_EQ(f.rom.data, f.built.bytes());
}

TEST(map_block_operations, undoing_an_extension_restores_the_block_as_it_was) {
    fixture f;
    // Copied so the undo can be checked to restore the layout's count of each word.
    const std::multiset<std::uint16_t> uses = f.layout.uses;
    // An unapplied paint on the block before it is extended, and one after.
    ASSERT_EQ(nes::paint_block_cell(f.layout, f.history, 0, 1, 1, 0x3A, true), map_edit_result::done);
    const nes::big_block_t painted = f.layout.block(0);
    f.selection = {0};
    ASSERT_EQ(nes::extend_blocks(f.rom, f.layout, f.free, f.history, f.selection), map_edit_result::done);
    EXPECT_TRUE(f.selection.empty());
    ASSERT_EQ(nes::paint_block_cell(f.layout, f.history, 0, 0, 0, 0x11, false), map_edit_result::done);
    ASSERT_TRUE(nes::undo_newest(f.layout, f.history));
    // This second undo reverts the extension itself, and block 0 comes back with the earlier
    // paint. The undo restores the painted content, not the bytes of the record in the image.
    ASSERT_TRUE(nes::undo_newest(f.layout, f.history));
    EXPECT_EQ(f.layout.block(0), painted);
    EXPECT_EQ(f.layout.words[0], word_of[0]);
    EXPECT_EQ(f.layout.offsets[0], nes::big_block_offset(word_of[0]));
    EXPECT_EQ(f.layout.uses, uses);
    EXPECT_TRUE(f.layout.is_readable(0));
    // The taken record is not given back.
    EXPECT_TRUE(f.free.empty());

    // A shared block becomes paintable when extended, and shared again on undo.
    fixture g;
    g.selection = {2};
    // Block 2 moves onto the free record, so neither it nor block 3 shares its word any more.
    ASSERT_EQ(nes::extend_blocks(g.rom, g.layout, g.free, g.history, g.selection), map_edit_result::done);
    EXPECT_FALSE(g.layout.is_shared(2));
    EXPECT_FALSE(g.layout.is_shared(3));
    EXPECT_EQ(nes::paint_block_cell(g.layout, g.history, 2, 0, 0, 0x11, false), map_edit_result::done);
    ASSERT_TRUE(nes::undo_newest(g.layout, g.history));
    ASSERT_TRUE(nes::undo_newest(g.layout, g.history));
    EXPECT_TRUE(g.layout.is_shared(2));
    EXPECT_TRUE(g.layout.is_shared(3));
    EXPECT_EQ(g.layout.block(2), g.original[2]);
}

TEST(map_block_operations, undo_after_a_swap_follows_the_painted_content) {
    fixture f;
    // Painting block 0 before the swap means that undoing the paint after the swap restores the
    // original content at position 1, which now holds word_of[0]. The undo follows the content,
    // not the position.
    ASSERT_EQ(nes::paint_block_cell(f.layout, f.history, 0, 4, 4, 0x3F, true), map_edit_result::done);
    const nes::big_block_t other = f.layout.block(1);
    f.selection = {1, 0};
    nes::swap_blocks(f.layout, f.history, f.selection);
    EXPECT_TRUE(f.selection.empty());
    EXPECT_EQ(f.layout.words[0], word_of[1]);
    EXPECT_EQ(f.layout.words[1], word_of[0]);
    ASSERT_TRUE(nes::undo_newest(f.layout, f.history));
    EXPECT_EQ(f.layout.block(1), f.original[0]);
    EXPECT_EQ(f.layout.block(0), other);
    // Saved, each record holds its own content.
    f.layout.save(f.rom);
    EXPECT_EQ(f.rom.data, [&] {
        auto want = f.built.bytes();
        // Words 0x0305 and 0x0306 differ only in their low bytes, at words_at and words_at + 2, so
        // swapping those two bytes gives the swapped words. The records are unchanged because the
        // paint was undone.
        std::swap(want[words_at], want[words_at + 2]);
        return want;
    }());
}

TEST(map_block_operations, copy_and_paste) {
    fixture f;
    nes::big_block_t clipboard;
    // A default block has all-zero cells, which never allows a paste.
    EXPECT_FALSE(nes::can_paste(clipboard));
    // Outside the layout nothing is copied or pasted.
    EXPECT_EQ(nes::copy_block(f.layout, 4, clipboard), map_edit_result::nothing);
    EXPECT_EQ(clipboard, nes::big_block_t{});
    // All-zero cells keep paste disabled, whatever the masks.
    ASSERT_EQ(nes::copy_block(f.layout, 1, clipboard), map_edit_result::done);
    EXPECT_EQ(clipboard.masks[0], 0x81);
    EXPECT_FALSE(nes::can_paste(clipboard));

    ASSERT_EQ(nes::copy_block(f.layout, 0, clipboard), map_edit_result::done);
    EXPECT_TRUE(nes::can_paste(clipboard));
    // A shared target refuses and an out-of-range one does nothing, and neither adds to the
    // history.
    EXPECT_EQ(nes::paste_block(f.layout, f.history, 2, clipboard), map_edit_result::shared);
    EXPECT_EQ(nes::paste_block(f.layout, f.history, 4, clipboard), map_edit_result::nothing);
    EXPECT_TRUE(f.history.empty());
    EXPECT_EQ(f.layout.block(2), f.original[2]);

    EXPECT_EQ(nes::paste_block(f.layout, f.history, 1, clipboard), map_edit_result::done);
    EXPECT_EQ(f.layout.block(1), f.original[0]);
    ASSERT_TRUE(nes::undo_newest(f.layout, f.history));
    EXPECT_EQ(f.layout.block(1), f.original[1]);
}

} // namespace
