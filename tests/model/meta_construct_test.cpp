#include <gtest/gtest.h>

#include <vector>

#include "core/master_palette.h"
#include "core/palette_store.h"
#include "core/rom.h"
#include "core/tile_codec.h"
#include "support/image_builder.h"
#include "support/tile_set_images.h"
#include "world/map_graphics.h"
#include "world/meta_construct.h"
#include "world/tile_image.h"
#include "world/tileset_groups.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;

using zt::chip_bank_0;
constexpr std::size_t group_10_parts = zt::tileset_group_10 + 0x800;
constexpr std::uint8_t set_a = 0x36;   // one group of four palettes
constexpr std::uint8_t set_b = 0x37;   // another, of two palettes
constexpr std::size_t set_a_at = 0x69010;
constexpr std::size_t set_b_at = 0x69030;

// Chip bank 0 and group 10 full of varied bytes; parts 1, 2 and 3 carry the
// attribute bytes 0x27 (type 2, attribute 7), 0x5A (bits the editor does not
// show) and 0x2B; two palette sets.
zt::image_builder fixture() {
    zt::image_builder b = zt::plain_image(0x00);
    zt::plant_varied_tile_set(b);
    b.poke(group_10_parts + 0x400 + 1, {0x27, 0x5A, 0x2B});
    zt::plant_palette_sets(b, {{set_a, set_a_at}, {set_b, set_b_at}});
    bytes_t a(17), c(9);
    for (std::size_t i = 0; i < 16; ++i) a[i] = static_cast<std::uint8_t>(0x01 + i);
    for (std::size_t i = 0; i < 8; ++i) c[i] = static_cast<std::uint8_t>(0x21 + i);
    a[16] = c[8] = 0xFF;
    b.poke(set_a_at, a);
    b.poke(set_b_at, c);
    return b;
}

struct meta_construct : ::testing::Test {
    zt::image_builder built = fixture();
    nes::rom_t rom = built.rom();
    nes::palette_store_t palettes{rom};
    std::unique_ptr<nes::map_graphics_t> root = nes::make_map_graphics(rom, palettes);
    nes::meta_construct_t composer{*root, palettes, 0, 10, set_a};

    std::uint8_t attribute_byte(std::uint8_t part) const { return rom.data[group_10_parts + 0x400 + part]; }
};

TEST_F(meta_construct, an_unchanged_apply_writes_back_what_was_read) {
    EXPECT_EQ(composer.indices[5], 0x06);
    EXPECT_EQ(composer.parts[1].type, 2);
    EXPECT_EQ(composer.parts[1].attribute, 7);
    composer.apply();
    EXPECT_EQ(rom.data, built.bytes());
    composer.apply();
    EXPECT_EQ(rom.data, built.bytes());
    EXPECT_EQ(composer.rebuild_request(), 0x000A3600u);
}

TEST_F(meta_construct, part_edits_keep_the_attribute_and_a_palette_choice_replaces_it) {
    const std::uint8_t old_chip = rom.data[group_10_parts + 0x100 + 1];
    composer.set_part_chip(1, 1, 0x9C);      // 0x27: chips only
    composer.set_part_type(2, 1);            // 0x5A: a type the byte cannot hold
    composer.set_part_chip(2, 0, 0x81);
    composer.set_part_palette(3, 2);         // 0x2B: palette C
    EXPECT_FALSE(composer.render_parts()[1]->at(7, 7) == nes::rgb(255, 255, 255));  // attribute 7: no mark
    composer.apply();

    bytes_t want = built.bytes();
    want[group_10_parts + 0x100 + 1] = 0x9C;
    want[group_10_parts + 2] = 0x81;
    want[group_10_parts + 0x400 + 2] = 0x5A;  // upper nibble kept, attribute A as it was
    want[group_10_parts + 0x400 + 3] = 0x22;
    EXPECT_NE(old_chip, 0x9C);
    EXPECT_EQ(rom.data, want);

    // Attribute 7 with palette C becomes 2, and the jump mark shows.
    composer.set_part_palette(1, 2);
    EXPECT_EQ(composer.render_parts()[1]->at(7, 7), nes::rgb(255, 255, 255));
    composer.apply();
    EXPECT_EQ(attribute_byte(1), 0x22);
}

TEST_F(meta_construct, chips_stay_the_composers_own_until_applied) {
    const auto original = root->chip_bank(0)->get(0x85);
    const bytes_t threes(64, 3);
    composer.set_chip(5, threes);
    EXPECT_EQ(root->chip_bank(0)->get(0x85), original);
    EXPECT_EQ(*original, nes::to_tile_image(nes::decode_tile(std::span(built.bytes()).subspan(chip_bank_0 + 5 * 16, 16))));
    // Another bank shown and this one again: the import is still the composer's.
    composer.reload(1, 10, 0);
    EXPECT_EQ(composer.chip(5), *root->chip_bank(1)->get(0x85));
    composer.reload(0, 10, 0);
    EXPECT_EQ(composer.chip(5), threes);
    EXPECT_EQ(root->chip_bank(0)->get(0x85), original);
    EXPECT_EQ(rom.data, built.bytes());

    // Applied: into the root and the image, and the pictures of that bank or
    // group are rendered afresh while others stay cached.
    root->get_element_images(0x36);
    root->rebuild_element_images(3, 2, root->palette_of(7));
    ASSERT_EQ(root->cache.size(), 2u);
    composer.apply();
    EXPECT_EQ(*root->chip_bank(0)->get(0x85), threes);
    bytes_t want = built.bytes();
    for (std::size_t i = 0; i < 16; ++i) want[chip_bank_0 + 5 * 16 + i] = 0xFF;
    EXPECT_EQ(rom.data, want);
    ASSERT_EQ(root->cache.size(), 1u);
    EXPECT_EQ(root->cache.begin()->first.chip_bank, 3);
}

TEST_F(meta_construct, colours_of_another_set_go_into_the_opening_set_only) {
    composer.load_colors(set_b);
    EXPECT_EQ(composer.indices[7], 0x28);
    EXPECT_EQ(composer.colors()[7], nes::index_color(0x28));
    composer.indices[0] = 0x30;
    composer.apply();
    // The short set's missing palettes C and D show black and are written so.
    EXPECT_EQ(composer.indices[12], nes::black_index);
    bytes_t want = built.bytes();
    for (std::size_t i = 0; i < 16; ++i) want[set_a_at + i] = composer.indices[i];
    EXPECT_EQ(rom.data, want);
}

} // namespace
