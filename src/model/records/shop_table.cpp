/*
 * Reads the 40 shop sets by following each pointer and collecting ids up to 0xFF, and keeps them
 * as sorted sets, so repeated ids collapse. On save they are packed back to back from the region's
 * start, with both pointer tables rewritten inside a write fence.
 */
#include "records/shop_table.h"

#include <algorithm>
#include <vector>

#include "core/rom.h"
#include "records/packed_records.h"

namespace nes {

shop_table_t::shop_table_t(rom_t& image) : rom(&image) {
    rom->require(pointer_low, region_end - pointer_low, "shop sets");
    // A set with no 0xFF stops at the bank end or the image end rather than running on.
    const std::size_t stop = std::min(bank_end, rom->size());
    for (std::size_t k = 0; k < set_count; ++k) {
        auto& set = sets[static_cast<std::uint8_t>(k)];
        for (std::size_t at = set_base + rom->split_word(pointer_low + k, pointer_high + k); at < stop; ++at) {
            const std::uint8_t id = rom->byte(at);
            if (id == end_mark) break;
            set.insert(id);
        }
    }
}

std::size_t shop_table_t::item_total() const {
    std::size_t total = 0;
    for (const auto& [k, set] : sets) total += set.size();
    return total;
}

bool shop_table_t::save() {
    if (!fits()) return false;
    // Packing starts from first_pointer, so set 0 is placed at region_begin.
    packed_records_t packed(set_base, first_pointer);
    return write_fenced(*rom, {pointer_tables, region}, [&] {
        for (std::size_t k = 0; k < set_count; ++k) {
            const auto& set = sets[static_cast<std::uint8_t>(k)];
            std::vector<std::uint8_t> ids(set.begin(), set.end());
            // Each set costs its ids plus one terminator, which max_items already sets aside.
            ids.push_back(end_mark);
            rom->set_split_word(pointer_low + k, pointer_high + k, packed.add(ids));
        }
        packed.write(*rom, region);
        return true;
    });
}

void shop_table_t::erase(std::uint8_t set, std::uint8_t id) { sets[set].erase(id); }
void shop_table_t::insert(std::uint8_t set, std::uint8_t id) { sets[set].insert(id); }

std::unique_ptr<shop_table_t> make_shop_table(rom_t& image) { return std::make_unique<shop_table_t>(image); }

} // namespace nes
