#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nes {

class rom_t;

// Single values and short lists that change how some stratagems work.
class special_plot_table_t {
public:
    static constexpr std::size_t immune_base = 0x7BC20;
    static constexpr std::size_t immune_count = 7;
    static constexpr std::size_t silence_base = 0x7BC38;
    static constexpr std::size_t silence_count = 13;
    static constexpr std::size_t weakened_at = 0x52506;
    static constexpr std::size_t strengthened_at = 0x52520;
    // Also the fifth amount of the item recovery table: whichever editor
    // applies last sets it.
    static constexpr std::size_t revived_high = 0x724B2;
    static constexpr std::size_t revived_low = 0x724B6;

    // Throws nes::image_error, before reading, when the image lacks a region.
    explicit special_plot_table_t(rom_t& image);

    void save();

    // Rebuild a list from its members in order (0x00 fills; an empty silence
    // list starts with 0xFF).
    void set_immune_heroes(const std::vector<std::uint8_t>& members);
    void set_silence_plots(const std::vector<std::uint8_t>& members);

    rom_t* rom = nullptr;
    std::vector<std::uint8_t> immune_heroes;  // 0x00: empty place
    std::vector<std::uint8_t> silence_plots;  // 0x00 and 0xFF: empty place
    std::uint8_t weakened_category = 0;
    std::uint8_t strengthened_category = 0;
    std::uint16_t revived_soldiers = 0;
};

std::unique_ptr<special_plot_table_t> make_special_plot_table(rom_t& image);

} // namespace nes
