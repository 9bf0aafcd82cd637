/*
 * Tests the stratagem side tables (recovery, attack, cliques, advisers, special, halved, other and
 * AI) over a sample image filled with 0xEE, with known table bytes planted. Each make_ function
 * reads its table when called. The recovery and attack tables also take the stratagem records,
 * which decide which stratagems they list. The tests check decoded values and byte-identical
 * saves. They also check that images too short make every table throw before reading, and that a
 * save writes only its own bytes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/image_error.h"
#include "core/rom.h"
#include "records/adviser_plot_table.h"
#include "records/attack_plot_table.h"
#include "records/halved_plot_list.h"
#include "records/other_plot_table.h"
#include "records/plot_ai_table.h"
#include "records/plot_clique_table.h"
#include "records/plot_table.h"
#include "records/recovery_plot_table.h"
#include "records/plot_rules_table.h"
#include "support/plot_records.h"
#include "support/plot_side_tables.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;

// The 0xEE fill tells bytes left untouched apart from the zeros that the savers write.
zt::image_builder sample() {
    auto image = zt::plain_image(0xEE);
    zt::plant_plot_side_tables(image);
    return image;
}

// Members are initialised in order: image, then rom from it, then plots from rom.
struct PlotSideTables : ::testing::Test {
    zt::image_builder image = sample();
    nes::rom_t rom = image.rom();
    nes::plot_table_t plots{rom};
    bytes_t at(std::size_t offset, std::size_t n) const { return rom.read(offset, n); }
};

TEST_F(PlotSideTables, EachTableDecodesAndSavesUnchanged) {
    // The recovery table lists five stratagems, from 17 to 21. Each amount is a 16-bit value, such
    // as 0x0312 for 19.
    auto recovery = nes::make_recovery_plot_table(rom, plots.records);
    ASSERT_EQ(recovery->amounts.size(), 5u);
    EXPECT_EQ(recovery->amounts.begin()->first, 17);
    EXPECT_EQ(recovery->amounts.at(19), 0x0312);

    auto attack = nes::make_attack_plot_table(rom, plots.records);
    ASSERT_EQ(attack->entries.size(), 15u);
    EXPECT_EQ(attack->entries.begin()->first, 1);
    EXPECT_EQ(attack->entries.at(6), (nes::attack_plot_t{0x0625, 0x5545, 0xA9, 0x1F, 0x05}));

    // There are 33 schools of six bytes, and school 32 is filled with a pattern: byte 5 is 7 * 197
    // % 55.
    auto cliques = nes::make_plot_clique_table(rom);
    ASSERT_EQ(cliques->schools.size(), 33u);
    EXPECT_EQ(cliques->schools[3][2], 0x37);
    EXPECT_EQ(cliques->schools[32][5], 7 * 197 % 55);

    auto advisers = nes::make_adviser_plot_table(rom);
    ASSERT_EQ(advisers->lists.size(), 10u);
    EXPECT_EQ(advisers->lists.begin()->first, 1);
    // Each adviser list is 52 bytes; list 4 holds 4, 5, 4, 0, 9 and then zeros.
    EXPECT_EQ(advisers->lists.at(4), ([] {
                  bytes_t l(52, 0);
                  for (auto [i, v] : {std::pair{0, 4}, {1, 5}, {2, 4}, {4, 9}}) l[i] = static_cast<std::uint8_t>(v);
                  return l;
              }()));

    auto special = nes::make_special_plot_table(rom);
    EXPECT_EQ(special->immune_heroes, (bytes_t{5, 9, 0, 0, 0, 0, 0}));
    EXPECT_EQ(special->silence_plots.size(), 13u);
    EXPECT_EQ(special->weakened_category, 2);
    EXPECT_EQ(special->strengthened_category, 9);
    EXPECT_EQ(special->revived_soldiers, 0x1234);

    auto halved = nes::make_halved_plot_list(rom);
    EXPECT_EQ(halved->plots, (bytes_t{4, 0x0A, 0, 0, 0}));

    auto other = nes::make_other_plot_table(rom);
    ASSERT_EQ(other->battle_plots.size(), 19u);
    EXPECT_EQ(other->battle_plots.back(), 0x40);

    auto ai = nes::make_plot_ai_table(rom);
    EXPECT_EQ(ai->random_value, 7);
    EXPECT_EQ(ai->levels[4 * 5 + 1], 8);
    EXPECT_EQ(ai->option_categories[2], 0x07);
    EXPECT_EQ(ai->success_rates[4], 15);

    recovery->save();
    attack->save();
    cliques->save();
    advisers->save();
    special->save();
    halved->save();
    other->save();
    ai->save();
    EXPECT_EQ(rom.data, image.bytes());
}

TEST(PlotSideTablesShortImage, EveryTableRefusesBeforeReading) {
    auto full = sample().rom();
    const nes::plot_table_t plots(full);
    // 0x52000 zero bytes end before the regions of all these tables, so each make_ function and
    // read_plot_cliques must throw image_error.
    auto rom = zt::image_builder(0x52000, 0).rom();
    EXPECT_THROW(nes::make_recovery_plot_table(rom, plots.records), nes::image_error);
    EXPECT_THROW(nes::make_attack_plot_table(rom, plots.records), nes::image_error);
    EXPECT_THROW(nes::make_plot_clique_table(rom), nes::image_error);
    EXPECT_THROW(nes::read_plot_cliques(rom), nes::image_error);
    EXPECT_THROW(nes::make_adviser_plot_table(rom), nes::image_error);
    EXPECT_THROW(nes::make_special_plot_table(rom), nes::image_error);
    EXPECT_THROW(nes::make_halved_plot_list(rom), nes::image_error);
    EXPECT_THROW(nes::make_other_plot_table(rom), nes::image_error);
    EXPECT_THROW(nes::make_plot_ai_table(rom), nes::image_error);

    // The adviser lists are checked where their pointers lead.
    auto image = sample();
    // Adviser pointer 9 becomes 0xFFF0. The image is then cut ten bytes past where that list
    // starts, so its 52 bytes run off the end even though the pointer tables are whole.
    image.poke(zt::adviser_pointer_low + 9, {0xF0}).poke(zt::adviser_pointer_high + 9, {0xFF});
    auto far = image.rom();
    auto b = far.data;
    b.resize(0x48010 + 0xFFF0 + 10);
    nes::rom_t cut(b, 0);
    EXPECT_THROW(nes::make_adviser_plot_table(cut), nes::image_error);
}

// plant is optional and runs on the sample. act edits and saves. check, also optional, compares
// the rom from before act with the one after.
struct edge_case {
    const char* what;
    std::function<void(zt::image_builder&)> plant;  // after the sample
    std::function<void(nes::rom_t&, nes::plot_table_t&)> act;
    std::function<void(const nes::rom_t& before, const nes::rom_t& after)> check;
};

TEST(PlotSideTablesEdges, Cases) {
    const edge_case cases[] = {
        {"only the first five recovery stratagems are listed and written", {},
         [](nes::rom_t& image, nes::plot_table_t& plots) {
             // The table is built from stratagems 17 to 21, so 22 is absent. The saved word 0xAB00
             // + 21 lands at position 4, and the high bytes from position 5 on keep their values.
             auto t = nes::make_recovery_plot_table(image, plots.records);
             EXPECT_EQ(t->amounts.size(), 5u);
             EXPECT_FALSE(t->amounts.contains(22));
             for (auto& [n, a] : t->amounts) a = static_cast<std::uint16_t>(0xAB00 + n);
             t->save();
         },
         [](const nes::rom_t& before, const nes::rom_t& after) {
             EXPECT_EQ(after.split_word(zt::recovery_low + 4, zt::recovery_high + 4), 0xAB00 + 21);
             EXPECT_EQ(after.read(zt::recovery_high + 5, 4), before.read(zt::recovery_high + 5, 4));
         }},
        {"stratagem 0 is never an attack position, whatever its type", {},
         [](nes::rom_t& image, nes::plot_table_t& plots) {
             // Whatever type record 0 is given, stratagem 0 never appears among the attack
             // entries.
             for (std::uint8_t type : {0, 1, 2}) {
                 plots.records[0].type = type;
                 EXPECT_FALSE(nes::make_attack_plot_table(image, plots.records)->entries.contains(0));
             }
         },
         {}},
        {"the 16th attack stratagem gets no position; position 0's palette and sound survive", {},
         [](nes::rom_t& image, nes::plot_table_t& plots) {
             // The 15 entries fill positions 0 to 14, with stratagem 1 at position 0, so 16 gets
             // none. Position 15 is not written: its base and sound bytes stay as before, and its
             // multiplier low byte reads 0xC3.
             auto t = nes::make_attack_plot_table(image, plots.records);
             EXPECT_FALSE(t->entries.contains(16));
             for (auto& [n, e] : t->entries) e = {0x1111, 0x2222, 0x33, 0x44, 0x55};
             t->entries.at(1).palette = 0xAA;
             t->entries.at(1).sound = 0x2B;
             t->save();
         },
         [](const nes::rom_t& before, const nes::rom_t& after) {
             EXPECT_EQ(after.byte(zt::attack_palette), 0xAA);
             EXPECT_EQ(after.byte(zt::attack_sound), 0x2B);
             EXPECT_EQ(after.byte(zt::attack_multiplier_low + 15), 0xC3);
             EXPECT_EQ(after.byte(zt::attack_base_low + 15), before.byte(zt::attack_base_low + 15));
             EXPECT_EQ(after.byte(zt::attack_sound + 15), before.byte(zt::attack_sound + 15));
         }},
        {"read_plot_cliques returns schools 0-31", {},
         [](nes::rom_t& image, nes::plot_table_t&) {
             // read_plot_cliques returns 32 schools, not the 33 of the table. School 31 starts at
             // clique_base + 186, that is 31 * 6.
             const auto s = nes::read_plot_cliques(image);
             ASSERT_EQ(s.size(), 32u);
             EXPECT_EQ(bytes_t(s[0].begin(), s[0].end()), image.read(zt::clique_base, 6));
             EXPECT_EQ(bytes_t(s[31].begin(), s[31].end()), image.read(zt::clique_base + 186, 6));
         },
         {}},
        {"an adviser list is cut or filled with 0x00 to 52 bytes", {},
         [](nes::rom_t& image, nes::plot_table_t&) {
             // Three bytes are padded with zeros to 52, and sixty bytes are cut to 52. The first
             // byte of list 5 is checked to make sure list 4 did not overrun into it.
             auto t = nes::make_adviser_plot_table(image);
             t->lists[3] = {1, 2, 3};
             t->lists[4] = bytes_t(60, 0x09);
             t->save();
         },
         [](const nes::rom_t& before, const nes::rom_t& after) {
             bytes_t three(52, 0);
             three[0] = 1, three[1] = 2, three[2] = 3;
             EXPECT_EQ(after.read(zt::adviser_list_base + zt::adviser_pointer(3), 52), three);
             EXPECT_EQ(after.read(zt::adviser_list_base + zt::adviser_pointer(4), 52), bytes_t(52, 0x09));
             EXPECT_EQ(after.byte(zt::adviser_list_base + zt::adviser_pointer(5)),
                       before.byte(zt::adviser_list_base + zt::adviser_pointer(5)));
         }},
        {"emptying silence writes FF and 12 × 00", {},
         [](nes::rom_t& image, nes::plot_table_t&) {
             // An empty silence list becomes FF followed by twelve zero bytes, 13 in all.
             auto t = nes::make_special_plot_table(image);
             t->set_silence_plots({});
             t->save();
         },
         [](const nes::rom_t&, const nes::rom_t& after) {
             bytes_t want(13, 0);
             want[0] = 0xFF;
             EXPECT_EQ(after.read(zt::silence_base, 13), want);
         }},
        {"emptying battle writes FF and 18 × 00 and leaves school 0 alone", {},
         [](nes::rom_t& image, nes::plot_table_t&) {
             // An empty battle list becomes FF and 18 zero bytes. The first two bytes at
             // clique_base must not change.
             auto t = nes::make_other_plot_table(image);
             t->set_battle_plots({});
             t->save();
         },
         [](const nes::rom_t& before, const nes::rom_t& after) {
             bytes_t want(19, 0);
             want[0] = 0xFF;
             EXPECT_EQ(after.read(zt::battle_base, 19), want);
             EXPECT_EQ(after.read(zt::clique_base, 2), before.read(zt::clique_base, 2));
         }},
        {"adding to [03, 07] gives 03 07 and the new number", {},
         [](nes::rom_t& image, nes::plot_table_t&) {
             // A list that is not empty is written without FF and filled with zeros to its length.
             // The immune list, even when empty, becomes all zeros with no FF.
             auto t = nes::make_special_plot_table(image);
             t->set_silence_plots({3, 7, 0x2A});
             t->set_immune_heroes({});
             t->save();
             auto h = nes::make_halved_plot_list(image);
             h->set_plots({4, 0x0A, 0x11});
             h->save();
         },
         [](const nes::rom_t&, const nes::rom_t& after) {
             EXPECT_EQ(after.read(zt::silence_base, 4), (bytes_t{3, 7, 0x2A, 0}));
             EXPECT_EQ(after.read(zt::immune_base, 7), bytes_t(7, 0));  // empty: no 0xFF here
             EXPECT_EQ(after.read(zt::halved_base, 5), (bytes_t{4, 0x0A, 0x11, 0, 0}));
         }},
        {"the AI table writes each member at its own bytes", {},
         [](nes::rom_t& image, nes::plot_table_t&) {
             // Level index 4 * 5 + 1 is byte ai_levels + 21. The four bytes read from +20 show
             // that its neighbours keep their planted values.
             auto t = nes::make_plot_ai_table(image);
             t->random_value = 3;
             t->levels[4 * 5 + 1] = 0x07;
             t->option_categories[3] = 1;
             t->success_rates[4] = 11;
             t->save();
         },
         [](const nes::rom_t&, const nes::rom_t& after) {
             EXPECT_EQ(after.byte(zt::ai_random), 3);
             EXPECT_EQ(after.read(zt::ai_levels + 20, 4), (bytes_t{5, 7, 11, 0x10}));
             EXPECT_EQ(after.byte(zt::ai_categories + 3), 1);
             EXPECT_EQ(after.byte(zt::ai_rates + 4), 11);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // before and rom are both built from the sample before act runs, so check compares the
        // bytes from before the change with those after it.
        auto image = sample();
        if (c.plant) c.plant(image);
        const auto before = image.rom();
        auto rom = image.rom();
        nes::plot_table_t plots(rom);
        c.act(rom, plots);
        if (c.check) c.check(before, rom);
    }
}

} // namespace
