#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "records/hero_table.h"
#include "world/sprite_frames.h"

namespace nes {

class rom_t;

// A villager's walking-sprite model as stored: two bytes.
struct sprite_model_entry_t {
    std::uint8_t palette_key = 0;  // the sprite palette: 0, 5, 10 or 15
    std::uint8_t descriptor = 0;   // a sprite descriptor number
    friend bool operator==(const sprite_model_entry_t&, const sprite_model_entry_t&) = default;
};

// A model ready to draw: its palette key and its six frames.
struct sprite_model_t {
    std::uint8_t palette_key = 0;
    sprite_frames6_t frames{};
};

// The 112 villager models. They live behind the general records in the same
// bank, so when the records grow the models move up behind them (`save`).
// Build the table before the general table is saved: that save overwrites
// what lay behind the old records.
class sprite_model_table_t {
public:
    static constexpr std::size_t model_count = 112;
    static constexpr std::size_t pointer_low = 0x6E010;   // + model number
    static constexpr std::size_t pointer_high = 0x6E080;  // + model number
    static constexpr byte_range_t pointer_tables{pointer_low, pointer_high + model_count};
    // Entry pointers count from the general records' base. The models share
    // the records' region: behind these pointer tables, up to the bank's end.
    static constexpr std::size_t entry_base = hero_table_t::record_base;
    static constexpr std::size_t bank_end = hero_table_t::bank_end;
    static constexpr byte_range_t region = hero_table_t::records_region;
    static_assert(pointer_tables.end == region.begin);
    static constexpr std::size_t entry_bytes = 2;
    static constexpr std::size_t block_bytes = model_count * entry_bytes;
    static_assert(block_bytes == hero_table_t::sprite_model_block);
    static_assert(bank_end - entry_base <= 0x10000, "every offset in the bank is a 16-bit pointer");

    using entries_t = std::array<sprite_model_entry_t, model_count>;

    // Reads the pointers, `entries` through them and `block` from model 0's
    // pointer on. Throws nes::image_error, before reading any entry, when the
    // image lacks the pointer tables or the bank; an entry pointing past the
    // image throws as well.
    sprite_model_table_t(rom_t& image, const sprite_frames_t& reader);
    // The same without frames, for a caller that only places the models
    // (`fits_behind`, `save_behind`) and never draws one, so that it needs no
    // decoded sprite tiles. `get_model` throws std::logic_error on it.
    explicit sprite_model_table_t(rom_t& image);

    // Model i's palette key (from `entries`) and the six frames of its
    // descriptor. A number of 112 or more gives key 0 and six empty frames.
    sprite_model_t get_model(std::size_t i) const;

    // Whether `save(end)` would write: every moved entry, and the whole
    // block, must lie in `region` (a block that model 0's pointer puts on
    // the pointer tables or further forward is refused, as is one that would
    // pass the bank's end).
    bool fits(std::uint16_t records_end) const;
    // Writes the models behind general records that now end at `records_end`
    // (a pointer from the records' base, as the general table's save returns
    // it). `save(0)` checks the block against no records at all: a table
    // saved without the general records goes through `save_in_place`, which
    // knows where they end. When the records reach past model 0, every model
    // whose pointer is not below model 0's moves up by the difference;
    // models below stay where they are and are not written.
    // `block` is written last, from model 0's (moved) place, and `pointers`
    // follow the move. Returns false and writes nothing when the move would
    // leave the bank.
    bool save(std::uint16_t records_end);

    // The models written where they are, the general records left as they
    // lie in the image (what the NPC model editor saves). The general table
    // is not saved here, so nothing moves: the block, and every entry it
    // writes, must lie behind `records_end_in_image()`, or the save writes
    // nothing and returns false.
    bool fits_in_place() const;
    bool save_in_place();
    // Where the general records end in the image as it stands: the pointer
    // just behind the record that reaches furthest, each measured by the
    // bytes it takes there (`hero_t::stored_length`), up to the byte that
    // ended its name's reading. Records that a general
    // table holds changed but has not saved do not count; their old bytes
    // are what the models must not overwrite. Generals that share a record
    // count it once.
    std::size_t records_end_in_image() const;

    // The general records and these models behind them, as one: `heroes`
    // saved, then the models moved behind the records' new end. Either both
    // are written or, when either would not fit, neither is.
    bool fits_behind(const hero_table_t& heroes) const;
    bool save_behind(hero_table_t& heroes);

    // Model 0's pointer: where the block starts.
    std::uint16_t first_pointer() const { return pointers[0]; }

    rom_t* rom = nullptr;
    const sprite_frames_t* reader = nullptr;
    std::array<std::uint16_t, model_count> pointers{};
    // The models as their pointers address them (what `get_model` shows).
    entries_t entries{};
    // The models one after the other from model 0's pointer (what the NPC
    // model dialog edits); written over `entries` where they share bytes.
    entries_t block{};

private:
    std::size_t shift_for(std::uint16_t records_end) const;
};

} // namespace nes
