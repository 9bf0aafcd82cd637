#pragma once
#include <cstddef>
#include <cstdint>
#include <map>

namespace nes {

class rom_t;

// Where a table of numbers keeps its bytes: entry k's low byte at
// low + stride * k, its high byte likewise, and for 24-bit numbers a middle
// byte between them. The troop strengths use this in both their layouts.
struct split_values_t {
    std::size_t low;
    std::size_t middle;  // unused for 16-bit numbers
    std::size_t high;
    std::size_t stride;
    bool wide;           // 24-bit numbers
    std::size_t count;

    std::uint32_t max_value() const { return wide ? 0xFFFFFFu : 0xFFFFu; }
    // Throws nes::image_error when a byte of the table lies past the image.
    void require(const rom_t& image, const char* what) const;
    std::map<int, std::uint32_t> read(const rom_t& image) const;
    // Writes the low 16 or 24 bits of each value.
    void write(rom_t& image, const std::map<int, std::uint32_t>& values) const;
};

} // namespace nes
