/*
 * Loads and saves the two restricted-stratagem battle runs. Each run is read together with its
 * closing byte, so a battle stored there joins the set. On save only the slots are written, and
 * the closing byte is read back first and handed to the write.
 */
#include "story/plot_fight_limit.h"

#include <optional>

namespace nes {

namespace {

bool is_battle(std::uint8_t b) { return b != plot_fight_limit_t::empty; }

// None when the closing byte is FF, so the write has no battle to leave out.
std::optional<std::uint8_t> closing_battle(const rom_t& image, std::size_t closing) {
    const std::uint8_t b = image.byte(closing);
    if (!is_battle(b)) return std::nullopt;
    return b;
}

} // namespace

plot_fight_limit_t::plot_fight_limit_t(rom_t& image) : rom(&image) {
    const char* what = "stratagem restrictions";
    // One more than the slots, to cover the closing byte that the read includes.
    image.require(special_first, special_slots + 1, what);
    image.require(recovery_first, recovery_slots + 1, what);
    special_invalid.read(image, battle_set_t::run(special_first, special_slots + 1), is_battle);
    only_recovery.read(image, battle_set_t::run(recovery_first, recovery_slots + 1), is_battle);
}

void plot_fight_limit_t::save() {
    special_invalid.write(*rom, battle_set_t::run(special_first, special_slots), empty,
                          closing_battle(*rom, special_closing));
    only_recovery.write(*rom, battle_set_t::run(recovery_first, recovery_slots), empty,
                        closing_battle(*rom, recovery_closing));
}

} // namespace nes
