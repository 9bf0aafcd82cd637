/*
 * Holds two short stratagem lists and three single values at fixed offsets. The setters rebuild
 * the lists through plot_list_bytes at their fixed byte counts, and save writes everything back in
 * place.
 */
#include "records/plot_rules_table.h"

#include "core/rom.h"
#include "records/plot_list_bytes.h"

namespace nes {

// Each region is required before any read, so a short image throws with nothing loaded.
special_plot_table_t::special_plot_table_t(rom_t& image) : rom(&image) {
    rom->require(immune_base, immune_count, "immune generals");
    rom->require(silence_base, silence_count, "silence stratagems");
    for (std::size_t at : {weakened_at, strengthened_at, revived_high, revived_low}) rom->require(at, 1);
    immune_heroes = rom->read(immune_base, immune_count);
    silence_plots = rom->read(silence_base, silence_count);
    weakened_category = rom->byte(weakened_at);
    strengthened_category = rom->byte(strengthened_at);
    // The low byte sits four bytes after the high byte.
    revived_soldiers = rom->split_word(revived_low, revived_high);
}

void special_plot_table_t::set_immune_heroes(const std::vector<std::uint8_t>& members) {
    immune_heroes = plot_list_bytes(members, immune_count);
}

void special_plot_table_t::set_silence_plots(const std::vector<std::uint8_t>& members) {
    // Example: no members gives 0xFF followed by twelve zeros, while an empty immune list stays
    // all zeros.
    silence_plots = plot_list_bytes(members, silence_count, 0xFF);
}

void special_plot_table_t::save() {
    rom->write(immune_base, immune_heroes);
    rom->write(silence_base, silence_plots);
    rom->set_byte(weakened_at, weakened_category);
    rom->set_byte(strengthened_at, strengthened_category);
    rom->set_split_word(revived_low, revived_high, revived_soldiers);
}

std::unique_ptr<special_plot_table_t> make_special_plot_table(rom_t& image) {
    return std::make_unique<special_plot_table_t>(image);
}

} // namespace nes
