/*
 * Tests the troop record tables (fixed, float and dynamic soldier values, experience, soldier
 * slots and formations) on plain and extended ("vexal") images. patterned() gives every byte a
 * value that differs from its neighbours, so a read or write one place off is visible. A
 * parameterized round trip checks that decoding and saving unchanged data leaves the image
 * identical. Edit cases then check that each value lands at its expected offsets and that no other
 * byte changes. Further tests cover the formation decoding helpers and the image_error thrown for
 * images too short for a table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/dynamic_soldier_table.h"
#include "records/experience_table.h"
#include "records/fixed_soldier_table.h"
#include "records/float_soldier_table.h"
#include "records/formation_table.h"
#include "records/soldier_slot_table.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::formation_table_t;

// Every byte a distinct-looking value, so a table that reads or writes one
// place off shows it; the formation blocks of the first and last formation
// hold the awkward fractions and speeds.
zt::image_builder patterned(bool vexal) {
    zt::image_builder b = vexal ? zt::vexal_image() : zt::plain_image();
    // i * 7 repeats every 256 bytes, and adding i >> 8 shifts each 256-byte block by one, so byte
    // 0 is 0x00 while byte 256 is 0x01.
    for (std::size_t i = 0; i < b.bytes().size(); ++i) b.bytes()[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
    for (int f : {0, 9}) {
        // Formations take five bytes per block, so formation 9 starts at byte 45 of each block.
        const std::size_t at = std::size_t(f) * 5;
        b.poke(formation_table_t::attack_low_at + at, {0x80, 0x40, 0x80, 0x40, 0x80});
        b.poke(formation_table_t::defence_low_at + at, {0x40, 0x80, 0x40, 0x80, 0x40});
        b.poke(formation_table_t::speeds_at + at, {0xFF, 0x80, 0xFF, 0x80, 0x00});
    }
    return b;
}

struct table_case {
    const char* name;
    std::function<void(nes::rom_t&)> decode_and_save;
};

class TroopTablesRoundTrip : public ::testing::TestWithParam<std::tuple<table_case, bool>> {};

TEST_P(TroopTablesRoundTrip, SavingUnchangedLeavesTheImageIdentical) {
    const auto& [c, vexal] = GetParam();
    const zt::image_builder b = patterned(vexal);
    // The is_vexal check guards the test: the argument chosen from the flag must yield the edition
    // under test before any table runs.
    nes::rom_t rom = b.rom(vexal ? 1 : 0);
    ASSERT_EQ(rom.is_vexal(), vexal);
    c.decode_and_save(rom);
    EXPECT_TRUE(rom.data == b.bytes());
}

const table_case tables[] = {
    {"fixed", [](nes::rom_t& image) { nes::make_fixed_soldier_table(image)->save(); }},
    {"float", [](nes::rom_t& image) { nes::make_float_soldier_table(image)->save(); }},
    {"dynamic", [](nes::rom_t& image) { nes::make_dynamic_soldier_table(image)->save(); }},
    {"experience", [](nes::rom_t& image) { nes::make_experience_table(image)->save(); }},
    {"slot", [](nes::rom_t& image) { nes::make_soldier_slot_table(image)->save(); }},
    {"formation",
     [](nes::rom_t& image) {
         // The formation table has no save step; each setter writes straight into the image, so
         // setting back what was read must leave every byte as it was.
         formation_table_t t(image);
         for (int f = 0; f < formation_table_t::count; ++f) {
             t.set_positions(f, t.get_positions(f));
             t.set_bytes(f, t.get_bytes(f));
             t.set_values_a(f, t.get_values_a(f));
             t.set_values_b(f, t.get_values_b(f));
         }
     }},
};

INSTANTIATE_TEST_SUITE_P(All, TroopTablesRoundTrip, ::testing::Combine(::testing::ValuesIn(tables), ::testing::Bool()),
                         [](const auto& info) {
                             // Names each instance after its table and edition, for example
                             // "fixed_vexal".
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_vexal" : "_plain");
                         });

TEST(TroopTables, ValuesLieWhereTheGameReadsThem) {
    struct edit_case {
        const char* name;
        bool vexal;
        std::function<void(nes::rom_t&)> edit;
        std::vector<std::pair<std::size_t, bytes_t>> expected;
    };
    // Each case lists the bytes its edit must change; every other byte must keep the pattern.
    const edit_case cases[] = {
        {"fixed plain", false, [](nes::rom_t& image) { auto t = nes::make_fixed_soldier_table(image); t->values[5] = 300; t->save(); },
         {{0x6B61A, {0x2C, 0x01}}}},
        {"fixed vexal", true, [](nes::rom_t& image) { auto t = nes::make_fixed_soldier_table(image); t->values[5] = 300; t->save(); },
         {{0xF9015, {0x2C}}, {0xF9095, {0x01}}, {0xF9115, {0x00}}}},
        {"float plain", false, [](nes::rom_t& image) { auto t = nes::make_float_soldier_table(image); t->values[12] = 0x1234; t->save(); },
         {{0x51F83 + 12, {0x34}}, {0x51F90 + 12, {0x12}}}},
        {"float vexal", true, [](nes::rom_t& image) { auto t = nes::make_float_soldier_table(image); t->values[0] = 0xABCDEF; t->save(); },
         {{0x53F70, {0xEF}}, {0x53F7D, {0xCD}}, {0x53F8A, {0xAB}}}},
        {"experience level 2", false, [](nes::rom_t& image) { auto t = nes::make_experience_table(image); t->values[0] = 0x030201; t->save(); },
         {{0x6B4B0, {0x01, 0x02, 0x03}}}},
        {"experience level 108", false, [](nes::rom_t& image) { auto t = nes::make_experience_table(image); t->values[106] = 0x0A0B0C; t->save(); },
         {{0x6B4B0 + 3 * 106, {0x0C, 0x0B, 0x0A}}}},
        {"level-up row 0x83 band 9 and base", false,
         [](nes::rom_t& image) {
             auto t = nes::make_dynamic_soldier_table(image);
             t->increases[0x83][9] = 0x77;
             t->bases[0x8F] = 0x0102;
             t->save();
         },
         {{0x6B390 + 16 * 9 + 3, {0x77}}, {0x7B2F7 + 15, {0x02}}, {0x7B307 + 15, {0x01}}}},
        {"gauge step 3 threshold and step 5", false,
         [](nes::rom_t& image) {
             auto t = nes::make_soldier_slot_table(image);
             t->steps[3].threshold = 0x1234;
             t->steps[5].length = 0xBEEF;
             t->steps[5].our_color = 0x21;
             t->steps[5].enemy_color = 0x16;
             t->save();
         },
         {{0x52179, {0x12}}, {0x5217E, {0x34}}, {0x5216B + 5, {0xEF}}, {0x52171 + 5, {0xBE}}, {0x52164, {0x21}}, {0x5216A, {0x16}}}},
        {"positions 100 and 80", false,
         [](nes::rom_t& image) {
             formation_table_t t(image);
             auto p = t.get_positions(9);
             p[2] = formation_table_t::position_bytes(100, 80);
             t.set_positions(9, p);
         },
         {{0x517B2 + 180 + 2, {0x64}}, {0x517B2 + 185 + 2, {0x8C}}, {0x517B2 + 190 + 2, {0x50}}, {0x517B2 + 195 + 2, {0xA0}}}},
        {"multiplier 1.5 and defence 3", false,
         [](nes::rom_t& image) {
             formation_table_t t(image);
             auto a = t.get_values_a(0);
             a[1] = formation_table_t::fraction_word(1.5);
             t.set_values_a(0, a);
             auto d = t.get_values_b(9);
             d[4] = formation_table_t::fraction_word(3);
             t.set_values_b(9, d);
         },
         {{0x52E8F + 1, {0x01}}, {0x52E5D + 1, {0x7F}}, {0x52EF3 + 49, {0x03}}, {0x52EC1 + 49, {0x00}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const zt::image_builder b = patterned(c.vexal);
        nes::rom_t rom = b.rom(c.vexal ? 1 : 0);
        c.edit(rom);
        bytes_t expected = b.bytes();
        for (const auto& [at, bytes] : c.expected)
            for (std::size_t i = 0; i < bytes.size(); ++i) expected[at + i] = bytes[i];
        // Comparing byte by byte reports every offset that differs instead of a single mismatch.
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (rom.data[i] != expected[i]) ADD_FAILURE() << std::hex << "byte 0x" << i << " is 0x" << int(rom.data[i]) << ", expected 0x" << int(expected[i]);
    }
}

TEST(TroopTables, DecodesTheAwkwardFormationBytes) {
    nes::rom_t rom = patterned(false).rom();
    const formation_table_t t(rom);
    const auto speeds = t.get_bytes(9);
    // 0xFF shows as -1 and 0x81 as -127, but 0x80 shows as 128 rather than -128.
    EXPECT_EQ(formation_table_t::shown_speed(speeds[0]), -1);
    EXPECT_EQ(formation_table_t::shown_speed(speeds[1]), 128);
    EXPECT_EQ(formation_table_t::shown_speed(0x81), -127);
    EXPECT_EQ(t.get_values_a(9)[0] & 0xFF, 0x80);
    // fraction reads the high byte as the whole part and the low byte over 255: 0x0180 is 1 +
    // 128/255.
    EXPECT_DOUBLE_EQ(formation_table_t::fraction(0x0180), 1 + 128 / 255.0);
    EXPECT_EQ(formation_table_t::fraction_word(formation_table_t::fraction(0x017F)), 0x017F);
    // The accepted range is 0 to below 256; both 256 and any negative value throw.
    EXPECT_THROW(formation_table_t::fraction_word(256), std::out_of_range);
    EXPECT_THROW(formation_table_t::fraction_word(-0.1), std::out_of_range);
    EXPECT_THROW(t.get_bytes(10), std::out_of_range);
    // formation_of maps stratagems 21-30 onto formations 0-9, with no result outside that range.
    EXPECT_EQ(formation_table_t::formation_of(21), 0);
    EXPECT_EQ(formation_table_t::formation_of(30), 9);
    EXPECT_FALSE(formation_table_t::formation_of(20));
    EXPECT_FALSE(formation_table_t::formation_of(31));
}

TEST(TroopTables, AVexalEditionTooShortForItsStrengthsThrowsBeforeReading) {
    // Above the plain size, yet short of the fixed strengths at 0xF9010-0xF918F.
    nes::rom_t rom = zt::image_builder(700000).rom(1);
    ASSERT_TRUE(rom.is_vexal());
    EXPECT_THROW(nes::make_fixed_soldier_table(rom), nes::image_error);
    EXPECT_NO_THROW(nes::make_float_soldier_table(rom));
    // 0x51000 bytes end before every offset these plain tables use, so each constructor throws.
    nes::rom_t tiny = zt::image_builder(0x51000).rom();
    EXPECT_THROW(formation_table_t{tiny}, nes::image_error);
    EXPECT_THROW(nes::make_soldier_slot_table(tiny), nes::image_error);
    EXPECT_THROW(nes::make_experience_table(tiny), nes::image_error);
    EXPECT_THROW(nes::make_dynamic_soldier_table(tiny), nes::image_error);
}

} // namespace
