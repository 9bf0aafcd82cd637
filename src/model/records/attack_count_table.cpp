/*
 * Keeps physical and stratagem attack counts for generals, weapon kinds, weapons and formation
 * slots. Each group sits in two parallel byte tables indexed by the same key. Only an image that
 * is_vexal() accepts is read or written; for any other, construction and save do nothing. Weapons
 * are the goods whose type falls among the weapon kinds, and formations are the plots marked as
 * formations.
 */
#include "records/attack_count_table.h"

#include "core/rom.h"
#include "records/goods_table.h"
#include "records/plot_table.h"

namespace nes {

namespace {

constexpr std::size_t general_count = 256;

attack_counts_t read_pair(const rom_t& image, std::size_t physical, std::size_t stratagem, std::size_t key) {
    // The pair is (physical, stratagem), read at the same key in both tables.
    return {image.byte(physical + key), image.byte(stratagem + key)};
}

// Keys past a table's end have no bytes and are not written.
void write_map(rom_t& image, const std::map<std::uint8_t, attack_counts_t>& map, std::size_t physical,
               std::size_t stratagem, std::size_t count) {
    for (const auto& [key, counts] : map) {
        // Keys at or past the table's count are skipped: with a count of 10, key 12 writes
        // nothing.
        if (key >= count) continue;
        // set_byte checks the image's end and every standing fence on each byte.
        image.set_byte(physical + key, counts.first);
        image.set_byte(stratagem + key, counts.second);
    }
}

} // namespace

attack_count_table_t::attack_count_table_t(rom_t& image, const plot_table_t& plots) : rom(&image) {
    // For any other image the maps stay empty, so get() gives {0, 0} for every general.
    if (!rom->is_vexal()) return;
    // Every table is checked before any map is filled, so a short image throws with all maps
    // empty.
    rom->require(general_physical, general_count, "general attack counts");
    rom->require(general_stratagem, general_count, "general attack counts");
    rom->require(weapon_type_physical, weapon_type_count, "weapon kind attack counts");
    rom->require(weapon_type_stratagem, weapon_type_count, "weapon kind attack counts");
    rom->require(weapon_physical, item_count, "weapon attack counts");
    rom->require(weapon_stratagem, item_count, "weapon attack counts");
    rom->require(formation_physical, formation_count, "formation attack counts");
    rom->require(formation_stratagem, formation_count, "formation attack counts");
    // The goods table is built only to pick out the weapons and is freed when the constructor
    // ends.
    const auto items = make_goods_table(*rom);

    for (std::size_t g = 0; g < general_count; ++g)
        generals[static_cast<std::uint8_t>(g)] = read_pair(*rom, general_physical, general_stratagem, g);
    for (std::size_t t = 0; t < weapon_type_count; ++t)
        weapon_types[static_cast<std::uint8_t>(t)] = read_pair(*rom, weapon_type_physical, weapon_type_stratagem, t);
    for (const auto& [id, item] : *items)
        if (item.type >= first_weapon_kind && item.type <= last_weapon_kind)
            weapons[id] = read_pair(*rom, weapon_physical, weapon_stratagem, id);
    // Only the ten formation slots: another stratagem given type 4 would
    // reach into the tables around them.
    for (const plot_t& plot : plots)
        if (plot.is_formation()) {
            // A formation's slot is its plot index less first_formation, so the first formation
            // plot gets slot 0.
            const auto f = static_cast<std::uint8_t>(plot.index - plot_t::first_formation);
            formations[f] = read_pair(*rom, formation_physical, formation_stratagem, f);
        }
}

attack_counts_t attack_count_table_t::get(std::uint8_t general) const {
    const auto it = generals.find(general);
    // A general missing from the map reads as no attacks.
    return it == generals.end() ? attack_counts_t{0, 0} : it->second;
}

void attack_count_table_t::save() {
    // As in the constructor, nothing is written unless is_vexal() holds.
    if (!rom->is_vexal()) return;
    write_map(*rom, generals, general_physical, general_stratagem, general_count);
    write_map(*rom, weapon_types, weapon_type_physical, weapon_type_stratagem, weapon_type_count);
    write_map(*rom, weapons, weapon_physical, weapon_stratagem, item_count);
    write_map(*rom, formations, formation_physical, formation_stratagem, formation_count);
}

} // namespace nes
