/*
 * Tests the adviser stratagem dialog (command 32868, template 168) run from the plot side window:
 * moving numbers between the learnable and learned lists, the cap of 52 learned, and the schools
 * list with its generals. Each test opens the fixture's image and drives the dialog inside run.
 * Afterwards it compares each school's 52-byte list, read by list(), with the expected bytes or
 * the original image.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <algorithm>

#include "core/ansi_text.h"
#include "records/hero_table.h"
#include "text/text_codec.h"
#include "framework/report_list.h"
#include "plot_side_window.h"
#include "support/plot_side_tables.h"

namespace {

using framework::IDOK;

struct AdviserPlotDlgTest : zt::plot_side_window {
    // School s's learned list is the 52 bytes at the list base plus that school's pointer from the
    // fixture's tables.
    std::vector<std::uint8_t> list(int s) const { return at(zt::adviser_list_base + zt::adviser_pointer(s), 52); }
};

TEST_F(AdviserPlotDlgTest, AMoveStoresTheDistinctNumbersInOrderFilledWithZeros) {
    open();
    run(32868, 168, [](framework::dialog& d) {
        auto* learned = d.item<QListWidget>(1003);
        auto* learnable = d.item<QListWidget>(1002);
        EXPECT_FALSE(d.item(1053)->isEnabled());
        EXPECT_FALSE(d.item(1054)->isEnabled());
        auto* schools = d.item<framework::report_list>(1016);
        ASSERT_EQ(schools->row_count(), 10);
        schools->select_row(3);  // school 4: 04 05 04 00 09 00 ...
        EXPECT_EQ(codes(learned), (std::vector<int>{0, 4, 5, 9}));
        // The learnable list leaves out the learned numbers: 55 less the four that school 4 shows.
        EXPECT_EQ(learnable->count(), 55 - 4);
        EXPECT_EQ(learned->item(1)->text().left(3), "04 ");
        select(learned, 5);
        d.click(1053);
        select(learnable, 0x20);
        d.click(1054);
        schools->select_row(1);  // school 2 also holds 0x40, which no record names
        EXPECT_EQ(codes(learned), (std::vector<int>{0, 2, 3, 7, 0x40}));
        // 0x40 has no record, so its row is the bare number, unlike the "04 " that starts a named
        // row.
        EXPECT_EQ(learned->item(4)->text(), "40");
        select(learned, 3);
        d.click(1053);
        d.click(IDOK);
    });
    // School 4 held 0 4 5 9; removing 5 and adding 0x20 stores 0 4 9 0x20. School 2 loses 3 and
    // stores 0 2 7 0x40. Both are padded with zeros to 52 bytes.
    std::vector<std::uint8_t> four(52, 0), two(52, 0);
    four[0] = 0, four[1] = 4, four[2] = 9, four[3] = 0x20;
    EXPECT_EQ(list(4), four);
    two[0] = 0, two[1] = 2, two[2] = 7, two[3] = 0x40;
    EXPECT_EQ(list(2), two);
    const auto five = original.begin() + static_cast<long>(zt::adviser_list_base + zt::adviser_pointer(5));
    EXPECT_EQ(list(5), std::vector<std::uint8_t>(five, five + 52));  // left alone
}

TEST_F(AdviserPlotDlgTest, The53rdLearnedStratagemIsRefused) {
    open();
    run(32868, 168, [this](framework::dialog& d) {
        d.item<framework::report_list>(1016)->select_row(9);  // school 10 knows 00-33
        auto* learned = d.item<QListWidget>(1003);
        // 00 to 33 is 52 numbers, so this list is already full and adding 0x34 must bring the
        // refusal.
        ASSERT_EQ(learned->count(), 52);
        select(d.item<QListWidget>(1002), 0x34);
        ui.expect_message("已学会计策最多52个");
        d.click(1054);
        EXPECT_EQ(learned->count(), 52);
        d.click(IDOK);
    });
    // The refused add changes nothing, so OK writes back the same bytes.
    EXPECT_EQ(bytes(), original);
}

TEST_F(AdviserPlotDlgTest, EachSchoolListsItsGeneralsStrongestFirst) {
    open();
    const nes::hero_table_t& heroes = *window->document().heroes;
    const nes::text_codec_t& codec = *window->document().text_codec;
    run(32868, 168, [&](framework::dialog& d) {
        auto* schools = d.item<framework::report_list>(1016);
        for (int row = 0; row < 10; ++row) {
            const int s = schools->key(row);
            EXPECT_EQ(s, row + 1);
            EXPECT_EQ(schools->cell(row, 0), QString::asprintf("%02X", s));
            // Negating the strength makes the ascending sort put the strongest first, with ties in
            // order of general number.
            std::vector<std::pair<int, int>> members;  // (−strength, general)
            for (const auto& [g, h] : heroes)
                if (h.adviser_school == s) members.push_back({-(h.force + h.intelligence + h.speed), g});
            std::sort(members.begin(), members.end());
            QString want;
            for (auto [minus, g] : members)
                want += "[" + QString::fromStdString(nes::utf8_to_ansi(codec.decode(heroes[static_cast<std::uint8_t>(g)].name))) + "] ";
            EXPECT_FALSE(members.empty());
            EXPECT_EQ(schools->cell(row, 1), want) << s;
        }
        d.EndDialog(framework::IDCANCEL);
    });
}

} // namespace
