#pragma once
#include <cstddef>
#include <cstdint>
#include <map>

namespace nes {

class rom_t;

// The extended edition's minor enemy soldiers ("杂鱼"): per level, the attack
// in the low byte and the defence in the high byte of one value.
class minor_soldier_table_t {
public:
    static constexpr std::size_t attack_base = 0xF9510;   // + level
    static constexpr std::size_t defence_base = 0xF9410;  // + level
    static constexpr std::size_t level_count = 256;

    // On the extended edition reads all 256 levels (nes::image_error, before
    // reading, when the image is too short); on a plain image stays empty.
    explicit minor_soldier_table_t(rom_t& image);
    explicit minor_soldier_table_t(rom_t* image) : minor_soldier_table_t(*image) {}

    static std::uint8_t attack(std::uint16_t value) { return static_cast<std::uint8_t>(value & 0xFF); }
    static std::uint8_t defence(std::uint16_t value) { return static_cast<std::uint8_t>(value >> 8); }
    static std::uint16_t value_of(std::uint8_t attack, std::uint8_t defence) {
        return static_cast<std::uint16_t>(attack | defence << 8);
    }

    // Writes every level back; nothing on a plain image.
    void save();

    rom_t* rom = nullptr;
    std::map<std::uint8_t, std::uint16_t> values;
};

} // namespace nes
