#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "support/image_builder.h"

namespace zt {

inline constexpr std::size_t goods_record_base = 0x60010;
inline constexpr std::size_t goods_pointer_low = 0x68110;
inline constexpr std::size_t goods_pointer_high = 0x68190;
inline constexpr std::size_t goods_kind_base = 0x6B430;
inline constexpr std::size_t goods_power_base = 0x6B330;
inline constexpr std::size_t goods_target_base = 0x78D55;
inline constexpr std::size_t goods_records_end = 0x68650;

// Kinds, powers, prices and targets that differ from item to item: every
// kind of the kind table comes round, prices use both bytes, and targets
// cycle through 0, 1 and 0x80.
std::uint8_t sample_goods_kind(int i);
std::uint8_t sample_goods_power(int i);
std::uint16_t sample_goods_price(int i);
std::uint8_t sample_goods_target(int i);

// What to plant: the records of items 0-127 packed in id order from
// `first_pointer`. An item without an entry in `names` has an empty name.
struct goods_table_plan {
    std::uint16_t first_pointer = 0x8210;  // file offset 0x68220
    std::map<int, std::vector<std::uint8_t>> names;  // record bytes, without the closing 0xFF
    std::function<std::uint8_t(int)> kind = sample_goods_kind;
    std::function<std::uint16_t(int)> price = sample_goods_price;
};

struct planted_goods_table {
    std::vector<std::uint16_t> pointers;  // per item
    std::size_t end = 0;                  // file offset just behind item 127's record
};

// Plants kinds, powers (items 0-95), targets (items 58-127), the records and
// the pointer tables into `image`.
planted_goods_table plant_goods_table(image_builder& image, const goods_table_plan& plan = {});

// Leads item 0's pointer in front of the records region, to a record of its
// own (price 0x1234, no name) at the bank's first bytes: packed from there
// the records would run across their pointer tables, however the items are
// named.
void move_goods_record0_in_front(image_builder& image);

// One talk-font character (page B0, codes 10-1A: 张 飞 辽 关 羽 刘 备 曹 操 赵 云) for
// every item, with page bytes B1 and B2 and an empty name among them.
std::map<int, std::vector<std::uint8_t>> sample_goods_names();

} // namespace zt
