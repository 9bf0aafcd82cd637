/*
 * Tests the terrain and weapon extension name tables of a vexal image: sixteen 4-byte fields at
 * terrain_at and eight 3-byte fields at weapon_at. The seeded image gives every field a page byte
 * and a code. One field in each table ends in a page byte, which decoding drops. The tests check
 * that a full save rewrites only those trailing bytes and that save_field writes one field as far
 * as the name fits. They also check that short images and indexes past the last field throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/image_error.h"
#include "core/rom.h"
#include "support/image_builder.h"
#include "text/terrain_ext_names.h"
#include "text/weapon_ext_names.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::game_text_t;

constexpr std::size_t terrain_at = 0x7BCD0;
constexpr std::size_t weapon_at = 0x787F7;

// Every field seeded differently (page 0xB1 + field, code 0x20 + field, then
// filler), with one odd field in each table: a page byte in its last byte,
// which reads back shorter than it is written.
zt::image_builder seeded() {
    zt::image_builder b = zt::vexal_image();
    for (std::uint8_t i = 0; i < 16; ++i)
        b.poke(terrain_at + 4u * i, {static_cast<std::uint8_t>(0xB1 + i % 4), static_cast<std::uint8_t>(0x20 + i), 0x0A, 0x0A});
    for (std::uint8_t i = 0; i < 8; ++i)
        b.poke(weapon_at + 3u * i, {static_cast<std::uint8_t>(0xB1 + i % 4), static_cast<std::uint8_t>(0x30 + i), 0x0A});
    b.poke(terrain_at + 4 * 9, {0xB0, 0x15, 0x16, 0xB2});
    b.poke(weapon_at + 3 * 5, {0xB0, 0x15, 0xB3});
    return b;
}

bytes_t field(const nes::rom_t& image, std::size_t at, std::size_t width) { return image.read(at, width); }

TEST(ExtNames, ReadAndSavedUnchangedLeaveTheImageIdentical) {
    nes::rom_t rom = seeded().rom(1);
    const bytes_t before = rom.data;

    nes::terrain_ext_names_t terrain(rom);
    nes::weapon_ext_names_t weapons(rom);
    // The filler bytes after the code read as further characters on the same page, so field 0
    // decodes to three characters.
    EXPECT_EQ(terrain.get(0), (game_text_t{{0xB1, 0x20}, {0xB1, 0x0A}, {0xB1, 0x0A}}));
    // Field 15 takes page 0xB1 + 15 % 4 = 0xB4 and code 0x20 + 15 = 0x2F.
    EXPECT_EQ(terrain.get(15), (game_text_t{{0xB4, 0x2F}, {0xB4, 0x0A}, {0xB4, 0x0A}}));
    EXPECT_EQ(weapons.get(7), (game_text_t{{0xB4, 0x37}, {0xB4, 0x0A}}));
    EXPECT_EQ(terrain.field_count(), 16u);
    EXPECT_EQ(weapons.field_count(), 8u);

    // The odd fields aside, a full save rewrites every byte as it was.
    bytes_t expected = before;
    // The dropped page byte is written back as 0x0A filler, so these two bytes are the only ones a
    // full save changes.
    expected[terrain_at + 4 * 9 + 3] = 0x0A;
    expected[weapon_at + 3 * 5 + 2] = 0x0A;
    terrain.save();
    weapons.save();
    EXPECT_EQ(rom.data, expected);
}

TEST(ExtNames, ChangedNamesFillTheirFieldsAsFarAsTheyFit) {
    struct {
        const char* what;
        bool weapon;
        game_text_t name;
        bytes_t bytes;
    } cases[] = {
        {"an empty terrain name clears the field", false, {}, {0x0A, 0x0A, 0x0A, 0x0A}},
        {"an empty weapon name clears the field", true, {}, {0x0A, 0x0A, 0x0A}},
        {"a weapon name of two pages keeps its first character", true, {{0xB0, 0x12}, {0xB1, 0x20}}, {0xB0, 0x12, 0x0A}},
        {"a terrain name of one page takes one page byte", false, {{0xB0, 0x12}, {0xB0, 0x13}}, {0xB0, 0x12, 0x13, 0x0A}},
        {"a terrain name longer than its field is cut", false,
         {{0xB0, 0x12}, {0xB0, 0x13}, {0xB0, 0x14}, {0xB0, 0x15}}, {0xB0, 0x12, 0x13, 0x14}},
    };
    for (const auto& c : cases) {
        nes::rom_t rom = seeded().rom(1);
        const bytes_t before = rom.data;
        // Field 2 lies 2 * 4 bytes into the terrain names or 2 * 3 bytes into the weapon names.
        const std::size_t at = c.weapon ? weapon_at + 3 * 2 : terrain_at + 4 * 2;
        const std::size_t width = c.weapon ? 3 : 4;

        std::unique_ptr<nes::fixed_name_table_t> table;
        // Both tables are driven through the fixed_name_table_t base, so the same operator[] and
        // save_field calls serve either case.
        if (c.weapon) table = std::make_unique<nes::weapon_ext_names_t>(rom);
        else table = std::make_unique<nes::terrain_ext_names_t>(rom);
        (*table)[2] = c.name;
        table->save_field(2);

        EXPECT_EQ(field(rom, at, width), c.bytes) << c.what;
        bytes_t expected = before;
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(at));
        EXPECT_EQ(rom.data, expected) << c.what << ": only the chosen field changes";
    }
}

TEST(ExtNames, SavingOneFieldKeepsOddFieldsByteForByte) {
    nes::rom_t rom = seeded().rom(1);
    nes::weapon_ext_names_t weapons(rom);
    weapons.set(0, {{0xB0, 0x11}});
    weapons.save_field(0);
    EXPECT_EQ(field(rom, weapon_at, 3), (bytes_t{0xB0, 0x11, 0x0A}));
    // Field 5 keeps its trailing 0xB3 because save_field writes only field 0.
    EXPECT_EQ(field(rom, weapon_at + 3 * 5, 3), (bytes_t{0xB0, 0x15, 0xB3}));

    // A fresh read sees the change.
    EXPECT_EQ(nes::weapon_ext_names_t(rom).get(0), (game_text_t{{0xB0, 0x11}, {0xB0, 0x0A}}));
}

TEST(ExtNames, RefusesShortImagesAndFieldsPastTheLast) {
    // Ends inside the terrain names but after the weapon names.
    nes::rom_t short_rom = zt::image_builder(terrain_at + 4 * 16 - 1).rom(1);
    const bytes_t before = short_rom.data;
    // The terrain table needs 4 * 16 bytes from terrain_at, so one byte short throws. The weapon
    // names lie earlier in the image and still read.
    EXPECT_THROW(nes::terrain_ext_names_t{short_rom}, nes::image_error);
    EXPECT_NO_THROW(nes::weapon_ext_names_t{short_rom});
    nes::rom_t tiny = zt::image_builder(weapon_at + 3 * 8 - 1).rom(1);
    EXPECT_THROW(nes::weapon_ext_names_t{tiny}, nes::image_error);
    // A refused construction leaves the image as it was.
    EXPECT_EQ(short_rom.data, before);

    nes::rom_t rom = seeded().rom(1);
    nes::weapon_ext_names_t weapons(rom);
    nes::terrain_ext_names_t terrain(rom);
    // Indexes run from 0 to 7 for weapons and from 0 to 15 for terrain; reading or saving one past
    // that throws std::out_of_range.
    EXPECT_THROW(weapons.get(8), std::out_of_range);
    EXPECT_THROW(weapons.save_field(8), std::out_of_range);
    EXPECT_THROW(terrain.get(16), std::out_of_range);
    EXPECT_NO_THROW(terrain.get(15));
}

} // namespace
