#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// The critical and random damage multipliers. A multiplier v means v / 255.
class attack_rate_table_t {
public:
    static constexpr std::size_t critical_count = 6;
    static constexpr std::size_t random_count = 32;
    static constexpr std::size_t critical_low = 0x527F1;   // + i
    static constexpr std::size_t critical_high = 0x527F7;  // + i
    static constexpr std::size_t random_at = 0x527D1;      // + i, one byte each

    // Throws nes::image_error, before reading, when the image is too short.
    explicit attack_rate_table_t(rom_t& image);

    // Writes both tables; a random multiplier keeps its low byte.
    void save(rom_t& image) const;

    std::array<std::uint16_t, critical_count> critical{};
    std::array<std::uint16_t, random_count> random{};
};

// The three formation and terrain multipliers are 12-bit operands of the
// battle code: the low byte at X and the low nibble of the byte at X + 4,
// whose upper nibble belongs to the instruction and is never touched.
inline constexpr std::size_t off_plains_attack_at = 0x52DBB;
inline constexpr std::size_t off_plains_defence_at = 0x52E2A;
inline constexpr std::size_t favoured_terrain_at = 0x52594;
inline constexpr std::uint16_t multiplier12_max = 0xFFF;

std::uint16_t read_multiplier12(const rom_t& image, std::size_t x);
// Throws std::out_of_range for a value above 0xFFF.
void write_multiplier12(rom_t& image, std::size_t x, std::uint16_t value);

} // namespace nes
