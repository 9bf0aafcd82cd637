#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace nes {

class rom_t;

// The product set of one kind of shop on every map, one byte per map.
class shop_map_table_t {
public:
    static constexpr std::size_t map_count = 160;
    static constexpr std::size_t weapon_base = 0x6A7D0;
    static constexpr std::size_t item_base = 0x6A890;

    // Reads the 160 bytes from `base`; an image too short throws nes::image_error.
    shop_map_table_t(rom_t& image, std::size_t base);

    // Writes the 160 bytes back at base + map.
    void save();

    std::size_t base = 0;
    std::map<std::uint8_t, std::uint8_t> shops;  // map id -> set number
    rom_t* rom = nullptr;
};

std::unique_ptr<shop_map_table_t> make_weapon_shop_map_table(rom_t& image);
std::unique_ptr<shop_map_table_t> make_item_shop_map_table(rom_t& image);

} // namespace nes
