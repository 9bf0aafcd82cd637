#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "records/attack_plot.h"
#include "records/plot.h"

namespace nes {

class rom_t;

// The attack settings of the fire, water and stone stratagems (stratagem 0
// excluded). Position k belongs to the k-th of them in stratagem order.
//
// The animation, palette and sound tables are only 15 bytes apart, so a 16th
// position would share its bytes with positions 0 and 1 of the next table:
// the table takes 15 positions and a later attack stratagem gets none.
class attack_plot_table_t {
public:
    static constexpr std::size_t positions = 15;
    static constexpr std::size_t multiplier_low = 0x52781;  // + position
    static constexpr std::size_t multiplier_high = 0x52791;
    static constexpr std::size_t base_low = 0x52805;
    static constexpr std::size_t base_high = 0x5283A;
    static constexpr std::size_t palette_base = 0x7AB53;
    static constexpr std::size_t sound_base = 0x7AB62;
    static constexpr std::size_t animation_base = 0x7AB44;

    // Throws nes::image_error, before reading, when the image lacks the tables.
    attack_plot_table_t(rom_t& image, const std::vector<plot_t>& plots);

    // Writes entry k, in key order, to position k.
    void save();

    static bool is_attack(const plot_t& p) { return p.index != 0 && p.type <= 2; }

    rom_t* rom = nullptr;
    std::map<std::uint8_t, attack_plot_t> entries;
};

std::unique_ptr<attack_plot_table_t> make_attack_plot_table(rom_t& image, const std::vector<plot_t>& plots);

} // namespace nes
