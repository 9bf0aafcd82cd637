/*
 * Undoes an extend by restoring the block's word, offset, readability and content.
 */
#include "world/extend_operate.h"

#include "world/map_layout.h"

namespace nes {

void extend_operate_t::undo(map_layout_t& layout) {
    // A block index past the layout changes nothing.
    if (block >= layout.size()) return;
    if (auto it = layout.uses.find(layout.words[block]); it != layout.uses.end()) layout.uses.erase(it);
    layout.uses.insert(old_word);
    layout.words[block] = old_word;
    layout.offsets[block] = old_offset;
    layout.readable[block] = old_readable;
    layout.set_block(block, old_content);
}

} // namespace nes
