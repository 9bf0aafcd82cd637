/*
 * Plants the item tables of a test image: per-item kinds, powers and targets, price-and-name
 * records packed one after another, and the two pointer tables that lead to them. The sample
 * functions give the values a plan uses by default, and move_goods_record0_in_front repoints item
 * 0 in front of the records.
 */
#include "support/goods_records.h"

namespace zt {

std::uint8_t sample_goods_kind(int i) {
    // Twelve kinds, so item i takes kinds[i % 12].
    static constexpr std::uint8_t kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 0x80, 0x81, 0x82, 0x88};
    return kinds[i % 12];
}
std::uint8_t sample_goods_power(int i) { return static_cast<std::uint8_t>(i * 2 + 1); }
// The high byte cycles through i % 5 and the low part carries i: item 7 gets 0x207.
std::uint16_t sample_goods_price(int i) { return static_cast<std::uint16_t>(0x100 * (i % 5) + i); }
std::uint8_t sample_goods_target(int i) {
    static constexpr std::uint8_t sides[] = {0, 1, 0x80};
    return sides[i % 3];
}

planted_goods_table plant_goods_table(image_builder& image, const goods_table_plan& plan) {
    planted_goods_table out;
    // position is bank-relative: a record lies at goods_record_base + position, so the default
    // 0x8210 is file offset 0x68220.
    std::size_t position = plan.first_pointer;
    for (int i = 0; i < 128; ++i) {
        const std::uint16_t price = plan.price(i);
        // The price's low byte comes first, then the name, then 0xFF: an unnamed item takes three
        // bytes, so starting at 0x8210, item 1 begins at 0x8213.
        std::vector<std::uint8_t> record = {static_cast<std::uint8_t>(price & 0xFF),
                                            static_cast<std::uint8_t>(price >> 8)};
        if (const auto it = plan.names.find(i); it != plan.names.end())
            record.insert(record.end(), it->second.begin(), it->second.end());
        record.push_back(0xFF);
        out.pointers.push_back(static_cast<std::uint16_t>(position));
        image.poke(goods_record_base + position, record);
        position += record.size();

        image.poke(goods_kind_base + i, {plan.kind(i)});
        if (i < 96) image.poke(goods_power_base + i, {sample_goods_power(i)});
        if (i >= 58) image.poke(goods_target_base + i, {sample_goods_target(i)});
    }
    out.end = goods_record_base + position;
    // The pointers go into the low and high tables only after the loop, once every record's
    // position is known.
    image.split_pointers(goods_pointer_low, goods_pointer_high, out.pointers);
    return out;
}

std::map<int, std::vector<std::uint8_t>> sample_goods_names() {
    std::map<int, std::vector<std::uint8_t>> names;
    // Each item first gets one character from codes 0x10-0x1A in turn; items 0 and 3-5 are then
    // overridden.
    for (int i = 0; i < 128; ++i) names[i] = {0xB0, static_cast<std::uint8_t>(0x10 + i % 11)};
    names[0] = {0xB0, 0x10, 0x11};        // 张飞
    names[3] = {};                        // empty
    names[4] = {0xB1, 0x20, 0x21, 0xB2, 0x30};
    names[5] = {0x05, 0xB0, 0x13, 0x14};  // a page-0 code, then 关羽
    return names;
}

void move_goods_record0_in_front(image_builder& image) {
    // 0x8000 is bank-relative like the other pointers, so the record below lands at
    // goods_record_base + 0x8000.
    image.split_pointers(goods_pointer_low, goods_pointer_high, {0x8000});
    // The price 0x1234 is stored low byte first, followed directly by the closing 0xFF.
    image.poke(goods_record_base + 0x8000, {0x34, 0x12, 0xFF});
}

} // namespace zt
