#include "story/plot_fight.h"

#include "core/rom.h"

namespace nes {

plot_fight_t::plot_fight_t(rom_t& rom, std::uint8_t number)
    : id(number),
      before_talker(&rom, before_talker_base + number),
      after_talker(&rom, after_talker_base + number),
      attack_rate(&rom, attack_rate_base + number),
      coord{{&rom, block_x_base + number}, {&rom, cell_x_base + number}, {&rom, block_y_base + number},
            {&rom, cell_y_base + number}},
      terrain(&rom, terrain_base + number) {
    for (std::size_t k = 0; k < generals.size(); ++k) generals[k] = {&rom, generals_base + 5 * number + k};
}

void plot_fight_t::require_tables(const rom_t& rom) {
    const char* what = "story battles";
    rom.require(generals_base, 5 * count, what);
    for (const std::size_t base : {block_x_base, cell_x_base, block_y_base, cell_y_base, terrain_base,
                                   attack_rate_base, before_talker_base, after_talker_base})
        rom.require(base, count, what);
}

std::array<std::uint8_t, 5> plot_fight_t::get_generals() const {
    std::array<std::uint8_t, 5> numbers{};
    for (std::size_t k = 0; k < generals.size(); ++k) numbers[k] = generals[k].get();
    return numbers;
}

std::map<std::uint8_t, plot_fight_t> read_plot_fights(rom_t& rom) {
    plot_fight_t::require_tables(rom);
    std::map<std::uint8_t, plot_fight_t> fights;
    for (std::size_t n = 0; n < plot_fight_t::count; ++n) {
        const auto number = static_cast<std::uint8_t>(n);
        fights.emplace(number, plot_fight_t(rom, number));
    }
    return fights;
}

} // namespace nes
