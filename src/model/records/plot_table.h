#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/write_fence.h"
#include "records/name_room.h"
#include "records/plot.h"

namespace nes {

class rom_t;

// All 55 stratagems of an image. Editors change the records in place; the
// image sees the changes only through `save`, which repacks the names back to
// back from stratagem 0's pointer.
class plot_table_t {
public:
    // The names must end before the chest pointers that follow them.
    static constexpr std::size_t name_area_end = 0x68810;
    // The two name pointer tables, 56 bytes apart, and the names behind them.
    static constexpr byte_range_t pointer_tables{plot_t::pointer_low,
                                                 plot_t::pointer_high + (plot_t::pointer_high - plot_t::pointer_low)};
    static constexpr byte_range_t names_region{pointer_tables.end, name_area_end};

    // Decodes stratagems 0-54. Throws nes::image_error, before reading any,
    // when the image is too short for the tables.
    explicit plot_table_t(rom_t& image);
    explicit plot_table_t(rom_t* image) : plot_table_t(*image) {}

    // Where the packed names would end (one past the last 0xFF), in file
    // offsets; with `renamed` set, as if stratagem `n` were called `name`.
    std::size_t packed_end(std::optional<std::uint8_t> renamed = std::nullopt,
                           const game_text_t& name = {}) const;
    // Whether `save` would write: every name reads back whole and the packed
    // names lie wholly in names_region, behind the pointer tables and before
    // the chest pointers. With `renamed`, the same as if
    // stratagem `n` were called `name` (a dialog asks before it stores).
    bool fits(std::optional<std::uint8_t> renamed = std::nullopt, const game_text_t& name = {}) const;
    // Whether `save` would write with stratagem `n` named `name`, and if
    // not, whether the name or the names as they stand are to blame.
    name_room_t room_for(std::uint8_t n, const game_text_t& name) const { return name_room(fits(n, name), fits()); }

    // Writes stratagem 0 at its own pointer, then 1-54 right behind it, and
    // their pointers; then reads the attributes back, so records sharing a
    // byte all show what the image now holds. Writes nothing and returns
    // false when the names do not fit.
    bool save();
    // Where a stratagem's bytes may be written: its attribute tables and
    // the names' region.
    static std::vector<byte_range_t> record_ranges();

    plot_t& operator[](std::size_t n) { return records.at(n); }
    const plot_t& operator[](std::size_t n) const { return records.at(n); }
    std::size_t size() const { return records.size(); }
    auto begin() { return records.begin(); }
    auto end() { return records.end(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

    rom_t* rom = nullptr;
    std::vector<plot_t> records;

private:
    std::size_t start() const;
};

} // namespace nes
