/*
 * Checks the master colour table and the lookups built on it: colour to index, index to colour,
 * sixteen indices to colours, and the shared picker palette. Every lookup is expected to give an
 * answer: a colour not in the table gives index 0x00, and an index past 0x3F gives black (0).
 */
#include <gtest/gtest.h>

#include "core/master_palette.h"

namespace {

TEST(MasterPalette, EveryColourMapsBackToItsIndexButTheSharedGrey) {
    // The one table of colour <-> index: each entry finds its own index, except
    // 0x00 whose grey is also 0x2D (the higher one wins).
    for (unsigned i = 0; i < 0x40; ++i) {
        const nes::colorref c = nes::master_palette[i];
        EXPECT_EQ(nes::color_to_index(c), i == 0x00 ? 0x2D : i) << std::hex << i;
        EXPECT_EQ(nes::index_color(i), c);
    }
    // A colour missing from the table, such as 0x123456 or pure white 0xFFFFFF, falls back to
    // index 0x00. The near blacks differ only in blue, so 0x020000 finds 0x0D.
    struct { nes::colorref color; std::uint8_t index; } cases[] = {
        {0x787878, 0x2D}, {0x020000, 0x0D}, {0x000000, 0x00}, {0x123456, 0x00},
        {0xFEFFFF, 0x30}, {0xFFFFFF, 0x00}, {0x0A0000, 0x3F},
    };
    for (auto c : cases) EXPECT_EQ(nes::color_to_index(c.color), c.index) << std::hex << c.color;
}

TEST(MasterPalette, BlacksAreDistinctNearBlacksAndIndicesPastTheTableAreBlack) {
    // Each dark entry has its own blue value, so color_to_index can tell them apart. rgb puts blue
    // in the top byte: entry 0x0D, with blue 2, equals 0x020000.
    const unsigned blacks[] = {0x0D, 0x0E, 0x0F, 0x1D, 0x1E, 0x1F, 0x2E, 0x2F, 0x3E, 0x3F};
    const unsigned blues[] = {2, 3, 1, 4, 5, 6, 7, 8, 9, 10};
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_EQ(nes::master_palette[blacks[k]], nes::rgb(0, 0, static_cast<std::uint8_t>(blues[k])));
    // A 65th slot at 0x40 is black, so that index reads zero.
    EXPECT_EQ(nes::master_palette.size(), 65u);
    EXPECT_EQ(nes::master_palette[0x40], 0u);
    for (unsigned i : {0x40u, 0x41u, 0x7Fu, 0xFFu}) EXPECT_EQ(nes::index_color(i), 0u);
}

TEST(MasterPalette, PaletteToColorsMapsSixteenIndicesAndPadsShortInput) {
    std::array<std::uint8_t, 16> indices{};
    for (std::size_t i = 0; i < 16; ++i) indices[i] = static_cast<std::uint8_t>(0x30 + i);
    // Indices 0x40 and 0xFF lie past the table, so their colours come out black.
    indices[3] = 0x40;
    indices[7] = 0xFF;
    auto colors = nes::palette_to_colors(indices);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(colors[i], (i == 3 || i == 7) ? 0u : nes::master_palette[0x30 + i]) << i;

    // Four indices fill the first four colours, and the other twelve are padded with black.
    std::vector<std::uint8_t> four{0x16, 0x27, 0x30, 0x0F};
    auto padded = nes::palette_to_colors(four);
    EXPECT_EQ(padded[0], 0x0050E0u);
    EXPECT_EQ(padded[2], 0xFEFFFFu);
    for (std::size_t i = 4; i < 16; ++i) EXPECT_EQ(padded[i], 0u);
}

TEST(MasterPalette, SharedPickerPaletteHoldsTheSixtyFourColours) {
    const auto& p = get_nes_cpalette();
    EXPECT_EQ(&p, &get_nes_cpalette());
    EXPECT_EQ(p.version, 0x300);
    ASSERT_EQ(p.entries.size(), 64u);
    for (std::size_t i = 0; i < 64; ++i) {
        const auto& e = p.entries[i];
        EXPECT_EQ(nes::rgb(e.red, e.green, e.blue), nes::master_palette[i]) << i;
        EXPECT_EQ(e.flags, 0);
    }
    EXPECT_EQ(p.entries[0x30].blue, 0xFE);
}

} // namespace
