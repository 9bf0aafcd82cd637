#pragma once
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// Whether advisers among the first five may go into battle: the game's own
// INC $E6 (E6 E6) at one place of its code, or two NOPs (EA EA) in its stead.
struct adviser_patch_t {
    static constexpr std::size_t at = 0x796C5;
    static constexpr std::uint8_t original = 0xE6;
    static constexpr std::uint8_t nop = 0xEA;

    // Reads the option; `recognised` tells whether the two bytes hold either
    // pattern at all. Throws nes::image_error when the image is too short.
    static adviser_patch_t read(rom_t& image);
    static bool recognised(const rom_t& image);
    // Writes EA EA when the option is on, else E6 E6.
    void save() const;

    rom_t* rom;
    bool on;
};

} // namespace nes
