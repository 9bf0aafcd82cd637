#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// The experience and money multipliers of a battle. The per-soldier
// experience and the money multipliers are 16-bit values meaning v / 256.
class fight_rate_table_t {
public:
    static constexpr std::size_t chapter_exp_at = 0x51FBB;      // 6 bytes
    static constexpr std::size_t soldier_exp_low = 0x51F9D;     // 6 low bytes
    static constexpr std::size_t soldier_exp_high = 0x51FAA;    // 6 high bytes
    static constexpr std::size_t terrain_exp_at = 0x51FB7;      // 4 bytes
    static constexpr std::size_t money_low = 0x520B6;           // 6 low bytes
    static constexpr std::size_t money_high = 0x520BC;          // 6 high bytes
    static constexpr std::size_t terrain_money_at = 0x520C2;    // 4 bytes

    // Throws nes::image_error, before reading, when the image is too short.
    explicit fight_rate_table_t(rom_t& image);
    void save(rom_t& image) const;

    std::array<std::uint8_t, 6> chapter_exp{};
    std::array<std::uint16_t, 6> soldier_exp{};
    std::array<std::uint8_t, 4> terrain_exp{};
    std::array<std::uint16_t, 6> money{};
    std::array<std::uint8_t, 4> terrain_money{};

private:
    static void require(const rom_t& image);
};

} // namespace nes
