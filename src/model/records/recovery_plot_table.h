#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "records/plot.h"

namespace nes {

class rom_t;

// The recovery amounts of the first five recovery stratagems. The table is
// not indexed by stratagem number: position k belongs to the k-th recovery
// stratagem in stratagem order.
class recovery_plot_table_t {
public:
    static constexpr std::size_t positions = 5;
    static constexpr std::size_t low_base = 0x7BBF0;   // + position
    static constexpr std::size_t high_base = 0x7BBF5;  // + position

    // Throws nes::image_error, before reading, when the image lacks the table.
    recovery_plot_table_t(rom_t& image, const std::vector<plot_t>& plots);

    // Writes entry k, in key order, to position k.
    void save();

    rom_t* rom = nullptr;
    // Stratagem number to amount.
    std::map<std::uint8_t, std::uint16_t> amounts;
};

std::unique_ptr<recovery_plot_table_t> make_recovery_plot_table(rom_t& image, const std::vector<plot_t>& plots);

} // namespace nes
