#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nes {

class rom_t;

// The 32 drop schools, six items each, read by school number (the enemy
// generals of a story battle name theirs).
class drop_school_table_t {
public:
    static constexpr std::size_t school_count = 32;
    static constexpr std::size_t items_per_school = 6;
    static constexpr std::size_t schools_at = 0x534D0;  // + 6 * school

    using school_t = std::array<std::uint8_t, items_per_school>;

    // Throws nes::image_error, before reading, when the image is too short.
    explicit drop_school_table_t(rom_t& image);
    void save();

    rom_t* rom = nullptr;
    std::vector<school_t> schools;

private:
    void require() const;
};

// The drop parameters, single bytes beside the schools.
inline constexpr std::size_t drop_random_range_at = 0x53490;  // the random number runs from 0 to this
inline constexpr std::size_t drop_chance_at = 0x5347B;        // chance of a random number, n / 255
inline constexpr std::size_t drop_rates_at = 0x534CA;         // six thresholds

// The six thresholds in order; throws nes::image_error when the image is too short.
std::array<std::uint8_t, 6> read_drop_rates(const rom_t& image);
void write_drop_rates(rom_t& image, const std::array<std::uint8_t, 6>& rates);

} // namespace nes
