#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/rom.h"
#include "records/goods_table.h"
#include "records/hero_table.h"
#include "records/plot_table.h"
#include "support/goods_records.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "support/plot_records.h"
#include "world/sprite_frames.h"
#include "world/sprite_model_table.h"
#include "world/sprite_tiles.h"

// Every save that packs records from a first pointer, with that pointer led
// in front of the region its records belong to: the dry-run check that the
// editors ask first and the save itself both refuse, and not a byte of the
// image changes. Records that start on the region's first byte still save.

namespace {

constexpr std::size_t model_pointer_low = 0x6E010;
constexpr std::size_t model_pointer_high = 0x6E080;

// The 112 villager models packed from `first`, as the game keeps them
// behind the general records.
void plant_models(zt::image_builder& image, std::uint16_t first) {
    std::vector<std::uint16_t> pointers;
    std::vector<std::uint8_t> block;
    for (std::size_t i = 0; i < 112; ++i) {
        pointers.push_back(static_cast<std::uint16_t>(first + 2 * i));
        block.push_back(static_cast<std::uint8_t>(i % 4 * 5));
        block.push_back(static_cast<std::uint8_t>(i));
    }
    image.split_pointers(model_pointer_low, model_pointer_high, pointers);
    image.poke(zt::hero_record_base + first, block);
}

// An image with every table planted where the game keeps it (general
// records from `general_first`, the models right behind them, items from
// `item_first`), then `move` applied: it leads one first pointer elsewhere.
zt::image_builder image_with(std::uint16_t general_first, std::uint16_t item_first,
                             const std::function<void(zt::image_builder&)>& move) {
    zt::image_builder image = zt::plain_image(0);
    zt::hero_table_plan heroes;
    heroes.first_pointer = general_first;
    plant_models(image, zt::plant_hero_table(image, heroes).end_pointer);
    zt::goods_table_plan goods;
    goods.first_pointer = item_first;
    zt::plant_goods_table(image, goods);
    zt::plant_plot_table(image);
    if (move) move(image);
    return image;
}

// Leads the first entry of a split pointer table to `pointer`.
std::function<void(zt::image_builder&)> first_to(std::size_t low, std::size_t high, std::uint16_t pointer) {
    return [=](zt::image_builder& image) { image.split_pointers(low, high, {pointer}); };
}

// Only the high byte of general 0's pointer changes.
std::function<void(zt::image_builder&)> general_high_byte(std::uint8_t high) {
    return [=](zt::image_builder& image) { image.poke(zt::hero_pointer_high, {high}); };
}

struct outcome {
    bool check;
    bool save;
};

using save_t = std::function<outcome(nes::rom_t&)>;

const save_t general_table = [](nes::rom_t& image) {
    nes::hero_table_t table(image);
    const bool check = table.fits();
    return outcome{check, table.save().has_value()};
};

// What the general and story-battle editors save: the records, then the
// villager models behind them.
const save_t general_bank = [](nes::rom_t& image) {
    nes::sprite_tiles_t tiles(image);
    nes::sprite_frames_t reader(image, tiles);
    nes::sprite_model_table_t models(image, reader);
    nes::hero_table_t heroes(image);
    const bool check = models.fits_behind(heroes);
    return outcome{check, models.save_behind(heroes)};
};

// What the NPC model editor saves: the models where they are.
const save_t villager_models = [](nes::rom_t& image) {
    nes::sprite_tiles_t tiles(image);
    nes::sprite_frames_t reader(image, tiles);
    nes::sprite_model_table_t models(image, reader);
    const bool check = models.fits(0);
    return outcome{check, models.save(0)};
};

const save_t item_table = [](nes::rom_t& image) {
    nes::goods_table_t table(image);
    const bool check = table.fits();
    return outcome{check, table.save()};
};

const save_t stratagem_table = [](nes::rom_t& image) {
    nes::plot_table_t table(image);
    const bool check = table.fits();
    return outcome{check, table.save()};
};

TEST(RepackingSaveFence, FirstPointersInFrontOfTheirRegionAreRefusedWithNothingWritten) {
    const auto general_to = [](std::uint16_t p) { return first_to(zt::hero_pointer_low, zt::hero_pointer_high, p); };
    const auto item_to = [](std::uint16_t p, std::size_t name_end) {
        return [p, name_end](zt::image_builder& image) {
            first_to(zt::goods_pointer_low, zt::goods_pointer_high, p)(image);
            image.poke(name_end, {0xFF});
        };
    };
    const auto plot_to = [](std::uint16_t p) { return first_to(zt::plot_pointer_low, zt::plot_pointer_high, p); };
    const auto model_to = [](std::uint16_t p) { return first_to(model_pointer_low, model_pointer_high, p); };

    struct case_t {
        const char* what;
        save_t save;
        std::function<void(zt::image_builder&)> move;
        bool saves;
        std::uint16_t general_first = 0xA100;  // 0x6E110
        std::uint16_t item_first = 0x8210;     // 0x68220
    };
    const case_t cases[] = {
        // Records packed from 0x6C410 on would cover the jump tables in
        // front of the general pointers, and the pointers themselves.
        {"general 0's high byte 0x84", general_table, general_high_byte(0x84), false},
        {"general 0's high byte 0x84, records and models", general_bank, general_high_byte(0x84), false},
        // 0x6E010: the records would lie on the models' pointers, and the
        // models' save after them on general 0's record.
        {"general 0 at 0xA000", general_table, general_to(0xA000), false},
        {"general 0 at 0xA000, records and models", general_bank, general_to(0xA000), false},
        {"general 0 on the models' last pointer byte", general_table, general_to(0xA0DF), false},
        {"general 0 on the region's first byte", general_bank, {}, true, 0xA0E0},
        // Model 0 on its own pointer tables, with nothing saved in front.
        {"model 0 at 0xA000", villager_models, model_to(0xA000), false},
        {"model 0 on its last pointer byte", villager_models, model_to(0xA0DF), false},
        {"model 0 on the region's first byte", villager_models,
         [](zt::image_builder& image) { plant_models(image, 0xA0E0); }, true},
        // 0x68010: the records would run across the item pointers. Item 0
        // is given a short record there, so that only where the records
        // start, not where they end, is wrong.
        {"item 0 at 0x8000", item_table, item_to(0x8000, 0x68012), false},
        {"item 0 on the pointers' last byte", item_table, item_to(0x81FF, 0x68211), false},
        {"item 0 on the region's first byte", item_table, {}, true, 0xA100, 0x8200},
        // 0x68600: the names would run across the stratagem pointers.
        {"stratagem 0 at 0x85F0", stratagem_table, plot_to(0x85F0), false},
        {"stratagem 0 on the pointers' spare last byte", stratagem_table, plot_to(0x86AF), false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        nes::rom_t rom = image_with(c.general_first, c.item_first, c.move).rom();
        const outcome got = c.save(rom);
        EXPECT_EQ(got.check, c.saves) << "the dry run";
        EXPECT_EQ(got.save, c.saves) << "the save";
        EXPECT_TRUE(rom.is_unchanged()) << "refused or in place, not a byte is written";
    }
}

} // namespace

namespace {

// A single record written at a destination it is given: inside its region
// it lands there; anywhere else (on its pointer tables, say) nothing is
// written at all.
TEST(RepackingSaveFence, ARecordWrittenOnItsOwnLandsOnlyInItsRegion) {
    nes::goods_t item;
    item.id = 3;
    item.price = 0x1234;
    nes::plot_t plot;
    plot.index = 2;
    nes::hero_t hero;
    struct {
        const char* what;
        std::function<std::size_t(nes::rom_t&, std::size_t)> encode;
        nes::byte_range_t region;
        std::size_t outside;
    } cases[] = {
        {"item", [&](nes::rom_t& image, std::size_t at) { return item.encode(image, at); },
         nes::goods_table_t::records_region, nes::goods_table_t::pointer_tables.begin},
        {"stratagem", [&](nes::rom_t& image, std::size_t at) { return plot.encode(image, at); },
         nes::plot_table_t::names_region, nes::plot_table_t::pointer_tables.begin},
        {"general", [&](nes::rom_t& image, std::size_t at) { return hero.encode(false, image, at); },
         nes::hero_table_t::records_region, nes::hero_table_t::pointer_tables.begin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nes::rom_t rom = zt::plain_image().rom();
        const auto before = rom.data;
        EXPECT_THROW(c.encode(rom, c.outside), nes::fence_error);
        EXPECT_EQ(rom.data, before) << "a refused record writes nothing, its tables' bytes included";
        const std::size_t n = c.encode(rom, c.region.begin);
        EXPECT_GT(n, 0u);
        EXPECT_EQ(rom.byte(c.region.begin + n - 1), 0xFF) << "the record ends where it was put";
        EXPECT_THROW(c.encode(rom, c.region.end - n / 2), nes::fence_error) << "nor across the region's end";
    }
}

} // namespace
