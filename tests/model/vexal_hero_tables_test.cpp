/*
 * Tests the tables only an extended image holds: hero extension lists with capture and behead
 * battles, attack counts, hero fusion and minor soldiers. vexal_tables() builds one image where
 * each table has recognisable contents. Each test checks the decoded values and that saving
 * unchanged data rewrites nothing. It then edits and uses diff to confirm that only the intended
 * offsets moved. A plain image gives empty tables whose saves write nothing, and an extended image
 * cut short throws image_error from the constructor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/attack_count_table.h"
#include "records/hero_ext_table.h"
#include "records/hero_fusion.h"
#include "records/minor_soldier_table.h"
#include "records/plot_table.h"
#include "support/goods_records.h"
#include "support/image_builder.h"
#include "support/plot_records.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;

constexpr std::size_t list1 = 0xF9A10, list2 = 0xF9A90, list3 = 0xF9B10;
constexpr std::size_t capture = 0xF9610, behead = 0xF9710;
constexpr std::size_t fusion_a = 0xF9810, fusion_b = 0xF9890, fusion_levels = 0xF9910;
constexpr std::size_t minor_attack = 0xF9510, minor_defence = 0xF9410;

// Compares only the common length, so a size difference alone is not reported.
std::vector<std::size_t> diff(const bytes_t& a, const bytes_t& b) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) out.push_back(i);
    return out;
}

// One extended image for every table:
// - extension list 1 {0x20, 0x05} in that order, list 2 with 127 members
//   (0x00-0x7E), list 3 full with 128 (0x80-0xFE and 0x10);
// - capture and behead battles g ^ 0x12 and g ^ 0x34;
// - the sample items (kinds 0-7, 0x80-0x82, 0x88 in turn) and stratagems
//   (type 4 on 21-30), with stratagems 5 and 40 given type 4 as well;
// - counts in every count table, from 0x40 on;
// - fusion list A {0x0F, 0x33, 0x0F}, list B {0x5A}, levels g & 7;
// - minor soldiers: attack level + 1, defence 0x80 + level.
zt::image_builder vexal_tables() {
    // Filling with 0xFF makes every list byte not poked below read as an end marker.
    auto b = zt::vexal_image(0xFF);
    zt::goods_table_plan goods;
    goods.names = zt::sample_goods_names();
    zt::plant_goods_table(b, goods);
    zt::plant_plot_table(b);
    // Stratagems 5 and 40 share type 4 with 21-30, so the formation map can be shown to take only
    // 21-30.
    b.poke(zt::plot_type + 5, {4}).poke(zt::plot_type + 40, {4});

    b.poke(list1, {0x20, 0x05});
    for (std::size_t i = 0; i < 127; ++i) b.poke(list2 + i, {static_cast<std::uint8_t>(i)});
    for (std::size_t i = 0; i < 127; ++i) b.poke(list3 + i, {static_cast<std::uint8_t>(0x80 + i)});
    b.poke(list3 + 127, {0x10});
    for (std::size_t g = 0; g < 256; ++g) {
        const auto v = static_cast<std::uint8_t>(g);
        b.poke(capture + g, {static_cast<std::uint8_t>(v ^ 0x12)});
        b.poke(behead + g, {static_cast<std::uint8_t>(v ^ 0x34)});
        b.poke(fusion_levels + g, {static_cast<std::uint8_t>(v & 7)});
        b.poke(minor_attack + g, {static_cast<std::uint8_t>(v + 1)});
        b.poke(minor_defence + g, {static_cast<std::uint8_t>(0x80 + v)});
        // Two count bytes per general, at 0xF8010 and 0xFB210, indexed by id.
        b.poke(0xF8010 + g, {static_cast<std::uint8_t>(0x40 + v)});
        b.poke(0xFB210 + g, {static_cast<std::uint8_t>(0x41 + v)});
    }
    for (std::size_t i = 0; i < 128; ++i) {
        // Two count bytes per item id 0-127, at 0xF8110 and 0xFB310.
        b.poke(0xF8110 + i, {static_cast<std::uint8_t>(i)});
        b.poke(0xFB310 + i, {static_cast<std::uint8_t>(i + 1)});
    }
    // Counts for weapon types and formations lie in 0x806C0-0x806FF; formation f reads 0x806E0 + f
    // and 0x806C0 + f.
    for (std::uint8_t i = 0; i < 0x40; ++i) b.poke(0x806C0 + i, {static_cast<std::uint8_t>(0xC0 + i)});
    b.poke(fusion_a, {0x0F, 0x33, 0x0F});
    b.poke(fusion_b, {0x5A});
    return b;
}

TEST(HeroExtTable, ReadsAndSavesTheListsAsDecided) {
    auto rom = vexal_tables().rom(1);
    const bytes_t before = rom.data;
    nes::hero_ext_table_t t(rom);
    // The lists are sets, so the stored order 0x20, 0x05 is not kept.
    EXPECT_EQ(t.lists[0], (std::set<std::uint8_t>{0x05, 0x20}));
    EXPECT_EQ(t.lists[1].size(), 127u);
    EXPECT_EQ(t.lists[2].size(), 128u);
    EXPECT_TRUE(t.contains(0x10));
    EXPECT_TRUE(t.in_list(0, 0x20));
    EXPECT_EQ(t.capture_battle.at(0x00), 0x12);
    EXPECT_EQ(t.behead_battle.at(0xFF), 0xFF ^ 0x34);
    // Nothing changed, so the save must not touch the image.
    t.save();
    EXPECT_EQ(rom.data, before) << "unchanged lists are not rewritten";

    // List index 1 already holds 127 members and list 2 holds 128, so neither can take another.
    EXPECT_FALSE(t.add(1, 0x90)) << "127 members are the most";
    EXPECT_FALSE(t.add(2, 0x11));
    // Adding an existing member succeeds without changing anything, so the save that follows
    // leaves the image as it was.
    EXPECT_TRUE(t.add(1, 0x05)) << "a member already";
    EXPECT_FALSE(t.add(0, 0xFF)) << "0xFF ends a list";
    EXPECT_FALSE(t.remove(0, 0x33));
    t.save();
    EXPECT_EQ(rom.data, before);

    ASSERT_TRUE(t.add(0, 0x33));
    ASSERT_TRUE(t.add(0, 0x07));
    ASSERT_TRUE(t.remove(0, 0x33));
    ASSERT_TRUE(t.remove(2, 0x80));
    t.capture_battle[3] = 0x44;
    t.save();
    bytes_t l1(128, 0xFF);
    l1[0] = 0x05;
    l1[1] = 0x07;
    l1[2] = 0x20;
    // {0x05, 0x20} plus 0x33 and 0x07, then minus 0x33, leaves 0x05, 0x07 and 0x20, padded with
    // 0xFF to 128 bytes.
    EXPECT_EQ(rom.read(list1, 128), l1) << "changed members, ascending, then 0xFF";
    bytes_t l3(128, 0xFF);
    l3[0] = 0x10;
    for (std::size_t i = 1; i < 127; ++i) l3[i] = static_cast<std::uint8_t>(0x80 + i);
    EXPECT_EQ(rom.read(list3, 128), l3) << "the list read full loses its last byte's member";
    EXPECT_EQ(rom.byte(capture + 3), 0x44);
    for (std::size_t at : diff(before, rom.data))
        EXPECT_TRUE((at >= list1 && at < list1 + 128) || (at >= list3 && at < list3 + 128) || at == capture + 3)
            << std::hex << at;
}

TEST(AttackCountTable, ReadsFourMapsAndWritesOnlyTheirBytes) {
    auto rom = vexal_tables().rom(1);
    const bytes_t before = rom.data;
    const nes::plot_table_t plots(rom);
    nes::attack_count_table_t t(rom, plots);
    // General 0x10 reads 0x40 + 0x10 and 0x41 + 0x10 from the two general count runs.
    EXPECT_EQ(t.get(0x10), (nes::attack_counts_t{0x50, 0x51}));
    EXPECT_EQ(t.weapon_types.size(), 8u);
    // Weapon type 3 reads 0x806D3 and 0x806DB, that is 0xC0 + 0x13 and 0xC0 + 0x1B.
    EXPECT_EQ(t.weapon_types.at(3), (nes::attack_counts_t{0xD3, 0xDB}));
    // Items of kinds 1-7 only: ids 1-7, 13-19, ... of every twelve.
    for (const auto& [id, counts] : t.weapons) {
        EXPECT_GE(id % 12, 1) << int(id);
        EXPECT_LE(id % 12, 7) << int(id);
        EXPECT_EQ(counts, (nes::attack_counts_t{id, static_cast<std::uint8_t>(id + 1)}));
    }
    // Ids below 128 with id % 12 in 1-7: ten full twelves give 70, and 121-127 add 7, making 77.
    EXPECT_EQ(t.weapons.size(), 77u);
    // Formations: stratagems 21-30, not the type-4 stratagems 5 and 40.
    ASSERT_EQ(t.formations.size(), 10u);
    EXPECT_EQ(t.formations.begin()->first, 0);
    EXPECT_EQ(t.formations.rbegin()->first, 9);
    EXPECT_EQ(t.formations.at(0), (nes::attack_counts_t{0xE0, 0xC0}));
    EXPECT_EQ(t.formations.at(9), (nes::attack_counts_t{0xE9, 0xC9}));
    t.save();
    EXPECT_EQ(rom.data, before);

    // General 0xFF writes 0xF8010 + 0xFF and 0xFB210 + 0xFF.
    t.set(0xFF, {1, 2});
    for (auto& [f, counts] : t.formations) counts = {0x01, 0x02};
    t.formations[0x30] = {0x03, 0x04};  // no such formation: not written
    t.save();
    EXPECT_EQ(rom.byte(0x806E0), 0x01);
    EXPECT_EQ(rom.byte(0x806C0), 0x02);
    EXPECT_EQ(rom.byte(0x806E9), 0x01);
    EXPECT_EQ(rom.byte(0x806C9), 0x02);
    EXPECT_EQ(rom.byte(0xF810F), 1);
    EXPECT_EQ(rom.byte(0xFB30F), 2);
    for (std::size_t at : diff(before, rom.data))
        EXPECT_TRUE((at >= 0x806E0 && at <= 0x806E9) || (at >= 0x806C0 && at <= 0x806C9) || at == 0xF810F ||
                    at == 0xFB30F)
            << std::hex << at;
}

TEST(HeroFusion, ListsLevelsAndChangesAsDecided) {
    auto rom = vexal_tables().rom(1);
    nes::hero_fusion_t f(rom);
    // List A comes back in stored order with its duplicate.
    EXPECT_EQ(f.list_a(), (bytes_t{0x0F, 0x33, 0x0F}));
    EXPECT_EQ(f.list_b(), (bytes_t{0x5A}));
    ASSERT_EQ(f.levels().size(), 256u);
    // Levels pair each id with its level, here 0x0B & 7 = 3.
    EXPECT_EQ(f.levels()[0x0B], (nes::hero_fusion_t::pair_t{0x0B, 3}));

    bytes_t expected = rom.data;
    // The fusion setters write straight into the image; there is no save step.
    EXPECT_TRUE(f.set_a(true, 0x33)) << "a member already";
    EXPECT_EQ(rom.data, expected);
    EXPECT_FALSE(f.set_a(true, 0xFF));
    EXPECT_FALSE(f.set_b(false, 0xFF));
    EXPECT_EQ(rom.data, expected);
    ASSERT_TRUE(f.set_a(false, 0x0F));
    expected[fusion_a] = expected[fusion_a + 2] = 0xFF;
    // Removing a value sets every byte that held it to 0xFF.
    EXPECT_EQ(rom.data, expected) << "every byte that held it";
    EXPECT_FALSE(f.set_a(false, 0x0F));
    ASSERT_TRUE(f.set_a(true, 0x44));
    expected[fusion_a] = 0x44;
    EXPECT_EQ(rom.data, expected) << "into the first free byte";
    f.set_level(0x20, 9);
    EXPECT_EQ(rom.byte(fusion_levels + 0x20), 9);

    // An image filled with 0x01 has no 0xFF byte in list B, so there is no free byte to add 0x02;
    // 0x01 is already a member.
    auto full = zt::vexal_image(0x01).rom(1);
    nes::hero_fusion_t no_room(full);
    EXPECT_FALSE(no_room.set_b(true, 0x02));
    EXPECT_TRUE(no_room.set_b(true, 0x01));
}

TEST(HeroFusion, PairsSkipListAFirstsAndListBResults) {
    auto rom = vexal_tables().rom(1);
    nes::hero_fusion_t f(rom);
    auto pairs = f.pairs();
    EXPECT_FALSE(pairs.contains(0x5A)) << "list B: 0x0F + 0xF0 would give 0x5A";
    for (const auto& [c, list] : pairs)
        for (const auto& [a, b] : list) {
            // A result takes bits 0xAA from the first and bits 0x55 from the second: 0x0F and 0xF0
            // give 0x0A | 0x50 = 0x5A.
            EXPECT_EQ(c, (a & 0xAA) | (b & 0x55));
            // Results equal to either input are left out, as are first inputs in list A and
            // results in list B.
            EXPECT_NE(c, a);
            EXPECT_NE(c, b);
            EXPECT_NE(a, 0x0F);
            EXPECT_NE(a, 0x33);
        }
    ASSERT_TRUE(f.set_b(false, 0x5A));
    ASSERT_TRUE(f.set_a(false, 0x0F));
    pairs = f.pairs();
    const auto& to_5a = pairs.at(0x5A);
    EXPECT_NE(std::ranges::find(to_5a, nes::hero_fusion_t::pair_t{0x0F, 0xF0}), to_5a.end());
    EXPECT_TRUE(std::ranges::is_sorted(to_5a));
    // 0x55 with a second holding every bit of 0x55 gives 0x55 itself.
    for (const auto& [a, b] : pairs[0x55]) EXPECT_NE(a, 0x55);
}

TEST(MinorSoldierTable, StoresAttackLowAndDefenceHigh) {
    auto rom = vexal_tables().rom(1);
    const bytes_t before = rom.data;
    nes::minor_soldier_table_t t(rom);
    ASSERT_EQ(t.values.size(), 256u);
    // The low byte is the attack, 2 + 1 = 3, and the high byte is the defence, 0x80 + 2.
    EXPECT_EQ(t.values.at(2), 0x8203);
    t.save();
    EXPECT_EQ(rom.data, before);
    t.values[3] = nes::minor_soldier_table_t::value_of(40, 25);
    t.save();
    // Attack 40 is 0x28 in the attack run and defence 25 is 0x19 in the defence run, at id 3.
    EXPECT_EQ(rom.byte(0xF9513), 0x28);
    EXPECT_EQ(rom.byte(0xF9413), 0x19);
    EXPECT_EQ(diff(before, rom.data), (std::vector<std::size_t>{0xF9413, 0xF9513}));
}

TEST(VexalHeroTables, APlainImageHasNoneAndWritesNothing) {
    auto b = vexal_tables();
    // Cut to the plain size, the image is not extended, even with the same argument to rom().
    b.bytes().resize(zt::plain_image_size);
    auto rom = b.rom(1);
    ASSERT_FALSE(rom.is_vexal());
    const bytes_t before = rom.data;
    const nes::plot_table_t plots(rom);
    nes::hero_ext_table_t ext(rom);
    nes::attack_count_table_t counts(rom, plots);
    nes::hero_fusion_t fusion(rom);
    nes::minor_soldier_table_t minor(rom);
    EXPECT_TRUE(std::ranges::all_of(ext.lists, [](const auto& l) { return l.empty(); }));
    EXPECT_TRUE(ext.capture_battle.empty());
    EXPECT_FALSE(ext.add(0, 1));
    EXPECT_TRUE(counts.generals.empty() && counts.weapons.empty() && counts.formations.empty());
    // On a plain image set changes nothing, as the final byte comparison shows.
    counts.set(1, {2, 3});
    EXPECT_TRUE(fusion.list_a().empty() && fusion.levels().empty() && fusion.pairs().empty());
    EXPECT_FALSE(fusion.set_a(true, 1));
    EXPECT_TRUE(minor.values.empty());
    ext.save();
    counts.save();
    minor.save();
    EXPECT_EQ(rom.data, before);
}

TEST(VexalHeroTables, AnExtendedAnswerOnAShortImageThrows) {
    // Extended by size and answer, but ending before the weapons' stratagem
    // counts (0xFB310 + 127).
    auto b = vexal_tables();
    // 0xFB38F is 0xFB310 + 127, so only the last weapon count byte is missing.
    b.bytes().resize(0xFB38F);
    auto rom = b.rom(1);
    ASSERT_TRUE(rom.is_vexal());
    const nes::plot_table_t plots(rom);
    EXPECT_THROW((nes::attack_count_table_t{rom, plots}), nes::image_error);
    // 0xF9B8F is list 3's last byte, now just past the end.
    b.bytes().resize(0xF9B8F);
    auto shorter = b.rom(1);
    EXPECT_THROW(nes::hero_ext_table_t{shorter}, nes::image_error);
    // Fusion levels run from 0xF9910 to 0xF9A0F, so this cut removes the last level byte.
    b.bytes().resize(0xF9A0F);
    auto shortest = b.rom(1);
    EXPECT_THROW(nes::hero_fusion_t{shortest}, nes::image_error);
    // The minor attack run starts at 0xF9510, beyond this end.
    b.bytes().resize(0xF950F);
    auto minor = b.rom(1);
    EXPECT_THROW(nes::minor_soldier_table_t{minor}, nes::image_error);
}

} // namespace
