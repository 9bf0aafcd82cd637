#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "world/map_chip.h"

namespace nes {

class rom_t;
class map_graphics_t;

// Where the update list of a CG picture lies: records are read from `first`
// while the read position is below `end`. A byte at `end` that no record can
// begin with also closes a list written shorter; where it can begin one, the
// whole range is read, and a shorter list is followed by records that hold
// no code.
struct cg_range_t {
    std::size_t first;
    std::size_t end;
};

inline constexpr std::array<cg_range_t, 5> cg_ranges = {{
    {0x537A4, 0x537CD},
    {0x537CE, 0x538F5},
    {0x45F2F, 0x45FFE},
    {0x45FFF, 0x460D2},
    {0x4613B, 0x4620E},
}};

// One screen row's name-table update: the codes from a starting column on.
struct cg_record_t {
    std::uint8_t high = 0;      // PPU address high byte, 0x24-0x27 reduced to 0x20-0x23
    std::uint8_t row_bits = 0;  // bits 5-7 of the low byte
    std::uint8_t column = 0;    // 0-31
    std::vector<std::uint8_t> codes;

    std::uint16_t address() const { return static_cast<std::uint16_t>(high * 256 + row_bits); }
};

using cg_records_t = std::map<std::uint16_t, cg_record_t>;

struct cg_picture_t {
    cg_records_t records;
    // The 32 tiles of each shown row; an empty tile where the row has no code.
    std::map<std::uint16_t, std::vector<chip_tile_ptr>> screen_tiles;
    std::shared_ptr<map_chip_t> tilesets;
    // Set by an import; only then is the picture's update list written.
    bool changed = false;
};

// The five full-screen still pictures: their update lists by screen row, the
// tile of every shown cell, and their tile sets. Pictures 0 and 1 share one
// set of 224 tiles; pictures 2, 3 and 4 borrow map chip banks 12, 18 and 20.
class cg_pictures_t {
public:
    static constexpr std::size_t picture_count = 5;
    static constexpr std::size_t shared_tiles_offset = 0x37210;
    static constexpr std::uint8_t shared_first_code = 0x00;
    static constexpr std::uint8_t shared_last_code = 0xDF;
    static constexpr std::array<std::uint8_t, 3> chip_banks = {12, 18, 20};
    static constexpr std::size_t row_count = 29;
    static constexpr std::size_t columns = 32;
    // Rows 2 to 29 of the first name table, then its attribute row, which is
    // drawn as tiles like the others.
    static const std::array<std::uint16_t, row_count>& rows();

    // Checks every region it reads (the shared tiles, the three chip banks,
    // the five lists with their closing bytes) before reading any; throws
    // nes::image_error when the image is too short.
    explicit cg_pictures_t(rom_t& image);
    ~cg_pictures_t();
    cg_pictures_t(const cg_pictures_t&) = delete;
    cg_pictures_t& operator=(const cg_pictures_t&) = delete;

    // The records of one list, up to `end`, or to a record that starts with
    // the byte at `end` where that byte cannot begin a record. A second record
    // of a row is appended to the first only when the two hold fewer than 16
    // codes together.
    static cg_records_t parse(const rom_t& image, std::size_t first, std::size_t end);
    // Whether a list's first byte can be a name-table address: 0x20-0x27.
    static bool begins_record(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x27; }

    const cg_picture_t& picture(std::size_t n) const { return pictures_.at(n); }
    // Every code the picture's records use.
    std::set<std::uint8_t> codes_of(std::size_t n) const;
    // The codes an import into the picture may give tiles to, ascending: the
    // codes its records use that its tile set holds, less those of the
    // picture that shares its tile set.
    std::vector<std::uint8_t> import_codes(std::size_t n) const;

    // `room_unfillable`: the picture's list is read to its end offset, and
    // the 1, 2 or 5 bytes the shorter list leaves cannot be filled with
    // records that hold no code (3 or 4 bytes each), so what stands there
    // would be read back as records.
    enum class import_check { fits, too_many_tiles, list_too_long, room_unfillable };
    // Whether `tile_rows` x `tile_columns` tiles placed at screen row index
    // `row` and column `column` (clipped to the screen) can be written.
    import_check check_import(std::size_t n, std::size_t row, std::size_t column, std::size_t tile_rows,
                              std::size_t tile_columns) const;
    // Replaces the whole picture: the cut tiles of `pixels` (values 0-3,
    // tile_columns * 8 wide, row by row) at the given place, every other row
    // empty. Changes nothing and returns the refusal when it does not fit.
    import_check import_tiles(std::size_t n, std::size_t row, std::size_t column, std::size_t tile_rows,
                              std::size_t tile_columns, const std::vector<std::uint8_t>& pixels);

    // Gives the tiles, in order, to the picture's import codes; codes left
    // over get a tile of zero pixels. Codes its tile set does not hold are
    // skipped.
    void rebuild(std::size_t n, const std::vector<chip_tile_ptr>& tiles);

    // Writes every tile set back, then the list of each picture an import
    // changed, inside its own range. Refuses, writing nothing, when a write
    // would fall anywhere else.
    [[nodiscard]] bool save();

private:
    void fill_cells(cg_picture_t& picture) const;
    // False, writing nothing, where the room the list leaves cannot be filled.
    bool write_list(std::size_t n);
    std::size_t landed_rows(std::size_t row, std::size_t tile_rows) const;

    rom_t* rom_;
    std::unique_ptr<map_graphics_t> root_;
    std::shared_ptr<map_chip_t> shared_;
    std::array<cg_picture_t, picture_count> pictures_;
};

} // namespace nes
