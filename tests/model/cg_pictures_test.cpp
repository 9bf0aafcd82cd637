#include <gtest/gtest.h>

#include <vector>

#include "core/image_error.h"
#include "core/rom.h"
#include "core/tile_codec.h"
#include "support/cg_images.h"
#include "support/image_builder.h"
#include "world/cg_pictures.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::cg_pictures_t;
using check = cg_pictures_t::import_check;

bytes_t codes_from(int first, int count) {
    bytes_t c;
    for (int k = 0; k < count; ++k) c.push_back(static_cast<std::uint8_t>(first + k));
    return c;
}

bytes_t concat(std::initializer_list<bytes_t> parts) {
    bytes_t all;
    for (const bytes_t& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Pixel values of a tiles_wide x tiles_high import whose every tile differs.
bytes_t import_pixels(std::size_t tiles_wide, std::size_t tiles_high) {
    const std::size_t w = tiles_wide * 8, h = tiles_high * 8;
    bytes_t px(w * h);
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) px[y * w + x] = static_cast<std::uint8_t>((x / 8 + y / 8 * 3 + x + y) % 4);
    return px;
}

// The 16 image bytes tile (i, j) of import_pixels must encode to.
bytes_t tile_bytes_of(const bytes_t& px, std::size_t tiles_wide, std::size_t i, std::size_t j) {
    bytes_t tile(64);
    for (std::size_t q = 0; q < 64; ++q) tile[q] = px[(i * 8 + q / 8) * tiles_wide * 8 + j * 8 + q % 8];
    const auto b = nes::encode_tile(tile);
    return bytes_t(b->begin(), b->end());
}

bytes_t slice(const nes::rom_t& image, std::size_t at, std::size_t n) { return image.read(at, n); }

TEST(CgPicturesParse, RecordsByRow) {
    struct row_t {
        std::uint16_t address;
        std::uint8_t column;
        bytes_t codes;
    };
    struct case_t {
        const char* name;
        bytes_t list;
        std::vector<row_t> rows;
        std::uint8_t closing = 0xFF;  // the byte at the end offset, which is not read
    };
    const std::vector<case_t> cases = {
        {"literal run", {0x21, 0x4A, 0x05, 0x01, 0x02, 0x03, 0x04, 0x05}, {{0x2140, 10, {1, 2, 3, 4, 5}}}},
        {"second name table, repeat run", {0x25, 0x4A, 0x45, 0x07}, {{0x2140, 10, bytes_t(5, 0x07)}}},
        {"10 and 6 codes: the second is dropped",
         concat({{0x20, 0x40, 0x0A}, codes_from(0xA0, 10), {0x20, 0x50, 0x06}, codes_from(0xB0, 6)}),
         {{0x2040, 0, codes_from(0xA0, 10)}}},
        {"10 and 5 codes make 15",
         concat({{0x20, 0x40, 0x0A}, codes_from(0xA0, 10), {0x20, 0x50, 0x05}, codes_from(0xB0, 5)}),
         {{0x2040, 0, concat({codes_from(0xA0, 10), codes_from(0xB0, 5)})}}},
        {"the closing byte ends a shorter list",
         {0x21, 0x4A, 0x02, 0x01, 0x02, 0xFF, 0x20, 0x60, 0x03, 0x07, 0x08, 0x09},
         {{0x2140, 10, {1, 2}}}},
        {"the closing byte as a code or a count is data",
         {0x21, 0x40, 0x02, 0xFF, 0x01, 0x22, 0x40, 0xFF, 0x05},
         {{0x2140, 0, {0xFF, 0x01}}, {0x2240, 0, bytes_t(15, 0x05)}}},
        {"a closing byte that begins records closes nothing",
         {0x21, 0x4A, 0x02, 0x01, 0x02, 0x21, 0x60, 0x03, 0x07, 0x08, 0x09, 0x20, 0x80, 0x00},
         {{0x2140, 10, {1, 2}}, {0x2160, 0, {7, 8, 9}}, {0x2080, 0, {}}},
         0x21},
        {"nor does one of the second name table",
         {0x21, 0x4A, 0x01, 0x01, 0x25, 0x6A, 0x01, 0x02},
         {{0x2140, 10, {1}}, {0x2160, 10, {2}}},
         0x25},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        bytes_t bytes = c.list;
        bytes.push_back(c.closing);
        const nes::rom_t rom(bytes, 0);
        const nes::cg_records_t records = cg_pictures_t::parse(rom, 0, c.list.size());
        ASSERT_EQ(records.size(), c.rows.size());
        for (const row_t& r : c.rows) {
            ASSERT_TRUE(records.count(r.address));
            const nes::cg_record_t& rec = records.at(r.address);
            EXPECT_EQ(rec.address(), r.address);
            EXPECT_EQ(rec.column, r.column);
            EXPECT_EQ(rec.codes, r.codes);
        }
    }
}

TEST(CgPictures, CellsShowTheTilesOfTheirCodes) {
    nes::rom_t rom = zt::cg_image().rom();
    cg_pictures_t cg(rom);
    // Picture 1's "24 8A" record lands on row 2080 of the first table, column 10.
    const auto& row = cg.picture(1).screen_tiles.at(0x2080);
    EXPECT_EQ(row[10], cg.picture(1).tilesets->get(0x30));
    EXPECT_EQ(row[13], cg.picture(1).tilesets->get(0x33));
    EXPECT_TRUE(row[9]->empty());
    EXPECT_TRUE(row[14]->empty());
    // Code 7F is no tile of chip bank 20: an empty cell, nothing thrown.
    const auto& four = cg.picture(4).screen_tiles.at(0x2100);
    EXPECT_TRUE(four[5]->empty());
    EXPECT_EQ(four[6], cg.picture(4).tilesets->get(0xC0));
    EXPECT_EQ(cg.picture(0).tilesets, cg.picture(1).tilesets);
    EXPECT_EQ(cg.picture(2).screen_tiles.size(), cg_pictures_t::row_count);
}

TEST(CgPictures, SaveWithoutImportLeavesTheImageAlone) {
    const zt::image_builder b = zt::cg_image();
    nes::rom_t rom = b.rom();
    cg_pictures_t cg(rom);
    EXPECT_TRUE(cg.save());
    EXPECT_EQ(rom.data, b.bytes());
}

TEST(CgPictures, ImportWritesItsListInsideItsRangeAndTheTilesAtItsCodes) {
    const zt::image_builder b = zt::cg_image();
    nes::rom_t rom = b.rom();
    cg_pictures_t cg(rom);
    const bytes_t px = import_pixels(4, 2);
    ASSERT_EQ(cg.import_tiles(2, 0, 0, 2, 4, px), check::fits);
    EXPECT_TRUE(cg.save());

    const nes::cg_range_t r = nes::cg_ranges[2];
    const bytes_t list = {0x20, 0x40, 0x04, 0x80, 0x81, 0x82, 0x83, 0x20, 0x60, 0x04, 0x84, 0x85, 0x86, 0x87,
                          zt::cg_closing_byte};
    EXPECT_EQ(slice(rom, r.first, list.size()), list);
    EXPECT_EQ(slice(rom, r.first + list.size(), r.end + 1 - r.first - list.size()),
              bytes_t(b.bytes().begin() + static_cast<long>(r.first + list.size()),
                      b.bytes().begin() + static_cast<long>(r.end + 1)));
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(slice(rom, zt::cg_tile_offset(2, static_cast<std::uint8_t>(0x80 + k)), 16),
                  tile_bytes_of(px, 4, k / 4, k % 4))
            << k;
    // The picture's other codes are blanked; codes it never used are kept.
    for (std::uint8_t code : {0x88, 0x8F, 0x90, 0x92}) EXPECT_EQ(slice(rom, zt::cg_tile_offset(2, code), 16), bytes_t(16, 0));
    const std::size_t kept = zt::cg_tile_offset(2, 0x93);
    EXPECT_EQ(slice(rom, kept, 16), bytes_t(b.bytes().begin() + static_cast<long>(kept), b.bytes().begin() + static_cast<long>(kept + 16)));
    // Every other list is as it was.
    for (std::size_t n : {0u, 1u, 3u, 4u}) {
        const nes::cg_range_t o = nes::cg_ranges[n];
        EXPECT_EQ(slice(rom, o.first, o.end + 1 - o.first),
                  bytes_t(b.bytes().begin() + static_cast<long>(o.first), b.bytes().begin() + static_cast<long>(o.end + 1)));
    }
    EXPECT_EQ(cg.picture(2).records.size(), 2u);
    EXPECT_EQ(cg.codes_of(2), (std::set<std::uint8_t>{0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87}));
}

// After an import, a save and a reopen exactly the imported records read back,
// and a second import gives its tiles only to the codes of the picture's list.
TEST(CgPictures, ImportedListReadsBackAloneAfterAReopen) {
    nes::rom_t rom = zt::cg_image().rom();
    {
        cg_pictures_t cg(rom);
        ASSERT_EQ(cg.import_tiles(1, 0, 0, 1, 2, import_pixels(2, 1)), check::fits);
        ASSERT_TRUE(cg.save());
    }
    const bytes_t first = rom.data;
    cg_pictures_t reopened(rom);
    const nes::cg_records_t& records = reopened.picture(1).records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.at(0x2040).codes, (bytes_t{0x30, 0x31}));
    std::size_t drawn = 0;
    for (const auto& [row, cells] : reopened.picture(1).screen_tiles)
        for (const auto& tile : cells) drawn += tile->empty() ? 0 : 1;
    EXPECT_EQ(drawn, 2u);
    EXPECT_EQ(reopened.import_codes(1), (bytes_t{0x30, 0x31}));

    ASSERT_EQ(reopened.import_tiles(1, 4, 6, 1, 1, import_pixels(1, 1)), check::fits);
    ASSERT_TRUE(reopened.save());
    const nes::cg_range_t list = nes::cg_ranges[1];
    for (std::size_t i = 0; i < rom.data.size(); ++i) {
        if (rom.data[i] == first[i]) continue;
        const bool in_list = i >= list.first && i < list.end;
        const bool own_tile = i >= zt::cg_tile_offset(1, 0x30) && i < zt::cg_tile_offset(1, 0x32);
        EXPECT_TRUE(in_list || own_tile) << std::hex << i;
    }
    EXPECT_EQ(slice(rom, list.first, 5), (bytes_t{0x20, 0xC6, 0x01, 0x30, zt::cg_closing_byte}));
}

TEST(CgPictures, ImportIntoPictureZeroKeepsTheTilesOfPictureOne) {
    const zt::image_builder b = zt::cg_image();
    nes::rom_t rom = b.rom();
    cg_pictures_t cg(rom);
    // 14-17 and 20 belong to picture 1 as well; only 10-13 may change.
    EXPECT_EQ(cg.import_codes(0), (std::vector<std::uint8_t>{0x10, 0x11, 0x12, 0x13}));
    const auto before = cg.picture(1).screen_tiles;
    ASSERT_EQ(cg.import_tiles(0, 3, 5, 1, 2, import_pixels(2, 1)), check::fits);
    EXPECT_EQ(cg.picture(1).screen_tiles, before);
    EXPECT_TRUE(cg.save());
    for (std::uint8_t code : {0x14, 0x17, 0x20, 0x30, 0x33}) {
        const std::size_t at = zt::cg_tile_offset(0, code);
        EXPECT_EQ(slice(rom, at, 16), bytes_t(b.bytes().begin() + static_cast<long>(at), b.bytes().begin() + static_cast<long>(at + 16)))
            << int(code);
    }
    EXPECT_EQ(slice(rom, nes::cg_ranges[0].first, 6), (bytes_t{0x20, 0xA5, 0x02, 0x10, 0x11, zt::cg_closing_byte}));
}

TEST(CgPictures, ImportTooLargeChangesNothing) {
    zt::image_builder b = zt::cg_image();
    // Picture 0 with 32 codes of its own in its 41-byte list.
    zt::plant_cg_list(b, 0, concat({{0x20, 0x40, 0x20}, codes_from(0xA0, 32)}));
    struct case_t {
        const char* name;
        std::size_t picture, rows, columns;
        check refusal;
    };
    const std::vector<case_t> cases = {
        {"more tiles than codes", 3, 3, 3, check::too_many_tiles},
        {"a list longer than its range", 0, 4, 8, check::list_too_long},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        nes::rom_t rom = b.rom();
        cg_pictures_t cg(rom);
        const auto records = cg.picture(c.picture).records;
        const auto cells = cg.picture(c.picture).screen_tiles;
        EXPECT_EQ(cg.check_import(c.picture, 0, 0, c.rows, c.columns), c.refusal);
        EXPECT_EQ(cg.import_tiles(c.picture, 0, 0, c.rows, c.columns, import_pixels(c.columns, c.rows)), c.refusal);
        EXPECT_EQ(cg.picture(c.picture).records.size(), records.size());
        EXPECT_EQ(cg.picture(c.picture).screen_tiles, cells);
        EXPECT_TRUE(cg.save());
        EXPECT_EQ(rom.data, b.bytes());
    }
    // One tile less of each fits.
    nes::rom_t rom = b.rom();
    const cg_pictures_t cg(rom);
    EXPECT_EQ(cg.check_import(3, 0, 0, 2, 4), check::fits);
    EXPECT_EQ(cg.check_import(0, 0, 0, 3, 8), check::fits);
}

// A list whose end offset holds 0x20-0x27 is read to that offset, however
// many of its records begin with that byte. Picture 1 closed by 0x21 and
// beginning with row 2140: its codes are its own, so an import into
// picture 0 leaves tile 80 alone, as it does when 0x00 closes the list.
TEST(CgPictures, ARecordThatBeginsWithTheClosingByteIsReadAndItsTilesKept) {
    for (std::uint8_t closing : {0x21, 0x00}) {
        SCOPED_TRACE(int(closing));
        zt::image_builder b = zt::cg_image();
        zt::plant_cg_list(b, 0, {0x20, 0x40, 0x02, 0x80, 0x81});
        zt::plant_cg_list(b, 1, {0x21, 0x44, 0x05, 0x80, 0x88, 0x89, 0x8A, 0x8B});
        b.poke(nes::cg_ranges[1].end, {closing});
        nes::rom_t rom = b.rom();
        cg_pictures_t cg(rom);
        ASSERT_EQ(cg.picture(1).records.count(0x2140), 1u);
        EXPECT_EQ(cg.picture(1).records.at(0x2140).column, 4);
        EXPECT_EQ(cg.codes_of(1), (std::set<std::uint8_t>{0x80, 0x88, 0x89, 0x8A, 0x8B}));
        EXPECT_EQ(cg.picture(1).screen_tiles.at(0x2140)[4], cg.picture(1).tilesets->get(0x80));
        EXPECT_EQ(cg.import_codes(0), bytes_t{0x81});

        const bytes_t px = import_pixels(1, 1);
        ASSERT_EQ(cg.import_tiles(0, 0, 0, 1, 1, px), check::fits);
        ASSERT_TRUE(cg.save());
        EXPECT_EQ(slice(rom, zt::cg_tile_offset(0, 0x81), 16), tile_bytes_of(px, 1, 0, 0));
        const std::size_t kept = zt::cg_tile_offset(0, 0x80);
        EXPECT_EQ(slice(rom, kept, 16), bytes_t(b.bytes().begin() + static_cast<long>(kept),
                                                b.bytes().begin() + static_cast<long>(kept + 16)));
    }
}

// Picture 2 closed by 0x20 with its 32 codes in rows 2080-20E0: all are
// shown, a one-cell import fits, and the shorter list is followed by
// records of no code up to the end offset, so it reads back as exactly its
// record. The closing byte itself stays.
TEST(CgPictures, AShorterListReadToItsEndIsFilledWithRecordsOfNoCode) {
    zt::image_builder b = zt::cg_image();
    bytes_t rows;
    for (int r = 0; r < 4; ++r)
        rows = concat({rows, {0x20, static_cast<std::uint8_t>(0x80 + 0x20 * r), 0x08}, codes_from(0x80 + 8 * r, 8)});
    zt::plant_cg_list(b, 2, rows);
    const nes::cg_range_t range = nes::cg_ranges[2];
    b.poke(range.end, {0x20});
    nes::rom_t rom = b.rom();
    {
        cg_pictures_t cg(rom);
        EXPECT_EQ(cg.codes_of(2).size(), 32u);
        EXPECT_EQ(cg.import_codes(2).size(), 32u);
        ASSERT_EQ(cg.import_tiles(2, 5, 3, 1, 1, import_pixels(1, 1)), check::fits);
        ASSERT_TRUE(cg.save());
    }
    // 207 bytes: the 4 of row 20E0 from column 3, two repeats of none, then
    // 65 literal runs of none, each of row 20E0 from column 3.
    bytes_t list = {0x20, 0xE3, 0x01, 0x80, 0x20, 0xE3, 0x40, 0x00, 0x20, 0xE3, 0x40, 0x00};
    for (int k = 0; k < 65; ++k) list.insert(list.end(), {0x20, 0xE3, 0x00});
    ASSERT_EQ(list.size(), range.end - range.first);
    EXPECT_EQ(slice(rom, range.first, list.size()), list);
    EXPECT_EQ(rom.byte(range.end), 0x20);

    const cg_pictures_t reopened(rom);
    const nes::cg_records_t& records = reopened.picture(2).records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.at(0x20E0).column, 3);
    EXPECT_EQ(records.at(0x20E0).codes, bytes_t{0x80});
}

// Records of no code take 3 or 4 bytes, so a list read to its end offset
// cannot leave 1, 2 or 5 bytes behind it; one closed by a byte that begins
// no record can. Picture 0's list is 41 bytes.
TEST(CgPictures, ImportIsRefusedWhereTheRoomLeftCannotBeFilled) {
    zt::image_builder b = zt::cg_image();
    zt::plant_cg_list(b, 0, concat({{0x20, 0x40, 0x20}, codes_from(0xA0, 32)}));
    struct case_t {
        std::size_t rows, columns, left;
        check refusal;
    };
    const case_t cases[] = {
        {4, 7, 1, check::room_unfillable}, {3, 10, 2, check::room_unfillable}, {3, 9, 5, check::room_unfillable},
        {2, 8, 19, check::fits},           {1, 1, 37, check::fits},
    };
    for (std::uint8_t closing : {0x24, 0xFF}) {
        b.poke(nes::cg_ranges[0].end, {closing});
        for (const case_t& c : cases) {
            SCOPED_TRACE(testing::Message() << int(closing) << ": " << c.left << " bytes left");
            ASSERT_EQ(41 - c.rows * (3 + c.columns), c.left);
            nes::rom_t rom = b.rom();
            cg_pictures_t cg(rom);
            const check expected = closing == 0xFF ? check::fits : c.refusal;
            EXPECT_EQ(cg.import_tiles(0, 0, 0, c.rows, c.columns, import_pixels(c.columns, c.rows)), expected);
            EXPECT_EQ(cg.picture(0).changed, expected == check::fits);
            ASSERT_TRUE(cg.save());
            if (expected != check::fits) {
                EXPECT_EQ(rom.data, b.bytes());
                continue;
            }
            const cg_pictures_t reopened(rom);
            EXPECT_EQ(reopened.picture(0).records.size(), c.rows);
            EXPECT_EQ(reopened.codes_of(0).size(), c.rows * c.columns);
        }
    }
}

TEST(CgPictures, ShortImageIsRefusedBeforeReading) {
    const zt::image_builder b(0x45F2F + 100, 0x00);
    nes::rom_t rom = b.rom();
    EXPECT_THROW(cg_pictures_t cg(rom), nes::image_error);
}

} // namespace
