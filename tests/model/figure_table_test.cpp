/*
 * Tests how figures map onto six tile slots and two tile banks. expand_figure_layout turns a base
 * tile and a kind into six slots, where 0xFF marks an empty slot. figure_table_t reads each
 * figure's two bytes at 0x530D6 and takes its tiles from the figure_tiles_t bank the figure's
 * number selects. The tests check the layouts, the bank split between figures 55 and 56, that an
 * edit writes only the tiles it names, and that short images throw image_error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/rom.h"
#include "core/tile_codec.h"
#include "support/image_builder.h"
#include "world/figure_table.h"
#include "world/figure_tiles.h"

namespace {

// Two banks of 256 tiles of 16 bytes each fill the 0x2000 bytes up to tiles_end.
constexpr std::size_t tiles_begin = 0x16010;
constexpr std::size_t tiles_end = 0x18010;
// Each figure is two bytes, base tile then kind; 112 figures take the 224 bytes checked in the
// last test.
constexpr std::size_t figures = 0x530D6;
using slots = nes::figure_slots_t;

// Figure tiles whose first two bytes name their bank and number, and a few
// figures.
zt::image_builder figure_image() {
    auto image = zt::plain_image(0);
    for (std::size_t b = 0; b < 2; ++b)
        for (std::size_t t = 0; t < 256; ++t) {
            const std::size_t offset = tiles_begin + (b * 256 + t) * 16;
            // Bytes 0 and 1 hold the tile and bank numbers, and the bytes at +8 differ too, so no
            // two tiles share their bytes.
            image.poke(offset, {static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(b), 0x3C});
            image.poke(offset + 8, {static_cast<std::uint8_t>(~t), 0x81});
        }
    image.poke(figures + 2 * 0, {0x40, 6});
    image.poke(figures + 2 * 55, {0x10, 0});
    image.poke(figures + 2 * 56, {0x10, 0});
    // Kind 7 has no layout of its own, so figure 111 gets only the lower row.
    image.poke(figures + 2 * 111, {0x30, 7});
    return image;
}

nes::tile_image_t tile_at(const nes::rom_t& image, std::size_t bank, std::size_t tile) {
    return nes::to_tile_image(nes::decode_tile(image.span(tiles_begin + (bank * 256 + tile) * 16, 16)));
}

TEST(FigureLayout, KindsLayTheSixSlotsFromTheBaseTile) {
    constexpr std::uint8_t E = 0xFF;
    struct case_t {
        std::uint8_t base, kind;
        slots want;
    };
    // For base 0x40 and kind 6, slot 1 takes 0x40, slots 0 and 2 stay empty, and slots 3 to 5 take
    // 0x41 to 0x43.
    const case_t cases[] = {
        {0x40, 0, {0x40, 0x41, E, 0x42, 0x43, 0x44}},
        {0x40, 2, {E, 0x40, 0x41, 0x42, 0x43, 0x44}},
        {0x40, 6, {E, 0x40, E, 0x41, 0x42, 0x43}},
        {0x40, 8, {E, E, 0x40, 0x41, 0x42, 0x43}},
        {0x40, 10, {E, E, E, 0x40, 0x41, 0x42}},
        {0xFE, 8, {E, E, 0xFE, 0xFF, 0x00, 0x01}},  // tile numbers wrap
        {0x40, 1, {E, E, E, 0x40, 0x41, 0x42}},     // unknown kinds leave the upper row empty
        {0x40, 0xFF, {E, E, E, 0x40, 0x41, 0x42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << int(c.base) << " kind " << int(c.kind));
        EXPECT_EQ(nes::expand_figure_layout(c.base, c.kind), c.want);
    }
    // Laid out again, an unknown kind keeps the upper row it had; a known one
    // replaces everything.
    const slots had{0x20, 0x21, E, 0x22, 0x23, 0x24};
    // Kind 4 is not a known kind, so the upper row 0x20, 0x21, empty is kept and only the lower
    // row is laid out from 0x50.
    EXPECT_EQ(nes::expand_figure_layout(0x50, 4, had), (slots{0x20, 0x21, E, 0x50, 0x51, 0x52}));
    EXPECT_EQ(nes::expand_figure_layout(0x50, 10, had), (slots{E, E, E, 0x50, 0x51, 0x52}));
}

TEST(FigureLayout, LowestSlotIsTheBaseToLayOutAgain) {
    // The smallest slot that is not 0xFF, here 0x40, is the base that produced this layout. When
    // every slot is empty, there is no base.
    EXPECT_EQ(nes::lowest_figure_slot({0xFF, 0x41, 0xFF, 0x40, 0x43, 0x42}), 0x40);
    EXPECT_EQ(nes::lowest_figure_slot(nes::empty_figure_slots), std::nullopt);
}

TEST(FigureTable, FiguresTakeTheirBankByNumberAndTheirTilesFromIt) {
    auto rom = figure_image().rom();
    const nes::figure_tiles_t tiles(rom);
    const nes::figure_table_t table(rom, tiles);

    const auto first = table.get(0);
    EXPECT_EQ(first.kind, 6);
    EXPECT_EQ(first.bank, 0);
    // Figure 0 has base 0x40 and kind 6, which gives the kind-6 layout traced above.
    EXPECT_EQ(first.tile_slots, (slots{0xFF, 0x40, 0xFF, 0x41, 0x42, 0x43}));
    const auto images = table.get_tiles(first);
    EXPECT_TRUE(images[0].empty());
    EXPECT_TRUE(images[2].empty());
    EXPECT_EQ(images[1], tile_at(rom, 0, 0x40));
    EXPECT_EQ(images[5], tile_at(rom, 0, 0x43));

    // Figures 55 and 56 share base and kind but not the bank.
    EXPECT_EQ(table.get(55).bank, 0);
    EXPECT_EQ(table.get(56).bank, 1);
    EXPECT_EQ(table.get(55).tile_slots, table.get(56).tile_slots);
    EXPECT_EQ(table.get_tiles(table.get(55))[0], tile_at(rom, 0, 0x10));
    EXPECT_EQ(table.get_tiles(table.get(56))[0], tile_at(rom, 1, 0x10));
    EXPECT_NE(tile_at(rom, 0, 0x10), tile_at(rom, 1, 0x10));

    EXPECT_EQ(table.get(111).tile_slots, (slots{0xFF, 0xFF, 0xFF, 0x30, 0x31, 0x32}));
    // Past the 112 figures, get returns a default entry whose slots are all zero rather than 0xFF.
    EXPECT_EQ(table.get(112), nes::figure_entry_t{});
    EXPECT_EQ(table.get(112).tile_slots, (slots{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(rom.is_unchanged());
}

TEST(FigureTiles, SaveUnchangedIsByteIdenticalAndAnEditWritesOnlyItsTiles) {
    auto rom = figure_image().rom();
    nes::figure_tiles_t tiles(rom);
    tiles.save();
    EXPECT_TRUE(rom.is_unchanged());

    // Slots 0 and 2 are empty, slot 4 gets an image without pixels: only the
    // tiles of slots 1, 3 and 5 change.
    const slots where{0xFF, 0x41, 0xFF, 0x42, 0x43, 0x44};
    // Slot 4 names tile 0x43 but gets an empty image, so that tile keeps its bytes.
    const nes::figure_images_t images{nes::tile_image_t(64, 1), nes::tile_image_t(64, 2), nes::tile_image_t(64, 3),
                                      nes::tile_image_t(64, 1), {},                       nes::tile_image_t(64, 3)};
    tiles.set_tiles(1, where, images);
    // Bank 2 does not exist; the stray count below shows that this call writes nothing.
    tiles.set_tiles(2, where, images);  // no such bank
    const auto read_back = tiles.get_tiles(1, where);
    EXPECT_TRUE(read_back[0].empty());
    EXPECT_EQ(read_back[1], nes::tile_image_t(64, 2));
    // Tile 0x43 was not written, so it still reads as the tile from the image.
    EXPECT_EQ(read_back[4], tile_at(rom, 1, 0x43));
    tiles.save();

    // Exactly the three tiles of bank 1 changed, each to its encoded image.
    const auto offset = [](std::size_t t) { return tiles_begin + (256 + t) * 16; };
    const std::pair<std::size_t, std::size_t> written[] = {{0x41, 1}, {0x42, 3}, {0x44, 5}};
    for (const auto& [t, k] : written) {
        const auto want = nes::encode_tile(images[k]);
        EXPECT_EQ(rom.read(offset(t), 16), std::vector<std::uint8_t>(want->begin(), want->end())) << t;
    }
    const auto in_written = [&](std::size_t o) {
        for (const auto& [t, k] : written)
            if (o >= offset(t) && o < offset(t) + 16) return true;
        return false;
    };
    std::size_t stray = 0;
    // Counts every byte outside the three written tiles that differs from the image as loaded.
    for (std::size_t o = 0; o < rom.size(); ++o) stray += !in_written(o) && rom.data[o] != rom.saved[o];
    EXPECT_EQ(stray, 0u);
}

TEST(FigureTiles, TheFirstAndLastTileOfEachBankAreWrittenBack) {
    // 0xFF names an empty slot, so 0xFE is the last tile a figure can take.
    auto rom = figure_image().rom();
    nes::figure_tiles_t tiles(rom);
    // Slot 0 takes tile 0x00 and slot 1 takes tile 0xFE; the empty slots get empty images.
    const slots ends{0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF};
    for (std::uint8_t bank = 0; bank < 2; ++bank) {
        const auto value = static_cast<std::uint8_t>(bank + 1);
        tiles.set_tiles(bank, ends, {nes::tile_image_t(64, value), nes::tile_image_t(64, value), {}, {}, {}, {}});
    }
    tiles.save();
    std::vector<std::uint8_t> expected = rom.saved;
    for (std::size_t bank = 0; bank < 2; ++bank)
        for (std::size_t t : {0x00, 0xFE}) {
            const auto want = nes::encode_tile(nes::tile_image_t(64, static_cast<std::uint8_t>(bank + 1)));
            std::copy(want->begin(), want->end(), expected.begin() + static_cast<std::ptrdiff_t>(tiles_begin + (bank * 256 + t) * 16));
        }
    EXPECT_EQ(rom.data, expected);
}

TEST(FigureTable, ShortImagesAreRefusedBeforeReading) {
    nes::rom_t short_tiles(std::vector<std::uint8_t>(tiles_end - 1, 0), 0);
    EXPECT_THROW(nes::figure_tiles_t{short_tiles}, nes::image_error);
    // This image is one byte short of the 224 figure bytes. The tiles still read because the image
    // reaches past tiles_end.
    auto rom = nes::rom_t(std::vector<std::uint8_t>(figures + 224 - 1, 0), 0);
    const nes::figure_tiles_t tiles(rom);
    EXPECT_THROW((nes::figure_table_t{rom, tiles}), nes::image_error);
}

} // namespace
