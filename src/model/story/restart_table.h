#pragma once
#include <memory>

#include "story/location_table.h"

namespace nes {

// The 30 revive points: 16-byte records whose bytes 0 and 3 the editor
// leaves alone.
class restart_table_t : public location_table_t {
public:
    static constexpr shape_t shape{0x719E8, 16, 30, 1, 2, 4, "revive points"};

    explicit restart_table_t(rom_t& image) : location_table_t(image, shape) {}
};

std::unique_ptr<restart_table_t> make_restart_table(rom_t& image);

} // namespace nes
