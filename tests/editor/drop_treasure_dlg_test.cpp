#include <QKeyEvent>

#include "treasure_window.h"

namespace {

using framework::dialog;
using bytes_t = std::vector<std::uint8_t>;

constexpr int command = 32870;
constexpr int templ = 149;

struct DropTreasureDlgTest : zt::treasure_window {};

// The name an item list shows for `code` ("%02X %s" without the code).
QString name_in(framework::code_combo* combo, int code) { return combo->itemText(combo->findData(code)).mid(3); }

TEST_F(DropTreasureDlgTest, KeyboardSelectionDrivesTheListsAndAPickRewritesTheSchool) {
    run(command, templ, [](dialog& d) {
        auto* list = report(d);
        ASSERT_EQ(list->row_count(), 32);
        list->select_row(0);
        zt::key(list, Qt::Key_Down);
        zt::key(list, Qt::Key_Down);
        ASSERT_EQ(list->selected_key(), 2);
        auto* third = d.item<framework::code_combo>(1010);
        EXPECT_EQ(third->code(), 14);  // school 2's third item
        choose(d, 1010, 0x05);
        const QString row = list->cell(2, 1);
        EXPECT_TRUE(row.contains(QStringLiteral("[") + name_in(third, 0x05) + QStringLiteral("] ")));
        EXPECT_EQ(row.count('['), 6);

        // School 4 holds 0x90, which no item has: shown as its code and kept.
        list->select_row(4);
        auto* first = d.item<framework::code_combo>(1008);
        EXPECT_TRUE(first->placeholder_selected());
        EXPECT_TRUE(list->cell(4, 1).startsWith("[90] "));
        choose(d, 1014, 0x01);
        d.click(framework::IDOK);
    });
    EXPECT_EQ(rom().read(0x534D0 + 12, 6), (bytes_t{12, 13, 0x05, 15, 16, 17}));
    EXPECT_EQ(rom().read(0x534D0 + 24, 6), (bytes_t{0x90, 25, 26, 27, 28, 0x01}));
}

} // namespace
