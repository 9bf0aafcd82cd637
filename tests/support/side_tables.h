#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/image_builder.h"

namespace zt {

// The small item and shop tables, planted with values that show the odd
// cases: break divisors 6, 255 and 0; a range byte 0x85 where an item id
// belongs; a book teaching stratagem 60, one with mode 9 and one with range
// 0x33; a weapon-shop byte of 40 on map 3; and a sentinel on the first byte
// of the story-battle tables behind the shop sets.
inline constexpr std::size_t shop_set_region = 0x6A9A0;
inline constexpr std::size_t story_battle_start = 0x6AB10;
inline constexpr std::uint8_t side_sentinel = 0xA5;
inline constexpr std::size_t weapon_shops = 0x6A7D0;
inline constexpr std::size_t item_shops = 0x6A890;
inline constexpr std::size_t shop_pointer_low = 0x6A950;
inline constexpr std::size_t shop_pointer_high = 0x6A978;
inline constexpr std::size_t practice_level = 0x72050;
inline constexpr std::size_t practice_price_low = 0x71F10;
inline constexpr std::size_t practice_price_high = 0x71FB0;
inline constexpr std::size_t hotel_rates = 0x6A710;
inline constexpr std::size_t book_plot = 0x725CF;
inline constexpr std::size_t book_mode = 0x725D7;
inline constexpr std::size_t book_range = 0x725DF;
inline constexpr std::size_t break_divisors[] = {0x72339, 0x72350, 0x72401};
inline constexpr std::size_t goods_attr_base = 0xF8810;  // five tables of 128

// The ids of set k as planted (before the closing 0xFF): set 1 is empty,
// set 2 is 05 03 05 unless `sorted`, the others hold one to four ids.
std::vector<std::uint8_t> sample_shop_set(int k, bool sorted);

// Plants the shop sets packed from 0x6A9A0 with their pointers, the shop
// bytes of both kinds, the training halls and the inn rates.
void plant_shop_tables(image_builder& image, bool sorted_sets = false);
// Plants the recovery values, the item ranges, the stratagem books and, on
// an image large enough, the attribute tables (byte of attribute a for item
// id: 0x10 * a + id % 16).
void plant_item_side_tables(image_builder& image);

} // namespace zt
