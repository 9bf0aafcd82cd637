#pragma once
#include <memory>

#include "story/location_table.h"

namespace nes {

// The 9 story switch points: 18-byte records whose bytes 2 and 15 to 17 the
// editor leaves alone.
class plot_jump_table_t : public location_table_t {
public:
    static constexpr shape_t shape{0x741B2, 18, 9, 0, 1, 3, "story switch points"};

    explicit plot_jump_table_t(rom_t& image) : location_table_t(image, shape) {}
};

std::unique_ptr<plot_jump_table_t> make_plot_jump_table(rom_t& image);

} // namespace nes
