#pragma once
#include <cstddef>

#include "story/battle_set.h"

namespace nes {

// The story battles in which our side is certain to die in the second turn.
class plot_fight_death_t : public battle_run_t {
public:
    static constexpr std::size_t first_slot = 0x527FD;
    static constexpr std::size_t slot_count = 7;

    explicit plot_fight_death_t(rom_t& image) : battle_run_t(image, first_slot, slot_count, "second-turn death") {}
};

} // namespace nes
