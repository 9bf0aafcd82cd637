#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// What the recovery items restore and how often the breakable ones break:
// operand bytes inside game code. Each amount is split into a high byte and,
// four bytes further on, its low byte.
class recovery_goods_t {
public:
    static constexpr std::size_t amount_count = 5;
    static constexpr std::size_t divisor_count = 3;
    static constexpr std::size_t low_after_high = 4;
    // High bytes of amounts 1-5. The fifth pair is shared with the revived
    // soldiers setting; whichever editor applies last sets it.
    static constexpr std::array<std::size_t, amount_count> amount_high = {0x7231C, 0x72329, 0x72340, 0x72357,
                                                                          0x724B2};
    static constexpr std::size_t value6_at = 0x72459;
    static constexpr std::array<std::size_t, divisor_count> divisor_at = {0x72339, 0x72350, 0x72401};
    static constexpr std::size_t value10_at = 0x72442;
    // One past the last byte read.
    static constexpr std::size_t required_size = 0x724B6 + 1;

    // Reads the ten values; an image too short for them throws nes::image_error.
    explicit recovery_goods_t(rom_t& image);
    explicit recovery_goods_t(rom_t* image) : recovery_goods_t(*image) {}

    // Writes the ten values back to the same bytes.
    void save();

    std::array<std::uint16_t, amount_count> amounts{};
    std::uint8_t value6 = 0;
    std::array<std::uint8_t, divisor_count> break_divisors{};
    std::uint8_t value10 = 0;

    rom_t* rom = nullptr;
};

} // namespace nes
