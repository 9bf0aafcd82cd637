#pragma once
#include <cstddef>
#include <cstdint>
#include <map>

namespace nes {

class rom_t;

// The inn price rate of the 160 maps, one byte per map.
class hotel_table_t {
public:
    static constexpr std::size_t map_count = 160;
    static constexpr std::size_t rate_base = 0x6A710;  // + map

    // Reads the 160 rates; an image too short throws nes::image_error.
    explicit hotel_table_t(rom_t& image);

    void save();

    std::map<std::uint8_t, std::uint8_t> rates;
    rom_t* rom = nullptr;
};

} // namespace nes
