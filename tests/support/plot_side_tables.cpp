/*
 * Plants the sample stratagem table, then rewrites its type bytes. It fills the stratagem side
 * tables with distinct per-entry patterns: recovery, attack positions, school cliques, adviser
 * lists, status bytes, battle bytes and AI tables. The table is planted first on purpose, because
 * the type loop below must overwrite the types that plant_plot_table wrote.
 */
#include "support/plot_side_tables.h"

namespace zt {
namespace {
std::uint8_t b(int v) { return static_cast<std::uint8_t>(v); }
} // namespace

void plant_plot_side_tables(image_builder& image, const plot_table_plan& plan) {
    plant_plot_table(image, plan);
    for (int n = 0; n < 55; ++n) {
        // Stratagem 0 gets type 0, 1-16 get n % 3, 17-22 get 3, 23-30 get 4, and the rest 0x0E; n
        // = 5, for example, gives 2.
        int type = 0x0E;
        if (n == 0) type = 0;
        else if (n <= 16) type = n % 3;
        else if (n <= 22) type = 3;
        else if (n <= 30) type = 4;
        image.poke(plot_type + n, {b(type)});
    }
    for (int k = 0; k < 5; ++k) image.poke(recovery_low + k, {b(0x10 + k)}).poke(recovery_high + k, {b(k + 1)});
    for (int k = 0; k < 15; ++k) {
        image.poke(attack_multiplier_low + k, {b(0x20 + k)});
        image.poke(attack_multiplier_high + k, {b(k + 1)});
        image.poke(attack_base_low + k, {b(0x40 + k)});
        image.poke(attack_base_high + k, {b(0x50 + k)});
        image.poke(attack_animation + k, {b(k)});
        // The palette cycles 0xA8-0xAB, and position 14 is replaced after the loop.
        image.poke(attack_palette + k, {b(0xA8 + k % 4)});
        image.poke(attack_sound + k, {b(0x1A + k)});
    }
    image.poke(attack_palette + 14, {0x07});
    image.poke(attack_multiplier_low + 15, {0xC3});  // the place no position owns
    // There are 33 × 6 = 198 clique bytes, each 7i % 55; i = 8, for example, gives 1.
    for (int i = 0; i < 33 * 6; ++i) image.poke(clique_base + i, {b(7 * i % 55)});
    // Index 20 gets 0x37, which is 55, a value that 7i % 55 never yields.
    image.poke(clique_base + 6 * 3 + 2, {0x37});
    for (int s = 1; s <= 10; ++s) {
        // Lists lie 52 bytes apart (school 1 at 0x1034, school 2 at 0x1068), so each zero fill
        // covers exactly one list.
        const std::uint16_t p = adviser_pointer(s);
        image.poke(adviser_pointer_low + s - 1, {b(p & 0xFF)}).poke(adviser_pointer_high + s - 1, {b(p >> 8)});
        image.fill(adviser_list_base + p, 52, 0x00);
        image.poke(adviser_list_base + p, {b(s), b(s + 1), b(s), 0x00, b(s + 5)});
    }
    // School 2's sixth byte, right after its five values, becomes 0x40.
    image.poke(adviser_list_base + adviser_pointer(2) + 5, {0x40});
    // School 10's list is overwritten with 0-51, so all 52 bytes are non-zero.
    for (int i = 0; i < 52; ++i) image.poke(adviser_list_base + adviser_pointer(10) + i, {b(i)});
    image.fill(silence_base, 13, 0x00).poke(silence_base, {0x03, 0x07});
    image.fill(immune_base, 7, 0x00).poke(immune_base, {0x05, 0x09});
    image.poke(weakened_at, {0x02}).poke(strengthened_at, {0x09});
    image.poke(revived_high, {0x12}).poke(revived_low, {0x34});
    image.poke(halved_base, {0x04, 0x0A, 0x00, 0x00, 0x00});
    // Battle bytes 31-48 are followed by 0x40 as the nineteenth.
    for (int i = 0; i < 18; ++i) image.poke(battle_base + i, {b(31 + i)});
    image.poke(battle_base + 18, {0x40});
    image.poke(ai_random, {0x07});
    for (int r = 0; r < 12; ++r)
        image.poke(ai_levels + 4 * r, {b(r % 16), b((r + 3) % 16), b((r + 6) % 16), 0x10});
    image.poke(ai_levels + 4 * 11, {0x1F});
    image.poke(ai_categories, {0x00, 0x03, 0x07, 0x05});
    // The first two are stratagems 53's and 54's flag bytes as the sample
    // plot table planted them (0x0A, 0x14).
    image.poke(ai_rates, {0x0A, 0x14, 0x1E, 0x28, 15, 12, 9, 6, 5, 10, 15, 20, 1, 2, 3, 4});
}

} // namespace zt
