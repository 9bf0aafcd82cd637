#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nes {

class rom_t;

// The experience each level needs: 107 numbers of 24 bits, lowest byte
// first, for levels 2 to 108. The same on every edition.
class experience_table_t {
public:
    static constexpr std::size_t at = 0x6B4B0;
    static constexpr std::size_t count = 107;
    static constexpr std::uint32_t max_value = 0xFFFFFF;

    // Throws nes::image_error, before reading, when the image is too short.
    explicit experience_table_t(rom_t& image);
    // Writes the low 24 bits of each value.
    void save() const;

    std::vector<std::uint32_t> values;

private:
    rom_t* rom_;
};

std::unique_ptr<experience_table_t> make_experience_table(rom_t& image);

} // namespace nes
