#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace nes {

class rom_t;

// The troop gauge: six steps, each with a soldier threshold, a bar length and
// the two sides' NES colour indices. Step 0 has no threshold in the image.
class soldier_slot_table_t {
public:
    static constexpr std::size_t steps_count = 6;
    static constexpr std::size_t our_color_at = 0x5215F;
    static constexpr std::size_t enemy_color_at = 0x52165;
    static constexpr std::size_t length_low_at = 0x5216B;
    static constexpr std::size_t length_high_at = 0x52171;
    static constexpr std::size_t threshold_high_at = 0x52177;  // steps 1-5
    static constexpr std::size_t threshold_low_at = 0x5217C;
    static constexpr std::size_t region_size = 0x52181 - our_color_at;

    struct step_t {
        std::uint16_t threshold = 0;
        std::uint16_t length = 0;
        std::uint8_t our_color = 0;
        std::uint8_t enemy_color = 0;
    };

    // Throws nes::image_error, before reading, when the image is too short.
    explicit soldier_slot_table_t(rom_t& image);
    // Writes every step; step 0's threshold has no bytes.
    void save() const;

    std::array<step_t, steps_count> steps{};

private:
    rom_t* rom_;
};

std::unique_ptr<soldier_slot_table_t> make_soldier_slot_table(rom_t& image);

} // namespace nes
