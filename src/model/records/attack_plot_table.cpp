/*
 * Reads and writes the attack settings of attack stratagems, kept as seven parallel byte tables
 * indexed by position. The constructor walks the plot list and gives position k to the k-th attack
 * stratagem it meets, keying the entry by that stratagem's index. save walks the map in ascending
 * key order instead, so the k-th key goes back to position k.
 */
#include "records/attack_plot_table.h"

#include "core/rom.h"

namespace nes {

attack_plot_table_t::attack_plot_table_t(rom_t& image, const std::vector<plot_t>& plots) : rom(&image) {
    // All seven tables are checked for 15 bytes before anything is read, so a short image throws
    // without a partial load.
    for (std::size_t table : {multiplier_low, multiplier_high, base_low, base_high, palette_base, sound_base,
                              animation_base})
        rom->require(table, positions, "attack stratagem settings");
    std::size_t k = 0;
    for (const plot_t& p : plots) {
        // Only the first 15 attack stratagems get an entry; later ones are never read and so never
        // saved.
        if (k == positions) break;
        if (!is_attack(p)) continue;
        // operator[] creates the entry keyed by stratagem index, not by position.
        attack_plot_t& e = entries[p.index];
        e.multiplier = rom->split_word(multiplier_low + k, multiplier_high + k);
        e.base = rom->split_word(base_low + k, base_high + k);
        e.palette = rom->byte(palette_base + k);
        e.sound = rom->byte(sound_base + k);
        e.animation = rom->byte(animation_base + k);
        ++k;
    }
}

void attack_plot_table_t::save() {
    std::size_t k = 0;
    // Stops after 15 entries, matching the read.
    for (const auto& [n, e] : entries) {
        if (k == positions) break;
        rom->set_byte(animation_base + k, e.animation);
        rom->set_byte(palette_base + k, e.palette);
        rom->set_byte(sound_base + k, e.sound);
        rom->set_split_word(base_low + k, base_high + k, e.base);
        rom->set_split_word(multiplier_low + k, multiplier_high + k, e.multiplier);
        ++k;
    }
}

std::unique_ptr<attack_plot_table_t> make_attack_plot_table(rom_t& image, const std::vector<plot_t>& plots) {
    return std::make_unique<attack_plot_table_t>(image, plots);
}

} // namespace nes
