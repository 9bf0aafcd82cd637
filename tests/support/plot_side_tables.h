#pragma once
#include <cstddef>
#include <cstdint>

#include "support/image_builder.h"
#include "support/plot_records.h"

namespace zt {

// Where the stratagem side tables of the sample lie.
inline constexpr std::size_t recovery_low = 0x7BBF0;
inline constexpr std::size_t recovery_high = 0x7BBF5;
inline constexpr std::size_t attack_multiplier_low = 0x52781;
inline constexpr std::size_t attack_multiplier_high = 0x52791;
inline constexpr std::size_t attack_base_low = 0x52805;
inline constexpr std::size_t attack_base_high = 0x5283A;
inline constexpr std::size_t attack_palette = 0x7AB53;
inline constexpr std::size_t attack_sound = 0x7AB62;
inline constexpr std::size_t attack_animation = 0x7AB44;
inline constexpr std::size_t clique_base = 0x52A37;
inline constexpr std::size_t adviser_pointer_low = 0x52AFD;
inline constexpr std::size_t adviser_pointer_high = 0x52B07;
inline constexpr std::size_t adviser_list_base = 0x48010;
inline constexpr std::size_t immune_base = 0x7BC20;
inline constexpr std::size_t silence_base = 0x7BC38;
inline constexpr std::size_t weakened_at = 0x52506;
inline constexpr std::size_t strengthened_at = 0x52520;
inline constexpr std::size_t revived_high = 0x724B2;
inline constexpr std::size_t revived_low = 0x724B6;
inline constexpr std::size_t halved_base = 0x7BC45;
inline constexpr std::size_t battle_base = 0x52A24;
inline constexpr std::size_t ai_random = 0x51D57;
inline constexpr std::size_t ai_levels = 0x51C0E;
inline constexpr std::size_t ai_categories = 0x51C3E;
inline constexpr std::size_t ai_rates = 0x7BBE0;

// School s's adviser list lies at adviser_list_base + this.
inline std::uint16_t adviser_pointer(int s) { return static_cast<std::uint16_t>(0x1000 + 52 * s); }

// Plants the sample stratagem table (zt::plant_plot_table) retyped: 0 fire,
// 1-16 fire/water/stone, 17-22 recovery, 23-30 formation, 31-54 scheme;
// then fills every side table with bytes of its own:
// - attack positions 0-14 (animation 5 at position 5, palette 0x07 at 14);
// - schools k byte i = (7 × (6k + i)) % 55, school 3 byte 2 = 0x37;
// - adviser lists: school s holds s, s+1, s again, 0x00, s+5, then 0x00;
//   school 2 also 0x40; school 10 holds 0-51 (full);
// - silence 03 07 then 00; immune 05 09 then 00; categories 2 and 0x09;
//   revived 0x1234; halved 04 0A 00 00 00; battle 31-48 and 0x40 (full);
// - AI random 7, level r thresholds r, r+3, r+6 (mod 16), 0x10, level 11
//   threshold 0 0x1F, categories 0 3 07 5, rates with in-range values.
void plant_plot_side_tables(image_builder& image, const plot_table_plan& plan = {});

} // namespace zt
