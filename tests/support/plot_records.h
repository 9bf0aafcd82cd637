#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "support/image_builder.h"

namespace zt {

inline constexpr std::size_t plot_name_base = 0x60010;
inline constexpr std::size_t plot_pointer_low = 0x68650;
inline constexpr std::size_t plot_pointer_high = 0x68688;
inline constexpr std::size_t plot_level = 0x52D19;
inline constexpr std::size_t plot_type = 0x52D50;
inline constexpr std::size_t plot_our_sp = 0x7BB76;
inline constexpr std::size_t plot_our_target = 0x7BB1C;
inline constexpr std::size_t plot_always_success = 0x7BBAB;
inline constexpr std::size_t plot_enemy_target = 0x51C77;
inline constexpr std::size_t plot_enemy_sp = 0x51CAC;
// The first chest pointer, right behind the stratagem name area.
inline constexpr std::size_t plot_names_end = 0x68810;
inline constexpr std::uint8_t plot_sentinel = 0xA5;

// What to plant: the names of stratagems 0-54 packed from `first`, each
// `names[n]` (without its 0xFF) or, without an entry, B1 (0x20 + n).
struct plot_table_plan {
    std::size_t first = 0x686C0;
    std::map<int, std::vector<std::uint8_t>> names;
};

// The attribute bytes planted for stratagem n, before the overlapping tables
// overwrite each other (the image holds the later table's byte).
struct plot_attributes {
    std::uint8_t level, type, our_sp, our_target, always_success, enemy_target, enemy_sp;
};
plot_attributes sample_plot_attributes(int n);

// Plants the name pointers, the names, the seven attribute tables, the AI
// bytes 0x0A 0x14 on the last two flags, a flag byte 0x01 at stratagem 2 and
// a sentinel on the first chest pointer. Stratagems 21-30 are formations.
// Returns the name offset of every stratagem.
std::vector<std::size_t> plant_plot_table(image_builder& image, const plot_table_plan& plan = {});

// Leads stratagem 0's pointer in front of the names region, to a name of its
// own (B1 20) at 0x68600: packed from there the names would run across their
// pointer tables, however the stratagems are named.
void move_plot_name0_in_front(image_builder& image);

} // namespace zt
