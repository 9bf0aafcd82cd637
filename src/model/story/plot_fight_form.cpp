/*
 * Carries out the story-battle editor's form in two passes. The first pass loads every affected
 * table and edits only its in-memory model: first the general-record fit, then each per-battle
 * list, any of which can refuse. The second pass writes the battle's own bytes, the general
 * records, the post-battle states and the lists. Each list has a changed flag, taken by comparing
 * its stored membership with the wanted one before the edit, and that flag decides whether the
 * list is saved. Formation and behead or capture tables are loaded and written only on extended
 * editions.
 */
#include "story/plot_fight_form.h"

#include <tuple>

#include "core/rom.h"
#include "records/hero.h"
#include "records/hero_ext_table.h"
#include "records/hero_state_table.h"
#include "story/fight_formation_table.h"
#include "story/plot_fight.h"
#include "story/plot_fight_auto.h"
#include "story/plot_fight_death.h"
#include "story/plot_fight_limit.h"
#include "story/plot_fight_music.h"
#include "story/plot_fight_surprise.h"

namespace nes {
namespace {

using values_t = std::tuple<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t>;

// Both overloads list the six values in the same order, so a record and a slot compare equal
// exactly when all six match.
values_t values_of(const hero_t& h) { return {h.attack, h.defence, h.troops, h.plot, h.strategy, h.drop}; }
values_t values_of(const plot_fight_form_t::slot_t& s) {
    return {s.attack, s.defence, s.troops, s.plot, s.strategy, s.drop};
}

void store(hero_t& h, const plot_fight_form_t::slot_t& s) {
    h.attack = s.attack;
    h.defence = s.defence;
    h.troops = s.troops;
    h.plot = s.plot;
    h.strategy = s.strategy;
    h.drop = s.drop;
}

// A ticked box names this battle; an unticked one clears only an entry that
// names this battle, so a general beheaded after another battle stays so.
bool mark_battle(std::map<std::uint8_t, std::uint8_t>& table, std::uint8_t general, std::uint8_t battle, bool on) {
    // A general with no entry is inserted as 0 before the check, so for battle 0 an unticked box
    // turns that 0 into FF.
    std::uint8_t& entry = table[general];
    const std::uint8_t before = entry;
    if (on) entry = battle;
    else if (entry == battle) entry = 0xFF;
    // True only when the byte actually moved; ticking a box that already names this battle returns
    // false.
    return entry != before;
}

} // namespace

bool plot_fight_form_t::changes_generals(const std::map<std::uint8_t, hero_t>& heroes) const {
    // Later enemies win, so the values each general ends with are gathered first.
    std::map<std::uint8_t, values_t> final_values;
    // Slots naming a general with no record are skipped, since they have no record to change.
    for (const slot_t& s : enemies)
        if (heroes.contains(s.general)) final_values[s.general] = values_of(s);
    // Only each general's last slot is compared: if slots 1 and 4 both name general 7, slot 4's
    // values decide.
    for (const auto& [g, v] : final_values)
        if (values_of(heroes.at(g)) != v) return true;
    return false;
}

std::optional<plot_fight_form_t::refusal_t> plot_fight_form_t::apply(
    rom_t& image, plot_fight_t& fight, std::map<std::uint8_t, hero_t>& heroes,
    const std::function<bool()>& records_fit) const {
    const std::uint8_t n = fight.id;
    const bool vexal = image.is_vexal();

    // Every model is made before anything is written, so an image too short
    // for one of them throws with the image as it was.
    plot_fight_music_t music_list(image);
    plot_fight_limit_t limit(image);
    plot_fight_surprise_t surprise(image);
    plot_fight_auto_t autos(image);
    plot_fight_death_t death_list(image);
    hero_state_table_t states(image);
    std::optional<fight_formation_table_t> formations;
    std::optional<hero_ext_table_t> ext;
    // Only extended editions have the formation and behead or capture tables, so only then are
    // they loaded.
    if (vexal) {
        formations.emplace(image);
        ext.emplace(image);
    }

    const bool generals_change = changes_generals(heroes);
    // An empty callback counts as fitting, and it is asked only when a record would change;
    // refusing here leaves every model untouched.
    if (generals_change && records_fit && !records_fit()) return refusal_t::records_do_not_fit;

    // Taken before the edit below, this flag later decides whether the music list is saved.
    const bool music_changed = music_list.has(n) != music;
    if (music) {
        if (!music_list.add(n)) return refusal_t::music;
    } else {
        music_list.remove(n);
    }

    // A difference in either restriction set means the shared limit tables are saved once.
    const bool limit_changed =
        limit.has_only_recovery(n) != only_recovery || limit.has_special_invalid(n) != special_invalid;
    if (only_recovery) {
        if (!limit.add_only_recovery(n)) return refusal_t::only_recovery;
    } else {
        limit.remove_only_recovery(n);
    }
    if (special_invalid) {
        if (!limit.add_special_invalid(n)) return refusal_t::special_invalid;
    } else {
        limit.remove_special_invalid(n);
    }

    const bool surprise_changed = surprise.has_ours(n) != surprise_ours || surprise.has_enemy(n) != surprise_enemy;
    // Both sides are set even when unchanged; adding a battle that is already present changes
    // nothing.
    if (!surprise.set_ours(n, surprise_ours)) return refusal_t::surprise_ours;
    if (!surprise.set_enemy(n, surprise_enemy)) return refusal_t::surprise_enemy;

    std::optional<plot_fight_auto_t::entry_t> wanted;
    if (automatic) wanted = plot_fight_auto_t::entry_t{n, automatic_ours, automatic_enemy, automatic_power};
    // Comparing the optionals covers every case: no entry with automatic off compares equal, and
    // an entry with other flags or power differs.
    const bool auto_changed = autos.find(n) != wanted;
    if (wanted) {
        if (!autos.set(*wanted)) return refusal_t::automatic;
    } else {
        autos.erase(n);
    }

    const bool death_changed = death_list.has(n) != death;
    if (death) {
        if (!death_list.add(n)) return refusal_t::death;
    } else {
        death_list.remove(n);
    }

    // Every check passed: write.
    for (std::size_t k = 0; k < enemies.size(); ++k) fight.generals[k].set(enemies[k].general);
    fight.attack_rate.set(attack_rate);
    fight.terrain.set(terrain);

    bool states_changed = false;
    for (const slot_t& s : enemies) {
        const auto hero = heroes.find(s.general);
        if (hero != heroes.end()) store(hero->second, s);
        std::uint8_t& post = states.post_battle[s.general];
        states_changed |= post != s.post_battle;
        // A later slot naming the same general overwrites the earlier post-battle state, just as
        // it does the record.
        post = s.post_battle;
    }
    if (states_changed) states.save();

    fight.coord.set(coord);
    fight.before_talker.set(before_talker);
    fight.after_talker.set(after_talker);

    if (music_changed) music_list.save();
    if (limit_changed) limit.save();
    if (surprise_changed) surprise.save();
    if (auto_changed) autos.save();
    if (death_changed) death_list.save();

    if (vexal) {
        // A form without a formation leaves the table alone; when it differs, every held entry is
        // written back, not just this battle's.
        if (formation && formations->get(n) != *formation) {
            formations->formations[n] = *formation;
            for (const auto& [battle, f] : formations->formations) image.set_byte(fight_formation_table_t::base + battle, f);
        }
        bool ext_changed = false;
        for (const slot_t& s : enemies) {
            // Slots run in order, so a general in two slots ends with the later slot's tick:
            // ticked in slot 1 but not in slot 4 means cleared.
            ext_changed |= mark_battle(ext->behead_battle, s.general, n, s.behead);
            ext_changed |= mark_battle(ext->capture_battle, s.general, n, s.capture);
        }
        if (ext_changed) ext->save();
    }
    return std::nullopt;
}

} // namespace nes
