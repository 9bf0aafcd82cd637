/*
 * Tests the dialog that command 32886 opens with template 369. List 1002 and its candidates 1003
 * hold the silence list, up to 13 codes, and list 1004 and candidates 1005 hold the immune
 * generals, up to 7. Combos 1008 and 1009 choose the codes at weakened_at and strengthened_at, and
 * box 1006 edits a 16-bit revived count. Buttons 1054 and 1053 add to and remove from the first
 * list, and 1056 and 1055 do the same for the second.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "framework/code_combo.h"
#include "plot_side_window.h"
#include "support/plot_side_tables.h"
#include "test_input.h"

namespace {

using framework::IDCANCEL;
using framework::IDOK;
using bytes_t = std::vector<std::uint8_t>;

struct PlotSpecialDlgTest : zt::plot_side_window {
};

TEST_F(PlotSpecialDlgTest, ListsAddAtTheEndAndTheValuesStoreWhatTheUserChose) {
    open();
    run(32886, 369, [](framework::dialog& d) {
        EXPECT_EQ(codes(d.item<QListWidget>(1002)), (std::vector<int>{3, 7}));
        EXPECT_EQ(d.item<QListWidget>(1003)->count(), 54 - 2);
        EXPECT_EQ(codes(d.item<QListWidget>(1004)), (std::vector<int>{5, 9}));
        const auto candidates = codes(d.item<QListWidget>(1005));
        EXPECT_EQ(candidates.size(), 255u - 2);
        EXPECT_EQ(candidates.front(), 1);
        EXPECT_TRUE(d.item<framework::code_combo>(1009)->placeholder_selected());  // 0x09 has no name
        EXPECT_EQ(d.item<QLineEdit>(1006)->text(), QString::number(0x1234));

        // Added entries are appended in click order, not sorted, so 0x2A lands before 1 in the
        // stored list.
        select(d.item<QListWidget>(1003), 0x2A);
        d.click(1054);
        select(d.item<QListWidget>(1003), 0x01);
        d.click(1054);
        select(d.item<QListWidget>(1004), 5);
        d.click(1055);
        zt::pick(d.item<framework::code_combo>(1008), 4);
        zt::type_text(d.item<QLineEdit>(1006), "4660");
        // The last text counts: 465 is 0x01D1, stored as high byte 0x01 and low byte 0xD1.
        zt::type_text(d.item<QLineEdit>(1006), "465");
        d.click(IDOK);
    });
    EXPECT_EQ(at(zt::silence_base, 13), (bytes_t{3, 7, 0x2A, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(at(zt::immune_base, 7), (bytes_t{9, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(byte(zt::weakened_at), 4);
    // 0x09 has no name, yet OK keeps it rather than replacing it with a named code.
    EXPECT_EQ(byte(zt::strengthened_at), 0x09);
    EXPECT_EQ(byte(zt::revived_high), 0x01);
    EXPECT_EQ(byte(zt::revived_low), 0xD1);
}

TEST_F(PlotSpecialDlgTest, AnEmptiedSilenceListStartsWithFFAndReopensEmpty) {
    open();
    run(32886, 369, [](framework::dialog& d) {
        for (int n : {7, 3}) {
            select(d.item<QListWidget>(1002), n);
            d.click(1053);
        }
        d.click(IDOK);
    });
    // An emptied list is written as 0xFF then zeros, and reopening must read that as no entries
    // with all 54 candidates back.
    bytes_t want(13, 0);
    want[0] = 0xFF;
    EXPECT_EQ(at(zt::silence_base, 13), want);
    run(32886, 369, [](framework::dialog& d) {
        EXPECT_EQ(d.item<QListWidget>(1002)->count(), 0);
        EXPECT_EQ(d.item<QListWidget>(1003)->count(), 54);
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(PlotSpecialDlgTest, AFullListRefusesEvenWithoutASelectedCandidate) {
    open([](zt::image_builder& b) {
        // Filling all 13 and all 7 bytes with non-zero codes makes both lists full before the
        // dialog opens.
        for (int i = 0; i < 13; ++i) b.poke(zt::silence_base + i, {static_cast<std::uint8_t>(0x10 + i)});
        for (int i = 0; i < 7; ++i) b.poke(zt::immune_base + i, {static_cast<std::uint8_t>(0x20 + i)});
    });
    run(32886, 369, [this](framework::dialog& d) {
        d.item<QListWidget>(1003)->clearSelection();
        ui.expect_message("最多只能设置13个无效计策");
        d.click(1054);
        select(d.item<QListWidget>(1005), 0x40);
        ui.expect_message("最多只能设置7个免暗杀武将");
        d.click(1056);
        EXPECT_EQ(d.item<QListWidget>(1002)->count(), 13);
        EXPECT_EQ(d.item<QListWidget>(1004)->count(), 7);
        d.click(IDOK);
    });
    EXPECT_EQ(bytes(), original);
}

TEST_F(PlotSpecialDlgTest, RevivedSoldiersOutOfRangeAreRefusedAtOk) {
    open();
    expect_refusals(32886, 369, {{1006, "70000", "请输入一个介于 0 和 65535 之间的整数。"}});
}

} // namespace
