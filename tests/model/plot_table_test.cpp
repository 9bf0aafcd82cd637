/*
 * Tests the stratagem table, which decodes 55 records from a planted image into name text and
 * attribute fields. Its save repacks the names from stratagem 0's position and rewrites the
 * pointer and attribute tables, or writes nothing when the names would overflow their region. Each
 * test plants the sample table with the support builders, builds plot_table_t over a rom copy and
 * may edit records. It then compares fits() and save() with the expected outcome and the bytes
 * before and after. Several attribute tables overlap, so one byte can belong to two records, and
 * the tests check that both owners read it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/plot_table.h"
#include "support/image_builder.h"
#include "support/plot_records.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;

// Pointers are split into a low-byte and a high-byte table indexed by stratagem number; 0x60010
// plus the word gives the file position of the name, as the cases below use it.
std::uint16_t pointer_of(const nes::rom_t& image, int n) {
    return image.split_word(zt::plot_pointer_low + n, zt::plot_pointer_high + n);
}

// Every character carries the same page, e.g. page_text(0xB1, {0x2C}) is the single character
// {0xB1, 0x2C}, the planted name of stratagem 12 (0x20 + 12).
nes::game_text_t page_text(std::uint8_t page, std::initializer_list<std::uint8_t> codes) {
    nes::game_text_t t;
    for (auto c : codes) t.push_back({page, c});
    return t;
}

TEST(PlotTable, DecodesAndSavesUnchanged) {
    auto image = zt::plain_image(0);
    const auto at = zt::plant_plot_table(image);
    auto rom = image.rom();
    nes::plot_table_t table(rom);
    ASSERT_EQ(table.size(), 55u);

    const auto& p = table[12];
    const auto a = zt::sample_plot_attributes(12);
    EXPECT_EQ(p.index, 12);
    EXPECT_EQ(p.name, page_text(0xB1, {0x2C}));
    EXPECT_EQ(p.level, a.level);
    EXPECT_EQ(p.type, a.type);
    EXPECT_EQ(p.our_sp, a.our_sp);
    EXPECT_EQ(p.our_target, a.our_target);
    EXPECT_EQ(p.enemy_target, a.enemy_target);
    EXPECT_EQ(p.enemy_sp, a.enemy_sp);
    EXPECT_TRUE(table[10].always_success);   // 0x80
    EXPECT_FALSE(table[2].always_success);   // 0x01 is not 0x80
    EXPECT_FALSE(table[53].always_success);  // the AI byte 0x0A
    // Stratagems 21 and 30 are the ends of the formation range; index 5 with type 4 and index 25
    // with type 3 are both rejected below.
    EXPECT_TRUE(table[21].is_formation());
    EXPECT_TRUE(table[30].is_formation());
    table[5].type = 4;
    EXPECT_FALSE(table[5].is_formation());  // no formation slot outside 21-30
    // Each edited type is put back before the save, so the round trip at the end still compares
    // equal to the planted image.
    table[5].type = zt::sample_plot_attributes(5).type;
    table[25].type = 3;
    EXPECT_FALSE(table[25].is_formation());
    table[25].type = 4;
    // Shared bytes read into both owners.
    EXPECT_EQ(table[53].our_sp, 0x80);       // stratagem 0's flag byte
    // The enemy-target table starts 53 bytes before the enemy-SP table, so stratagem 54's enemy
    // target is stratagem 1's enemy SP; in the same way, our SP of 53 is stratagem 0's flag byte.
    EXPECT_EQ(table[54].enemy_target, zt::sample_plot_attributes(1).enemy_sp);

    EXPECT_TRUE(table.fits());
    // With nothing edited, the save must reproduce every byte, pointers included.
    ASSERT_TRUE(table.save());
    EXPECT_EQ(rom.data, image.bytes());
    // Stored pointers are relative to plot_name_base, so the planted name address minus that base
    // is what the table holds.
    EXPECT_EQ(pointer_of(rom, 54), at[54] - zt::plot_name_base);
}

TEST(PlotTable, TooShortImageIsRefusedBeforeReading) {
    // An image of 0x70000 bytes is too short for the table, and the constructor throws
    // image_error.
    auto rom = zt::image_builder(0x70000, 0).rom();
    EXPECT_THROW(nes::plot_table_t{rom}, nes::image_error);
}

// One edge case: plant replaces the default planting when set, edit is optional, saves is the
// expected result of both fits() and save(), and check gets the table with the image before and
// after.
struct edge_case {
    const char* what;
    std::function<void(zt::image_builder&)> plant;  // after the sample table
    std::function<void(nes::plot_table_t&)> edit;
    bool saves;
    std::function<void(const nes::plot_table_t&, const nes::rom_t& before, const nes::rom_t& after)> check;
};

TEST(PlotTable, EdgeCases) {
    // P is where stratagem 0's name starts; each sample name takes three bytes (page, code, 0xFF),
    // so free_bytes is the slack between the 55 packed names and plot_names_end.
    const std::size_t P = 0x686C0;
    const std::size_t free_bytes = zt::plot_names_end - (P + 55 * 3);
    const edge_case cases[] = {
        {"an empty name is a lone 0xFF",
         [](zt::image_builder& i) {
             zt::plot_table_plan plan;
             plan.names[7] = {};
             zt::plant_plot_table(i, plan);
         },
         {}, true,
         [](const nes::plot_table_t& t, const nes::rom_t& before, const nes::rom_t& after) {
             EXPECT_TRUE(t[7].name.empty());
             EXPECT_EQ(after.data, before.data);
             EXPECT_EQ(after.byte(0x60010 + pointer_of(after, 7)), 0xFF);
         }},
        {"a one-page name keeps its single page byte",
         [](zt::image_builder& i) {
             zt::plot_table_plan plan;
             // Names are stored as one page byte followed by codes, so three characters on page
             // 0xB2 cost four bytes plus the terminator.
             plan.names[8] = {0xB2, 0x40, 0x41, 0x42};
             zt::plant_plot_table(i, plan);
         },
         {}, true,
         [](const nes::plot_table_t& t, const nes::rom_t& before, const nes::rom_t& after) {
             EXPECT_EQ(t[8].name, page_text(0xB2, {0x40, 0x41, 0x42}));
             EXPECT_EQ(after.data, before.data);
         }},
        {"a name one character longer moves every later pointer up",
         {}, [](nes::plot_table_t& t) { t[3].name.push_back({0xB1, 0x77}); }, true,
         [](const nes::plot_table_t& t, const nes::rom_t& before, const nes::rom_t& after) {
             for (int n = 0; n <= 3; ++n) EXPECT_EQ(pointer_of(after, n), pointer_of(before, n));
             // Name 3 grew by one byte and the names are packed back to back, so each later
             // pointer moves by exactly one.
             for (int n = 4; n < 55; ++n) EXPECT_EQ(pointer_of(after, n), pointer_of(before, n) + 1) << n;
             const std::size_t name3 = 0x60010 + pointer_of(after, 3);
             EXPECT_EQ(after.read(name3, 4), (bytes_t{0xB1, 0x23, 0x77, 0xFF}));
             const std::size_t last = 0x60010 + pointer_of(after, 54);
             EXPECT_EQ(after.read(last, 3), (bytes_t{0xB1, 0x20 + 54, 0xFF}));
             // The byte at plot_names_end lies outside the region and must stay untouched.
             EXPECT_EQ(after.byte(zt::plot_names_end), zt::plot_sentinel);
             EXPECT_EQ(t[4].name, page_text(0xB1, {0x24}));
         }},
        {"a change to stratagem 0 is written at the start position",
         {},
         [](nes::plot_table_t& t) {
             t[0].name = page_text(0xB3, {0x50, 0x51});
             t[0].level = 0x63;
         },
         true,
         [P](const nes::plot_table_t&, const nes::rom_t& before, const nes::rom_t& after) {
             EXPECT_EQ(pointer_of(after, 0), pointer_of(before, 0));
             EXPECT_EQ(after.read(P, 4), (bytes_t{0xB3, 0x50, 0x51, 0xFF}));
             EXPECT_EQ(after.byte(zt::plot_level), 0x63);
             // Name 0 now takes four bytes from P, so name 1 starts at P + 4.
             EXPECT_EQ(pointer_of(after, 1), P + 4 - 0x60010);
         }},
        {"names ending right before the chest pointers fit",
         {},
         [free_bytes](nes::plot_table_t& t) { t[10].name.resize(1 + free_bytes, {0xB1, 0x30}); }, true,
         [](const nes::plot_table_t&, const nes::rom_t&, const nes::rom_t& after) {
             // Name 10 grows by free_bytes: one page byte, 1 + free_bytes codes and the 0xFF make
             // free_bytes + 3 bytes, so the packed names end exactly at plot_names_end - 1.
             EXPECT_EQ(after.byte(zt::plot_names_end - 1), 0xFF);
             EXPECT_EQ(after.byte(zt::plot_names_end), zt::plot_sentinel);
         }},
        {"names ending past the area are refused and nothing is written",
         {},
         [free_bytes](nes::plot_table_t& t) {
             // One character more overflows by a single byte; the level edit shows that the
             // refusal covers the attribute tables too.
             t[10].name.resize(2 + free_bytes, {0xB1, 0x30});
             t[20].level = 0x99;
         },
         false,
         [](const nes::plot_table_t& t, const nes::rom_t& before, const nes::rom_t& after) {
             EXPECT_EQ(after.data, before.data);
             EXPECT_EQ(t[20].level, 0x99);  // the record stays changed in memory
         }},
        {"a name without 0xFF ends after 256 bytes and cannot go back",
         [](zt::image_builder& i) {
             zt::plant_plot_table(i);
             // With 300 bytes of 0x21 and stratagem 54 pointing at offset 0, no 0xFF is in reach,
             // so reading stops after 256 entries and the name cannot be saved.
             i.fill(0x60010, 300, 0x21).split_pointers(zt::plot_pointer_low + 54, zt::plot_pointer_high + 54, {0});
         },
         {}, false,
         [](const nes::plot_table_t& t, const nes::rom_t& before, const nes::rom_t& after) {
             EXPECT_EQ(t[54].name.size(), 256u);
             EXPECT_EQ(after.data, before.data);
         }},
        {"a toggled flag of stratagem 1 survives; shared bytes read back into both owners",
         {}, [](nes::plot_table_t& t) { t[1].always_success = true; }, true,
         [](const nes::plot_table_t& t, const nes::rom_t& before, const nes::rom_t& after) {
             EXPECT_EQ(after.byte(zt::plot_always_success + 1), 0x80);
             EXPECT_TRUE(t[1].always_success);
             EXPECT_EQ(t[54].our_sp, 0x80);
             // Unchanged flags keep their bytes, the AI table's included.
             EXPECT_EQ(after.read(zt::plot_always_success + 53, 2), (bytes_t{0x0A, 0x14}));
             // Stratagem 2's flag keeps 0x01, and the image differs from before in that single
             // byte only.
             EXPECT_EQ(after.byte(zt::plot_always_success + 2), 0x01);
             auto expected = before.data;
             expected[zt::plot_always_success + 1] = 0x80;
             EXPECT_EQ(after.data, expected);
         }},
        {"our SP of stratagem 54 edited lands on stratagem 1's flag byte",
         {}, [](nes::plot_table_t& t) { t[54].our_sp = 0x80; }, true,
         [](const nes::plot_table_t& t, const nes::rom_t&, const nes::rom_t& after) {
             // Our SP of 54 and the flag of 1 are the same byte, so the edit turns stratagem 1's
             // always_success on.
             EXPECT_EQ(after.byte(zt::plot_our_sp + 54), 0x80);
             EXPECT_TRUE(t[1].always_success);
         }},
        {"an enemy SP edit of stratagem 0 shows as stratagem 53's enemy target",
         {}, [](nes::plot_table_t& t) { t[0].enemy_sp = 0x01; }, true,
         [](const nes::plot_table_t& t, const nes::rom_t&, const nes::rom_t& after) {
             EXPECT_EQ(after.byte(zt::plot_enemy_sp), 0x01);
             EXPECT_EQ(t[53].enemy_target, 0x01);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh image, and before is taken ahead of building the table, so
        // check sees the image as planted.
        auto image = zt::plain_image(0);
        if (c.plant) c.plant(image);
        else zt::plant_plot_table(image);
        const auto before = image.rom();
        auto rom = image.rom();
        nes::plot_table_t table(rom);
        if (c.edit) c.edit(table);
        // The dry run and the real save must agree in every case.
        EXPECT_EQ(table.fits(), c.saves);
        EXPECT_EQ(table.save(), c.saves);
        c.check(table, before, rom);
    }
}

TEST(PlotTable, RoomForARenameTellsTheNameFromTheNamesAndChangesNothing) {
    using room = nes::name_room_t;
    // This is the same slack as in the edge cases, so longest fills the region exactly when it
    // replaces stratagem 9's name, and too_long is one byte over.
    const std::size_t free_bytes = zt::plot_names_end - (0x686C0 + 55 * 3);
    const nes::game_text_t longest(1 + free_bytes, {0xB1, 0x30});
    nes::game_text_t too_long = longest;
    too_long.push_back({0xB1, 0x31});
    const nes::game_text_t kept = page_text(0xB1, {0x29});
    const struct {
        const char* what;
        std::function<void(zt::image_builder&)> tweak;
        nes::game_text_t name;
        room expected;
    } cases[] = {
        {"the longest name that fits", {}, longest, room::fits},
        {"one byte more", {}, too_long, room::name_too_long},
        {"a name the game cannot read back", {}, nes::game_text_t(256, {0, 0x21}), room::name_too_long},
        {"stratagem 0 in front of the region, a kept name", zt::move_plot_name0_in_front, kept, room::records_outside},
        {"stratagem 0 in front of the region, a short name", zt::move_plot_name0_in_front, {}, room::records_outside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto image = zt::plain_image(0);
        zt::plant_plot_table(image);
        if (c.tweak) c.tweak(image);
        auto rom = image.rom();
        nes::plot_table_t table(rom);
        // room_for judges a proposed name for stratagem 9: it is too long for the region or for
        // the game to read back, or the records lie outside when stratagem 0's name was moved in
        // front of the region, which is reported even for an empty name.
        EXPECT_EQ(table.room_for(9, c.name), c.expected);
        EXPECT_EQ(table[9].name, kept) << "the record itself is not touched";
        EXPECT_EQ(rom.data, image.bytes());
    }
    // The game takes 256 bytes of a name, its 0xFF included.
    EXPECT_TRUE(nes::plot_t::name_reads_back(nes::game_text_t(255, {0, 0x21})));
    // One character past the 255 accepted above no longer reads back.
    EXPECT_FALSE(nes::plot_t::name_reads_back(nes::game_text_t(256, {0, 0x21})));
}

} // namespace
