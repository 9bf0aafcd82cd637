#pragma once
#include <cstdint>
#include <map>

#include "records/split_values.h"

namespace nes {

class rom_t;

// A table of troop strengths keyed 0..n-1 whose layout depends on the
// edition: 16-bit numbers on a plain image, 24-bit ones elsewhere on a Vexal
// edition. The fixed and floating strengths differ only in their places.
class soldier_strengths_t {
public:
    void save() const { layout_.write(*rom_, values); }
    std::uint32_t max_value() const { return layout_.max_value(); }

    std::map<int, std::uint32_t> values;

protected:
    // Throws nes::image_error, before reading, when the image is too short.
    soldier_strengths_t(rom_t& image, const split_values_t& plain, const split_values_t& vexal);

private:
    rom_t* rom_;
    split_values_t layout_;
};

} // namespace nes
