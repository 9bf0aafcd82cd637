/*
 * Holds the 19 battle stratagem bytes as a plain vector: read verbatim, rebuilt from a member
 * list, and written back whole at base.
 */
#include "records/other_plot_table.h"

#include "core/rom.h"
#include "records/plot_list_bytes.h"

namespace nes {

other_plot_table_t::other_plot_table_t(rom_t& image) : rom(&image) {
    rom->require(base, count, "battle stratagems");
    // All 19 bytes are copied, empty places included.
    battle_plots = rom->read(base, count);
}

void other_plot_table_t::save() { rom->write(base, battle_plots); }

void other_plot_table_t::set_battle_plots(const std::vector<std::uint8_t>& members) {
    // plot_list_bytes lays the members out for the 19 places.
    battle_plots = plot_list_bytes(members, count, 0xFF);
}

std::unique_ptr<other_plot_table_t> make_other_plot_table(rom_t& image) {
    return std::make_unique<other_plot_table_t>(image);
}

} // namespace nes
