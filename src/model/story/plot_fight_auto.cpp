/*
 * Reads the eight automatic-stratagem slots into a map keyed by battle, lets the editor change
 * that map, and writes it back. The constructor checks and reads the four parallel tables. `set`
 * and `erase` change only the map, and `save` rewrites all eight slots from it, so edits reach the
 * image only through `save`.
 */
#include "story/plot_fight_auto.h"

#include "core/rom.h"

namespace nes {

plot_fight_auto_t::plot_fight_auto_t(rom_t& image) : rom(&image) {
    const char* what = "automatic stratagems";
    for (const std::size_t base : {battle_base, ours_base, enemy_base, power_base}) image.require(base, slot_count, what);
    for (std::size_t i = 0; i < slot_count; ++i) {
        const std::uint8_t battle = image.byte(battle_base + i);
        // FF marks a free slot and never becomes a key, so reading leaves at most eight entries.
        if (battle == free_battle) continue;
        // A battle in two slots keeps the later one.
        entries[battle] = {battle, image.byte(ours_base + i) == flag_set, image.byte(enemy_base + i) == flag_set,
                           image.byte(power_base + i)};
    }
}

std::optional<plot_fight_auto_t::entry_t> plot_fight_auto_t::find(std::uint8_t battle) const {
    const auto found = entries.find(battle);
    if (found == entries.end()) return std::nullopt;
    return found->second;
}

bool plot_fight_auto_t::set(const entry_t& entry) {
    // Replacing a battle already held needs no new slot, so only a new battle is refused once
    // eight are held.
    if (!has(entry.battle) && entries.size() >= slot_count) return false;
    entries[entry.battle] = entry;
    return true;
}

void plot_fight_auto_t::save() {
    auto entry = entries.begin();
    for (std::size_t i = 0; i < slot_count; ++i) {
        entry_t e{free_battle, false, false, 0};
        // The map yields entries in ascending battle order; once they run out, the remaining slots
        // are written as free.
        if (entry != entries.end()) e = (entry++)->second;
        rom->set_byte(battle_base + i, e.battle);
        rom->set_byte(ours_base + i, e.ours ? flag_set : 0);
        rom->set_byte(enemy_base + i, e.enemy ? flag_set : 0);
        rom->set_byte(power_base + i, e.power);
    }
}

} // namespace nes
