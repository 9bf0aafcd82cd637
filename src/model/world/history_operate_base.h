#pragma once
#include <cstdint>
#include <deque>
#include <memory>

namespace nes {

class map_layout_t;

// One change of the map editor's working layout that can be taken back.
class history_operate_base_t {
public:
    virtual ~history_operate_base_t() = default;
    virtual void undo(map_layout_t& layout) = 0;
    // Blocks i and j exchanged their contents: a record naming one of them
    // now names the other, so that it still takes back its own change.
    virtual void follow_swap(std::uint16_t i, std::uint16_t j) = 0;

protected:
    // The block number after a swap of i and j.
    static std::uint16_t swapped(std::uint16_t block, std::uint16_t i, std::uint16_t j) {
        return block == i ? j : block == j ? i : block;
    }
};

// Newest record at the back; no size limit and no redo.
using map_history_t = std::deque<std::shared_ptr<history_operate_base_t>>;

} // namespace nes
