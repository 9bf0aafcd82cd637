/*
 * Lays out the 112 death figures: the constructor reads each figure's base tile and layout kind,
 * expands them into six tile slots through a fixed table, and picks the bank from the figure
 * number; get_tiles then fetches the slot images from the figure tiles.
 */
#include "world/figure_table.h"

#include <algorithm>

#include "core/rom.h"

namespace nes {

figure_slots_t expand_figure_layout(std::uint8_t base, std::uint8_t kind, const figure_slots_t& previous) {
    constexpr int e = -1;  // empty slot
    // Slot k holds base + step, or stays empty; the last row is the fallback.
    static constexpr std::array<std::pair<std::uint8_t, std::array<int, 6>>, 5> layouts{{
        {0, {0, 1, e, 2, 3, 4}},
        {2, {e, 0, 1, 2, 3, 4}},
        {6, {e, 0, e, 1, 2, 3}},
        {8, {e, e, 0, 1, 2, 3}},
        {10, {e, e, e, 0, 1, 2}},
    }};
    const auto tile = [base](int step) { return static_cast<std::uint8_t>(base + step); };
    figure_slots_t slots = previous;
    const auto known = std::find_if(layouts.begin(), layouts.end(), [kind](const auto& l) { return l.first == kind; });
    // An unknown kind fills only the lower row, slots 3-5, and the upper row keeps previous; base
    // 0x10 gives 0x10, 0x11, 0x12 there.
    if (known == layouts.end()) {
        for (int k = 0; k < 3; ++k) slots[static_cast<std::size_t>(3 + k)] = tile(k);
        return slots;
    }
    // A known kind overwrites all six slots, so previous matters only for unknown kinds; kind 6
    // with base 0x20 gives -, 0x20, -, 0x21, 0x22, 0x23.
    for (std::size_t k = 0; k < slots.size(); ++k)
        slots[k] = known->second[k] == e ? empty_figure_slot : tile(known->second[k]);
    return slots;
}

std::optional<std::uint8_t> lowest_figure_slot(const figure_slots_t& slots) {
    std::optional<std::uint8_t> lowest;
    for (const std::uint8_t slot : slots)
        if (slot != empty_figure_slot && (!lowest || slot < *lowest)) lowest = slot;
    return lowest;
}

figure_table_t::figure_table_t(rom_t& image, const figure_tiles_t& figure_tiles) : rom(&image), tiles(&figure_tiles) {
    image.require(figure_base, figure_count * figure_bytes, "death figures");
    for (std::size_t n = 0; n < figure_count; ++n) {
        figure_entry_t& entry = entries_[n];
        entry.kind = image.byte(kind_offset(n));
        // Figures 0-55 take bank 0 and figures 56-111 take bank 1.
        entry.bank = n < first_bank1_figure ? 0 : 1;
        entry.tile_slots = expand_figure_layout(image.byte(base_offset(n)), entry.kind);
    }
}

figure_entry_t figure_table_t::get(std::size_t figure) const {
    return figure < figure_count ? entries_[figure] : figure_entry_t{};
}

figure_images_t figure_table_t::get_tiles(const figure_entry_t& entry) const {
    return tiles->get_tiles(entry.bank, entry.tile_slots);
}

} // namespace nes
