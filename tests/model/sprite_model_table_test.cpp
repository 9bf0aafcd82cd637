#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/rom.h"
#include "core/tile_codec.h"
#include "records/hero_table.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "world/sprite_descriptor.h"
#include "world/sprite_frames.h"
#include "world/sprite_model_table.h"
#include "world/sprite_tiles.h"

namespace {

constexpr std::size_t base = 0x64010;
constexpr std::size_t pointer_low = 0x6E010;
constexpr std::size_t pointer_high = 0x6E080;
constexpr std::size_t below_model = 5;     // the one model whose pointer lies among the records
constexpr std::uint16_t below_pointer = 0xA180;

// General records, then the 112 models packed right behind them; model 5
// points into the records instead.
struct model_image {
    zt::image_builder image = zt::plain_image(0);
    zt::planted_hero_table heroes;
    std::uint16_t first = 0;  // model 0's pointer = the end of the records
    std::vector<std::uint8_t> block;

    model_image() {
        heroes = zt::plant_hero_table(image);
        first = heroes.end_pointer;
        std::vector<std::uint16_t> pointers;
        for (std::size_t i = 0; i < 112; ++i) {
            pointers.push_back(static_cast<std::uint16_t>(first + 2 * i));
            block.push_back(static_cast<std::uint8_t>(i % 4 * 5));
            block.push_back(static_cast<std::uint8_t>(i));
        }
        pointers[below_model] = below_pointer;
        image.split_pointers(pointer_low, pointer_high, pointers);
        image.poke(base + first, block);
    }
};

// The image with its tiles, frame reader and model table, built in that order.
struct opened {
    nes::rom_t rom;
    nes::sprite_tiles_t tiles{rom};
    nes::sprite_frames_t reader{rom, tiles};
    nes::sprite_model_table_t table{rom, reader};
    explicit opened(const zt::image_builder& image) : rom(image.rom()) {}
};

std::uint16_t pointer_of(const nes::rom_t& image, std::size_t i) {
    return image.split_word(pointer_low + i, pointer_high + i);
}

TEST(SpriteModelTable, ReadsEntriesThroughThePointersAndTheBlockFromModelZero) {
    model_image m;
    opened o(m.image);
    auto& rom = o.rom;
    auto& table = o.table;

    EXPECT_EQ(table.first_pointer(), m.first);
    EXPECT_EQ(table.entries[7], (nes::sprite_model_entry_t{15, 7}));
    EXPECT_EQ(table.block[below_model], (nes::sprite_model_entry_t{5, 5}));
    const std::vector<std::uint8_t> among_records = rom.read(base + below_pointer, 2);
    EXPECT_EQ(table.entries[below_model], (nes::sprite_model_entry_t{among_records[0], among_records[1]}));
}

TEST(SpriteModelTable, GetModelDrawsTheDescriptorOfItsEntry) {
    model_image m;
    // Model 2 names descriptor 2: bank 0x80, frames 0-5.
    m.image.poke(0x67A10 + 2, {0x00}).poke(0x67AA0 + 2, {0x02});
    m.image.poke(0x5C210, {0x80, 0, 1, 2, 3, 4, 5});
    m.image.poke(0xC010, {0x81, 0, 0, 0, 0, 0, 0, 0, 0x01});  // two pixels of frame 0's first tile
    opened o(m.image);
    auto& table = o.table;

    const auto model = table.get_model(2);
    EXPECT_EQ(model.palette_key, 10);
    ASSERT_EQ(model.frames[0][0].size(), 64u);
    EXPECT_EQ(model.frames[0][0][0], 1);
    EXPECT_EQ(model.frames[0][0][7], 3);
    EXPECT_EQ(model.frames, o.reader.get_frames({0x80, 0, 1, 2, 3, 4, 5}));

    // A number past the table: key 0 and nothing to draw.
    for (std::size_t i : {112u, 200u}) {
        const auto none = table.get_model(i);
        EXPECT_EQ(none.palette_key, 0);
        for (const auto& frame : none.frames)
            for (const auto& tile : frame) EXPECT_TRUE(tile.empty());
    }
}

TEST(SpriteModelTable, SaveMovesTheModelsBehindTheRecordsOrRefuses) {
    struct case_t {
        const char* what;
        int end_from_first;  // records end = model 0's pointer + this
        bool fits;
        int shift;
    };
    const model_image probe;
    const int room = int(0xC000) - probe.first - 224;  // a shift that ends the block at 0x7000F
    const case_t cases[] = {
        {"records end below model 0", -40, true, 0},
        {"records end at model 0", 0, true, 0},
        {"records grew by 6", 6, true, 6},
        {"block ends at the bank's last byte", room, true, room},
        {"block would pass the bank", room + 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model_image m;
        opened o(m.image);
        auto& rom = o.rom;
        auto& table = o.table;
        const auto end = static_cast<std::uint16_t>(m.first + c.end_from_first);

        EXPECT_EQ(table.fits(end), c.fits);
        EXPECT_EQ(table.save(end), c.fits);
        if (!c.fits || c.shift == 0) {
            EXPECT_TRUE(rom.is_unchanged());
            continue;
        }
        const std::size_t moved = m.first + std::size_t(c.shift);
        for (std::size_t i = 0; i < 112; ++i) {
            if (i == below_model) continue;
            ASSERT_EQ(pointer_of(rom, i), moved + 2 * i) << i;
        }
        EXPECT_EQ(pointer_of(rom, below_model), below_pointer);
        EXPECT_EQ(table.pointers[1], moved + 2);
        EXPECT_EQ(rom.read(base + moved, 224), m.block);
        // The model below keeps its entry, and the records in front of the
        // block keep their bytes.
        for (std::size_t o : {base + below_pointer, base + below_pointer + 1, base + m.first - 1})
            EXPECT_EQ(rom.data[o], rom.saved[o]) << std::hex << o;
    }
}

TEST(SpriteModelTable, AnEntryThatWouldLeaveTheBankRefusesTheWholeSave) {
    model_image m;
    // Model 9 points near the bank's end, well behind the block.
    m.image.poke(pointer_low + 9, {0xFE}).poke(pointer_high + 9, {0xBF});
    opened o(m.image);
    auto& rom = o.rom;
    auto& table = o.table;

    EXPECT_TRUE(table.save(m.first));  // in place: its entry ends at 0x7000F
    EXPECT_TRUE(rom.is_unchanged());
    EXPECT_FALSE(table.fits(static_cast<std::uint16_t>(m.first + 2)));
    EXPECT_FALSE(table.save(static_cast<std::uint16_t>(m.first + 2)));
    EXPECT_TRUE(rom.is_unchanged());
}

TEST(SpriteModelTable, BuiltBeforeTheGeneralsSaveItFollowsGrownRecords) {
    model_image m;
    opened o(m.image);
    auto& rom = o.rom;
    auto& models = o.table;
    nes::hero_table_t heroes(rom);

    // Six one-byte characters more in general 3's name.
    heroes[3].name = {{0, 0x10}, {0, 0x11}, {0, 0x12}, {0, 0x13}, {0, 0x14}, {0, 0x15}};
    const auto end = heroes.save();
    ASSERT_TRUE(end.has_value());
    ASSERT_EQ(*end, m.first + 6);
    ASSERT_TRUE(models.save(*end));

    EXPECT_EQ(pointer_of(rom, 0), *end);
    EXPECT_EQ(pointer_of(rom, 111), *end + 222);
    EXPECT_EQ(rom.read(base + *end, 224), m.block);
    // The grown records are intact in front of the models.
    nes::hero_table_t reread(rom);
    EXPECT_EQ(reread[3].name, heroes[3].name);
    EXPECT_EQ(reread[255].name, heroes[255].name);
}

// Each general's record as the image holds it now.
std::vector<std::vector<std::uint8_t>> general_records(nes::rom_t& image) {
    const nes::hero_table_t heroes(image);
    std::vector<std::vector<std::uint8_t>> records;
    for (const auto& [g, hero] : heroes) records.push_back(hero.record(false));
    return records;
}

// Saved without the general records, the models stay where they are: a block
// that model 0's pointer puts in front of where the records end in the image
// would overwrite them, and the save is refused whole.
TEST(SpriteModelTable, InPlaceSaveKeepsTheBlockBehindTheRecordsOrRefuses) {
    struct case_t {
        const char* what;
        // Changes the image as the case needs it; gives model 0's pointer.
        std::function<std::uint16_t(model_image&)> model_zero;
        bool fits;
    };
    const case_t cases[] = {
        {"block right behind the records", [](model_image& m) { return m.first; }, true},
        {"a gap in front of the block",
         [](model_image& m) { return static_cast<std::uint16_t>(m.first + 2); }, true},
        {"block on the last record's closing byte",
         [](model_image& m) { return static_cast<std::uint16_t>(m.first - 1); }, false},
        {"block inside general 5's record",
         [](model_image& m) { return static_cast<std::uint16_t>(m.heroes.pointers[5] + 4); }, false},
        // Counted once, the shared record ends in front of the last one's old
        // bytes, which no general reads any more.
        {"generals 254 and 255 share a record, the block behind it",
         [](model_image& m) {
             m.image.split_pointers(zt::hero_pointer_low + 255, zt::hero_pointer_high + 255, {m.heroes.pointers[254]});
             return m.heroes.pointers[255];
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model_image m;
        const std::uint16_t model_zero = c.model_zero(m);
        m.image.split_pointers(pointer_low, pointer_high, {model_zero});
        nes::rom_t before = m.image.rom();
        const auto records = general_records(before);
        opened o(m.image);
        auto& rom = o.rom;
        o.table.block[3] = {15, 0x77};

        EXPECT_EQ(o.table.fits_in_place(), c.fits);
        EXPECT_EQ(o.table.save_in_place(), c.fits);
        if (c.fits) EXPECT_EQ(rom.read(base + model_zero + 6, 2), (std::vector<std::uint8_t>{15, 0x77}));
        else EXPECT_TRUE(rom.is_unchanged());
        EXPECT_EQ(general_records(rom), records);
    }
}

// Every general on one record at 0xA0E0 whose bytes from 25 on are `name`
// (the rest of the image zeros), the models packed from `model_zero`.
zt::image_builder one_record_image(const std::vector<std::uint8_t>& name, std::uint16_t model_zero) {
    constexpr std::uint16_t record = 0xA0E0;
    zt::image_builder image = zt::plain_image(0);
    image.split_pointers(zt::hero_pointer_low, zt::hero_pointer_high, std::vector<std::uint16_t>(256, record));
    image.poke(base + record + 25, name);
    std::vector<std::uint16_t> pointers;
    for (std::size_t i = 0; i < 112; ++i) pointers.push_back(static_cast<std::uint16_t>(model_zero + 2 * i));
    image.split_pointers(pointer_low, pointer_high, pointers);
    return image;
}

// A stored name need not be in the writer's form: a page byte repeated before
// every character reads as the same name and takes one byte more. Model 0 on
// the closing 0xFF of B0 12 B0 13 FF lies one byte in front of where the
// name's writer would end the record; a key written there would open the name
// to the bytes behind it.
TEST(SpriteModelTable, InPlaceSaveRefusesAModelOnTheClosingByteOfANameStoredLongerThanWritten) {
    const std::vector<std::uint8_t> name{0xB0, 0x12, 0xB0, 0x13, 0xFF};
    opened o(one_record_image(name, 0xA0FD));
    ASSERT_EQ(o.table.block[0].palette_key, 0xFF);
    o.table.block[0].palette_key = 5;

    EXPECT_FALSE(o.table.fits_in_place());
    EXPECT_FALSE(o.table.save_in_place());
    EXPECT_TRUE(o.rom.is_unchanged());
    EXPECT_EQ(nes::hero_table_t(o.rom)[7].name, (nes::game_text_t{{0xB0, 0x12}, {0xB0, 0x13}}));
}

// The records end at the byte that ended their name's reading, whatever the
// writer would make of the name: a model may begin right behind it and
// nowhere in front.
TEST(SpriteModelTable, RecordsEndWhereTheirNamesReadingEnded) {
    constexpr std::uint16_t record = 0xA0E0;
    struct case_t {
        const char* what;
        std::vector<std::uint8_t> name;  // from record byte 25
        std::size_t length;              // the record's bytes in the image
    };
    const std::vector<std::uint8_t> to_byte_49(25, 0x10);
    std::vector<std::uint8_t> page_at_49 = to_byte_49;
    page_at_49.back() = 0xB1;
    page_at_49.push_back(0x21);
    const case_t cases[] = {
        {"written form, closed by 0xFF", {0xB0, 0x12, 0x13, 0xFF}, 29},
        {"page byte before every character", {0xB0, 0x12, 0xB0, 0x13, 0xFF}, 30},
        {"closed by a byte above 0xBF, which the record keeps", {0xB0, 0x12, 0xB0, 0x13, 0xC5}, 30},
        // The writer would add a closing 0xFF at byte 50, which the game
        // never reads.
        {"characters up to byte 49, nothing read behind", to_byte_49, 50},
        {"a page byte at byte 49 takes its code from byte 50", page_at_49, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto end = static_cast<std::uint16_t>(record + c.length);
        {
            opened o(one_record_image(c.name, end));
            EXPECT_EQ(o.table.records_end_in_image(), end);
            o.table.block[0] = {5, 0x33};
            EXPECT_TRUE(o.table.save_in_place());
            EXPECT_EQ(o.rom.read(base + end, 2), (std::vector<std::uint8_t>{5, 0x33}));
        }
        opened o(one_record_image(c.name, static_cast<std::uint16_t>(end - 1)));
        o.table.block[0] = {5, 0x33};
        EXPECT_FALSE(o.table.fits_in_place());
        EXPECT_FALSE(o.table.save_in_place());
        EXPECT_TRUE(o.rom.is_unchanged());
    }
}

TEST(SpriteModelTable, ShortImageIsRefusedBeforeReading) {
    nes::rom_t rom(std::vector<std::uint8_t>(0x6E0F0 - 1, 0), 0);
    const nes::sprite_tiles_t tiles(rom);
    const nes::sprite_frames_t reader(rom, tiles);
    EXPECT_THROW((nes::sprite_model_table_t{rom, reader}), nes::image_error);
}

} // namespace
