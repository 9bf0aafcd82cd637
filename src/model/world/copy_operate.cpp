/*
 * Undoes a paste by putting the block's saved content back.
 */
#include "world/copy_operate.h"

#include "world/map_layout.h"

namespace nes {

void copy_operate_t::undo(map_layout_t& layout) {
    layout.set_block(block, old_content);
}

} // namespace nes
