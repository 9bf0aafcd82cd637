#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

namespace nes {

class rom_t;

// One element bank (A or B) of a tile-set group: 256 elements of four part
// numbers (top-left, top-right, bottom-left, bottom-right).
class map_block_t {
public:
    using element_t = std::array<std::uint8_t, 4>;
    static constexpr std::size_t element_count = 256;

    // Element i from offset + 4i. Throws nes::image_error when the bank lies
    // past the image.
    map_block_t(rom_t& image, std::size_t offset);
    map_block_t(rom_t* image, std::size_t offset);

    // Visits the elements in ascending element number.
    void for_each(const std::function<void(const element_t&)>& visit) const;
    // An element number the bank does not hold reads as four zero parts.
    element_t& get(std::uint8_t element);
    const element_t& get(std::uint8_t element) const;

    // Writes every element's four bytes back at offset + 4i.
    void save();

    std::size_t offset() const { return offset_; }

private:
    rom_t* rom_;
    std::size_t offset_;
    std::map<std::uint8_t, element_t> elements_;
    element_t empty_{};
};

} // namespace nes
