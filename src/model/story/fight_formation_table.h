#pragma once
#include <cstddef>
#include <cstdint>
#include <map>

namespace nes {

class rom_t;

// The preset enemy formation of each story battle, extended editions only:
// 0-9 for the ten formation stratagems 21-30. The story-battle editor writes
// the bytes back itself.
class fight_formation_table_t {
public:
    static constexpr std::size_t base = 0xF8190;  // + battle
    static constexpr std::size_t count = 128;

    // Throws nes::image_error, before reading, when the table lies past the image.
    explicit fight_formation_table_t(const rom_t& image);

    std::uint8_t get(std::uint8_t battle) const { return formations.at(battle); }

    std::map<std::uint8_t, std::uint8_t> formations;
};

} // namespace nes
