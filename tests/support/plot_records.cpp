/*
 * Plants a synthetic stratagem table: 55 names packed from plan.first, their pointers relative to
 * plot_name_base in split tables, seven attribute tables filled from sample_plot_attributes, and a
 * sentinel on the first byte past the name area. move_plot_name0_in_front rewrites only stratagem
 * 0's pointer, aiming it at a short name placed before that region.
 */
#include "support/plot_records.h"

namespace zt {

plot_attributes sample_plot_attributes(int n) {
    const std::uint8_t sides[3] = {0x00, 0x01, 0x80};
    const auto b = [](int v) { return static_cast<std::uint8_t>(v); };
    // Every fifth stratagem gets flag 0x80, the others 0; the cases below then override stratagems
    // 2, 53 and 54.
    std::uint8_t flag = n % 5 == 0 ? 0x80 : 0x00;
    if (n == 2) flag = 0x01;  // reads as false, yet must survive an unchanged save
    if (n == 53) flag = 0x0A;  // the AI table's success rates
    if (n == 54) flag = 0x14;
    // Stratagems 21-30 get type 4, the others n % 4. The two targets cycle through 0x00, 0x01 and
    // 0x80, with the enemy target one step ahead: n = 4 gives our_target 0x01 and enemy_target
    // 0x80.
    return {b(n + 1), b(n >= 21 && n <= 30 ? 4 : n % 4), b(0x30 + n), sides[n % 3], flag, sides[(n + 1) % 3],
            b(0x90 + n)};
}

std::vector<std::size_t> plant_plot_table(image_builder& image, const plot_table_plan& plan) {
    std::vector<std::size_t> at;
    std::vector<std::uint16_t> pointers;
    std::size_t pos = plan.first;
    for (int n = 0; n < 55; ++n) {
        const auto it = plan.names.find(n);
        std::vector<std::uint8_t> name =
            it != plan.names.end() ? it->second : std::vector<std::uint8_t>{0xB1, static_cast<std::uint8_t>(0x20 + n)};
        name.push_back(0xFF);
        image.poke(pos, name);
        at.push_back(pos);
        // Pointers are relative to plot_name_base, so the first default name gets 0x686C0 -
        // 0x60010 = 0x86B0.
        pointers.push_back(static_cast<std::uint16_t>(pos - plot_name_base));
        pos += name.size();
    }
    image.split_pointers(plot_pointer_low, plot_pointer_high, pointers);
    // In table order, so where two tables share a byte the later one's stands.
    for (int n = 0; n < 55; ++n) {
        const auto a = sample_plot_attributes(n);
        image.poke(plot_level + n, {a.level});
        image.poke(plot_type + n, {a.type});
        image.poke(plot_our_sp + n, {a.our_sp});
        image.poke(plot_our_target + n, {a.our_target});
        image.poke(plot_enemy_target + n, {a.enemy_target});
    }
    // These two tables are written last. our_sp's entries 53-54 (0x7BBAB-0x7BBAC) end up holding
    // always_success's entries 0-1, and enemy_target's entries 53-54 hold enemy_sp's entries 0-1.
    for (int n = 0; n < 55; ++n) {
        const auto a = sample_plot_attributes(n);
        image.poke(plot_always_success + n, {a.always_success});
        image.poke(plot_enemy_sp + n, {a.enemy_sp});
    }
    // The default names end at 0x686C0 + 165 = 0x68765, leaving this sentinel untouched.
    image.poke(plot_names_end, {plot_sentinel});
    return at;
}

void move_plot_name0_in_front(image_builder& image) {
    // 0x85F0 + 0x60010 = 0x68600. A one-entry vector rewrites only stratagem 0's pointer pair.
    image.split_pointers(plot_pointer_low, plot_pointer_high, {0x85F0}).poke(0x68600, {0xB1, 0x20, 0xFF});
}

} // namespace zt
