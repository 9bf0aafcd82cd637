#pragma once
#include <memory>

#include "records/soldier_strengths.h"

namespace nes {

// The 128 fixed troop strengths.
class fixed_soldier_table_t : public soldier_strengths_t {
public:
    static constexpr split_values_t plain_layout{0x6B610, 0, 0x6B611, 2, false, 128};
    static constexpr split_values_t vexal_layout{0xF9010, 0xF9090, 0xF9110, 1, true, 128};

    explicit fixed_soldier_table_t(rom_t& image) : soldier_strengths_t(image, plain_layout, vexal_layout) {}
};

std::unique_ptr<fixed_soldier_table_t> make_fixed_soldier_table(rom_t& image);

} // namespace nes
