#pragma once
#include <cstdint>

#include "world/big_block.h"
#include "world/history_operate_base.h"

namespace nes {

// A block pointed at a free record. It keeps what the block held before, its
// unapplied edits included, so that undo brings that back rather than the
// old record as the image still has it.
class extend_operate_t : public history_operate_base_t {
public:
    extend_operate_t(std::uint16_t block, std::uint16_t old_word, std::uint32_t old_offset, bool old_readable,
                     const big_block_t& old_content)
        : block(block), old_word(old_word), old_offset(old_offset), old_readable(old_readable),
          old_content(old_content) {}

    void undo(map_layout_t& layout) override;
    void follow_swap(std::uint16_t i, std::uint16_t j) override { block = swapped(block, i, j); }

    std::uint16_t block;
    std::uint16_t old_word;
    std::uint32_t old_offset;
    bool old_readable;
    big_block_t old_content;  // the 64 cells and 8 masks
};

} // namespace nes
