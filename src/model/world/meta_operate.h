#pragma once
#include <cstdint>

#include "world/history_operate_base.h"

namespace nes {

// A painted element cell: its element and bank before the paint.
class meta_operate_t : public history_operate_base_t {
public:
    meta_operate_t(std::uint16_t block, std::uint8_t cell, int column, int row, std::uint8_t old_element,
                   bool old_bank_b)
        : block(block), cell(cell), column(column), row(row), old_element(old_element), old_bank_b(old_bank_b) {}

    void undo(map_layout_t& layout) override;
    void follow_swap(std::uint16_t i, std::uint16_t j) override { block = swapped(block, i, j); }

    std::uint16_t block;
    std::uint8_t cell;  // row * 8 + column
    int column;
    int row;
    std::uint8_t old_element;
    bool old_bank_b;
};

} // namespace nes
