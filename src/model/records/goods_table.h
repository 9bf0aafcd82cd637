#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/write_fence.h"
#include "records/goods.h"
#include "records/name_room.h"

namespace nes {

class rom_t;

// All 128 items of an image, keyed by id. Editors change items in place; the
// image sees the changes only through `save`, which repacks every record
// behind item 0's pointer.
class goods_table_t {
public:
    static constexpr std::size_t item_count = 128;
    static constexpr std::size_t pointer_low = 0x68110;   // + id
    static constexpr std::size_t pointer_high = 0x68190;  // + id
    static constexpr byte_range_t pointer_tables{pointer_low, pointer_high + item_count};
    // The stratagem name pointers start here: no item record byte may.
    static constexpr std::size_t records_end = 0x68650;
    // The records lie behind their pointer tables, up to the stratagems'.
    static constexpr byte_range_t records_region{pointer_tables.end, records_end};
    // The last fixed byte the table reads (the target table's end).
    static constexpr std::size_t required_size = goods_t::target_base + item_count;

    // Decodes items 0-127. Throws nes::image_error, before reading any item,
    // when the image is too short for the table's regions.
    explicit goods_table_t(rom_t& image);
    explicit goods_table_t(rom_t* image) : goods_table_t(*image) {}

    // Whether the records, packed from item 0's pointer, lie wholly in
    // records_region with no record over 255 bytes.
    bool fits() const;
    // The same with item `id` named `name` instead.
    bool fits_with(std::uint8_t id, const game_text_t& name) const;
    // Whether `save` would write with item `id` named `name`, and if not,
    // whether the name or the records as they stand are to blame.
    name_room_t room_for(std::uint8_t id, const game_text_t& name) const {
        return name_room(fits_with(id, name), fits());
    }
    // Where the packed records would end (file offset, one past the last byte).
    std::size_t packed_end() const;

    // Repacks all 128 records from item 0's current pointer, in id order
    // (items that shared a record get one each), and rewrites the pointer
    // tables and the kind, power and target bytes. When the records do not
    // fit it writes nothing and returns false.
    bool save();

    goods_t& operator[](std::uint8_t id) { return goods.at(id); }
    const goods_t& operator[](std::uint8_t id) const { return goods.at(id); }
    std::size_t size() const { return goods.size(); }
    auto begin() { return goods.begin(); }
    auto end() { return goods.end(); }
    auto begin() const { return goods.begin(); }
    auto end() const { return goods.end(); }

    rom_t* rom = nullptr;
    std::map<std::uint8_t, goods_t> goods;

    // Where an item's bytes may be written: its kind, power and target
    // tables and the records' region.
    static std::vector<byte_range_t> record_ranges();

private:
    std::uint16_t first_pointer() const;
    std::size_t packed_start() const { return goods_t::record_base + first_pointer(); }
    bool fits(std::size_t end, std::size_t longest) const;
};

std::unique_ptr<goods_table_t> make_goods_table(rom_t& image);

} // namespace nes
