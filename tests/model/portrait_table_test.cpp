#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/portrait_table.h"
#include "support/image_builder.h"

namespace {

using nes::portrait_table_t;

// Every strip of the plain store gets its own bytes, the gaps and the byte
// behind the store hold sentinels.
zt::image_builder plain_store() {
    zt::image_builder image = zt::plain_image(0);
    for (std::size_t n = 0; n < 372; ++n) {
        const std::size_t at = 0x10 + (n / 168) * 0x4000 + (n % 168) * 96;
        for (std::size_t k = 0; k < 96; ++k) image.bytes()[at + k] = static_cast<std::uint8_t>(n * 7 + k);
    }
    image.fill(0x3F10, 0x100, 0xA5).fill(0x7F10, 0x100, 0xA6).fill(0x8D90, 1, 0xA7);
    return image;
}

TEST(PortraitTable, UnchangedSaveKeepsTheImage) {
    const auto image = plain_store();
    nes::rom_t rom = image.rom();
    portrait_table_t table(rom);
    rom.write(0, std::vector<std::uint8_t>(rom.size(), 0x5A));  // the save must put every strip back, and only strips
    table.save();
    for (std::size_t at : {std::size_t{0x10}, std::size_t{0x4010}, std::size_t{0x8010}})
        EXPECT_EQ(rom.data[at], image.bytes()[at]);
    std::vector<std::uint8_t> expected(rom.size(), 0x5A);
    for (std::size_t n = 0; n < 372; ++n) {
        const std::size_t at = 0x10 + (n / 168) * 0x4000 + (n % 168) * 96;
        std::copy_n(image.bytes().begin() + static_cast<long>(at), 96, expected.begin() + static_cast<long>(at));
    }
    EXPECT_EQ(rom.data, expected);

    nes::rom_t again = image.rom();
    portrait_table_t unchanged(again);
    unchanged.save();
    EXPECT_EQ(again.data, image.bytes());
}

TEST(PortraitTable, StoreCases) {
    const auto image = plain_store();
    const std::vector<std::uint8_t> blank(portrait_table_t::portrait_pixels, 0);

    {   // strip 168 starts the second bank, strip 167 ends before the gap
        nes::rom_t rom = image.rom();
        portrait_table_t table(rom);
        EXPECT_EQ(table.strip_banks[1].at(0)[0], image.bytes()[0x4010]);
        EXPECT_EQ(table.strip_banks[0].at(167)[95], image.bytes()[0x3F0F]);
        EXPECT_EQ(table.strip_banks[2].size(), 36u);
    }
    {   // low-plane bit 0 of byte 0 of strip 0 (its rightmost tile) is pixel (40, 0)
        auto planted = zt::plain_image(0);
        planted.poke(0x10, {0x01});
        nes::rom_t rom = planted.rom();
        portrait_table_t table(rom);
        auto pixels = table.render({0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0});
        std::vector<std::uint8_t> expected(blank);
        expected[40] = 1;
        EXPECT_EQ(pixels, expected);
        // and back: set_image gives the same byte
        ASSERT_TRUE(table.set_image({0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}, pixels));
        table.save();
        EXPECT_EQ(rom.data, planted.bytes());
    }
    {   // bank 3 does not exist: renders empty, refused
        nes::rom_t rom = image.rom();
        portrait_table_t table(rom);
        EXPECT_EQ(table.render({0, 1, 2, 3, 4, 5}, {3, 3, 3, 3, 3, 3}), blank);
        EXPECT_FALSE(table.set_image({0, 1, 2, 3, 4, 5}, {3, 3, 3, 3, 3, 3}, blank));
        EXPECT_FALSE(table.set_image({0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 3}, blank));
        table.save();
        EXPECT_EQ(rom.data, image.bytes());
    }
    {   // strips 0x10-0x15 of bank 1 change only those six strips
        nes::rom_t rom = image.rom();
        portrait_table_t table(rom);
        std::vector<std::uint8_t> solid(portrait_table_t::portrait_pixels, 3);
        ASSERT_TRUE(table.set_image({0x10, 0x11, 0x12, 0x13, 0x14, 0x15}, {1, 1, 1, 1, 1, 1}, solid));
        table.save();
        std::vector<std::uint8_t> expected = image.bytes();
        std::fill_n(expected.begin() + 0x4010 + 0x10 * 96, 6 * 96, 0xFF);
        EXPECT_EQ(rom.data, expected);
    }
    {   // strip 40 of bank 2 (it holds 36) and a strip of 168 are refused
        nes::rom_t rom = image.rom();
        portrait_table_t table(rom);
        EXPECT_FALSE(table.set_image({40, 1, 2, 3, 4, 5}, {2, 2, 2, 2, 2, 2}, blank));
        EXPECT_FALSE(table.set_image({168, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}, blank));
        EXPECT_EQ(table.strip_banks[2].size(), 36u);
        table.save();
        EXPECT_EQ(rom.data, image.bytes());
    }
    {   // strips of one portrait in several banks each go back to their own bank
        nes::rom_t rom = image.rom();
        portrait_table_t table(rom);
        const nes::portrait_strips_t strips{5, 6, 7, 8, 9, 10}, banks{0, 1, 2, 0, 1, 2};
        const auto pixels = table.render(strips, banks);
        ASSERT_TRUE(table.set_image(strips, banks, pixels));
        table.save();
        EXPECT_EQ(rom.data, image.bytes());
    }
}

TEST(PortraitTable, VexalStoreHasTenBanks) {
    auto image = zt::vexal_image(0);
    image.poke(0xA2010, {0x11}).poke(0xA2010 + 9 * 0x4000 + 23 * 96, {0x22});
    nes::rom_t rom = image.rom(1);
    portrait_table_t table(rom);
    ASSERT_EQ(table.strip_banks.size(), 10u);
    EXPECT_EQ(table.strip_banks[0].at(0)[0], 0x11);
    EXPECT_EQ(table.strip_banks[9].at(23)[0], 0x22);
    EXPECT_EQ(table.strip_banks[9].size(), 24u);
    EXPECT_FALSE(table.holds(9, 24));
}

TEST(PortraitTable, ShortImageIsRefusedBeforeReading) {
    nes::rom_t plain(std::vector<std::uint8_t>(0x8D8F, 0), 0);
    EXPECT_THROW(portrait_table_t{plain}, nes::image_error);
    nes::rom_t exact(std::vector<std::uint8_t>(0x8D90, 0), 0);
    EXPECT_NO_THROW(portrait_table_t{exact});
    // an image of Vexal size whose store is cut short
    nes::rom_t vexal(std::vector<std::uint8_t>(0xC690F, 0), 1);
    ASSERT_TRUE(vexal.is_vexal());
    EXPECT_THROW(portrait_table_t{vexal}, nes::image_error);
}

} // namespace
