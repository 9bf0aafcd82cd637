#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "story/battle_set.h"

namespace nes {

class rom_t;

// The story battles that open with a surprise attack, by our side and by the
// enemy, three each. A slot byte from 80 up is empty; the save marks empty
// slots DF.
class plot_fight_surprise_t {
public:
    static constexpr std::array<std::size_t, 3> ours_slots = {0x79765, 0x79769, 0x79771};
    static constexpr std::array<std::size_t, 3> enemy_slots = {0x797A9, 0x797AD, 0x797B1};
    static constexpr std::uint8_t empty_written = 0xDF;

    // Throws nes::image_error, before reading, when a slot lies past the image.
    explicit plot_fight_surprise_t(rom_t& image);

    bool has_ours(std::uint8_t battle) const { return ours.has(battle); }
    bool has_enemy(std::uint8_t battle) const { return enemy.has(battle); }
    // True adds (nothing changes when it is there), false removes; false is
    // returned only when a new battle finds the side full.
    bool set_ours(std::uint8_t battle, bool on) { return set(ours, battle, on); }
    bool set_enemy(std::uint8_t battle, bool on) { return set(enemy, battle, on); }
    void save();

    rom_t* rom = nullptr;
    battle_set_t ours{ours_slots.size()};
    battle_set_t enemy{enemy_slots.size()};

private:
    static bool set(battle_set_t& side, std::uint8_t battle, bool on);
};

} // namespace nes
