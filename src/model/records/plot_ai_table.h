#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace nes {

class rom_t;

// How the enemy picks a stratagem category: twelve levels by soldiers left,
// each with four cumulative thresholds against a random value, one per
// option; and the success rates by difference in intelligence.
class plot_ai_table_t {
public:
    static constexpr std::size_t random_at = 0x51D57;
    static constexpr std::size_t levels_base = 0x51C0E;      // + 4 × level + threshold
    static constexpr std::size_t categories_base = 0x51C3E;  // + option
    // Differences when the user is smarter (+0), their rates (+4), differences
    // when the user is less smart (+8), their rates (+12). The first two bytes
    // are also the "always succeeds" flags of stratagems 53 and 54.
    static constexpr std::size_t rates_base = 0x7BBE0;
    static constexpr std::size_t level_count = 12;
    static constexpr std::uint8_t last_threshold = 0x10;  // the last option always applies

    // Throws nes::image_error, before reading, when the image lacks a region.
    explicit plot_ai_table_t(rom_t& image);

    void save();

    rom_t* rom = nullptr;
    std::uint8_t random_value = 0;
    std::array<std::uint8_t, 4 * level_count> levels{};
    std::array<std::uint8_t, 4> option_categories{};
    std::array<std::uint8_t, 16> success_rates{};
};

std::unique_ptr<plot_ai_table_t> make_plot_ai_table(rom_t& image);

} // namespace nes
