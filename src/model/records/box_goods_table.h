#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "core/write_fence.h"
#include "records/goods_place.h"

namespace nes {

class rom_t;

// The treasure chests: up to 26 maps, each with a run of 5-byte chest records
// in one shared region. `save` repacks the region in ascending map order.
class box_goods_table_t {
public:
    static constexpr std::size_t map_slot_count = 26;
    static constexpr std::size_t plain_map_slots_at = 0x9F2C0;
    static constexpr std::size_t vexal_map_slots_at = 0xFF2C0;
    static constexpr std::uint8_t free_slot = 0xFF;
    static constexpr std::size_t pointer_low = 0x68810;   // + slot, slots 0-26
    static constexpr std::size_t pointer_high = 0x68850;  // + slot
    static constexpr std::size_t record_base = 0x60010;   // + pointer
    static constexpr std::size_t region_at = 0x68890;
    static constexpr std::uint16_t region_pointer = 0x8880;
    static constexpr std::size_t region_size = 1407;
    static constexpr std::size_t record_size = 5;
    static constexpr std::size_t max_chests = region_size / record_size;
    static constexpr byte_range_t region{region_at, region_at + region_size};

    // Throws nes::image_error, before reading, when the image is too short.
    explicit box_goods_table_t(rom_t& image);

    static std::size_t map_slots_at(const rom_t& image);

    // False when 26 maps already hold chests (or the map is one of them).
    bool add_map(std::uint8_t map);
    void remove_map(std::uint8_t map);
    // Removes one chest; an index the map does not have changes nothing.
    void remove_chest(std::uint8_t map, std::size_t index);

    std::size_t chest_count() const;
    bool fits() const { return chest_count() <= max_chests; }

    // Writes the map slots, the pointers and the region (cleared first).
    // When the chests do not fit the region it writes nothing and returns false.
    bool save();

    rom_t* rom = nullptr;
    // Map id to its chests, in ascending map order.
    std::map<std::uint8_t, std::vector<goods_place_t>> chests;

private:
    void require() const;
    std::uint16_t pointer(std::size_t slot) const;
};

} // namespace nes
