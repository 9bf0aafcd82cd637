#pragma once

namespace nes {

class map_layout_t;

// One change of the map editor's working layout that can be taken back.
class history_operate_base_t {
public:
    virtual ~history_operate_base_t() = default;
    virtual void undo(map_layout_t& layout) = 0;
};

} // namespace nes
