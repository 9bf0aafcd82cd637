/*
 * Maps the first five recovery stratagems to their amounts. The constructor walks the stratagems
 * in order and gives the k-th recovery one position k. save writes the map entries in key order to
 * positions 0-4.
 */
#include "records/recovery_plot_table.h"

#include "core/rom.h"

namespace nes {

recovery_plot_table_t::recovery_plot_table_t(rom_t& image, const std::vector<plot_t>& plots) : rom(&image) {
    rom->require(low_base, positions, "recovery stratagem amounts");
    rom->require(high_base, positions, "recovery stratagem amounts");
    std::size_t k = 0;
    for (const plot_t& p : plots) {
        // Stops after five, so any later recovery stratagem gets no entry.
        if (k == positions) break;
        if (p.type != static_cast<std::uint8_t>(plot_type_t::recovery)) continue;
        amounts[p.index] = rom->split_word(low_base + k, high_base + k);
        ++k;
    }
}

void recovery_plot_table_t::save() {
    std::size_t k = 0;
    for (const auto& [n, amount] : amounts) {
        if (k == positions) break;
        rom->set_split_word(low_base + k, high_base + k, amount);
        ++k;
    }
}

std::unique_ptr<recovery_plot_table_t> make_recovery_plot_table(rom_t& image, const std::vector<plot_t>& plots) {
    return std::make_unique<recovery_plot_table_t>(image, plots);
}

} // namespace nes
