#pragma once
#include <cstddef>

#include "text/fixed_name_table.h"

namespace nes {

// The names of the 8 extra weapon kinds of an extended edition: 3-byte fields
// from 0x787F7.
class weapon_ext_names_t : public fixed_name_table_t {
public:
    static constexpr std::size_t first = 0x787F7;
    static constexpr std::size_t count = 8;
    static constexpr std::size_t width = 3;

    // Reads all 8 names; an image too short for them throws nes::image_error.
    explicit weapon_ext_names_t(rom_t& image);
    explicit weapon_ext_names_t(rom_t* image) : weapon_ext_names_t(*image) {}
};

} // namespace nes
