/*
 * Reads both surprise-attack sides from their scattered slot addresses and writes them back with
 * DF in empty slots.
 */
#include "story/plot_fight_surprise.h"

namespace nes {

namespace {
// Any byte from 80 up counts as empty, so both FF and the written DF read as empty.
bool is_battle(std::uint8_t b) { return b < 0x80; }
} // namespace

plot_fight_surprise_t::plot_fight_surprise_t(rom_t& image) : rom(&image) {
    battle_set_t::require(image, ours_slots, "surprise attacks");
    battle_set_t::require(image, enemy_slots, "surprise attacks");
    ours.read(image, ours_slots, is_battle);
    enemy.read(image, enemy_slots, is_battle);
}

bool plot_fight_surprise_t::set(battle_set_t& side, std::uint8_t battle, bool on) {
    if (on) return side.add(battle);
    side.remove(battle);
    return true;
}

void plot_fight_surprise_t::save() {
    ours.write(*rom, ours_slots, empty_written);
    enemy.write(*rom, enemy_slots, empty_written);
}

} // namespace nes
