#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "core/rom.h"
#include "support/image_builder.h"
#include "world/map_graphics.h"
#include "world/map_graphics_error.h"
#include "world/map_graphics_params.h"
#include "world/map_layout_ranges.h"
#include "world/tileset_groups.h"

namespace {

constexpr std::size_t chip_bank_0 = 0x20010;
constexpr std::size_t chip_bank_18 = 0x20010 + 18 * 0x800;
constexpr std::size_t group_0 = 0x3C010;
constexpr std::size_t group_0_parts = group_0 + 0x800;
constexpr std::size_t kinds = 0x6B770;

// A colour table of our own: every index its own colour, none black or white.
std::array<nes::colorref, 65> test_colors() {
    std::array<nes::colorref, 65> t{};
    for (int i = 0; i < 64; ++i)
        t[static_cast<std::size_t>(i)] =
            nes::rgb(static_cast<std::uint8_t>(4 * i + 1), static_cast<std::uint8_t>(2 * i + 7),
                     static_cast<std::uint8_t>(250 - i));
    return t;
}
const auto colors = test_colors();

nes::colorref color_of(std::uint8_t index) { return colors[index]; }

// Indices 0x10 + k for entry k: palette p holds 0x10 + 4p .. 0x13 + 4p.
const std::vector<std::uint8_t> set_indices = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                                               0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F};

nes::map_palette_t test_palette() { return nes::make_map_palette(0, set_indices, std::span<const nes::colorref>(colors)); }
nes::colorref entry(std::size_t k) { return colors[set_indices[k]]; }

// Chip banks 0 and 18, group 0's parts and elements, and a few kind bytes.
zt::image_builder graphics_image() {
    auto b = zt::plain_image(0x00);
    // Bank 0, code 0x80: value 1 everywhere but pixel 0, which is 3.
    b.poke(chip_bank_0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0});
    // Bank 0, code 0x81: value 2 everywhere.
    b.poke(chip_bank_0 + 16, {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // Bank 18, code 0x80: value 3 everywhere.
    b.fill(chip_bank_18, 16, 0xFF);
    // Parts 1-4: chips (tl, tr, bl, br) and attribute bytes.
    struct { std::uint8_t part; std::array<std::uint8_t, 4> chips; std::uint8_t attr; } parts[] = {
        {1, {0x80, 0x81, 0x81, 0x80}, 0x2B},
        {2, {0x80, 0x80, 0x80, 0x80}, 0x2A},
        {3, {0x10, 0x80, 0x80, 0x80}, 0x5A},
        {4, {0x81, 0x81, 0x81, 0x81}, 0x31},
    };
    for (const auto& p : parts) {
        for (std::size_t k = 0; k < 4; ++k) b.poke(group_0_parts + 0x100 * k + p.part, {p.chips[k]});
        b.poke(group_0_parts + 0x400 + p.part, {p.attr});
    }
    // Element bank A: element 5 = parts 1, 2, 3, 4; bank B: element 0 = part 2 four times.
    b.poke(group_0 + 4 * 5, {1, 2, 3, 4});
    b.poke(group_0 + 0x400, {2, 2, 2, 2});
    // Kind bytes: maps 1, 42 and 62 hold other values than the model reads.
    b.poke(kinds + 1, {0x13});
    b.poke(kinds + 42, {0x11});
    b.poke(kinds + 62, {0x92});
    b.poke(kinds + 3, {0x85});
    b.poke(kinds + 4, {0x92});
    b.poke(kinds + 5, {0x05});
    b.poke(kinds + 6, {0x95});
    return b;
}

TEST(MapGraphics, KindBytesGiveChipBanksWithTheThreeFixedMaps) {
    auto rom = graphics_image().rom();
    auto before = rom.data;
    auto g = nes::make_map_graphics(rom);
    struct { std::uint8_t map; std::uint8_t kind; std::optional<std::uint8_t> bank; } cases[] = {
        {1, 0x80, 0}, {42, 0x84, 4}, {62, 0x84, 4}, {3, 0x85, 5}, {4, 0x92, 18}, {5, 0x05, 5},
        {6, 0x95, std::nullopt}, {0, 0x00, 0}, {159, 0x00, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g->kind(c.map), c.kind) << int(c.map);
        EXPECT_EQ(g->kinds.at(c.map), c.kind) << int(c.map);
        EXPECT_EQ(g->find_chip_bank(c.map), c.bank) << int(c.map);
    }
    EXPECT_EQ(rom.data, before);
    // The copy is taken once and does not follow the image.
    rom.set_byte(kinds + 3, 0x07);
    EXPECT_EQ(g->kind(3), 0x85);

    EXPECT_THROW(g->kind(160), nes::map_graphics_error);
    EXPECT_THROW(g->get_chip_bank(6), nes::map_graphics_error);
    EXPECT_FALSE(g->find_chip_bank(200).has_value());
    EXPECT_EQ(nes::kind_chip_bank(0x12), 2);
    EXPECT_EQ(nes::kind_chip_bank(0x94), 20);
}

TEST(MapGraphics, ChipBanksHoldSharedDecodedTiles) {
    auto rom = graphics_image().rom();
    auto g = nes::make_map_graphics(rom);
    auto bank = g->chip_bank(0);
    auto tile = bank->get(0x80);
    ASSERT_EQ(tile->size(), 64u);
    EXPECT_EQ((*tile)[0], 3);
    EXPECT_EQ((*tile)[1], 1);
    EXPECT_EQ((*tile)[63], 1);
    EXPECT_EQ((*bank->get(0x81))[10], 2);
    EXPECT_EQ((*g->chip_bank(18)->get(0x80))[37], 3);
    EXPECT_TRUE(bank->get(0x7F)->empty());

    // Parts hold the bank's own tile objects.
    auto parts = g->make_parts(0, 0);
    EXPECT_EQ(parts->get(1).tiles[0], tile);
    EXPECT_TRUE(parts->get(3).tiles[0]->empty());

    std::vector<std::uint8_t> codes;
    bank->for_each([&](std::uint8_t code, const nes::chip_tile_ptr&) { codes.push_back(code); });
    ASSERT_EQ(codes.size(), 128u);
    EXPECT_EQ(codes.front(), 0x80);
    EXPECT_EQ(codes.back(), 0xFF);

    // A set on the bank is seen by parts made afterwards; the image stays.
    auto before = rom.data;
    auto blank = std::make_shared<const nes::chip_tile_t>(64, 0);
    bank->set(0x80, blank);
    EXPECT_EQ(g->make_parts(0, 0)->get(1).tiles[0], blank);
    EXPECT_EQ(rom.data, before);
    EXPECT_THROW(bank->set(0x10, blank), std::out_of_range);

    EXPECT_THROW(g->chip_bank(21), nes::map_graphics_error);
    EXPECT_THROW(g->make_parts(21, 0), nes::map_graphics_error);
    EXPECT_THROW(g->make_parts(0, 11), nes::map_graphics_error);
    EXPECT_THROW(g->make_elements(0, 2), nes::map_graphics_error);
}

TEST(MapGraphics, AttributeBytesGiveTypeAttributeAndMark) {
    auto rom = graphics_image().rom();
    auto parts = nes::make_map_graphics(rom)->make_parts(0, 0);
    struct { std::uint8_t part, type, attribute; bool mark; } cases[] = {
        {1, 2, 11, false}, {2, 2, 10, true}, {3, 0, 10, false}, {4, 3, 1, false}, {0, 0, 0, false},
    };
    for (const auto& c : cases) {
        const auto& p = parts->get(c.part);
        EXPECT_EQ(p.type, c.type) << int(c.part);
        EXPECT_EQ(p.attribute, c.attribute) << int(c.part);
        EXPECT_EQ(p.has_mark(), c.mark) << int(c.part);
    }
    EXPECT_EQ(parts->get(1).chips, (std::array<std::uint8_t, 4>{0x80, 0x81, 0x81, 0x80}));
}

TEST(MapGraphics, PartsAndElementsSaveUnchangedBytesBack) {
    auto rom = graphics_image().rom();
    auto before = rom.data;
    auto g = nes::make_map_graphics(rom);
    for (std::uint8_t group = 0; group < 11; ++group) {
        g->make_parts(0, group)->save();
        g->make_elements(group, 0)->save();
        g->make_elements(group, 1)->save();
    }
    EXPECT_EQ(rom.data, before);
}

TEST(MapGraphics, EditedPartsWriteTheirBytes) {
    struct { std::uint8_t part, type, attribute, written; } cases[] = {
        {4, 3, 2, 0x32},     // 0x31 edited
        {3, 0, 3, 0x53},     // 0x5A: the upper nibble stays, the attribute changes
        {3, 2, 10, 0x5A},    // a type the byte cannot hold leaves it as it was
        {1, 1, 11, 0x1B},
    };
    for (const auto& c : cases) {
        auto rom = graphics_image().rom();
        auto parts = nes::make_map_graphics(rom)->make_parts(0, 0);
        auto& p = parts->get(c.part);
        p.type = c.type;
        p.attribute = c.attribute;
        parts->save();
        EXPECT_EQ(rom.byte(group_0_parts + 0x400 + c.part), c.written) << int(c.part);
    }
    // Chips and elements are edited in place too.
    auto rom = graphics_image().rom();
    auto g = nes::make_map_graphics(rom);
    auto parts = g->make_parts(0, 0);
    parts->get(2).chips[3] = 0x9A;
    parts->save();
    EXPECT_EQ(rom.byte(group_0_parts + 0x300 + 2), 0x9A);
    auto elements = g->make_elements(0, 1);
    elements->get(7) = {9, 8, 7, 6};
    elements->save();
    EXPECT_EQ(rom.read(group_0 + 0x400 + 28, 4), (std::vector<std::uint8_t>{9, 8, 7, 6}));
}

TEST(MapGraphics, ElementPixelsComeFromThePartPaletteAndJumpPartsGetTheWhiteMark) {
    auto rom = graphics_image().rom();
    auto g = nes::make_map_graphics(rom);
    const auto& images = g->get_element_images(0, 0, 0, test_palette());
    ASSERT_EQ(images.first.size(), 256u);
    ASSERT_EQ(images.second.size(), 256u);
    const auto& e = *images.first[5];
    ASSERT_EQ(e.width, 32);
    ASSERT_EQ(e.height, 32);
    const nes::colorref white = nes::rgb(255, 255, 255), black = 0;
    struct { int x, y; nes::colorref want; } pixels[] = {
        {0, 0, entry(12 + 3)},   // part 1, palette 3, chip 0x80 pixel 0
        {1, 0, entry(12 + 1)},
        {5, 5, entry(12 + 1)},   // attribute 11: no mark
        {8, 0, entry(12 + 2)},   // top-right chip 0x81
        {16, 0, entry(8 + 3)},   // part 2, palette 2
        {20, 5, entry(8 + 1)},
        {21, 5, white},          // the 6x6 mark: x 21-26, y 5-10
        {26, 10, white},
        {27, 10, entry(8 + 1)},
        {21, 11, entry(8 + 1)},
        {3, 19, black},          // part 3: chip code below 0x80 draws nothing
        {8, 16, entry(8 + 3)},
        {16, 16, entry(4 + 2)},  // part 4: palette 1, chip 0x81
    };
    for (const auto& p : pixels) EXPECT_EQ(e.at(p.x, p.y), p.want) << p.x << "," << p.y;
    EXPECT_EQ(images.second[0]->at(5, 5), white);

    // The same element drawn with chip bank 18.
    const auto& other = g->get_element_images(0, 18, 0, test_palette());
    EXPECT_EQ(other.first[5]->at(1, 0), entry(12 + 3));
    EXPECT_EQ(other.first[5]->at(8, 0), entry(12 + 0));
}

TEST(MapGraphics, CacheKeepsEveryColourOfThePalette) {
    auto rom = graphics_image().rom();
    auto g = nes::make_map_graphics(rom);
    auto palette = test_palette();
    auto first = g->get_element_images(0, 0, 0, palette).first[5];
    // Another map of the same bank, group and colours shares the pictures.
    EXPECT_EQ(g->get_element_images(0x70, 0, 27, palette).first[5], first);
    EXPECT_EQ(g->cache.size(), 1u);

    // Same sum of colours, another order: drawn again, in its own colours.
    auto swapped = palette;
    std::swap(swapped.colors[13], swapped.colors[15]);
    auto second = g->get_element_images(0, 0, 0, swapped).first[5];
    EXPECT_EQ(g->cache.size(), 2u);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->at(1, 0), entry(15));
    EXPECT_EQ(first->at(1, 0), entry(13));

    // One colour changed renders again.
    auto changed = palette;
    changed.colors[0] = nes::rgb(1, 2, 3);
    g->get_element_images(0, 0, 0, changed);
    EXPECT_EQ(g->cache.size(), 3u);

    // Rebuilding follows the image and replaces the entry.
    rom.set_byte(group_0 + 4 * 5, 4);
    EXPECT_EQ(g->get_element_images(0, 0, 0, palette).first[5], first);
    const auto& rebuilt = g->rebuild_element_images(0, 0, palette);
    EXPECT_EQ(g->cache.size(), 3u);
    EXPECT_EQ(rebuilt.first[5]->at(0, 0), entry(4 + 2));
    EXPECT_EQ(g->get_element_images(0, 0, 0, palette).first[5], rebuilt.first[5]);
}

TEST(MapGraphics, MapsThatCannotBeDrawnGiveAnErrorAndCacheNothing) {
    auto rom = graphics_image().rom();
    auto g = nes::make_map_graphics(rom, [](std::uint8_t) { return set_indices; }, color_of);
    EXPECT_THROW(g->get_element_images(6), nes::map_graphics_error);          // kind 0x95
    EXPECT_THROW(g->get_element_images(200), nes::map_graphics_error);
    EXPECT_THROW(g->get_element_images(0, 21, 0, test_palette()), nes::map_graphics_error);
    EXPECT_THROW(g->get_element_images(0, 0, 24, test_palette()), nes::map_graphics_error);
    // Catchable wherever a broken image is.
    EXPECT_THROW(g->get_element_images(6), nes::image_error);
    EXPECT_TRUE(g->cache.empty());
}

TEST(MapGraphics, PaletteSourceDrawsMissingColoursBlack) {
    auto rom = graphics_image().rom();
    std::vector<std::uint8_t> short_set(set_indices.begin(), set_indices.begin() + 8);
    auto g = nes::make_map_graphics(
        rom, [&](std::uint8_t map) { return map == 0 ? short_set : set_indices; }, color_of);
    auto p = g->palette_of(0);
    EXPECT_EQ(p.set, 0);
    for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(p.colors[k], k < 8 ? entry(k) : 0) << k;
    EXPECT_EQ(g->palette_of(1).colors[15], entry(15));

    // Map 0: kind 0 -> bank 0, layout 0 -> group 0; part 1 uses palette 3, all black here.
    const auto& images = g->get_element_images(0);
    EXPECT_EQ(images.first[5]->at(1, 0), 0u);
    EXPECT_EQ(images.first[5]->at(16, 16), entry(4 + 2));

    // Indices of 0x40 and more are black whatever the lookup answers.
    auto q = nes::make_map_palette(3, std::vector<std::uint8_t>{0x40, 0xFF, 0x3F},
                                   [](std::uint8_t) { return nes::rgb(9, 9, 9); });
    EXPECT_EQ(q.colors[0], 0u);
    EXPECT_EQ(q.colors[1], 0u);
    EXPECT_EQ(q.colors[2], nes::rgb(9, 9, 9));
    EXPECT_EQ(q.colors[3], 0u);
}

TEST(MapGraphics, ShortImageFailsBeforeReading) {
    zt::image_builder b(0x3C000, 0);
    auto rom = b.rom();
    EXPECT_THROW(nes::make_map_graphics(rom), nes::image_error);
    zt::image_builder c(0x6B700, 0);
    auto rom2 = c.rom();
    EXPECT_THROW(nes::make_map_graphics(rom2), nes::image_error);
}

TEST(TilesetGroups, LayoutsAndOverridesPickTheGroup) {
    struct { std::uint16_t layout; std::uint8_t map; std::uint8_t group; } cases[] = {
        {7, 0x1B, 9}, {0, 0x00, 0}, {27, 0x70, 0}, {27, 0x7F, 0}, {8, 0x07, 2}, {1, 0x01, 7},
        {21, 0x54, 8}, {20, 0x51, 8}, {17, 0x36, 10}, {16, 0x2F, 6}, {23, 0x0C, 3}, {22, 0x67, 5},
        {28, 0x00, 0}, {5, 0x61, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(nes::get_tileset_group(c.layout, c.map), c.group) << int(c.map);
    for (std::uint16_t bad : {24, 25, 26, 29, 0xFFFF}) {
        EXPECT_FALSE(nes::find_tileset_group(bad, 0).has_value()) << bad;
        EXPECT_THROW(nes::get_tileset_group(bad, 0), nes::map_graphics_error) << bad;
    }
    // An override wins even over a layout of no group.
    EXPECT_EQ(nes::get_tileset_group(24, 0x28), 9);
    EXPECT_EQ(nes::tileset_group_overrides.size(), 17u);
    EXPECT_EQ(nes::tileset_group_bases[4], 0x40010u);
    EXPECT_EQ(nes::tileset_group_bases[8], 0x44010u);
    EXPECT_EQ(nes::tileset_group_bases[10], 0x48010u);
}

TEST(MapGraphicsParams, SpotChecksAndEveryMapHasAGroup) {
    struct { std::uint8_t map; nes::map_graphics_param_t want; } cases[] = {
        {0x00, {0, 0, 68}},   {0x01, {1, 0, 80}},   {0x0C, {23, 4, 104}}, {0x22, {11, 0, 59}},
        {0x36, {17, 4, 119}}, {0x3E, {19, 17, 105}}, {0x4E, {2, 18, 9}},  {0x57, {9, 28, 52}},
        {0x62, {27, 20, 144}}, {0x64, {27, 0, 124}}, {0x67, {22, 15, 64}}, {0x6A, {12, 3, 153}},
        {0x80, {3, 28, 91}},  {0x83, {15, 23, 100}}, {0x91, {3, 3, 91}},  {0x9F, {10, 16, 43}},
    };
    for (const auto& c : cases) EXPECT_EQ(nes::map_graphics_params[c.map], c.want) << int(c.map);
    ASSERT_EQ(nes::map_graphics_params.size(), 160u);

    for (std::size_t m = 0; m < 160; ++m) {
        auto id = nes::map_graphics_params[m].layout_id;
        auto map = static_cast<std::uint8_t>(m);
        auto group = nes::find_tileset_group(id, map);
        ASSERT_TRUE(group.has_value()) << m;
        // Group 9 is reached only through the overrides.
        EXPECT_EQ(*group == 9, nes::tileset_group_overrides.count(map) && nes::tileset_group_overrides.at(map) == 9) << m;
        // Every layout id but 27 has its row in the layout table.
        bool has_layout = false;
        for (const auto& r : nes::map_layout_ranges) has_layout |= r.layout_id == id;
        EXPECT_EQ(has_layout, id != 27) << m;
    }
}

} // namespace
