/*
 * Tests the recovery dialog (command 32884, template 363). Its combo 1008 chooses one of
 * stratagems 17-21, and box 1003 edits that stratagem's amount, kept as a low byte in recovery_low
 * and a high byte in recovery_high.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "framework/code_combo.h"
#include "plot_side_window.h"
#include "support/plot_side_tables.h"
#include "test_input.h"

namespace {

using framework::IDOK;

struct PlotRecorverDlgTest : zt::plot_side_window {};

TEST_F(PlotRecorverDlgTest, EditsTheChosenAmountOnly) {
    open();
    run(32884, 363, [](framework::dialog& d) {
        auto* plots = d.item<framework::code_combo>(1008);
        ASSERT_EQ(plots->count(), 5);  // 17-21: the sixth recovery stratagem has no place
        EXPECT_EQ(plots->itemData(4).toInt(), 21);
        EXPECT_EQ(d.item<QLineEdit>(1003)->text(), QString::number(0x0110));
        zt::pick(plots, 19);
        EXPECT_EQ(d.item<QLineEdit>(1003)->text(), QString::number(0x0312));
        zt::type_text(d.item<QLineEdit>(1003), "70000");  // not taken while typing
        // 4660 is 0x1234: with 19 chosen, index 19 - 17 = 2 gets low byte 0x34 and high byte 0x12,
        // and every other byte must stay as opened.
        zt::type_text(d.item<QLineEdit>(1003), "4660");
        d.click(IDOK);
    });
    EXPECT_EQ(byte(zt::recovery_low + 2), 0x34);
    EXPECT_EQ(byte(zt::recovery_high + 2), 0x12);
    auto rest = bytes();
    rest[zt::recovery_low + 2] = original[zt::recovery_low + 2];
    rest[zt::recovery_high + 2] = original[zt::recovery_high + 2];
    EXPECT_EQ(rest, original);
}

TEST_F(PlotRecorverDlgTest, AnAmountOutOfRangeIsRefusedAtOk) {
    open();
    expect_refusals(32884, 363, {{1003, "70000", "请输入一个介于 0 和 65535 之间的整数。"}});
}

} // namespace
