#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "core/write_fence.h"

namespace nes {

class rom_t;

// The 40 product sets the weapon and item shops sell from. A set is its item
// ids, sorted and without repeats, whatever order the image had; saving packs
// all sets back to back into the region that holds them.
class shop_table_t {
public:
    static constexpr std::size_t set_count = 40;
    static constexpr std::size_t pointer_low = 0x6A950;   // + set
    static constexpr std::size_t pointer_high = 0x6A978;  // + set
    static constexpr std::size_t set_base = 0x60010;      // + pointer
    static constexpr std::uint16_t first_pointer = 0xA990;
    static constexpr std::size_t region_begin = set_base + first_pointer;
    // The story-battle tables start here: no set byte may.
    static constexpr std::size_t region_end = 0x6AB10;
    static constexpr byte_range_t pointer_tables{pointer_low, pointer_high + set_count};
    static constexpr byte_range_t region{region_begin, region_end};
    // One terminator per set, the rest for ids.
    static constexpr std::size_t max_items = region_end - region_begin - set_count;
    // A set is read no further than the end of the bank that holds them.
    static constexpr std::size_t bank_end = 0x6C010;
    static constexpr std::uint8_t end_mark = 0xFF;

    // Reads the 40 sets. Throws nes::image_error when the image is too short
    // for the pointers or the set region.
    explicit shop_table_t(rom_t& image);

    // The number of item ids of all sets together.
    std::size_t item_total() const;
    bool fits() const { return item_total() <= max_items; }

    // Writes every set in order from the start of the region with its
    // pointer. When the sets do not fit it writes nothing and returns false.
    bool save();

    void erase(std::uint8_t set, std::uint8_t id);
    void insert(std::uint8_t set, std::uint8_t id);

    std::map<std::uint8_t, std::set<std::uint8_t>> sets;
    rom_t* rom = nullptr;
};

std::unique_ptr<shop_table_t> make_shop_table(rom_t& image);

} // namespace nes
