#pragma once
#include <cstddef>
#include <cstdint>
#include <queue>
#include <set>

#include "world/big_block.h"
#include "world/history_operate_base.h"

namespace nes {

class map_layout_t;
class rom_t;

// The map editor's changes of its working layout, each with its undo record.
// Nothing here touches the image; the editor writes the layout on apply.

enum class map_edit_result {
    done,
    nothing,      // no block there
    shared,       // the block's record is used elsewhere: extend it first
    no_free_record,
};

// Paints element cell (column, row) of the block with the element and bank,
// pushing the cell's old element and bank first.
map_edit_result paint_block_cell(map_layout_t& layout, map_history_t& history, std::size_t block, int column, int row,
                                 std::uint8_t element, bool bank_b);

// Points each selected block, in ascending order, at the record at the front
// of the free queue, which it then shows. When the queue runs dry the blocks
// already extended stay so and the selection is kept; otherwise it is cleared.
map_edit_result extend_blocks(const rom_t& image, map_layout_t& layout, std::queue<std::uint32_t>& free,
                              map_history_t& history, std::set<std::uint16_t>& selection);

// Exchanges the two selected blocks in memory; the records in the history
// follow their blocks. Clears the selection.
void swap_blocks(map_layout_t& layout, map_history_t& history, std::set<std::uint16_t>& selection);

// The block's content, or nothing outside the layout.
map_edit_result copy_block(const map_layout_t& layout, std::size_t block, big_block_t& clipboard);
// Pastes the clipboard over the block, pushing its old content first.
map_edit_result paste_block(map_layout_t& layout, map_history_t& history, std::size_t block,
                            const big_block_t& clipboard);
// Paste waits for a clipboard with a cell other than element 0; its masks
// do not count.
bool can_paste(const big_block_t& clipboard);

// Takes back the newest record; false with an empty history.
bool undo_newest(map_layout_t& layout, map_history_t& history);

} // namespace nes
