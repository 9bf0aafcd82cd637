#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

#include "core/write_fence.h"
#include "records/hero.h"

namespace nes {

class rom_t;

// All 256 generals of an image, keyed by general number. Editors change the
// generals in place; the image sees the changes only through `save`, which
// repacks every record behind general 0's pointer.
class hero_table_t {
public:
    static constexpr std::size_t general_count = 256;
    // Record pointers count from here; the records and, behind them, the
    // walking-sprite models share the 16 KB bank that ends before bank_end.
    static constexpr std::size_t record_base = 0x64010;
    static constexpr std::size_t bank_end = 0x70010;
    static constexpr std::size_t pointer_low = 0x6DE10;   // + general number
    static constexpr std::size_t pointer_high = 0x6DF10;  // + general number
    static constexpr byte_range_t pointer_tables{pointer_low, pointer_high + general_count};
    // The records, and the villager models behind them, lie from behind the
    // models' pointer tables (0x6E010-0x6E0EF) to the bank's end. Nothing of
    // either may land on the pointer tables, or on the palette and jump tables
    // that lie in front of them.
    static constexpr byte_range_t records_region{0x6E0F0, bank_end};
    // The 112 two-byte sprite models that the sprite-model save moves up
    // behind the last record.
    static constexpr std::size_t sprite_model_block = 112 * 2;
    // The table reads nothing past this offset but the records and names its
    // pointers lead to (which lie inside the bank when the image is sound).
    static constexpr std::size_t required_size = bank_end;

    // Reads the 256 pointers and decodes generals 0-255, in the Vexal layout
    // when the image is that edition. Throws nes::image_error, before reading
    // any general, when the image is too short for the table's regions.
    explicit hero_table_t(rom_t& image);
    explicit hero_table_t(rom_t* image) : hero_table_t(*image) {}
    ~hero_table_t();

    // Repacks all 256 records from general 0's current pointer, in number
    // order (generals that shared a record get one each), and rewrites the
    // pointer tables. Returns the pointer just behind the last record. When
    // the records plus the sprite-model block behind them would not lie wholly
    // in records_region it writes nothing and returns no value ("does not fit").
    std::optional<std::uint16_t> save();

    // Where `save` would put the end of the records (never wrapped to 16 bits).
    std::size_t packed_end() const;
    // Whether `save` would succeed: the records, from general 0's pointer,
    // and the sprite-model block behind them lie in records_region.
    bool fits() const;
    // Whether general g's encoded name reads back whole.
    bool name_fits(std::uint8_t g) const { return heroes.at(g).name_fits(); }

    hero_t& operator[](std::uint8_t g) { return heroes.at(g); }
    const hero_t& operator[](std::uint8_t g) const { return heroes.at(g); }
    std::size_t size() const { return heroes.size(); }
    auto begin() { return heroes.begin(); }
    auto end() { return heroes.end(); }
    auto begin() const { return heroes.begin(); }
    auto end() const { return heroes.end(); }

    rom_t* rom = nullptr;
    std::map<std::uint8_t, hero_t> heroes;

private:
    std::uint16_t first_pointer() const;
};

} // namespace nes
