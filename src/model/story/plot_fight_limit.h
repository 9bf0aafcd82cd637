#pragma once
#include <cstddef>
#include <cstdint>

#include "story/battle_set.h"

namespace nes {

class rom_t;

// The story battles with restricted stratagems: special stratagems fail
// (17 slots), or everything but recovery fails (12 slots). Each run of slots
// is closed by a byte that is read as one more slot but never written; a set
// read with a battle there holds one member more than its slots.
//
// Slots 5-12 of the only-recovery run double as the critical-hit list's
// install mark, so the save writes nothing beyond the two slot runs.
class plot_fight_limit_t {
public:
    static constexpr std::size_t special_first = 0x7BC4A;
    static constexpr std::size_t special_slots = 17;
    static constexpr std::size_t special_closing = 0x7BC5B;
    static constexpr std::size_t recovery_first = 0x7BC5C;
    static constexpr std::size_t recovery_slots = 12;
    static constexpr std::size_t recovery_closing = 0x7BC68;
    static constexpr std::uint8_t empty = 0xFF;

    // Throws nes::image_error, before reading, when the slots lie past the image.
    explicit plot_fight_limit_t(rom_t& image);

    bool has_special_invalid(std::uint8_t battle) const { return special_invalid.has(battle); }
    bool has_only_recovery(std::uint8_t battle) const { return only_recovery.has(battle); }
    bool add_special_invalid(std::uint8_t battle) { return special_invalid.add(battle); }
    bool add_only_recovery(std::uint8_t battle) { return only_recovery.add(battle); }
    void remove_special_invalid(std::uint8_t battle) { special_invalid.remove(battle); }
    void remove_only_recovery(std::uint8_t battle) { only_recovery.remove(battle); }
    // Each set's members ascending into its slots, FF into the rest. A set
    // one over its slots leaves out the battle its closing byte holds.
    void save();

    rom_t* rom = nullptr;
    battle_set_t special_invalid{special_slots};
    battle_set_t only_recovery{recovery_slots};
};

} // namespace nes
