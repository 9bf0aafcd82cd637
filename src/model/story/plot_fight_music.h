#pragma once
#include <cstddef>

#include "story/battle_set.h"

namespace nes {

// The story battles that play the final-battle music.
class plot_fight_music_t : public battle_run_t {
public:
    static constexpr std::size_t first_slot = 0x9E352;
    static constexpr std::size_t slot_count = 8;

    explicit plot_fight_music_t(rom_t& image) : battle_run_t(image, first_slot, slot_count, "final-battle music") {}
};

} // namespace nes
