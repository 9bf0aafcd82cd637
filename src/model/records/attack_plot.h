#pragma once
#include <cstdint>

namespace nes {

// The attack settings of one attack stratagem.
struct attack_plot_t {
    std::uint16_t multiplier = 0;  // in units of 1/256
    std::uint16_t base = 0;
    std::uint8_t palette = 0;      // shown "A8" to "AB"
    std::uint8_t sound = 0;
    std::uint8_t animation = 0;

    bool operator==(const attack_plot_t&) const = default;
};

} // namespace nes
