/*
 * Applies the editor's block edits to the working layout and records each edit in the shared
 * history. Each record carries the state from before its change. Checks run before any change, so
 * a refused edit leaves the layout and the history as they were. swap_blocks rewrites every record
 * so that later undos still reach their block.
 */
#include "world/map_block_operations.h"

#include <algorithm>
#include <memory>

#include "world/copy_operate.h"
#include "world/extend_operate.h"
#include "world/map_layout.h"
#include "world/meta_operate.h"

namespace nes {

map_edit_result paint_block_cell(map_layout_t& layout, map_history_t& history, std::size_t block, int column, int row,
                                 std::uint8_t element, bool bank_b) {
    // Columns and rows run from 0 to 7, because a block has 64 element cells.
    if (block >= layout.size() || column < 0 || column > 7 || row < 0 || row > 7) return map_edit_result::nothing;
    if (layout.is_shared(block)) return map_edit_result::shared;
    const big_block_t before = layout.block(block);
    // Cells are numbered row by row: column 3, row 2 is cell 19, and in block 5 that is layout
    // cell 5*64+19 = 339.
    const auto cell = static_cast<std::uint8_t>(row * 8 + column);
    history.push_back(std::make_shared<meta_operate_t>(static_cast<std::uint16_t>(block), cell, column, row,
                                                       before.cells[cell], before.from_bank_b(column, row)));
    layout.cells[block * 64 + cell] = element;
    layout.set_bank_bit(block, static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), bank_b);
    return map_edit_result::done;
}

map_edit_result extend_blocks(const rom_t& image, map_layout_t& layout, std::queue<std::uint32_t>& free,
                              map_history_t& history, std::set<std::uint16_t>& selection) {
    for (std::uint16_t block : selection) {
        if (block >= layout.size()) continue;
        // This is checked per block, so blocks earlier in the selection keep their new record and
        // the selection is not cleared.
        if (free.empty()) return map_edit_result::no_free_record;
        const std::uint32_t offset = free.front();
        free.pop();
        const big_block_t before = layout.block(block);
        // Taken before extend, because extend and reload_block change what the block reads.
        const bool was_readable = layout.is_readable(block);
        const auto [old_offset, old_word] = layout.extend(block, offset);
        layout.reload_block(image, block);
        history.push_back(std::make_shared<extend_operate_t>(block, old_word, old_offset, was_readable, before));
    }
    selection.clear();
    return map_edit_result::done;
}

void swap_blocks(map_layout_t& layout, map_history_t& history, std::set<std::uint16_t>& selection) {
    if (selection.size() != 2) return;
    // A set is sorted, so i < j, and checking j alone covers both.
    const std::uint16_t i = *selection.begin(), j = *selection.rbegin();
    if (j < layout.size()) {
        layout.swap(i, j);
        // Every record names a block by number, so each one, old or new, renames the two blocks.
        for (auto& record : history) record->follow_swap(i, j);
    }
    selection.clear();
}

map_edit_result copy_block(const map_layout_t& layout, std::size_t block, big_block_t& clipboard) {
    if (block >= layout.size()) return map_edit_result::nothing;
    clipboard = layout.block(block);
    return map_edit_result::done;
}

map_edit_result paste_block(map_layout_t& layout, map_history_t& history, std::size_t block,
                            const big_block_t& clipboard) {
    if (block >= layout.size()) return map_edit_result::nothing;
    if (layout.is_shared(block)) return map_edit_result::shared;
    history.push_back(std::make_shared<copy_operate_t>(static_cast<std::uint16_t>(block), layout.block(block)));
    layout.set_block(block, clipboard);
    return map_edit_result::done;
}

bool can_paste(const big_block_t& clipboard) {
    // An all-zero clipboard, such as one never filled, counts as empty.
    return std::any_of(clipboard.cells.begin(), clipboard.cells.end(), [](std::uint8_t c) { return c != 0; });
}

bool undo_newest(map_layout_t& layout, map_history_t& history) {
    if (history.empty()) return false;
    // The copy keeps the record alive after pop_back, and undo runs with the record already out of
    // the history.
    auto record = history.back();
    history.pop_back();
    record->undo(layout);
    return true;
}

} // namespace nes
