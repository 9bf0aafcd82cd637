#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "world/jump.h"

namespace nes {

class rom_t;

// Both jump tables of the image, each a run of records in its own fixed
// range, grouped by table and destination map. A jump stays in the group it
// was read or added under, even when its destination map changes later;
// within a group the jumps keep their order, so a save is the same every
// time. The image changes only through `save`.
class jump_table_t {
public:
    struct range_t {
        std::size_t begin;
        std::size_t end;   // exclusive
        std::size_t fill;  // 0xFF bytes written behind the last record
        std::size_t length() const { return end - begin; }
    };
    // The bytes between the two ranges belong to neither and are never written.
    static constexpr std::array<range_t, 2> ranges{{{0x6C810, 0x6D890, 9}, {0x6D8D0, 0x6DE0D, 2}}};
    static constexpr int table_count = 2;
    // A free slot is room for a record of the usual length.
    static constexpr int slot_bytes = static_cast<int>(jump_t::short_bytes);

    using jump_ptr = std::shared_ptr<jump_t>;
    using group_t = std::vector<jump_ptr>;
    using table_t = std::map<std::uint8_t, group_t>;  // destination map -> jumps
    using visitor_t = std::function<void(const jump_ptr&)>;

    enum class save_result {
        saved,
        // The records would pass the end of the range.
        does_not_fit,
        // Some jump's record would read as the end of the table.
        ends_table,
    };

    // Reads both tables. Throws nes::image_error, before reading anything,
    // when the image ends inside either range.
    explicit jump_table_t(rom_t& image);

    // Each jump of that group, in order; nothing when the group does not exist.
    void for_each(int table, std::uint8_t dest_map, const visitor_t& f) const;
    // Files a jump at the end of the group of its table and its `dest_map`.
    void add(int table, const jump_ptr& jump);
    // Removes the jump from whichever group of its table holds it; false when
    // none does.
    bool erase(int table, const jump_ptr& jump);

    // How many more records of 9 bytes fit behind the table's records with
    // its closing 0xFF; below 0 when that byte does not fit (a table whose
    // records fill the range still saves, but takes no jump more).
    int free_slots(int table) const;
    // Bytes the records of a table take.
    std::size_t used_bytes(int table) const;

    // Whether `save` would write that table.
    save_result check_save(int table) const;
    // Writes the table's records from the start of its range, groups in
    // ascending destination map, then its closing fill as far as the range
    // reaches. Checks first: a refused save writes nothing.
    save_result save(int table);

    rom_t* rom = nullptr;
    std::array<table_t, table_count> groups{};

private:
    void read(int table);
};

// A new table read from the image.
std::unique_ptr<jump_table_t> make_jump_table(rom_t& image);

} // namespace nes
