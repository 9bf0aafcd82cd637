#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "world/map_coord.h"

namespace nes {

class hero_t;
class plot_fight_t;
class rom_t;

// What the story-battle editor's OK writes, read from its controls: one
// battle's bytes, the battle values of the generals in its five enemies and
// its membership in the per-battle lists. A value the editor could not show
// arrives here as it was read, so writing it changes nothing.
struct plot_fight_form_t {
    struct slot_t {
        std::uint8_t general = 0;
        std::uint8_t attack = 0;
        std::uint8_t defence = 0;
        std::uint8_t troops = 0;
        std::uint8_t plot = 0;  // enemy stratagem school
        std::uint8_t strategy = 0;
        std::uint8_t drop = 0;  // drop school
        std::uint8_t post_battle = 0;
        bool behead = false;   // extended editions only
        bool capture = false;  // extended editions only
    };

    // Why an apply was refused, in the order the checks run.
    enum class refusal_t {
        records_do_not_fit,
        music,
        only_recovery,
        special_invalid,
        surprise_ours,
        surprise_enemy,
        automatic,
        death,
    };

    std::array<slot_t, 5> enemies{};
    std::uint8_t attack_rate = 0;
    std::uint8_t terrain = 0;
    map_coord_t coord;
    std::uint8_t before_talker = 0;
    std::uint8_t after_talker = 0;

    bool music = false;
    bool only_recovery = false;
    bool special_invalid = false;
    bool surprise_ours = false;
    bool surprise_enemy = false;
    bool automatic = false;
    bool automatic_ours = false;
    bool automatic_enemy = false;
    std::uint8_t automatic_power = 0xFF;
    bool death = false;
    // The preset enemy formation; only extended editions keep one.
    std::optional<std::uint8_t> formation;

    // Whether writing the form would change a general record.
    bool changes_generals(const std::map<std::uint8_t, hero_t>& heroes) const;

    // Checks every refusal first: the fit of the general records (asked only
    // when a record would change) and then each per-battle list. The first
    // one that refuses is returned and nothing is written. Otherwise writes
    // the battle's bytes, the general records (in place; the caller saves the
    // table), the post-battle states, the lists and, on an extended edition,
    // the formation and the behead and capture tables. Every table is saved
    // only when this battle's values in it changed. A later slot naming the
    // same general as an earlier one wins.
    std::optional<refusal_t> apply(rom_t& image, plot_fight_t& fight, std::map<std::uint8_t, hero_t>& heroes,
                                   const std::function<bool()>& records_fit) const;
};

} // namespace nes
