/*
 * Tests the plot-fight lists (surprise, automatic, limit, death, music), the per-battle
 * plot_fight_t records and the formation table, against images with bytes planted at fixed
 * offsets. Each list reads its region when constructed and keeps its members. save() writes the
 * members back in ascending order, followed by DF or FF. The tests check that lists read and save
 * back byte-identical, that lists refuse new members when full, that duplicates are accepted, and
 * that a save never writes outside its own slots. Records read and write the image bytes directly.
 * Images that are too short make the constructors throw image_error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/image_error.h"
#include "core/rom.h"
#include "story/fight_formation_table.h"
#include "story/plot_fight.h"
#include "story/plot_fight_auto.h"
#include "story/plot_fight_death.h"
#include "story/plot_fight_limit.h"
#include "story/plot_fight_music.h"
#include "story/plot_fight_surprise.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::plot_fight_auto_t;
using nes::plot_fight_limit_t;

// Every list as its saver writes it: members ascending, DF or FF after them.
zt::image_builder saved_lists() {
    // Surprise slots are four bytes apart: ours at 79765, 79769 and 79771, enemy at 797A9, 797AD
    // and 797B1. The automatic battles take eight slots at 523B5, with three parallel eight-byte
    // tables from 523BE. The special-invalid list has 18 bytes at 7BC4A and the only-recovery list
    // 13 bytes at 7BC5C. The death list has seven bytes at 527FD and the music list eight bytes at
    // 9E352.
    auto b = zt::plain_image(0x00);
    b.poke(0x79765, {0x05}).poke(0x79769, {0x20}).poke(0x79771, {0xDF});
    b.poke(0x797A9, {0x7F}).poke(0x797AD, {0xDF}).poke(0x797B1, {0xDF});
    b.poke(0x523B5, {0x03, 0x10, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // No list owns this byte, so the full-image comparison proves that saving the automatic table
    // leaves it alone.
    b.poke(0x523BD, {0xAB});  // between the tables, no slot's
    b.poke(0x523BE, {0x05, 0x00, 0x05, 0, 0, 0, 0, 0});
    b.poke(0x523C6, {0x00, 0x05, 0x05, 0, 0, 0, 0, 0});
    b.poke(0x523CE, {0x15, 0x16, 0x17, 0, 0, 0, 0, 0});
    b.fill(0x7BC4A, 18, 0xFF).poke(0x7BC4A, {0x01, 0x03, 0x09});
    b.fill(0x7BC5C, 13, 0xFF).poke(0x7BC5C, {0x02, 0x04});
    b.poke(0x527FD, {0x07, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    b.poke(0x9E352, {0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    return b;
}

TEST(PlotFightLists, ReadAndSaveBackByteIdentical) {
    const auto image = saved_lists();
    auto rom = image.rom();

    nes::plot_fight_surprise_t surprise(rom);
    EXPECT_TRUE(surprise.has_ours(0x05) && surprise.has_ours(0x20) && surprise.has_enemy(0x7F));
    EXPECT_EQ(surprise.ours.size(), 2u);
    EXPECT_FALSE(surprise.has_enemy(0x05));
    plot_fight_auto_t autos(rom);
    EXPECT_EQ(autos.entries.size(), 3u);
    // Battle 0x10 is in slot 1: 523BE[1] = 00 reads as false, 523C6[1] = 05 as true, and 523CE[1]
    // = 16 is the power. FF marks the end of the list and is not a battle.
    EXPECT_EQ(autos.find(0x10), (plot_fight_auto_t::entry_t{0x10, false, true, 0x16}));
    EXPECT_FALSE(autos.find(0xFF));
    plot_fight_limit_t limit(rom);
    EXPECT_TRUE(limit.has_special_invalid(0x09) && limit.has_only_recovery(0x04));
    EXPECT_FALSE(limit.has_special_invalid(0x04));
    nes::plot_fight_death_t death(rom);
    EXPECT_TRUE(death.has(0x08));
    nes::plot_fight_music_t music(rom);
    EXPECT_TRUE(music.has(0x7E));
    EXPECT_EQ(music.battles.size(), 1u);

    surprise.save();
    autos.save();
    limit.save();
    death.save();
    music.save();
    // Every list was saved after reading, so any change to any byte here shows a lossy read or
    // write.
    EXPECT_EQ(rom.data, image.bytes());
}

// plant edits a plain image. act reads the lists, checks them and saves. expect names the byte
// runs that must follow, each given by offset.
struct edge_case {
    std::string name;
    std::function<void(zt::image_builder&)> plant;
    std::function<void(nes::rom_t&)> act;  // checks what it reads, then saves
    std::vector<std::pair<std::size_t, bytes_t>> expect;
};

TEST(PlotFightLists, EdgeCases) {
    // The values 0 to 16 fill 17 of the 18 special-invalid bytes and leave the closing byte at
    // 7BC5B.
    bytes_t first17;
    for (std::uint8_t n = 0; n < 17; ++n) first17.push_back(n);
    const std::vector<edge_case> cases = {
        {"surprise bytes 80 and DF are empty, 7F is battle 127",
         [](auto& b) { b.poke(0x79765, {0x80}).poke(0x79769, {0xDF}).poke(0x79771, {0x7F}); },
         [](auto& rom) {
             nes::plot_fight_surprise_t s(rom);
             EXPECT_EQ(s.ours.members, (std::set<std::uint8_t>{0x7F}));
             s.save();
         },
         {{0x79765, {0x7F}}, {0x79769, {0xDF}}, {0x79771, {0xDF}}}},
        {"two surprise members go ascending, DF third",
         [](auto& b) { b.poke(0x797A9, {0x30}).poke(0x797AD, {0x10}).poke(0x797B1, {0x81}); },
         [](auto& rom) {
             nes::plot_fight_surprise_t s(rom);
             EXPECT_TRUE(s.set_enemy(0x10, true));  // already there
             EXPECT_TRUE(s.set_enemy(0x55, true));
             EXPECT_FALSE(s.set_enemy(0x56, true));  // a fourth
             EXPECT_TRUE(s.set_enemy(0x55, false));
             s.save();
         },
         {{0x797A9, {0x10}}, {0x797AD, {0x30}}, {0x797B1, {0xDF}}}},
        {"an our-side flag byte 1 reads clear and is written 0",
         [](auto& b) {
             b.poke(0x523B5, {0x02}).poke(0x523BE, {0x01}).poke(0x523C6, {0x05}).poke(0x523CE, {0x09});
         },
         [](auto& rom) {
             plot_fight_auto_t a(rom);
             EXPECT_EQ(a.find(0x02), (plot_fight_auto_t::entry_t{0x02, false, true, 0x09}));
             a.save();
         },
         {{0x523B5, {0x02, 0xFF}}, {0x523BE, {0x00, 0x00}}, {0x523C6, {0x05, 0x00}}, {0x523CE, {0x09, 0x00}}}},
        {"the later automatic slot wins, battles from 80 up count, a ninth is refused",
         [](auto& b) {
             // Battle 0x85 fills slots 0 and 3, with powers 0x11 and 0x22. Only one entry is kept,
             // with the later power, so seven entries remain out of eight slots.
             b.poke(0x523B5, {0x85, 0x01, 0x02, 0x85, 0x03, 0x04, 0x05, 0x06});
             b.poke(0x523CE, {0x11, 0, 0, 0x22, 0, 0, 0, 0});
         },
         [](auto& rom) {
             plot_fight_auto_t a(rom);
             EXPECT_EQ(a.entries.size(), 7u);
             EXPECT_EQ(a.find(0x85)->power, 0x22);
             EXPECT_TRUE(a.set({0x07, true, false, 0x30}));
             EXPECT_FALSE(a.set({0x08, true, false, 0x30}));
             EXPECT_TRUE(a.set({0x85, false, false, 0x23}));  // replaces
             a.erase(0x06);
             a.save();
         },
         {{0x523B5, {0x01, 0x02, 0x03, 0x04, 0x05, 0x07, 0x85, 0xFF}},
          {0x523BE, {0, 0, 0, 0, 0, 0x05, 0, 0}},
          {0x523CE, {0, 0, 0, 0, 0, 0x30, 0x23, 0}}}},
        {"an 18th special-invalid battle is refused, a duplicate succeeds",
         [first17](auto& b) { b.poke(0x7BC4A, first17); },
         [](auto& rom) {
             plot_fight_limit_t l(rom);
             EXPECT_FALSE(l.add_special_invalid(0x40));
             EXPECT_TRUE(l.add_special_invalid(0x03));
             EXPECT_TRUE(l.add_only_recovery(0x40));
             l.save();
         },
         {{0x7BC4A, first17}, {0x7BC5B, {0xFF, 0x40, 0xFF}}}},
        {"a battle in a closing byte stays there and is left out of full slots",
         [first17](auto& b) {
             // 0x50 in the closing byte 7BC5B counts as an 18th special-invalid member. 0x22
             // appears both in an only-recovery slot and in that list's closing byte 7BC68.
             b.poke(0x7BC4A, first17).poke(0x7BC5B, {0x50});
             b.poke(0x7BC5C, {0x30, 0x22}).poke(0x7BC68, {0x22});
         },
         [](auto& rom) {
             plot_fight_limit_t l(rom);
             EXPECT_EQ(l.special_invalid.size(), 18u);
             EXPECT_TRUE(l.has_special_invalid(0x50));
             EXPECT_FALSE(l.add_special_invalid(0x51));
             EXPECT_EQ(l.only_recovery.size(), 2u);  // 0x22 twice counts once
             l.save();
         },
         {{0x7BC4A, first17}, {0x7BC5B, {0x50, 0x22, 0x30, 0xFF}}, {0x7BC68, {0x22}}}},
        {"the death list with two of five removed",
         [](auto& b) { b.poke(0x527FD, {0x05, 0x01, 0x04, 0x02, 0x03, 0xFF, 0xFF}); },
         [](auto& rom) {
             nes::plot_fight_death_t d(rom);
             d.remove(0x02);
             d.remove(0x04);
             d.remove(0x60);  // not there
             EXPECT_TRUE(d.add(0x01));
             d.save();
         },
         {{0x527FD, {0x01, 0x03, 0x05, 0xFF, 0xFF, 0xFF, 0xFF}}}},
        {"the death list holds seven",
         [](auto& b) { b.poke(0x527FD, {0, 1, 2, 3, 4, 5, 6}); },
         [](auto& rom) {
             nes::plot_fight_death_t d(rom);
             EXPECT_FALSE(d.add(0x07));
             d.save();
         },
         {{0x527FD, {0, 1, 2, 3, 4, 5, 6}}, {0x52804, {0xFF}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = zt::plain_image();
        c.plant(b);
        auto rom = b.rom();
        c.act(rom);
        for (const auto& [offset, bytes] : c.expect) EXPECT_EQ(rom.read(offset, bytes.size()), bytes) << std::hex << offset;
    }
}

// The only-recovery slots 5 to 12 (7BC60 to 7BC67) hold the mark, the closing byte 7BC68 is FF,
// the bytes from 7BC69 on hold the list, and the routine sits at 79DA0. After adding 0x01, the
// ascending run fills 7BC5C to 7BC67 as 01, the eight mark bytes and three FF. No other byte of
// the image may change.
TEST(PlotFightLists, OnlyRecoverySaveNeverReachesTheCriticalHitList) {
    // The installed critical-hit state on a plain image: its mark in the
    // only-recovery slots 5-12, FF from the closing byte on, the list after
    // it and the routine elsewhere.
    const bytes_t mark{0x3D, 0x42, 0x4D, 0x57, 0x5F, 0x66, 0x68, 0x69};
    bytes_t routine(48);
    for (std::size_t k = 0; k < routine.size(); ++k) routine[k] = static_cast<std::uint8_t>(0xA0 + k);
    auto b = zt::plain_image(0x00);
    b.fill(0x7BC4A, 18, 0xFF).fill(0x7BC5C, 4, 0xFF).poke(0x7BC60, mark).fill(0x7BC68, 0x20, 0xFF);
    b.poke(0x7BC69, {0x12, 0x34, 0x56});
    b.poke(0x79DA0, routine);
    auto rom = b.rom();
    plot_fight_limit_t limit(rom);
    EXPECT_EQ(limit.only_recovery.size(), 8u);
    EXPECT_TRUE(limit.add_only_recovery(0x01));
    limit.save();
    bytes_t moved{0x01};
    moved.insert(moved.end(), mark.begin(), mark.end());
    moved.insert(moved.end(), {0xFF, 0xFF, 0xFF});
    EXPECT_EQ(rom.read(0x7BC5C, 12), moved);  // the run moves within the slots
    for (std::size_t at = 0; at < rom.size(); ++at) {
        if (at >= 0x7BC5C && at < 0x7BC68) continue;
        ASSERT_EQ(rom.data[at], b.bytes()[at]) << std::hex << at;
    }
}

// Battle 3 has its five generals at 6AD90 + 5 * 3. Its four coordinate bytes come from tables at
// 6AC90, 6AC10, 6AB90 and 6AB10, in that order. Its terrain is at 6AD10, its attack rate at 52701,
// and its talkers at 7AF2A and 7B0AA.
TEST(PlotFights, RecordsAreViewsOfTheImage) {
    auto b = zt::plain_image(0x00);
    b.poke(0x6AD90 + 5 * 3, {0x10, 0x11, 0x12, 0x13, 0xFF});
    b.poke(0x6AC90 + 3, {0x04}).poke(0x6AC10 + 3, {0x05}).poke(0x6AB90 + 3, {0x06}).poke(0x6AB10 + 3, {0x07});
    b.poke(0x6AD10 + 3, {0x12}).poke(0x52701 + 3, {0x80});
    b.poke(0x7AF2A + 3, {0x21}).poke(0x7B0AA + 3, {0x22});
    auto rom = b.rom();
    const auto fights = nes::read_plot_fights(rom);
    ASSERT_EQ(fights.size(), 128u);
    EXPECT_EQ(fights.rbegin()->first, 127);
    const nes::plot_fight_t& f = fights.at(3);
    EXPECT_EQ(f.id, 3);
    EXPECT_EQ(f.get_generals(), (std::array<std::uint8_t, 5>{0x10, 0x11, 0x12, 0x13, 0xFF}));
    EXPECT_EQ(f.coord.get(), (nes::map_coord_t{4, 5, 6, 7}));
    EXPECT_EQ(f.terrain.get(), 0x12);
    // The raw terrain byte 0x12 reads as 0x02 through get_terrain.
    EXPECT_EQ(f.get_terrain(), 0x02);
    EXPECT_EQ(f.attack_rate.get(), 0x80);
    EXPECT_EQ(f.before_talker.get(), 0x21);
    EXPECT_EQ(f.after_talker.get(), 0x22);

    // The copy writes the same image bytes as f, so f sees the change at once. Coordinate 8 lands
    // at 6AC90 and 11 at 6AB10.
    nes::plot_fight_t copy = f;  // reaches the same bytes
    copy.generals[4].set(0x14);
    copy.coord.set({8, 9, 10, 11});
    EXPECT_EQ(rom.byte(0x6AD90 + 5 * 3 + 4), 0x14);
    EXPECT_EQ(f.get_generals()[4], 0x14);
    EXPECT_EQ(rom.byte(0x6AB10 + 3), 11);
    EXPECT_EQ(rom.byte(0x6AC90 + 3), 8);
}

// Each size ends inside the region its class reads. 0x7B0AA + 100 cuts the talker tables. 0x7BC60
// cuts the limit slots but keeps all the surprise slots. 0x9E355 ends inside the eight music
// bytes. A plain image does not reach F8190, where the formation table starts.
TEST(PlotFights, ImagesTooShortThrowBeforeReading) {
    auto short_rom = zt::image_builder(0x7B0AA + 100).rom();
    EXPECT_THROW(nes::read_plot_fights(short_rom), nes::image_error);
    auto no_limits = zt::image_builder(0x7BC60).rom();
    EXPECT_THROW(nes::plot_fight_limit_t{no_limits}, nes::image_error);
    EXPECT_NO_THROW(nes::plot_fight_surprise_t{no_limits});
    auto no_music = zt::image_builder(0x9E355).rom();
    EXPECT_THROW(nes::plot_fight_music_t{no_music}, nes::image_error);
    auto plain = zt::plain_image().rom();
    EXPECT_THROW(nes::fight_formation_table_t{plain}, nes::image_error);
}

// The formation table holds one byte per battle from F8190; battle 64 reads the fill value 0.
TEST(FightFormations, ReadTheExtendedTable) {
    auto b = zt::vexal_image(0x00);
    b.poke(0xF8190, {0x03}).poke(0xF8190 + 127, {0x09});
    auto rom = b.rom(1);
    const nes::fight_formation_table_t table(rom);
    EXPECT_EQ(table.get(0), 3);
    EXPECT_EQ(table.get(127), 9);
    EXPECT_EQ(table.get(64), 0);
}

} // namespace
