/*
 * Builds byte views of the 128 story battles over the image's parallel tables. `read_plot_fights`
 * first has `require_tables` check that every table fits in the image, and only then makes one
 * view per battle number. Each view's references point at a table base plus the battle number,
 * except the general bytes, which lie five to a battle.
 */
#include "story/plot_fight.h"

#include "core/rom.h"

namespace nes {

plot_fight_t::plot_fight_t(rom_t& image, std::uint8_t number)
    : id(number),
      before_talker(&image, before_talker_base + number),
      after_talker(&image, after_talker_base + number),
      attack_rate(&image, attack_rate_base + number),
      coord{{&image, block_x_base + number}, {&image, cell_x_base + number}, {&image, block_y_base + number},
            {&image, cell_y_base + number}},
      terrain(&image, terrain_base + number) {
    // Battle n's generals are bytes 5n to 5n+4 of their table: battle 2 reaches 0x6AD9A through
    // 0x6AD9E.
    for (std::size_t k = 0; k < generals.size(); ++k) generals[k] = {&image, generals_base + 5 * number + k};
}

void plot_fight_t::require_tables(const rom_t& image) {
    const char* what = "story battles";
    // The general table holds five bytes per battle, so its check spans 640 bytes; each of the
    // other eight tables holds one byte per battle.
    image.require(generals_base, 5 * count, what);
    for (const std::size_t base : {block_x_base, cell_x_base, block_y_base, cell_y_base, terrain_base,
                                   attack_rate_base, before_talker_base, after_talker_base})
        image.require(base, count, what);
}

std::array<std::uint8_t, 5> plot_fight_t::get_generals() const {
    std::array<std::uint8_t, 5> numbers{};
    for (std::size_t k = 0; k < generals.size(); ++k) numbers[k] = generals[k].get();
    return numbers;
}

std::map<std::uint8_t, plot_fight_t> read_plot_fights(rom_t& image) {
    plot_fight_t::require_tables(image);
    std::map<std::uint8_t, plot_fight_t> fights;
    for (std::size_t n = 0; n < plot_fight_t::count; ++n) {
        const auto number = static_cast<std::uint8_t>(n);
        fights.emplace(number, plot_fight_t(image, number));
    }
    return fights;
}

} // namespace nes
