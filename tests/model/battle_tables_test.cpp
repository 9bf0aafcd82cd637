/*
 * Tests the battle tables read from and written to a rom_t. A parameterised round trip decodes and
 * saves each table over a patterned image of either edition and requires no byte to change. Single
 * tests poke chosen addresses, check the decoded fields and check the bytes written back. rom(1)
 * gives the extended edition, and rom() or rom(0) the plain one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/adviser_patch.h"
#include "records/attack_rate_table.h"
#include "records/fight_other_table.h"
#include "records/fight_rate_table.h"
#include "support/image_builder.h"

namespace {

// Every byte a distinct-looking value, so a table that reads or writes one
// place off shows it.
zt::image_builder patterned(bool vexal) {
    zt::image_builder b = vexal ? zt::vexal_image() : zt::plain_image();
    // Neighbouring bytes differ by 7 and the high part shifts the pattern from page to page; for
    // example i = 0x101 gives 0x707 + 1, stored as 0x08.
    for (std::size_t i = 0; i < b.bytes().size(); ++i) b.bytes()[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
    return b;
}

struct table_case {
    const char* name;
    std::function<void(nes::rom_t&)> decode_and_save;
};

// Each case runs once per table and edition.
class BattleTablesRoundTrip : public ::testing::TestWithParam<std::tuple<table_case, bool>> {};

TEST_P(BattleTablesRoundTrip, SavingUnchangedLeavesTheImageIdentical) {
    const auto& [c, vexal] = GetParam();
    const zt::image_builder b = patterned(vexal);
    nes::rom_t rom = b.rom(vexal ? 1 : 0);
    c.decode_and_save(rom);
    // Byte-for-byte equality catches any field written back differently from how it was read.
    EXPECT_TRUE(rom.data == b.bytes());
}

const table_case tables[] = {
    {"attack", [](nes::rom_t& image) { nes::attack_rate_table_t(image).save(image); }},
    {"fight_rate", [](nes::rom_t& image) { nes::fight_rate_table_t(image).save(image); }},
    {"fight_other", [](nes::rom_t& image) { nes::fight_other_table_t(image).save(image); }},
};

INSTANTIATE_TEST_SUITE_P(All, BattleTablesRoundTrip, ::testing::Combine(::testing::ValuesIn(tables), ::testing::Bool()),
                         [](const auto& info) {
                             // Names the cases like attack_plain or fight_rate_vexal.
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_vexal" : "_plain");
                         });

TEST(AttackRateTable, DecodesAndWritesSplitCriticalsAndRandomBytes) {
    zt::image_builder b = zt::plain_image(0);
    // A critical value is split across two rows 6 bytes apart, low byte at 0x527F1 and high byte
    // at 0x527F7, so entry 2 reads 0x1234.
    b.poke(0x527F1 + 2, {0x34}).poke(0x527F7 + 2, {0x12}).poke(0x527D1 + 31, {0x80});
    nes::rom_t rom = b.rom();
    nes::attack_rate_table_t t(rom);
    EXPECT_EQ(t.critical[2], 0x1234);
    EXPECT_EQ(t.random[31], 0x80);
    t.critical[4] = 255;  // a multiplier of 1
    t.random[0] = 0x1FE;  // only the low byte fits
    t.save(rom);
    EXPECT_EQ(rom.byte(0x527F1 + 4), 0xFF);
    // 255 writes low byte 0xFF and high byte 0x00.
    EXPECT_EQ(rom.byte(0x527F7 + 4), 0x00);
    EXPECT_EQ(rom.byte(0x527D1), 0xFE);
    // Neighbouring entries stay at the zero the image was filled with.
    EXPECT_EQ(rom.byte(0x527D1 + 1), 0x00);
}

TEST(Multiplier12, ReadsTheLowNibbleAndKeepsTheUpperOneOnWrite) {
    zt::image_builder b = zt::plain_image(0);
    // Bits 8 to 11 come from the low nibble of the byte four past the base: with 0xFF and 0x31 the
    // value is 0x1FF.
    b.poke(0x52DBB, {0xFF, 0xAA, 0xAA, 0xAA, 0x31});
    nes::rom_t rom = b.rom();
    EXPECT_EQ(nes::read_multiplier12(rom, 0x52DBB), 0x1FF);
    nes::write_multiplier12(rom, 0x52DBB, 0x2FD);
    EXPECT_EQ(rom.byte(0x52DBB), 0xFD);
    // Writing 0x2FD stores FD and swaps only the nibble, so 0x31 becomes 0x32 and the bytes
    // between are untouched.
    EXPECT_EQ(rom.byte(0x52DBF), 0x32);
    EXPECT_EQ(rom.byte(0x52DBC), 0xAA);
    // 0x1000 needs 13 bits, so the write throws and the low byte keeps its value.
    EXPECT_THROW(nes::write_multiplier12(rom, 0x52DBB, 0x1000), std::out_of_range);
    EXPECT_EQ(rom.byte(0x52DBB), 0xFD);
}

TEST(FightRateTable, DecodesEachTableAtItsPlace) {
    zt::image_builder b = zt::plain_image(0);
    // Soldier experience and money are split into low and high rows: 0x80 at 0x51F9D with 0x01 at
    // 0x51FAA gives 0x180, and 0x40 with 0x02 gives 0x240.
    b.poke(0x51FBB + 5, {9}).poke(0x51F9D, {0x80}).poke(0x51FAA, {0x01}).poke(0x51FB7 + 3, {4});
    b.poke(0x520B6 + 5, {0x40}).poke(0x520BC + 5, {0x02}).poke(0x520C2, {7});
    nes::rom_t rom = b.rom();
    const nes::fight_rate_table_t t(rom);
    EXPECT_EQ(t.chapter_exp[5], 9);
    EXPECT_EQ(t.soldier_exp[0], 0x180);
    EXPECT_EQ(t.terrain_exp[3], 4);
    EXPECT_EQ(t.money[5], 0x240);
    EXPECT_EQ(t.terrain_money[0], 7);
}

TEST(FightOtherTable, EncounterStepsAndChapterRangesMoveWithTheEdition) {
    for (const bool vexal : {false, true}) {
        SCOPED_TRACE(vexal);
        zt::image_builder b = vexal ? zt::vexal_image(0) : zt::plain_image(0);
        // Steps and chapter ranges sit at offsets from a base that moves with the edition; the
        // other fields stay at fixed addresses.
        const std::size_t base = vexal ? 0xFF000 : 0x7F000;
        b.poke(base + 0x8DC + 8, {0x33}).poke(base + 0x861 + 5, {0x7F}).poke(base + 0x85B, {0x11});
        b.poke(0x533E6 + 15, {5}).poke(0x5330C, {0x0F}).poke(0x51BA2 + 63, {4});
        nes::rom_t rom = b.rom(vexal ? 1 : 0);
        nes::fight_other_table_t t(rom);
        EXPECT_EQ(t.steps[8], 0x33);
        EXPECT_EQ(t.first_battle[5], 0x7F);
        EXPECT_EQ(t.last_battle[0], 0x11);
        EXPECT_EQ(t.wild_enemies[15], 5);
        EXPECT_EQ(t.general_chance, 0x0F);
        EXPECT_EQ(t.targets[63], 4);
        t.steps[0] = 0x44;
        t.save(rom);
        EXPECT_EQ(rom.byte(base + 0x8DC), 0x44);
        // The plain edition's place is left alone on an extended one.
        if (vexal) {
            EXPECT_EQ(rom.byte(0x7F8DC), 0);
        }
    }
}

TEST(FightOtherTable, AnExtendedEditionTooShortForItsTablesThrows) {
    // Large enough to count as the extended edition, too short for its steps.
    nes::rom_t rom = zt::image_builder(0xFF000, 0).rom(1);
    ASSERT_TRUE(rom.is_vexal());
    // The constructor throws image_error when the extended tables lie past the end of the image.
    EXPECT_THROW(nes::fight_other_table_t{rom}, nes::image_error);
}

TEST(AdviserPatch, ReadsRecognisesAndWritesTheTwoPatterns) {
    struct { std::uint8_t a, b; bool recognised, on; } cases[] = {
        {0xE6, 0xE6, true, false}, {0xEA, 0xEA, true, true}, {0xE6, 0xEA, false, false}, {0x00, 0x00, false, false}};
    for (const auto& c : cases) {
        nes::rom_t rom = zt::plain_image(0).poke(0x796C5, {c.a, c.b}).rom();
        EXPECT_EQ(nes::adviser_patch_t::recognised(rom), c.recognised);
        EXPECT_EQ(nes::adviser_patch_t::read(rom).on, c.on);
    }
    nes::rom_t rom = zt::plain_image(0).poke(0x796C5, {0xE6, 0xE6}).rom();
    // save writes the pair for its flag and overwrites whatever was there.
    nes::adviser_patch_t{&rom, true}.save();
    EXPECT_EQ(rom.read(0x796C5, 2), (std::vector<std::uint8_t>{0xEA, 0xEA}));
    nes::adviser_patch_t{&rom, false}.save();
    EXPECT_EQ(rom.read(0x796C5, 2), (std::vector<std::uint8_t>{0xE6, 0xE6}));
}

} // namespace
