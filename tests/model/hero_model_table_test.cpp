#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "core/image_error.h"
#include "core/rom.h"
#include "core/tile_codec.h"
#include "records/hero_model_cache.h"
#include "records/hero_model_table.h"
#include "support/image_builder.h"

namespace {

using nes::hero_model_cache_t;
using nes::hero_model_table_t;

constexpr int listed_number = 0x20;
constexpr std::size_t list_pointer = 0x100;

// A tile pattern in the model area, a record for every id (one entry, tile =
// id, layout 0x36) but for the ones named, and one battle-model list.
struct model_image {
    zt::image_builder image = zt::plain_image(0);
    std::map<int, std::size_t> record_at;

    model_image() {
        for (std::size_t at = 0x18010; at < 0x1E010; ++at) image.bytes()[at] = static_cast<std::uint8_t>(at * 13 + at / 256);
        std::size_t at = 0x46B85;
        for (int id = 40; id <= 254; ++id) {
            record_at[id] = at;
            std::vector<std::uint8_t> record;
            if (id == 199) record = {3, 0x38, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0};
            else if (id == 60) record = {8, 0x3E, 10, 0, 11, 0, 12, 0, 13, 0, 14, 0, 15, 0, 16, 0, 17, 0, 18, 0};
            else record = {0, 0x36, static_cast<std::uint8_t>(id), 0};
            image.poke(at, record);
            at += record.size();
        }
        image.poke(0x4692B + listed_number, {list_pointer & 0xFF}).poke(0x469A3 + listed_number, {list_pointer >> 8});
        image.poke(0x3C010 + list_pointer, {1, 0, 120, 60});
        image.poke(0x464D2 + 2 * listed_number, {0x0C, 0x90});
    }
};

struct opened {
    nes::rom_t rom;
    hero_model_cache_t cache{rom};
    hero_model_table_t table{rom, cache};
    explicit opened(const zt::image_builder& image) : rom(image.rom()) {}
};

TEST(HeroModelTable, RecordsListsAndLayouts) {
    model_image m;
    opened o(m.image);

    // id 199 has two entries more than its count; the next record follows 12 bytes on
    EXPECT_EQ(o.table.models.at(199).tiles, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(m.record_at[200], m.record_at[199] + 12);
    EXPECT_EQ(o.table.models.at(200).tiles, std::vector<std::uint8_t>{200});
    EXPECT_EQ(o.table.models.size(), 215u);

    // the list names 120 then 60: ordered by id, with the number's region
    auto listed = o.table.get_hero_models(listed_number);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed.begin()->first, 60);
    EXPECT_EQ(std::next(listed.begin())->first, 120);
    EXPECT_EQ(listed.at(120).bank, 0x0C);
    EXPECT_EQ(listed.at(120).page, 0x90);

    // layout 0x3E with nine entries: cell 0 twice (the later entry wins), the ninth unused
    const auto& sixty = listed.at(60);
    auto cells = o.table.compose(sixty);
    const std::uint8_t filled[] = {9, 10, 13, 14, 11, 7};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[filled[i]], o.cache.get(0x0C, 0x90, sixty.tiles[i])) << i;
    EXPECT_EQ(cells[0], o.cache.get(0x0C, 0x90, 17));
    EXPECT_NE(cells[0], o.cache.get(0x0C, 0x90, 16));
    int empty = 0;
    for (const auto& cell : cells) empty += cell.empty() ? 1 : 0;
    EXPECT_EQ(empty, 16 - 7);

    // an unknown layout composes to empty cells
    nes::hero_model_t odd = sixty;
    odd.layout = 0x48;
    for (const auto& cell : o.table.compose(odd)) EXPECT_TRUE(cell.empty());

    // numbers of 120 or more have no models
    EXPECT_TRUE(o.table.get_hero_models(0x78).empty());
    EXPECT_TRUE(o.table.get_hero_models(0xFF).empty());

    std::vector<int> keys;
    hero_model_table_t::for_each_layout([&](std::uint8_t key) { keys.push_back(key); });
    ASSERT_EQ(keys.size(), 19u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

TEST(HeroModelTable, WriteCellsGoesBackThroughTheLayout) {
    model_image m;
    opened o(m.image);
    auto model = o.table.get_hero_models(listed_number).at(120);  // layout 0x36: cells 9 then 10
    auto cells = o.table.compose(model);
    cells[9].assign(64, 3);
    o.table.write_cells(model, cells);
    EXPECT_EQ(o.cache.get(0x0C, 0x90, 120), nes::tile_image_t(64, 3));
    EXPECT_FALSE(o.cache.save());
    const std::size_t at = 0x18010 + (256 + 120) * 16;
    std::vector<std::uint8_t> expected = m.image.bytes();
    std::fill_n(expected.begin() + static_cast<long>(at), 16, 0xFF);
    EXPECT_EQ(o.rom.data, expected);
}

TEST(HeroModelCache, SavesOnlyTilesThatChanged) {
    model_image m;
    const nes::tile_image_t solid(64, 1);
    {   // keys outside the regions are ignored; an unchanged save writes nothing
        opened o(m.image);
        EXPECT_EQ(o.cache.tile_count(), 1536u);
        EXPECT_FALSE(o.cache.set(0x0C, 0xA0, 176, solid));
        EXPECT_FALSE(o.cache.set(0x0D, 0x80, 0, solid));
        EXPECT_FALSE(o.cache.set(0x0C, 0x80, 0, nes::tile_image_t(63, 1)));
        EXPECT_TRUE(o.cache.get(0x0C, 0xA0, 176).empty());
        EXPECT_FALSE(o.cache.save());
        EXPECT_EQ(o.rom.data, m.image.bytes());
    }
    {   // a glyph changed in the image after the cache was read survives its save
        opened o(m.image);
        o.rom.set_byte(0x1D810, 0x77);
        EXPECT_TRUE(o.cache.set(0x0C, 0x80, 0, solid));
        EXPECT_FALSE(o.cache.save());
        EXPECT_EQ(o.rom.data[0x1D810], 0x77);
        EXPECT_EQ(o.rom.data[0x18010], 0xFF);
        EXPECT_EQ(o.rom.data[0x18018], 0x00);
    }
    {   // a changed tile in the font's range is written and reported, once
        opened o(m.image);
        const std::size_t at = 0x1D810 + 16;  // region (0x0E, 0x90), tile 129
        EXPECT_EQ(o.cache.offset_of({0x0E, 0x90, 129}), at);
        EXPECT_TRUE(o.cache.set(0x0E, 0x90, 129, solid));
        EXPECT_TRUE(o.cache.save());
        EXPECT_EQ(o.rom.data[at], 0xFF);
        EXPECT_EQ(o.rom.data[at + 8], 0x00);
        EXPECT_FALSE(o.cache.save());
    }
}

TEST(HeroModelCache, ShortImagesAreRefused) {
    nes::rom_t cut(std::vector<std::uint8_t>(0x1E00F, 0), 0);
    EXPECT_THROW(hero_model_cache_t{cut}, nes::image_error);
    model_image m;
    m.image.bytes().resize(0x46B85 + 100);
    nes::rom_t rom = m.image.rom();
    hero_model_cache_t cache(rom);
    EXPECT_THROW((hero_model_table_t{rom, cache}), nes::image_error);
}

} // namespace
