/*
 * Checks three kinds of per-general records: the hero state table, whose slot area, state bitmap
 * and post-battle bytes are read, edited in memory and written back by save; the critical-hero
 * list, which is installed into a plain image on first read and then edited in place by add and
 * remove; and the Vexal skill lists, which also write on every add or remove. Each test builds an
 * image filled with 0x5C, plants the bytes it needs and compares the rom afterwards, often listing
 * every offset that changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/critical_hero_list.h"
#include "records/hero_skill_lists.h"
#include "records/hero_state_table.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using table_t = nes::hero_state_table_t;

constexpr std::size_t slots = 0x45AB7;
constexpr std::size_t bitmap = 0x45D0A;
constexpr std::size_t post_battle = 0x7B12A;

// Entries are 3 bytes long, so 19 entries span the 57 bytes from slots.
std::size_t entry(std::size_t e) { return slots + 3 * e; }

// The offsets at which two images differ.
std::vector<std::size_t> diff(const bytes_t& a, const bytes_t& b) {
    // Compares only up to the shorter image's length.
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) out.push_back(i);
    return out;
}

// A slot area of 19 entries: generals 0x30, 0x23, 0x10, 0x51 ... out of
// order, entry 4 not a slot (its general 0x77 does not count), entry 7 free.
// Bitmap bits for 0x00..., 0x23 (also in a slot) and 0x42; post-battle bytes g ^ 0x33.
zt::image_builder state_image() {
    auto b = zt::plain_image(0x5C);
    const std::uint8_t generals[19] = {0x30, 0x23, 0x10, 0x51, 0x77, 0x40, 0x41, 0x00, 0x43, 0x44,
                                       0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D};
    // Each entry is 0x8D, a general and 0x62; entry 4's last byte becomes 0x63, which makes it no
    // slot.
    for (std::size_t e = 0; e < 19; ++e) b.poke(entry(e), {0x8D, generals[e], 0x62});
    b.poke(entry(4) + 2, {0x63});
    b.fill(bitmap, 32, 0);
    b.poke(bitmap + 4, {0x10});        // general 0x23
    b.poke(bitmap + 8, {0x20});        // general 0x42
    // Post-battle byte g holds g ^ 0x33, so each one differs and can be checked.
    for (std::size_t g = 0; g < 256; ++g) b.poke(post_battle + g, {static_cast<std::uint8_t>(g ^ 0x33)});
    return b;
}

TEST(HeroStateTable, DecodesAndSavesUnchanged) {
    auto rom = state_image().rom();
    const bytes_t before = rom.data;
    table_t t(rom);
    // 18 slots: 19 entries less entry 4.
    EXPECT_EQ(t.slot_count(), 18u);
    EXPECT_EQ(t.post_battle.at(0x12), 0x12 ^ 0x33);
    // States read 0x01 for a general in a slot, 0x98 for a bitmap bit without a slot and 0x80 for
    // neither, as these cases show.
    EXPECT_EQ(t.state(0x23), 0x01) << "a slot wins over the bitmap";
    EXPECT_EQ(t.state(0x42), 0x98);
    EXPECT_EQ(t.state(0x00), 0x01) << "a free slot names general 0";
    EXPECT_EQ(t.state(0x77), 0x80) << "an entry without 62 is no slot";
    EXPECT_EQ(t.state(0x30), 0x01);
    t.save();
    EXPECT_EQ(rom.data, before);
}

TEST(HeroStateTable, LeavingTheSlotsSetsTheBitAndCompacts) {
    auto rom = state_image().rom();
    const bytes_t before = rom.data;
    table_t t(rom);
    // 0x23 already had its bitmap bit, so leaving its slot keeps bitmap + 4 at 0x10.
    ASSERT_TRUE(t.set_state(0x23, 0x98));
    EXPECT_EQ(t.state(0x23), 0x98);
    // Setting 0x42 to 0x80 clears its bit, so bitmap + 8 becomes 0x00.
    ASSERT_TRUE(t.set_state(0x42, 0x80));
    t.post_battle[5] = 0x99;
    t.save();
    EXPECT_EQ(rom.byte(bitmap + 4), 0x10);
    EXPECT_EQ(rom.byte(bitmap + 8), 0x00);
    EXPECT_EQ(rom.byte(post_battle + 5), 0x99);

    // 17 generals left, ascending through the 18 slots; entry 4 is skipped
    // and the last slot freed.
    const std::uint8_t expected[] = {0x00, 0x10, 0x30, 0x40, 0x41, 0x43, 0x44, 0x45, 0x46,
                                     0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x51, 0x00};
    std::size_t k = 0;
    for (std::size_t e = 0; e < 19; ++e) {
        if (e == 4) continue;
        // The 17 generals are written in ascending order into the slots, and the freed last slot
        // is written as 0x00.
        EXPECT_EQ(rom.byte(entry(e) + 1), expected[k++]) << "entry " << e;
    }
    EXPECT_EQ(rom.byte(entry(4) + 1), 0x77);
    for (std::size_t e = 0; e < 19; ++e) {
        EXPECT_EQ(rom.byte(entry(e)), 0x8D);
        EXPECT_EQ(rom.byte(entry(e) + 2), e == 4 ? 0x63 : 0x62);
    }
    // Nothing else moved.
    for (std::size_t at : diff(before, rom.data))
        EXPECT_TRUE((at >= slots && at < slots + 57) || at == bitmap + 8 || at == post_battle + 5) << std::hex << at;

    // A fresh read shows the changes were saved; 0x51 keeps state 0x01 though it moved to another
    // entry.
    table_t again(rom);
    EXPECT_EQ(again.state(0x23), 0x98);
    EXPECT_EQ(again.state(0x42), 0x80);
    EXPECT_EQ(again.state(0x51), 0x01);
}

TEST(HeroStateTable, RefusesStatesTheSlotsCannotHold) {
    // 18 slots: 17 named generals and general 0 in the free one.
    auto rom = state_image().rom();
    table_t t(rom);
    // General 0 holds the free slot only because it is free.
    EXPECT_FALSE(t.set_state(0, 0x80)) << "a free slot would give general 0 its 0x01 back";
    EXPECT_FALSE(t.set_state(0, 0x98));
    EXPECT_EQ(t.state(0), 0x01);

    ASSERT_TRUE(t.set_state(0x60, 0x01)) << "the free slot takes it";
    EXPECT_EQ(t.state(0), 0x80) << "no slot names general 0 now";
    EXPECT_FALSE(t.set_state(0x61, 0x01)) << "every slot names another general";
    EXPECT_EQ(t.state(0x61), 0x80);
    EXPECT_FALSE(t.slot_generals.contains(0x61));
    // No slot is free after 0x60 took it, so general 0 cannot get 0x01.
    EXPECT_FALSE(t.set_state(0, 0x01));
    EXPECT_TRUE(t.set_state(0x30, 0x01)) << "a member keeps its slot";
    // General 0 is in no slot now, so 0x98 sets its bitmap bit.
    EXPECT_TRUE(t.set_state(0, 0x98));
    t.save();

    table_t again(rom);
    EXPECT_EQ(again.state(0), 0x98);
    EXPECT_EQ(again.state(0x60), 0x01);
    EXPECT_EQ(again.state(0x61), 0x80);
    // 17 named generals plus 0x60.
    EXPECT_EQ(again.slot_generals.size(), 18u);
    // A member leaving frees a slot for general 0 again.
    ASSERT_TRUE(again.set_state(0x60, 0x80));
    EXPECT_TRUE(again.set_state(0, 0x01));
}

TEST(HeroStateTable, OtherStatesAreKeptInMemoryOnly) {
    auto rom = state_image().rom();
    const bytes_t before = rom.data;
    table_t t(rom);
    // 0x02 is none of 0x01, 0x80 or 0x98, so it stays in memory and save writes nothing.
    ASSERT_TRUE(t.set_state(0x50, 0x02));
    EXPECT_EQ(t.state(0x50), 0x02);
    t.save();
    EXPECT_EQ(rom.data, before);
}

// ---------------------------------------------------------------- critical hits

constexpr std::size_t routine_at = 0x79DA0;
constexpr std::size_t marker_at = 0x7BC60;
// The 15 plain slots run from 0x7BC69 to 0x7BC77.
constexpr std::size_t plain_slots = 0x7BC69;
constexpr std::size_t vexal_slots = 0x807B0;

TEST(CriticalHeroList, InstallsIntoAPlainImageThatLacksIt) {
    // 0x7BC78 is the byte just past the last plain slot.
    auto rom = zt::plain_image(0x5C).poke(0x7BC78, {0x33}).rom();
    const bytes_t before = rom.data;
    nes::critical_hero_list_t list(rom);
    EXPECT_TRUE(list.installed_now());
    EXPECT_TRUE(list.members.empty());
    EXPECT_FALSE(rom.is_unchanged());
    // Installing touches only the 48 routine bytes and the 24 bytes from marker_at to the last
    // slot.
    for (std::size_t at : diff(before, rom.data))
        EXPECT_TRUE((at >= 0x79DA0 && at <= 0x79DCF) || (at >= 0x7BC60 && at <= 0x7BC77)) << std::hex << at;
    EXPECT_TRUE(std::ranges::equal(rom.span(routine_at, 48), nes::critical_hero_list_t::routine));
    EXPECT_EQ(rom.read(marker_at, 8), (bytes_t{0x3D, 0x42, 0x4D, 0x57, 0x5F, 0x66, 0x68, 0x69}));
    // The 16 bytes from marker_at + 8 through 0x7BC77 become 0xFF, the empty-slot value, which is
    // why members is empty.
    EXPECT_EQ(rom.read(marker_at + 8, 16), bytes_t(16, 0xFF));
    EXPECT_EQ(rom.byte(0x7BC78), 0x33) << "the byte behind the last slot stays";

    // Installed now: a second read writes nothing.
    const bytes_t installed = rom.data;
    nes::critical_hero_list_t again(rom);
    EXPECT_FALSE(again.installed_now());
    EXPECT_EQ(rom.data, installed);
}

TEST(CriticalHeroList, EitherPatternAloneCountsAsInstalled) {
    const auto& routine = nes::critical_hero_list_t::routine;
    const auto& marker = nes::critical_hero_list_t::marker;
    // Plants only the routine or only the marker; in both cases reading must not write.
    for (bool with_routine : {true, false}) {
        auto b = zt::plain_image(0x5C);
        if (with_routine)
            b.poke(routine_at, routine);
        else
            b.poke(marker_at, marker);
        // Fifteen empty slots except slot 2 = 0x21 and slot 14 = 0x07; members maps each general
        // to its slot.
        b.fill(plain_slots, 15, 0xFF).poke(plain_slots + 2, {0x21}).poke(plain_slots + 14, {0x07});
        auto rom = b.rom();
        nes::critical_hero_list_t list(rom);
        EXPECT_FALSE(list.installed_now()) << with_routine;
        EXPECT_TRUE(rom.is_unchanged()) << with_routine;
        EXPECT_EQ(list.members, (std::map<std::uint8_t, std::size_t>{{0x07, 14}, {0x21, 2}})) << with_routine;
    }
}

TEST(CriticalHeroList, AddsIntoTheFirstEmptySlotAndRemovesBySlot) {
    auto b = zt::plain_image(0x5C).poke(routine_at, nes::critical_hero_list_t::routine);
    b.poke(plain_slots, {0x10, 0x11, 0x12, 0xFF, 0x14});
    b.fill(plain_slots + 5, 10, 0xFF);
    auto rom = b.rom();
    nes::critical_hero_list_t list(rom);
    bytes_t expected = rom.data;

    EXPECT_FALSE(list.add(0x11)) << "already a member";
    EXPECT_FALSE(list.add(0xFF)) << "0xFF is an empty slot";
    // Slot 3 is the first 0xFF slot, ahead of slots 5 to 14.
    ASSERT_TRUE(list.add(0x40));
    expected[plain_slots + 3] = 0x40;
    EXPECT_EQ(rom.data, expected) << "slot 3, not behind the last member";
    EXPECT_EQ(list.members.at(0x40), 3u);

    // remove writes 0xFF into the image at once.
    ASSERT_TRUE(list.remove(0x11));
    expected[plain_slots + 1] = 0xFF;
    EXPECT_EQ(rom.data, expected);
    EXPECT_FALSE(list.contains(0x11));
    EXPECT_FALSE(list.remove(0x11));

    // After the removal, slots 1 and 5 to 14 are free: eleven slots for the eleven generals 0x50
    // to 0x5A.
    for (std::uint8_t g = 0x50; g < 0x5B; ++g) ASSERT_TRUE(list.add(g)) << int(g);
    EXPECT_TRUE(list.full());
    EXPECT_FALSE(list.add(0x60));
    // The byte behind the last slot keeps its fill.
    EXPECT_EQ(rom.byte(0x7BC78), 0x5C);
}

TEST(CriticalHeroList, TheExtendedListTakesSixteenAndRefusesGeneralZero) {
    auto b = zt::vexal_image(0x5C).fill(vexal_slots, 16, 0xFF);
    // On the Vexal list both 0x00 and 0xFF are empty slots, so slots 0 and 2 are free.
    b.poke(vexal_slots, {0x00, 0x05, 0xFF, 0x09});
    auto rom = b.rom(1);
    const bytes_t before = rom.data;
    nes::critical_hero_list_t list(rom);
    EXPECT_EQ(rom.data, before) << "no routine on the extended edition";
    EXPECT_EQ(list.capacity(), 16u);
    EXPECT_EQ(list.members, (std::map<std::uint8_t, std::size_t>{{0x05, 1}, {0x09, 3}}));
    EXPECT_FALSE(list.add(0));
    EXPECT_EQ(rom.data, before);
    ASSERT_TRUE(list.add(0x70));
    // Slot 0 holds 0x00, so it is the first empty slot.
    EXPECT_EQ(rom.byte(vexal_slots), 0x70) << "a 0x00 slot is empty";
    ASSERT_TRUE(list.remove(0x05));
    EXPECT_EQ(rom.byte(vexal_slots + 1), 0xFF);
}

TEST(CriticalHeroList, AnImageTooShortThrowsBeforeWriting) {
    // 0x7BC70 ends before the plain slots do, so the constructor throws before installing
    // anything.
    auto rom = zt::image_builder(0x7BC70, 0x5C).rom();
    const bytes_t before = rom.data;
    EXPECT_THROW(nes::critical_hero_list_t{rom}, nes::image_error);
    EXPECT_EQ(rom.data, before);
}

// ---------------------------------------------------------------- skill lists

TEST(HeroSkillLists, AddsRefusesAndRemoves) {
    using nes::hero_skill_t;
    using result = nes::hero_skill_lists_t::add_result;
    // Zeroes 0x50 bytes from 0x807C0, where the lists begin; a 0x00 slot is free.
    auto b = zt::vexal_image(0x5C).fill(0x807C0, 0x50, 0x00);
    b.fill(0x807C0, 16, 0x30);                          // "觉" full
    b.poke(0x807D0, {0x11, 0x00, 0x12, 0x00, 0x11});  // "避": 0x11 twice
    auto rom = b.rom(1);
    nes::hero_skill_lists_t lists(rom);
    bytes_t expected = rom.data;

    // A full list reports full for a general it lacks.
    EXPECT_EQ(lists.add(hero_skill_t::awaken, 0x31), result::full);
    EXPECT_EQ(lists.add(hero_skill_t::awaken, 0x30), result::already_member);
    // Membership is searched past free slots: 0x12 sits in slot 2, behind free slot 1.
    EXPECT_EQ(lists.add(hero_skill_t::evade, 0x12), result::already_member) << "behind a free slot";
    EXPECT_EQ(rom.data, expected);
    // The first free slot of evade, 0x807D1, takes the new general.
    EXPECT_EQ(lists.add(hero_skill_t::evade, 0x13), result::added);
    expected[0x807D1] = 0x13;
    EXPECT_EQ(rom.data, expected);
    EXPECT_EQ(lists.add(hero_skill_t::endure, 0x00), result::already_member) << "a free slot holds general 0";
    EXPECT_TRUE(lists.contains(hero_skill_t::endure, 0));

    // Every slot holding the general is cleared: both 0x807D0 and 0x807D4.
    lists.remove(hero_skill_t::evade, 0x11);
    expected[0x807D0] = expected[0x807D4] = 0x00;
    EXPECT_EQ(rom.data, expected);
    EXPECT_FALSE(lists.contains(hero_skill_t::evade, 0x11));

    // Each list stops at its own end: the 16th 觉 slot is the last.
    auto full = zt::vexal_image(0x5C).fill(0x807C0, 16, 0x30).rom(1);
    nes::hero_skill_lists_t edge(full);
    EXPECT_EQ(edge.add(hero_skill_t::awaken, 0x31), result::full);
    // The first byte past the sixteen awaken slots keeps its fill, so the full check stopped at
    // its own list.
    EXPECT_EQ(full.byte(0x807D0), 0x5C);
}

TEST(HeroSkillLists, APlainImageHasNone) {
    using nes::hero_skill_t;
    // A plain image has no skill lists: each call answers no and nothing is written.
    auto rom = zt::plain_image(0x00).rom();
    const bytes_t before = rom.data;
    nes::hero_skill_lists_t lists(rom);
    EXPECT_FALSE(lists.available());
    EXPECT_FALSE(lists.contains(hero_skill_t::evade, 0));
    EXPECT_EQ(lists.add(hero_skill_t::evade, 5), nes::hero_skill_lists_t::add_result::absent);
    lists.remove(hero_skill_t::evade, 0);
    EXPECT_EQ(rom.data, before);
}

} // namespace
