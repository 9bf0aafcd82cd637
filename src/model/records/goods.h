#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/char_code.h"

namespace nes {

class rom_t;

// One of the 128 items. Kind, power and target live in planar tables; the
// price and the name live in a variable-length record behind the item's
// pointer: price low, price high, the name, 0xFF.
class goods_t {
public:
    static constexpr std::size_t record_base = 0x60010;  // + pointer
    static constexpr std::size_t kind_base = 0x6B430;    // + id
    static constexpr std::size_t power_base = 0x6B330;   // + id, ids below power_items
    static constexpr std::size_t target_base = 0x78D55;  // + id, ids from first_target_item
    static constexpr std::uint8_t power_items = 96;
    static constexpr std::uint8_t first_target_item = 58;
    // Positions inside a record count in 8 bits.
    static constexpr std::size_t max_record = 255;
    static constexpr std::size_t price_bytes = 2;

    std::uint8_t id = 0;
    std::uint8_t type = 0;    // a goods_type_names code
    std::uint8_t power = 0;   // 0 for ids without a power byte
    std::uint16_t price = 0;
    std::uint8_t target = 0;  // a side_names code; 0 for ids without a target byte
    game_text_t name;

    bool has_power() const { return id < power_items; }
    bool has_target() const { return id >= first_target_item; }

    // Reads the item's table bytes and the record its pointer names. The name
    // ends at 0xFF, at the record's 255-byte bound, or at the end of the image.
    void decode(const rom_t& image, std::uint8_t number, std::size_t record_offset);
    // Writes the kind, power and target bytes the item has and its record at
    // `destination`; returns the record's length. Throws nes::fence_error,
    // writing nothing, for a destination outside the item records' region.
    std::size_t encode(rom_t& image, std::size_t destination) const;
    // Only the kind, power and target bytes.
    void encode_tables(rom_t& image) const;

    // The record bytes: price low, price high, the name, 0xFF; and their count.
    std::vector<std::uint8_t> record() const;
    std::size_t record_length() const { return record_length(name); }
    // The length of this kind of record with another name.
    static std::size_t record_length(const game_text_t& name);

    game_text_t get_name() const { return name; }
};

} // namespace nes
