#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace nes {

class rom_t;

// The extra attributes an item gives on the extended editions: force,
// intelligence, speed, defence and attack, five planar tables of 128 bytes.
class goods_attr_table_t {
public:
    static constexpr std::size_t item_count = 128;
    static constexpr std::size_t attr_count = 5;
    static constexpr std::array<std::size_t, attr_count> table_at = {0xF8810, 0xF8890, 0xF8910, 0xF8990, 0xF8A10};
    static constexpr std::size_t required_size = 0xF8A10 + item_count;

    using attrs_t = std::array<std::uint8_t, attr_count>;

    // Reads all 128 items; an image too short for the tables throws
    // nes::image_error.
    explicit goods_attr_table_t(rom_t& image);

    // Writes all 128 x 5 bytes back.
    void save();

    std::map<std::uint8_t, attrs_t> attrs;
    rom_t* rom = nullptr;
};

} // namespace nes
