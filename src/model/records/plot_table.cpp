#include "records/plot_table.h"

#include "core/rom.h"

namespace nes {

plot_table_t::plot_table_t(rom_t& image) : rom(&image) {
    // Every fixed region first, so a short image fails before anything is read.
    for (std::size_t table : {plot_t::pointer_low, plot_t::pointer_high, plot_t::level_base, plot_t::type_base,
                              plot_t::our_sp_base, plot_t::our_target_base, plot_t::always_success_base,
                              plot_t::enemy_target_base, plot_t::enemy_sp_base})
        rom->require(table, plot_t::count, "stratagem tables");
    records.resize(plot_t::count);
    for (std::size_t n = 0; n < plot_t::count; ++n) records[n].decode(*rom, static_cast<std::uint8_t>(n));
}

std::size_t plot_table_t::start() const {
    return plot_t::name_base + rom->split_word(plot_t::pointer_low, plot_t::pointer_high);
}

std::size_t plot_table_t::packed_end(std::optional<std::uint8_t> renamed, const game_text_t& name) const {
    std::size_t end = start();
    for (const auto& r : records)
        end += plot_t::name_bytes(renamed && *renamed == r.index ? name : r.name).size();
    return end;
}

bool plot_table_t::fits(std::optional<std::uint8_t> renamed, const game_text_t& name) const {
    for (const auto& r : records)
        if (!plot_t::name_reads_back(renamed && *renamed == r.index ? name : r.name)) return false;
    return packed_end(renamed, name) <= name_area_end;
}

bool plot_table_t::save() {
    if (!fits()) return false;
    std::size_t position = start();
    for (const auto& r : records) {
        rom->set_split_word(plot_t::pointer_low + r.index, plot_t::pointer_high + r.index,
                            static_cast<std::uint16_t>(position - plot_t::name_base));
        position += r.encode(*rom, position);
    }
    for (auto& r : records) r.decode_attributes(*rom);
    return true;
}

} // namespace nes
