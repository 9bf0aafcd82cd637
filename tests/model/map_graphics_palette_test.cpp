/*
 * Checks that a map's palette is taken from the first group of its palette set, with each stored
 * colour byte mapped to one entry in order.
 */
#include <gtest/gtest.h>

#include "core/master_palette.h"
#include "core/palette_store.h"
#include "support/image_builder.h"
#include "world/map_graphics.h"

namespace {

TEST(MapGraphicsPalettes, AMapIsDrawnInTheFirstGroupOfItsPaletteSet) {
    auto b = zt::plain_image(0xFF);
    b.poke(0x6B830 + 5, {0x00}).poke(0x6B910 + 5, {0x10});  // set 5 at 0x61010
    b.poke(0x61010, {0x0F, 0x16, 0x27, 0x30, 0x0F, 0x01, 0x11, 0x21, 0xFF});
    auto rom = b.rom();
    nes::palette_store_t palettes(rom);
    auto graphics = nes::make_map_graphics(rom, palettes);
    const auto palette = graphics->palette_of(5);
    EXPECT_EQ(palette.colors[1], nes::master_palette[0x16]);
    EXPECT_EQ(palette.colors[6], nes::master_palette[0x11]);
    // The set holds two palettes: the missing ones draw black.
    EXPECT_EQ(palette.colors[8], nes::master_palette[0x40]);
    EXPECT_EQ(palette.colors[15], nes::master_palette[0x40]);
}

} // namespace
