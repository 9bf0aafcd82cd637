#pragma once
#include <cstddef>
#include <cstdint>
#include <map>

namespace nes {

class rom_t;

// A map's training hall.
struct practice_t {
    std::uint8_t level = 0;
    std::uint16_t price = 0;
};

// The training halls of the 160 maps: a level table and a price split into
// a low-byte and a high-byte table.
class practice_table_t {
public:
    static constexpr std::size_t map_count = 160;
    static constexpr std::size_t level_base = 0x72050;       // + map
    static constexpr std::size_t price_low_base = 0x71F10;   // + map
    static constexpr std::size_t price_high_base = 0x71FB0;  // + map

    // Reads the 160 halls; an image too short throws nes::image_error.
    explicit practice_table_t(rom_t& image);

    // Writes level, price low and price high of every map.
    void save();

    std::map<std::uint8_t, practice_t> halls;
    rom_t* rom = nullptr;
};

} // namespace nes
