#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nes {

class rom_t;

// The special stratagems usable in battle. The game's list runs on for two
// more bytes, but those are the first two stratagems of enemy school 0: this
// table owns only the 19 places before them and never touches the school.
class other_plot_table_t {
public:
    static constexpr std::size_t base = 0x52A24;
    static constexpr std::size_t count = 19;

    // Throws nes::image_error, before reading, when the image lacks the list.
    explicit other_plot_table_t(rom_t& image);

    void save();
    // Rebuild the list from its members in order (0x00 fills; an empty list
    // starts with 0xFF).
    void set_battle_plots(const std::vector<std::uint8_t>& members);

    rom_t* rom = nullptr;
    std::vector<std::uint8_t> battle_plots;  // 0x00 and 0xFF: empty place
};

std::unique_ptr<other_plot_table_t> make_other_plot_table(rom_t& image);

} // namespace nes
