#pragma once
#include <memory>

#include "records/soldier_strengths.h"

namespace nes {

// The 13 floating troop strengths.
class float_soldier_table_t : public soldier_strengths_t {
public:
    static constexpr split_values_t plain_layout{0x51F83, 0, 0x51F90, 1, false, 13};
    static constexpr split_values_t vexal_layout{0x53F70, 0x53F7D, 0x53F8A, 1, true, 13};

    explicit float_soldier_table_t(rom_t& image) : soldier_strengths_t(image, plain_layout, vexal_layout) {}
};

std::unique_ptr<float_soldier_table_t> make_float_soldier_table(rom_t& image);

} // namespace nes
