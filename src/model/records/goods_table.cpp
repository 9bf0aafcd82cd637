#include "records/goods_table.h"

#include <algorithm>

#include "core/rom.h"
#include "records/packed_records.h"

namespace nes {

goods_table_t::goods_table_t(rom_t& image) : rom(&image) {
    // Every fixed region first, so a short image fails before anything is
    // read. Pointers cannot lead past the target table.
    rom->require(pointer_low, item_count, "item pointers");
    rom->require(pointer_high, item_count, "item pointers");
    rom->require(goods_t::kind_base, item_count, "item kinds");
    rom->require(goods_t::power_base, goods_t::power_items, "item powers");
    rom->require(goods_t::target_base, item_count, "item targets");
    rom->require(goods_t::record_base, 0x10000 + goods_t::price_bytes, "item records");

    for (std::size_t i = 0; i < item_count; ++i) {
        const auto id = static_cast<std::uint8_t>(i);
        goods_t item;
        item.decode(*rom, id, goods_t::record_base + rom->split_word(pointer_low + i, pointer_high + i));
        goods.emplace(id, std::move(item));
    }
}

std::uint16_t goods_table_t::first_pointer() const { return rom->split_word(pointer_low, pointer_high); }

std::size_t goods_table_t::packed_end() const {
    std::size_t end = packed_start();
    for (const auto& [id, item] : goods) end += item.record_length();
    return end;
}

bool goods_table_t::fits(std::size_t end, std::size_t longest) const {
    return records_region.holds(packed_start(), end - packed_start()) && longest <= goods_t::max_record;
}

bool goods_table_t::fits() const {
    std::size_t longest = 0;
    for (const auto& [id, item] : goods) longest = std::max(longest, item.record_length());
    return fits(packed_end(), longest);
}

bool goods_table_t::fits_with(std::uint8_t id, const game_text_t& name) const {
    const std::size_t own = goods.at(id).record_length();
    const std::size_t other = goods_t::record_length(name);
    std::size_t longest = other;
    for (const auto& [i, item] : goods)
        if (i != id) longest = std::max(longest, item.record_length());
    return fits(packed_end() - own + other, longest);
}

std::vector<byte_range_t> goods_table_t::record_ranges() {
    return {
        {goods_t::kind_base, goods_t::kind_base + item_count},
        {goods_t::power_base, goods_t::power_base + goods_t::power_items},
        {goods_t::target_base + goods_t::first_target_item, goods_t::target_base + item_count},
        records_region,
    };
}

bool goods_table_t::save() {
    if (!fits()) return false;
    std::vector<byte_range_t> owned = record_ranges();
    owned.push_back(pointer_tables);
    packed_records_t packed(goods_t::record_base, first_pointer());
    return write_fenced(*rom, owned, [&] {
        for (const auto& [id, item] : goods) {
            item.encode_tables(*rom);
            rom->set_split_word(pointer_low + id, pointer_high + id, packed.add(item.record()));
        }
        packed.write(*rom, records_region);
        return true;
    });
}

std::unique_ptr<goods_table_t> make_goods_table(rom_t& image) { return std::make_unique<goods_table_t>(image); }

} // namespace nes
