/*
 * Plants shop data and item side tables into a test image. plant_shop_tables packs 40 id lists,
 * each closed by 0xFF, from shop_set_region, with pointers relative to 0x60010. It then writes a
 * sentinel at story_battle_start and one byte per map, for 160 maps, in six per-map tables.
 * plant_item_side_tables pokes amount bytes, break divisors, a few fixed bytes and the book
 * tables. When the image is long enough, it also fills five 128-entry goods attribute tables.
 */
#include "support/side_tables.h"

namespace zt {

std::vector<std::uint8_t> sample_shop_set(int k, bool sorted) {
    // Set 1 is empty, so only its closer is planted. Unsorted, set 2 is descending and repeats
    // 0x05.
    if (k == 1) return {};
    if (k == 2) return sorted ? std::vector<std::uint8_t>{0x03, 0x05} : std::vector<std::uint8_t>{0x05, 0x03, 0x05};
    std::vector<std::uint8_t> ids;
    // Set k holds k % 4 + 1 ids, k + 1 rising by 10; k = 7, for example, gives 8, 18, 28, 38.
    for (int i = 0; i <= k % 4; ++i) ids.push_back(static_cast<std::uint8_t>(k + 10 * i + 1));
    return ids;
}

void plant_shop_tables(image_builder& image, bool sorted_sets) {
    std::size_t at = shop_set_region;
    for (int k = 0; k < 40; ++k) {
        // Pointers are relative to 0x60010 and cut to 16 bits.
        const auto pointer = static_cast<std::uint16_t>(at - 0x60010);
        image.poke(shop_pointer_low + k, {static_cast<std::uint8_t>(pointer & 0xFF)});
        image.poke(shop_pointer_high + k, {static_cast<std::uint8_t>(pointer >> 8)});
        auto ids = sample_shop_set(k, sorted_sets);
        ids.push_back(0xFF);
        image.poke(at, ids);
        at += ids.size();
    }
    image.poke(story_battle_start, {side_sentinel});
    for (int m = 0; m < 160; ++m) {
        const auto b = static_cast<std::uint8_t>(m);
        // Maps use weapon set m % 40, except map 3, which gets 40, one past the 40 sets planted.
        image.poke(weapon_shops + m, {static_cast<std::uint8_t>(m == 3 ? 40 : m % 40)});
        // The item set is (7m) % 40; m = 6, for example, gives 2.
        image.poke(item_shops + m, {static_cast<std::uint8_t>((m * 7) % 40)});
        image.poke(practice_level + m, {b});
        // The low price byte m * 3 wraps past 255; m = 100, for example, stores 44.
        image.poke(practice_price_low + m, {static_cast<std::uint8_t>(m * 3)});
        image.poke(practice_price_high + m, {static_cast<std::uint8_t>(m % 4)});
        image.poke(hotel_rates + m, {static_cast<std::uint8_t>(m % 9)});
    }
}

void plant_item_side_tables(image_builder& image) {
    // Amounts: high byte, and four bytes on its low byte.
    constexpr std::size_t amount_high[] = {0x7231C, 0x72329, 0x72340, 0x72357, 0x724B2};
    for (std::size_t k = 0; k < 5; ++k) {
        // Each pair puts the high byte at its address and the low byte 4 further on. The fifth
        // pair, 0x724B2 and 0x724B6, is the same bytes as revived_high and revived_low in the
        // stratagem side tables, so whichever planter runs later decides them.
        image.poke(amount_high[k], {static_cast<std::uint8_t>(0x10 + k)});
        image.poke(amount_high[k] + 4, {static_cast<std::uint8_t>(0x20 + k)});
    }
    image.poke(0x72459, {0x30});
    image.poke(0x72442, {0x34});
    // The divisors 6, 255 and 0 cover a typical value and both byte extremes.
    image.poke(break_divisors[0], {6});
    image.poke(break_divisors[1], {255});
    image.poke(break_divisors[2], {0});

    for (std::size_t at : {0x71CF3, 0x78933, 0x78D6C}) image.poke(at, {0x20});
    for (std::size_t at : {0x71CF7, 0x78937, 0x78D70}) image.poke(at, {0x05});
    image.poke(0x78CC5, {0x85});
    image.poke(0x78CC3, {0x60});

    constexpr std::uint8_t ranges[] = {0x00, 0x05, 0x80, 0x85};
    for (int i = 0; i < 8; ++i) {
        // Each table follows a pattern with one exception: plot i*3 except 60 at entry 5, mode i %
        // 6 except 9 at entry 6, and range cycling the four values except 0x33 at entry 7.
        image.poke(book_plot + i, {static_cast<std::uint8_t>(i == 5 ? 60 : i * 3)});
        image.poke(book_mode + i, {static_cast<std::uint8_t>(i == 6 ? 9 : i % 6)});
        image.poke(book_range + i, {static_cast<std::uint8_t>(i == 7 ? 0x33 : ranges[i % 4])});
    }

    // The goods tables are skipped when the image ends before all 640 bytes fit. Byte id of table
    // a is 0x10*a + id % 16; table 2, id 19, for example, gives 0x23.
    if (image.bytes().size() >= goods_attr_base + 5 * 128)
        for (int a = 0; a < 5; ++a)
            for (int id = 0; id < 128; ++id)
                image.poke(goods_attr_base + 128 * a + id, {static_cast<std::uint8_t>(0x10 * a + id % 16)});
}

} // namespace zt
