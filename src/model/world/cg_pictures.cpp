#include "world/cg_pictures.h"

#include <algorithm>

#include "core/rom.h"
#include "core/tile_codec.h"
#include "core/write_fence.h"
#include "world/map_graphics.h"

namespace nes {

namespace {

constexpr std::size_t merge_limit = 16;
constexpr std::size_t record_head = 3;

// The picture whose tile set this one shares, or the picture itself.
std::size_t sibling_of(std::size_t n) { return n == 0 ? 1 : n == 1 ? 0 : n; }

std::size_t list_room(std::size_t n) { return cg_ranges[n].end - cg_ranges[n].first; }

std::size_t tile_offset(const map_chip_t& set, std::uint8_t first, std::uint8_t code) {
    return set.offset() + tile_bytes * static_cast<std::size_t>(code - first);
}

byte_range_t list_range(std::size_t n) { return {cg_ranges[n].first, cg_ranges[n].end}; }

// The shared tiles of pictures 0 and 1, then the three chip banks.
std::vector<byte_range_t> tile_set_ranges() {
    const std::size_t shared_end = cg_pictures_t::shared_tiles_offset +
        tile_bytes * (cg_pictures_t::shared_last_code - cg_pictures_t::shared_first_code + 1u);
    std::vector<byte_range_t> ranges = {{cg_pictures_t::shared_tiles_offset, shared_end}};
    for (std::uint8_t bank : cg_pictures_t::chip_banks) {
        const std::size_t at = map_tilesets_t::chip_bank_base + bank * map_tilesets_t::chip_bank_size;
        ranges.push_back({at, at + map_tilesets_t::chip_bank_size});
    }
    return ranges;
}

// Records that hold no code: a literal run of none (3 bytes) and a repeat of
// none (4 bytes). Together they fill any room but 1, 2 or 5 bytes.
constexpr std::size_t empty_literal = record_head;
constexpr std::size_t empty_repeat = record_head + 1;

bool fillable(std::size_t left) { return left != 1 && left != 2 && left != 5; }

// Fills `left` bytes with records of no code under the given address, so a
// list read to its end offset reads back as exactly the records before them.
void append_empty_records(std::vector<std::uint8_t>& list, std::uint8_t high, std::uint8_t low, std::size_t left) {
    while (left > 0) {
        // A repeat while the rest is no multiple of 3.
        const bool repeat = left % 3 != 0;
        list.insert(list.end(), {high, low, static_cast<std::uint8_t>(repeat ? 0x40 : 0x00)});
        if (repeat) list.push_back(0x00);
        left -= repeat ? empty_repeat : empty_literal;
    }
}

} // namespace

const std::array<std::uint16_t, cg_pictures_t::row_count>& cg_pictures_t::rows() {
    static const std::array<std::uint16_t, row_count> table = [] {
        std::array<std::uint16_t, row_count> t{};
        for (std::size_t k = 0; k + 1 < row_count; ++k) t[k] = static_cast<std::uint16_t>(0x2040 + 0x20 * k);
        t[row_count - 1] = 0x23C0;
        return t;
    }();
    return table;
}

cg_pictures_t::cg_pictures_t(rom_t& image) : rom_(&image) {
    for (const byte_range_t& r : tile_set_ranges()) image.require(r.begin, r.end - r.begin, "CG tiles");
    for (const cg_range_t& r : cg_ranges) image.require(r.first, r.end - r.first + 1, "CG update lists");

    root_ = make_map_graphics(image);
    shared_ = std::make_shared<map_chip_t>(image, shared_tiles_offset, shared_first_code, shared_last_code);
    const std::array<std::size_t, picture_count> order = {2, 3, 4, 0, 1};
    for (std::size_t n : order) {
        cg_picture_t& p = pictures_[n];
        p.tilesets = n < 2 ? shared_ : root_->chip_bank(chip_banks[n - 2]);
        p.records = parse(image, cg_ranges[n].first, cg_ranges[n].end);
        fill_cells(p);
    }
}

cg_pictures_t::~cg_pictures_t() = default;

cg_records_t cg_pictures_t::parse(const rom_t& image, std::size_t first, std::size_t end) {
    cg_records_t records;
    // A list written shorter than its range is closed early by the byte that
    // closes the full one; what stays behind it is no longer part of the list.
    // A byte that can begin a record closes nothing: the list's own records
    // may begin with it.
    const std::uint8_t closing = image.byte(end);
    const bool closes = !begins_record(closing);
    std::size_t p = first;
    while (p < end && !(closes && image.byte(p) == closing)) {
        cg_record_t rec;
        rec.high = image.byte(p);
        if (rec.high > 0x23) rec.high = static_cast<std::uint8_t>(rec.high - 4);
        const std::uint8_t low = image.byte(p + 1);
        rec.row_bits = low & 0xE0;
        rec.column = low & 0x1F;
        const std::uint8_t count = image.byte(p + 2);
        if (count <= 32) {
            const auto data = image.span(p + 3, count);
            rec.codes.assign(data.begin(), data.end());
            p += record_head + count;
        } else {
            rec.codes.assign(count & 0x0F, image.byte(p + 3));
            p += record_head + 1;
        }
        auto [it, inserted] = records.try_emplace(rec.address(), rec);
        if (!inserted && it->second.codes.size() + rec.codes.size() < merge_limit)
            it->second.codes.insert(it->second.codes.end(), rec.codes.begin(), rec.codes.end());
    }
    return records;
}

void cg_pictures_t::fill_cells(cg_picture_t& picture) const {
    picture.screen_tiles.clear();
    for (std::uint16_t row : rows()) {
        std::vector<chip_tile_ptr> cells(columns, map_chip_t::empty_tile());
        auto it = picture.records.find(row);
        if (it != picture.records.end()) {
            const cg_record_t& rec = it->second;
            for (std::size_t i = 0; i < rec.codes.size() && rec.column + i < columns; ++i)
                cells[rec.column + i] = picture.tilesets->get(rec.codes[i]);
        }
        picture.screen_tiles[row] = std::move(cells);
    }
}

std::set<std::uint8_t> cg_pictures_t::codes_of(std::size_t n) const {
    std::set<std::uint8_t> codes;
    for (const auto& [row, rec] : pictures_.at(n).records) codes.insert(rec.codes.begin(), rec.codes.end());
    return codes;
}

std::vector<std::uint8_t> cg_pictures_t::import_codes(std::size_t n) const {
    const std::set<std::uint8_t> own = codes_of(n);
    const std::size_t sibling = sibling_of(n);
    const std::set<std::uint8_t> other = sibling == n ? std::set<std::uint8_t>{} : codes_of(sibling);
    const map_chip_t& set = *pictures_[n].tilesets;
    std::vector<std::uint8_t> codes;
    for (std::uint8_t c : own)
        if (!other.count(c) && set.get(c) != map_chip_t::empty_tile()) codes.push_back(c);
    return codes;
}

std::size_t cg_pictures_t::landed_rows(std::size_t row, std::size_t tile_rows) const {
    return row >= row_count ? 0 : std::min(tile_rows, row_count - row);
}

cg_pictures_t::import_check cg_pictures_t::check_import(std::size_t n, std::size_t row, std::size_t column,
                                                        std::size_t tile_rows, std::size_t tile_columns) const {
    const std::size_t landed_columns = column >= columns ? 0 : std::min(tile_columns, columns - column);
    const std::size_t landed = landed_rows(row, tile_rows);
    if (landed * landed_columns > import_codes(n).size()) return import_check::too_many_tiles;
    const std::size_t length = landed * (record_head + landed_columns);
    if (length > list_room(n)) return import_check::list_too_long;
    if (begins_record(rom_->byte(cg_ranges[n].end)) && !fillable(list_room(n) - length))
        return import_check::room_unfillable;
    return import_check::fits;
}

cg_pictures_t::import_check cg_pictures_t::import_tiles(std::size_t n, std::size_t row, std::size_t column,
                                                        std::size_t tile_rows, std::size_t tile_columns,
                                                        const std::vector<std::uint8_t>& pixels) {
    const import_check check = check_import(n, row, column, tile_rows, tile_columns);
    if (check != import_check::fits) return check;

    const std::size_t width = tile_columns * 8;
    const std::vector<std::uint8_t> codes = import_codes(n);
    std::vector<chip_tile_ptr> tiles;
    cg_records_t records;
    for (std::size_t i = 0; i < landed_rows(row, tile_rows); ++i) {
        cg_record_t rec;
        const std::uint16_t address = rows()[row + i];
        rec.high = static_cast<std::uint8_t>(address >> 8);
        rec.row_bits = static_cast<std::uint8_t>(address & 0xE0);
        rec.column = static_cast<std::uint8_t>(column);
        for (std::size_t j = 0; j < tile_columns && column + j < columns; ++j) {
            auto tile = std::make_shared<chip_tile_t>(tile_pixels, std::uint8_t{0});
            for (std::size_t q = 0; q < tile_pixels; ++q) {
                const std::size_t at = (i * 8 + q / 8) * width + j * 8 + q % 8;
                (*tile)[q] = at < pixels.size() ? static_cast<std::uint8_t>(pixels[at] & 3) : 0;
            }
            rec.codes.push_back(codes[tiles.size()]);
            tiles.push_back(std::move(tile));
        }
        records[address] = std::move(rec);
    }

    // The old records decide which codes receive the tiles, so they are
    // replaced only afterwards.
    rebuild(n, tiles);
    cg_picture_t& p = pictures_[n];
    p.records = std::move(records);
    fill_cells(p);
    p.changed = true;
    return import_check::fits;
}

void cg_pictures_t::rebuild(std::size_t n, const std::vector<chip_tile_ptr>& tiles) {
    static const chip_tile_ptr blank = std::make_shared<const chip_tile_t>(tile_pixels, std::uint8_t{0});
    map_chip_t& set = *pictures_.at(n).tilesets;
    std::size_t k = 0;
    for (std::uint8_t code : import_codes(n)) {
        set.set(code, k < tiles.size() ? tiles[k] : blank);
        ++k;
    }
}

bool cg_pictures_t::save() {
    std::vector<byte_range_t> owned = tile_set_ranges();
    for (std::size_t n = 0; n < picture_count; ++n)
        if (pictures_[n].changed) owned.push_back(list_range(n));
    auto write_set = [this](const map_chip_t& set, std::uint8_t first) {
        set.for_each([&](std::uint8_t code, const chip_tile_ptr& tile) {
            write_tile(*rom_, tile_offset(set, first, code), *tile);
        });
    };
    return write_fenced(*rom_, std::move(owned), [&] {
        write_set(*shared_, shared_first_code);
        for (std::uint8_t bank : chip_banks) write_set(*root_->chip_bank(bank), map_tilesets_t::first_code);
        for (std::size_t n = 0; n < picture_count; ++n)
            if (pictures_[n].changed && !write_list(n)) return false;
        return true;
    });
}

bool cg_pictures_t::write_list(std::size_t n) {
    std::vector<std::uint8_t> list;
    for (const auto& [address, rec] : pictures_[n].records) {
        list.push_back(rec.high);
        list.push_back(static_cast<std::uint8_t>(rec.row_bits | rec.column));
        list.push_back(static_cast<std::uint8_t>(rec.codes.size()));
        list.insert(list.end(), rec.codes.begin(), rec.codes.end());
    }
    const cg_range_t range = cg_ranges[n];
    const std::size_t room = list_room(n);
    const std::uint8_t closing = rom_->byte(range.end);
    if (list.size() < room && !begins_record(closing)) {
        // A shorter list is closed the way the full one was.
        list.push_back(closing);
    } else if (list.size() < room) {
        // The list is read to its end offset: what stands behind its last
        // record would be read as records, so that room holds records
        // without codes, of the last record's row (or of row 2000, which is
        // not shown, for a list of none).
        if (!fillable(room - list.size())) return false;
        const cg_records_t& records = pictures_[n].records;
        const cg_record_t last = records.empty() ? cg_record_t{0x20, 0x00, 0, {}} : records.rbegin()->second;
        append_empty_records(list, last.high, static_cast<std::uint8_t>(last.row_bits | last.column), room - list.size());
    }
    // An import was checked to fit; a list that does not stays out of the
    // picture's neighbours and refuses the save.
    write_fence_t own(*rom_, {list_range(n)});
    rom_->write(range.first, list);
    own.commit();
    return true;
}

} // namespace nes
