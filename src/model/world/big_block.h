#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// A 256x256 big block: 8x8 element numbers row by row, then one mask byte per
// row whose bit 7 - column says the element comes from element bank B.
struct big_block_t {
    static constexpr std::size_t size = 72;
    static constexpr std::size_t bank_size = 0x2000;
    static constexpr std::size_t records_per_bank = 113;  // indices 0-112 lie wholly inside the bank

    std::array<std::uint8_t, 64> cells{};
    std::array<std::uint8_t, 8> masks{};

    // Throws nes::image_error when the record lies past the image.
    static big_block_t read(const rom_t& image, std::size_t offset);
    void write(rom_t& image, std::size_t offset) const;

    bool from_bank_b(int column, int row) const { return (masks[static_cast<std::size_t>(row)] >> (7 - column)) & 1; }
    std::uint8_t cell(int column, int row) const { return cells[static_cast<std::size_t>(row * 8 + column)]; }
    // All 0x00 or all 0xFF: a record nobody has drawn into.
    bool is_blank() const;

    friend bool operator==(const big_block_t&, const big_block_t&) = default;
};

// A big-block word: byte 0 the record index, byte 1 its 8 KB bank.
constexpr std::size_t big_block_offset(std::uint16_t word) {
    return static_cast<std::size_t>(word >> 8) * big_block_t::bank_size +
           static_cast<std::size_t>(word & 0xFF) * big_block_t::size + 0x10;
}

constexpr std::uint16_t big_block_word(std::size_t offset) {
    std::size_t index = ((offset - 0x10) % big_block_t::bank_size) / big_block_t::size;
    std::size_t bank = (offset - 0x10) >> 13;
    return static_cast<std::uint16_t>((index & 0xFF) | ((bank & 0xFF) << 8));
}

// Whether the word's record stays inside its bank (an index above 112 runs
// into the next bank).
constexpr bool big_block_in_bank(std::uint16_t word) { return (word & 0xFF) < big_block_t::records_per_bank; }

} // namespace nes
