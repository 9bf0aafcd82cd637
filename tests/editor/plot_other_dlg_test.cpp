/*
 * Tests the dialog that command 32888 opens with template 367. List 1002 holds halved-success
 * stratagems and 1003 their candidates; 1004 is the battle list and 1005 its candidates. Button
 * 1054 adds to the halved list, and 1055 and 1056 remove from and add to the battle list. The
 * tests check the lists built from the sample records, that a full list refuses with a message
 * whether or not a candidate is selected, and how an emptied battle list is written back.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "plot_side_window.h"
#include "res/strings.h"
#include "support/plot_side_tables.h"

namespace {

using framework::IDOK;
using bytes_t = std::vector<std::uint8_t>;

struct PlotOtherDlgTest : zt::plot_side_window {
};

TEST_F(PlotOtherDlgTest, CandidatesFollowTheStratagemRecords) {
    open();
    run(32888, 367, [](framework::dialog& d) {
        // 0x0A always succeeds: listed because the image has it, never offered.
        EXPECT_EQ(codes(d.item<QListWidget>(1002)), (std::vector<int>{4, 0x0A}));
        for (int n : codes(d.item<QListWidget>(1003))) EXPECT_NE(n % 5, 0) << n;
        EXPECT_EQ(d.item<QListWidget>(1003)->count(), 54 - 10 - 1);
        // The battle list: its 19 places, a number without a record included.
        const auto battle = codes(d.item<QListWidget>(1004));
        ASSERT_EQ(battle.size(), 19u);
        EXPECT_EQ(battle.back(), 0x40);
        EXPECT_EQ(d.item<QListWidget>(1004)->item(18)->text(), "40");
        EXPECT_EQ(codes(d.item<QListWidget>(1005)), (std::vector<int>{49, 50, 51, 52, 53, 54}));
        d.EndDialog(framework::IDCANCEL);
    });
}

TEST_F(PlotOtherDlgTest, The20thBattleMemberIsRefusedAndAnEmptiedListLeavesSchoolZeroAlone) {
    open();
    run(32888, 367, [this](framework::dialog& d) {
        auto* battle = d.item<QListWidget>(1004);
        ui.expect_message(QString::fromUtf8(res::battle_plots_full));
        d.click(1056);  // full, with no candidate selected
        select(d.item<QListWidget>(1005), 49);
        ui.expect_message(QString::fromUtf8(res::battle_plots_full));
        d.click(1056);
        EXPECT_EQ(battle->count(), 19);
        // Removes from the top until nothing is left, so the save must write an empty battle list.
        while (battle->count() > 0) {
            battle->setCurrentRow(0);
            d.click(1055);
        }
        select(d.item<QListWidget>(1003), 0x11);
        d.click(1054);
        d.click(IDOK);
    });
    // An emptied battle list is stored as 0xFF followed by zeros, and the halved list gains 0x11
    // after its existing 4 and 0x0A.
    bytes_t want(19, 0);
    want[0] = 0xFF;
    EXPECT_EQ(at(zt::battle_base, 19), want);
    EXPECT_EQ(at(zt::clique_base, 2), bytes_t(original.begin() + zt::clique_base, original.begin() + zt::clique_base + 2));
    EXPECT_EQ(at(zt::halved_base, 5), (bytes_t{4, 0x0A, 0x11, 0, 0}));
}

TEST_F(PlotOtherDlgTest, TheSixthHalvedStratagemIsRefused) {
    open([](zt::image_builder& b) { b.poke(zt::halved_base, {1, 2, 3, 4, 6}); });
    run(32888, 367, [this](framework::dialog& d) {
        d.item<QListWidget>(1003)->clearSelection();
        ui.expect_message("最多只能设置5个成功率减半计策");
        d.click(1054);
        d.click(IDOK);
    });
    EXPECT_EQ(bytes(), original);
}

} // namespace
