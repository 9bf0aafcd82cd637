#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace nes {

class rom_t;

// The level-up troop strengths of the troop schools 0x80-0x8F: per row an
// increase for each band of ten levels and a 16-bit base.
class dynamic_soldier_table_t {
public:
    static constexpr int first_key = 0x80;
    static constexpr int rows = 16;
    static constexpr std::size_t bands = 10;
    static constexpr std::size_t increases_at = 0x6B390;  // band b, row r: + 16b + (r - 0x80)
    static constexpr std::size_t base_low_at = 0x7B2F7;
    static constexpr std::size_t base_high_at = 0x7B307;

    // Throws nes::image_error, before reading, when the image is too short.
    explicit dynamic_soldier_table_t(rom_t& image);
    void save() const;

    std::map<int, std::array<std::uint8_t, bands>> increases;
    std::map<int, std::uint16_t> bases;

private:
    void require() const;

    rom_t* rom_;
};

std::unique_ptr<dynamic_soldier_table_t> make_dynamic_soldier_table(rom_t& image);

} // namespace nes
