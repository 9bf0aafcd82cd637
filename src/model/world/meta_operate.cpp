/*
 * Undoes one element paint by putting back the cell's earlier element and bank bit in the layout.
 */
#include "world/meta_operate.h"

#include "world/map_layout.h"

namespace nes {

void meta_operate_t::undo(map_layout_t& layout) {
    if (block >= layout.size() || cell >= 64) return;
    layout.cells[static_cast<std::size_t>(block) * 64 + cell] = old_element;
    layout.set_bank_bit(block, static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), old_bank_b);
}

} // namespace nes
