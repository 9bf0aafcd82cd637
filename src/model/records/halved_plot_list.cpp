#include "records/halved_plot_list.h"

#include "core/rom.h"
#include "records/plot_list_bytes.h"

namespace nes {

halved_plot_list_t::halved_plot_list_t(rom_t& image) : rom(&image) {
    rom->require(base, count, "halved-success stratagems");
    plots = rom->read(base, count);
}

void halved_plot_list_t::save() { rom->write(base, plots); }

void halved_plot_list_t::set_plots(const std::vector<std::uint8_t>& members) {
    plots = plot_list_bytes(members, count);
}

std::unique_ptr<halved_plot_list_t> make_halved_plot_list(rom_t& image) {
    return std::make_unique<halved_plot_list_t>(image);
}

} // namespace nes
