#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// The item id ranges: which items may be carried several at a time and which
// cannot be thrown away. Operand bytes of game code; the game compares
// against the carried-items range in three routines, so its two bounds are
// kept in three places each.
class goods_range_t {
public:
    static constexpr std::array<std::size_t, 3> multi_upper_at = {0x71CF3, 0x78933, 0x78D6C};
    static constexpr std::array<std::size_t, 3> multi_lower_at = {0x71CF7, 0x78937, 0x78D70};
    static constexpr std::size_t keep_upper_at = 0x78CC5;
    static constexpr std::size_t keep_lower_at = 0x78CC3;
    static constexpr std::size_t first_byte = 0x71CF3;
    static constexpr std::size_t required_size = 0x78D70 + 1;

    // Reads the four ids (the first copy of the two repeated ones); an image
    // too short for any of the bytes throws nes::image_error.
    explicit goods_range_t(rom_t& image);

    // Writes the four ids, the first two to all three of their places.
    void save();

    std::uint8_t multi_upper = 0;
    std::uint8_t multi_lower = 0;
    std::uint8_t keep_upper = 0;
    std::uint8_t keep_lower = 0;

    rom_t* rom = nullptr;
};

} // namespace nes
