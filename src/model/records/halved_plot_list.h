#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nes {

class rom_t;

// The stratagems that succeed only half as often: 5 places, 0x00 empty.
class halved_plot_list_t {
public:
    static constexpr std::size_t base = 0x7BC45;
    static constexpr std::size_t count = 5;

    // Throws nes::image_error, before reading, when the image lacks the list.
    explicit halved_plot_list_t(rom_t& image);

    void save();
    // Rebuild the list from its members in order, 0x00 filling the rest.
    void set_plots(const std::vector<std::uint8_t>& members);

    rom_t* rom = nullptr;
    std::vector<std::uint8_t> plots;
};

std::unique_ptr<halved_plot_list_t> make_halved_plot_list(rom_t& image);

} // namespace nes
