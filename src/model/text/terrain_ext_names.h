#pragma once
#include <cstddef>

#include "text/fixed_name_table.h"

namespace nes {

// The names of the 16 extra terrain kinds of an extended edition: 4-byte
// fields from 0x7BCD0.
class terrain_ext_names_t : public fixed_name_table_t {
public:
    static constexpr std::size_t first = 0x7BCD0;
    static constexpr std::size_t count = 16;
    static constexpr std::size_t width = 4;

    // Reads all 16 names; an image too short for them throws nes::image_error.
    explicit terrain_ext_names_t(rom_t& image);
    explicit terrain_ext_names_t(rom_t* image) : terrain_ext_names_t(*image) {}
};

} // namespace nes
