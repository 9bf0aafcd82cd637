/*
 * Runs dialog 365 (command 32887) on the plot side window and checks where each control writes.
 * The level list has 12 four-byte entries at ai_levels; combos 1012, 1013 and 1014 edit one
 * entry's bytes, and combo 1015 fixes its last byte at 0x10. Combo 1008 edits the category bytes
 * at ai_categories, and the line edits write the 16 rate bytes at ai_rates or the random byte at
 * ai_random. Nothing is written unless every value passes its range check at OK.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "framework/code_combo.h"
#include "framework/report_list.h"
#include "plot_side_window.h"
#include "records/plot_table.h"
#include "support/plot_side_tables.h"
#include "test_input.h"

namespace {

using framework::IDOK;
using bytes_t = std::vector<std::uint8_t>;

struct PlotAIDlgTest : zt::plot_side_window {
};

TEST_F(PlotAIDlgTest, TheKeyboardPicksALevelAndAThresholdPickStoresItWithTheLastAt10) {
    open();
    run(32887, 365, [](framework::dialog& d) {
        auto* levels = d.item<framework::report_list>(1002);
        ASSERT_EQ(levels->row_count(), 12);
        EXPECT_TRUE(levels->isHeaderHidden());
        EXPECT_EQ(levels->cell(1, 2), "07");
        auto* last = d.item<framework::code_combo>(1015);
        EXPECT_FALSE(last->isEnabled());
        EXPECT_EQ(last->count(), 1);
        EXPECT_EQ(last->currentText(), "10");
        EXPECT_TRUE(d.item<framework::code_combo>(1010)->placeholder_selected());  // category 0x07

        levels->select_row(4);
        // Down moves the selection from row 4 to row 5, and the combos follow the keyboard
        // selection as they would a click.
        zt::key(levels, Qt::Key_Down);
        ASSERT_EQ(levels->selected_key(), 5);
        EXPECT_EQ(d.item<framework::code_combo>(1012)->code(), 5);
        zt::pick(d.item<framework::code_combo>(1013), 0x07);
        EXPECT_EQ(levels->cell(5, 1), "07");
        // The entry's last column shows 10 because OK writes 0x10 there whatever was planted, as
        // bytes 516 and 517 show.
        EXPECT_EQ(levels->cell(5, 3), "10");
        levels->select_row(11);  // threshold 0 is 0x1F, which no item has
        EXPECT_TRUE(d.item<framework::code_combo>(1012)->placeholder_selected());
        zt::pick(d.item<framework::code_combo>(1014), 0x0F);
        zt::pick(d.item<framework::code_combo>(1008), 4);
        d.click(IDOK);
    });
    EXPECT_EQ(at(zt::ai_levels + 4 * 5, 4), (bytes_t{5, 7, 11, 0x10}));
    // Entry 11 keeps its planted 0x1F threshold and second byte, even though no threshold item
    // matches it.
    EXPECT_EQ(at(zt::ai_levels + 4 * 11, 4), (bytes_t{0x1F, 14, 0x0F, 0x10}));
    EXPECT_EQ(at(zt::ai_categories, 4), (bytes_t{4, 3, 7, 5}));
}

TEST_F(PlotAIDlgTest, RatesAndTheRandomValueStoreInTheirOwnBytes) {
    open();
    run(32887, 365, [](framework::dialog& d) {
        EXPECT_EQ(d.item<QLineEdit>(1003)->text(), "7");
        EXPECT_EQ(d.item<QLineEdit>(1024)->text(), "1");
        zt::type_text(d.item<QLineEdit>(1016), "3");
        zt::type_text(d.item<QLineEdit>(1023), "200");
        zt::type_text(d.item<QLineEdit>(1003), "12");
        d.click(IDOK);
    });
    // Box 1016 lands in rate byte 4 and box 1023 in rate byte 11; the other bytes are compared as
    // the planted table holds them.
    bytes_t rates = at(zt::ai_rates, 16), want = {0x0A, 0x14, 0x1E, 0x28, 3, 12, 9, 6, 5, 10, 15, 200, 1, 2, 3, 4};
    EXPECT_EQ(rates, want);
    EXPECT_EQ(byte(zt::ai_random), 12);
}

TEST_F(PlotAIDlgTest, AValueOutOfRangeIsRefusedAtOkAndNothingIsWritten) {
    open();
    // Ranges: 0 to 15 for boxes 1016, 1027 and 1003, and 0 to 255 for 1005.
    expect_refusals(32887, 365,
                    {{1016, "16", "请输入一个介于 0 和 15 之间的整数。"},
                     {1027, "16", "请输入一个介于 0 和 15 之间的整数。"},
                     {1005, "256", "请输入一个介于 0 和 255 之间的整数。"},
                     {1003, "16", "请输入一个介于 0 和 15 之间的整数。"}},
                    // A valid change beside it is not written either.
                    [](framework::dialog& d) { zt::type_text(d.item<QLineEdit>(1017), "8"); });
}

TEST_F(PlotAIDlgTest, AnEditedDifferenceSurvivesALaterStratagemSave) {
    open();
    // The stratagem table already exists, read before the edit.
    window->document().ensure_plots();
    run(32887, 365, [](framework::dialog& d) {
        zt::type_text(d.item<QLineEdit>(1004), "99");  // also stratagem 53's flag byte
        zt::type_text(d.item<QLineEdit>(1005), "128");  // reads as stratagem 54 "always succeeds"
        d.click(IDOK);
    });
    ASSERT_TRUE(window->document().plots->save());
    EXPECT_EQ(byte(zt::ai_rates), 99);
    EXPECT_EQ(byte(zt::ai_rates + 1), 128);
}

} // namespace
