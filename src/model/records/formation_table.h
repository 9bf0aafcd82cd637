#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace nes {

class rom_t;

// The formation data of stratagems 21-30 (formation f = number - 21): per
// formation five positions, each with an initial and an attack position, an
// additional speed and two fractions (attack multiplier and defence rate)
// stored as a high byte and a low byte meaning high + low / 255. Reads and
// writes the image directly.
class formation_table_t {
public:
    static constexpr int count = 10;
    static constexpr int members = 5;
    static constexpr int first_plot = 21;
    // Position block: 4 rows of 5 bytes (initial, 0xF0 - initial, attack, 0xF0 - attack).
    static constexpr std::size_t positions_at = 0x517B2;
    static constexpr std::size_t speeds_at = 0x51647;
    static constexpr std::size_t attack_low_at = 0x52E5D;
    static constexpr std::size_t attack_high_at = 0x52E8F;
    static constexpr std::size_t defence_low_at = 0x52EC1;
    static constexpr std::size_t defence_high_at = 0x52EF3;

    using words_t = std::array<std::uint16_t, members>;
    using bytes_t = std::array<std::uint8_t, members>;
    using position_t = std::array<std::uint8_t, 4>;
    using positions_t = std::array<position_t, members>;

    // Throws nes::image_error, before anything is read, when the image is too short.
    explicit formation_table_t(rom_t& image);

    // The formation of a stratagem number, if it has one.
    static std::optional<int> formation_of(int plot_number);

    // Attack multipliers and defence rates as high * 256 + low.
    words_t get_values_a(int f) const;
    words_t get_values_b(int f) const;
    void set_values_a(int f, const words_t& values);
    void set_values_b(int f, const words_t& values);
    // The additional-speed bytes.
    bytes_t get_bytes(int f) const;
    void set_bytes(int f, const bytes_t& values);
    // Value r of position j is row r, byte j of the block.
    positions_t get_positions(int f) const;
    void set_positions(int f, const positions_t& positions);

    // A position as its four bytes (initial, 0xF0 - initial, attack, 0xF0 - attack).
    static position_t position_bytes(int initial, int attack);
    // A speed byte as the dialog shows it: up to 128 as it is, above as b - 256.
    static int shown_speed(std::uint8_t b) { return b <= 128 ? b : b - 256; }
    // The value high + low / 255 of a stored fraction word.
    static double fraction(std::uint16_t word) { return (word >> 8) + (word & 0xFF) / 255.0; }
    // The word of a fraction 0 <= x < 256: the whole part high, the low byte
    // the whole part of the rest times 255.
    static std::uint16_t fraction_word(double x);

private:
    words_t words(std::size_t low, std::size_t high, int f) const;
    void set_words(std::size_t low, std::size_t high, int f, const words_t& values);
    static std::size_t index(int f, int j) { return std::size_t(f) * members + std::size_t(j); }

    rom_t* rom_;
};

} // namespace nes
