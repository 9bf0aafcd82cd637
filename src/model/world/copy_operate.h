#pragma once
#include <cstdint>

#include "world/big_block.h"
#include "world/history_operate_base.h"

namespace nes {

// A block pasted over: its cells and masks before the paste.
class copy_operate_t : public history_operate_base_t {
public:
    copy_operate_t(std::uint16_t block, const big_block_t& old_content) : block(block), old_content(old_content) {}

    void undo(map_layout_t& layout) override;
    void follow_swap(std::uint16_t i, std::uint16_t j) override { block = swapped(block, i, j); }

    std::uint16_t block;
    big_block_t old_content;  // the 64 cells and 8 masks
};

} // namespace nes
