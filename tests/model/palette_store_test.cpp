#include <gtest/gtest.h>

#include <numeric>

#include "core/master_palette.h"
#include "core/palette_store.h"
#include "support/image_builder.h"

namespace {

using nes::palette_store_t;

constexpr std::size_t bank = 0x60010;

// n palettes of distinct non-0xFF bytes starting at `first`.
std::vector<std::uint8_t> palettes(std::size_t n, std::uint8_t first) {
    std::vector<std::uint8_t> v(4 * n);
    std::iota(v.begin(), v.end(), first);
    return v;
}

nes::palette_group_t group_of(std::uint8_t first) {
    nes::palette_group_t g;
    std::iota(g.begin(), g.end(), first);
    return g;
}

// The planted image: every set tells one rule apart.
zt::image_builder fixture() {
    zt::image_builder b = zt::plain_image();
    std::vector<std::uint16_t> pointers(palette_store_t::set_count, 0xFFFF);
    pointers[0] = 0xC000;  // data one past the pointer
    pointers[1] = 0xC100;  // 8 palettes
    pointers[2] = 0xC200;  // 4 palettes
    pointers[3] = 0xC300;  // 5 palettes
    pointers[4] = 0xC400;  // 2 palettes
    pointers[5] = pointers[6] = 0xC500;  // one shared set of 3 palettes
    pointers[7] = 0xFFF8;  // runs into the end of the bank without an end marker
    pointers[8] = 0xC210;  // starts on set 2's end marker
    pointers[10] = 0xBF3B;  // the portrait colours, read as a set
    b.split_pointers(palette_store_t::set_low_table, palette_store_t::set_high_table, pointers);

    b.poke(bank + 0xC000, {0x3A, 0x01, 0x02, 0x03, 0x04, 0xFF});
    b.poke(bank + 0xC100, palettes(8, 0x00)).poke(bank + 0xC120, {0xFF});
    b.poke(bank + 0xC200, palettes(4, 0x40)).poke(bank + 0xC210, {0xFF, 0x21, 0x22, 0x23, 0xFF});
    b.poke(bank + 0xC300, palettes(5, 0x60)).poke(bank + 0xC314, {0xFF});
    b.poke(bank + 0xC400, palettes(2, 0x80)).poke(bank + 0xC408, {0xFF, 0x5A, 0x5B, 0x5C});
    b.poke(bank + 0xC500, palettes(3, 0x90)).poke(bank + 0xC50C, {0xFF});
    b.fill(bank + 0xFFF8, 0x20, 0x11);  // no end marker, even past the bank

    std::vector<std::uint8_t> sprites(16);
    std::iota(sprites.begin(), sprites.end(), 0xA0);
    b.poke(palette_store_t::sprite_palette_offset, sprites);
    b.poke(palette_store_t::portrait_colors_offset, {0x0F, 0x16, 0x27, 0x30});
    return b;
}

TEST(PaletteStore, ReadsSetsByThePointerRulesAndGroupsPalettesByFour) {
    auto rom = fixture().rom();
    palette_store_t store(rom);
    EXPECT_EQ(store.palette_sets.size(), palette_store_t::set_count);

    struct { int set; std::size_t offset, palettes, groups; } cases[] = {
        {0, bank + 0xC001, 1, 1}, {1, bank + 0xC100, 8, 2}, {2, bank + 0xC200, 4, 1},
        {3, bank + 0xC300, 5, 2}, {4, bank + 0xC400, 2, 1}, {7, bank + 0xFFF8, 2, 1},
        {8, bank + 0xC210, 1, 1}, {9, 0x7000F, 0, 0},
    };
    for (auto c : cases) {
        EXPECT_EQ(store.set_offset(c.set), c.offset) << c.set;
        EXPECT_EQ(store.palette_count(c.set), c.palettes) << c.set;
        EXPECT_EQ(store.palette_sets.at(static_cast<std::uint8_t>(c.set)).size(), c.groups) << c.set;
    }

    // Set 0 starts one byte after its pointer's address.
    auto g0 = store.get_palette_group(0);
    EXPECT_EQ((std::vector<std::uint8_t>(g0.begin(), g0.begin() + 4)), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(store.palette_sets.at(1)[1], group_of(0x10));
    EXPECT_EQ(store.palette_sets.at(2)[0], group_of(0x40));
    // A short set reads black for its missing colours.
    const auto& tail = store.palette_sets.at(3)[1];
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(tail[i], i < 4 ? 0x70 + i : nes::black_index) << i;
    // The bounded scan stops at the bank's end; the first palette is read even
    // when it begins with the end marker.
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(store.palette_sets.at(7)[0][i], i < 8 ? 0x11 : 0x40) << i;
    EXPECT_EQ(store.palette_sets.at(8)[0][0], 0xFF);
    EXPECT_EQ(store.get_palette_group(9), store.get_palette_group(300));
    EXPECT_EQ(store.get_palette_group(9)[0], nes::black_index);

    EXPECT_EQ(store.portrait_colors, 0x3027160Fu);
    EXPECT_EQ(store.get_sprite_palette(0), 0xA3A2A1A0u);
    EXPECT_EQ(store.get_sprite_palette(15), 0xAFAEADACu);
}

// Starts four bytes apart share their end; starts two bytes apart do not
// see each other's end marker. Each set reads as if it were alone.
TEST(PaletteStore, OverlappingSetsReadAsIfAlone) {
    zt::image_builder b = zt::plain_image();
    std::vector<std::uint16_t> pointers(palette_store_t::set_count, 0xFFFF);
    pointers[20] = 0xD000;  // five palettes up to the 0xFF at 0xD014
    pointers[21] = 0xD008;  // above 20 in the same phase
    pointers[22] = 0xD004;  // between them
    pointers[23] = 0xD002;  // the other phase: reads over 0xD014 to the 0xFF at 0xD016
    pointers[24] = 0xD014;  // on the end marker: one palette
    pointers[25] = 0xFFE0;  // no end marker up to the bank's end
    pointers[26] = 0xFFF0;
    pointers[27] = 0xFFF2;
    b.split_pointers(palette_store_t::set_low_table, palette_store_t::set_high_table, pointers);
    b.poke(bank + 0xD000, palettes(5, 0x01)).poke(bank + 0xD014, {0xFF, 0x30});
    b.fill(bank + 0xFFE0, 0x20, 0x11);
    auto rom = b.rom();
    palette_store_t store(rom);

    struct { int set; std::size_t palettes; } cases[] = {
        {20, 5}, {21, 3}, {22, 4}, {23, 5}, {24, 1}, {25, 8}, {26, 4}, {27, 3}, {28, 0},
    };
    for (auto c : cases) EXPECT_EQ(store.palette_count(c.set), c.palettes) << c.set;
    EXPECT_EQ(store.palette_sets.at(20)[1][0], 0x11);
    EXPECT_EQ(store.palette_sets.at(20)[1][4], nes::black_index);
    EXPECT_EQ(store.palette_sets.at(21)[0][0], 0x09);
    EXPECT_EQ(store.palette_sets.at(23)[1][0], 0x13);
    EXPECT_EQ(store.palette_sets.at(23)[1][2], 0xFF);
    EXPECT_EQ(store.palette_sets.at(25).size(), 2u);

    // The shared end stays where it is whichever set is written.
    store.set_palette_set(21, {group_of(0x21)});
    store.set_palette_set(23, {group_of(0x41), group_of(0x51)});
    EXPECT_EQ(rom.byte(bank + 0xD014), 0xFF);
    EXPECT_EQ(store.palette_count(20), 5u);
    EXPECT_EQ(store.palette_count(23), 5u);
}

TEST(PaletteStore, WritingBackWhatWasReadLeavesTheImageIdentical) {
    auto rom = fixture().rom();
    palette_store_t store(rom);
    const auto sets = store.palette_sets;
    for (const auto& [set, groups] : sets) store.set_palette_set(set, groups);
    for (int key : {0, 5, 10, 15}) store.set_sprite_palette(key, store.get_sprite_palette(key));
    store.set_portrait_colors(store.portrait_colors);
    EXPECT_TRUE(rom.is_unchanged());
    EXPECT_EQ(store.palette_sets, sets);
}

TEST(PaletteStore, WritesStayInsideTheSetAndKeepGroupsNotGiven) {
    auto rom = fixture().rom();
    palette_store_t store(rom);

    // A full group into the two-palette set: its end marker and what follows stay.
    store.set_palette_set(4, {group_of(0x30)});
    EXPECT_EQ(rom.read(bank + 0xC400, 12),
              (std::vector<std::uint8_t>{0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0xFF, 0x5A, 0x5B, 0x5C}));
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(store.palette_sets.at(4)[0][i], i < 8 ? 0x30 + i : 0x40) << i;

    // One group into the eight-palette set replaces the first four palettes only.
    const auto second = store.palette_sets.at(1)[1];
    store.set_palette_set(1, {group_of(0x20)});
    EXPECT_EQ(rom.read(bank + 0xC100, 16), palettes(4, 0x20));
    auto kept = palettes(4, 0x10);
    kept.push_back(0xFF);
    EXPECT_EQ(rom.read(bank + 0xC110, 17), kept);
    ASSERT_EQ(store.palette_sets.at(1).size(), 2u);
    EXPECT_EQ(store.palette_sets.at(1)[1], second);

    // Set 0 is written where it was read, one past its pointer.
    store.set_palette_set(0, {group_of(0x05)});
    EXPECT_EQ(rom.read(bank + 0xC000, 6), (std::vector<std::uint8_t>{0x3A, 0x05, 0x06, 0x07, 0x08, 0xFF}));

    // The bounded set writes its two palettes and not a byte past the bank.
    store.set_palette_set(7, {group_of(0x01)});
    EXPECT_EQ(rom.read(bank + 0xFFF8, 8), palettes(2, 0x01));
    EXPECT_EQ(rom.byte(0x70010), 0x11);

    // Unknown sets and empty input write nothing.
    const auto before = rom.data;
    store.set_palette_set(224, {group_of(0)});
    store.set_palette_set(-1, {group_of(0)});
    store.set_palette_set(9, {group_of(0)});
    store.set_palette_set(2, {});
    EXPECT_EQ(rom.data, before);
}

TEST(PaletteStore, NoWriteMovesAnySetsEnd) {
    auto rom = fixture().rom();
    palette_store_t store(rom);
    // Set 8's first palette sits on set 2's end marker: that byte stays.
    store.set_palette_set(8, {group_of(0x05)});
    EXPECT_EQ(rom.read(bank + 0xC210, 5), (std::vector<std::uint8_t>{0xFF, 0x06, 0x07, 0x08, 0xFF}));
    EXPECT_EQ(store.palette_sets.at(8)[0][0], 0xFF);
    EXPECT_EQ(store.palette_count(2), 4u);

    // A 0xFF at a palette boundary would end the set early: not written.
    auto g = store.palette_sets.at(1)[0];
    g[4] = 0xFF;
    g[5] = 0x3C;
    store.set_palette_set(1, {g});
    EXPECT_EQ(rom.byte(bank + 0xC104), 0x04);
    EXPECT_EQ(rom.byte(bank + 0xC105), 0x3C);
    EXPECT_EQ(store.palette_count(1), 8u);
}

TEST(PaletteStore, SetsSharingBytesReadThemAgainAfterAWrite) {
    auto rom = fixture().rom();
    palette_store_t store(rom);
    store.set_palette_set(5, {group_of(0x01)});
    EXPECT_EQ(store.palette_sets.at(6), store.palette_sets.at(5));
    EXPECT_EQ(store.palette_sets.at(6)[0][11], 0x0C);
    EXPECT_EQ(store.palette_sets.at(6)[0][12], 0x40);

    // A later edit of the other set, made from what it now shows, keeps the first.
    auto g = store.palette_sets.at(6)[0];
    g[0] = 0x30;
    store.set_palette_set(6, {g});
    EXPECT_EQ(rom.read(bank + 0xC500, 4), (std::vector<std::uint8_t>{0x30, 0x02, 0x03, 0x04}));
    EXPECT_EQ(store.palette_sets.at(5)[0][0], 0x30);

    // Bytes shared with the portrait colours show a change made through either.
    EXPECT_EQ(store.palette_count(10), 1u);
    store.set_portrait_colors(0x01020304);
    EXPECT_EQ(store.palette_sets.at(10)[0][0], 0x04);
    store.set_palette_set(10, {group_of(0x21)});
    EXPECT_EQ(store.portrait_colors, 0x24232221u);
}

TEST(PaletteStore, SpritePalettesExistForFourKeysOnly) {
    auto rom = fixture().rom();
    palette_store_t store(rom);
    EXPECT_EQ(store.get_sprite_palette(1), 0u);
    store.set_sprite_palette(1, 0x01020304);
    store.set_sprite_palette(-5, 0x01020304);
    EXPECT_TRUE(rom.is_unchanged());
    EXPECT_EQ(store.get_sprite_palette(1), 0u);

    auto before = rom.data;
    store.set_sprite_palette(10, 0x30271606);
    EXPECT_EQ(store.get_sprite_palette(10), 0x30271606u);
    for (std::size_t i = 0; i < before.size(); ++i)
        if (i < 0x6BA09 || i > 0x6BA0C) {
            ASSERT_EQ(rom.data[i], before[i]) << std::hex << i;
        }
    EXPECT_EQ(rom.read(0x6BA09, 4), (std::vector<std::uint8_t>{0x06, 0x16, 0x27, 0x30}));
}

TEST(PaletteStore, PortraitColoursAreWrittenThroughTheStore) {
    auto rom = fixture().rom();
    palette_store_t store(rom);
    store.set_portrait_colors(0x0D2A1B0C);
    EXPECT_EQ(store.portrait_colors, 0x0D2A1B0Cu);
    EXPECT_EQ(rom.read(0x6BF4A, 6), (std::vector<std::uint8_t>{0xFF, 0x0C, 0x1B, 0x2A, 0x0D, 0xFF}));
}

TEST(PaletteStore, ShortImages) {
    // Too short for the tables: refused before anything is read.
    auto tiny = zt::image_builder(0x6BF4E).rom();
    EXPECT_THROW(palette_store_t{tiny}, nes::image_error);

    // Long enough for the tables, but a set runs into the image's end.
    zt::image_builder b(0x6C11C);
    std::vector<std::uint16_t> pointers(palette_store_t::set_count, 0xC100);
    b.split_pointers(palette_store_t::set_low_table, palette_store_t::set_high_table, pointers);
    b.fill(bank + 0xC100, 12, 0x07);
    auto rom = b.rom();
    palette_store_t store(rom);
    EXPECT_EQ(store.palette_count(1), 3u);
    EXPECT_EQ(store.palette_count(0), 2u);  // from 0x6C111, the last byte is cut off
    store.set_palette_set(1, {group_of(0x01)});
    EXPECT_EQ(rom.read(bank + 0xC100, 12), palettes(3, 0x01));
}

} // namespace
