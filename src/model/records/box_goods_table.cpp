/*
 * Loads and repacks the treasure chests. Up to 26 map slots each name a map. 27 split pointers
 * mark where each slot's run of 5-byte records starts, and the next pointer marks where it ends.
 * Reading groups the records by map id. save rewrites slots, pointers and the whole region from
 * the map in ascending map order.
 */
#include "records/box_goods_table.h"

#include <algorithm>

#include "core/rom.h"
#include "records/packed_records.h"

namespace nes {

std::size_t box_goods_table_t::map_slots_at(const rom_t& image) {
    return image.is_vexal() ? vexal_map_slots_at : plain_map_slots_at;
}

void box_goods_table_t::require() const {
    rom->require(map_slots_at(*rom), map_slot_count, "chest maps");
    // One check covers the pointer tables and the region, from 0x68810 to 0x68890 + 1407.
    rom->require(pointer_low, region_at + region_size - pointer_low, "chest pointers and records");
}

std::uint16_t box_goods_table_t::pointer(std::size_t slot) const {
    return rom->split_word(pointer_low + slot, pointer_high + slot);
}

box_goods_table_t::box_goods_table_t(rom_t& image) : rom(&image) {
    require();
    const std::size_t slots = map_slots_at(*rom);
    constexpr std::size_t region_end = region_pointer + region_size;
    for (std::size_t k = 0; k < map_slot_count; ++k) {
        const std::uint8_t map = rom->byte(slots + k);
        if (map == free_slot) continue;
        // Creates the map's list even when its pointers turn out bad. Two slots naming the same
        // map append to one list.
        auto& list = chests[map];
        const std::size_t from = pointer(k);
        // Slot k's chests end where slot k + 1 begins, so slot 25 reads pointer 26.
        const std::size_t to = pointer(k + 1);
        // Pointers that run backwards or leave the region hold no chests.
        if (from < region_pointer || from > to || to > region_end) continue;
        // Pointers are relative to record_base: 0x8880 + 0x60010 is 0x68890, the region's start. A
        // trailing partial record is skipped.
        for (std::size_t at = record_base + from; at + record_size <= record_base + to; at += record_size) {
            // A record is four reversed coordinate bytes followed by the item byte.
            list.push_back({read_reversed_coord(*rom, at), rom->byte(at + 4)});
        }
    }
}

bool box_goods_table_t::add_map(std::uint8_t map) {
    if (chests.size() >= map_slot_count || chests.contains(map)) return false;
    // Adds the map with an empty chest list.
    chests[map];
    return true;
}

void box_goods_table_t::remove_map(std::uint8_t map) { chests.erase(map); }

void box_goods_table_t::remove_chest(std::uint8_t map, std::size_t index) {
    auto it = chests.find(map);
    if (it == chests.end() || index >= it->second.size()) return;
    it->second.erase(it->second.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t box_goods_table_t::chest_count() const {
    std::size_t n = 0;
    for (const auto& [map, list] : chests) n += list.size();
    return n;
}

bool box_goods_table_t::save() {
    require();
    // Checked before any write, so a failed save leaves the image as it was. The region holds 1407
    // / 5 = 281 chests.
    if (!fits()) return false;
    const std::size_t slots = map_slots_at(*rom);
    // The ranges this save writes: 26 slot bytes, 27 low and 27 high pointer bytes, and the
    // region. They go to write_fenced with the writing lambda, whose result save returns.
    const std::vector<byte_range_t> owned = {
        {slots, slots + map_slot_count},
        {pointer_low, pointer_low + map_slot_count + 1},
        {pointer_high, pointer_high + map_slot_count + 1},
        region,
    };
    return write_fenced(*rom, owned, [&] {
        std::size_t k = 0;
        for (const auto& [map, list] : chests) rom->set_byte(slots + k++, map);
        // Slots beyond the last map are marked free.
        for (; k < map_slot_count; ++k) rom->set_byte(slots + k, free_slot);

        packed_records_t packed(record_base, region_pointer);
        k = 0;
        for (const auto& [map, list] : chests) {
            // Each map's pointer is the end of the records packed so far; the first starts at
            // 0x8880. A map with no chests gets the same pointer as the next one.
            rom->set_split_word(pointer_low + k, pointer_high + k, static_cast<std::uint16_t>(packed.end_pointer()));
            for (const goods_place_t& chest : list) {
                const auto c = reversed_coord_bytes(chest.coord);
                const std::uint8_t record[] = {c[0], c[1], c[2], c[3], chest.item};
                packed.add(record);
            }
            ++k;
        }
        // The pointer behind the last map marks where its chests end.
        rom->set_split_word(pointer_low + k, pointer_high + k, static_cast<std::uint16_t>(packed.end_pointer()));
        // Clearing first leaves zeros behind the packed records when fewer chests are saved than
        // before.
        const std::vector<std::uint8_t> zeros(region_size, 0);
        rom->write(region_at, zeros);
        packed.write(*rom, region);
        return true;
    });
}

} // namespace nes
