/*
 * Tests framework::report_list, a tree widget used as a multi-column list that selects whole rows,
 * where each row carries an integer key. The fixture sets two columns, adds 40 rows keyed 0x100
 * plus the row number, and shows the list at 300 by 200 so that rows have rects in the viewport.
 * It records the keys passed by row_double_clicked and selection_changed. Rows are addressed by
 * index, and key() and row_of() convert between rows and keys.
 */
#include <QHeaderView>
#include <gtest/gtest.h>

#include "framework/report_list.h"
#include "test_input.h"

namespace {

struct framework_report_list_rows : ::testing::Test {
    framework::report_list list;
    std::vector<int> double_clicks, selections;

    void SetUp() override {
        list.set_columns({{QStringLiteral("序号"), 80}, {QStringLiteral("名字"), 60}});
        // Row k gets key 0x100 + k and its number in two hex digits, so key(5) is 0x105 and
        // row_of(0x107) is 7.
        for (int k = 0; k < 40; ++k)
            list.add_row(k + 0x100, {QString::asprintf("%02X", k), QStringLiteral("名%1").arg(k)});
        list.resize(300, 200);
        list.show();
        QObject::connect(&list, &framework::report_list::row_double_clicked, [this](int k) { double_clicks.push_back(k); });
        QObject::connect(&list, &framework::report_list::selection_changed, [this](int k) { selections.push_back(k); });
    }
    // Centre of a row in viewport coordinates, where mouse events have to be sent.
    QPoint centre_of(int row) {
        return list.visualItemRect(list.topLevelItem(row)).center();
    }
};

} // namespace

TEST_F(framework_report_list_rows, columns_rows_and_keys) {
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("名字"));
    EXPECT_EQ(list.columnWidth(0), 80);
    EXPECT_EQ(list.row_count(), 40);
    EXPECT_EQ(list.key(5), 0x105);
    // A row index past the end gives -1.
    EXPECT_EQ(list.key(40), -1);
    EXPECT_EQ(list.row_of(0x107), 7);
    // Inserting at row 0 pushes the others down, so key 0x107 moves from row 7 to row 8. A row may
    // carry fewer texts than there are columns.
    list.insert_row(0, 0x999, {QStringLiteral("X")});
    list.set_cell(0, 1, QStringLiteral("新"));
    EXPECT_EQ(list.cell(0, 1), QStringLiteral("新"));
    EXPECT_EQ(list.row_of(0x107), 8);
    // Rows added at once go behind the others, in their order.
    list.add_rows(2, [](int i) {
        return framework::report_list::row{0x7001 - i, {QString(QChar('A' + i)), QStringLiteral("甲%1").arg(i)}};
    });
    // 41 rows plus 2 makes 43. The row for i = 0, key 0x7001, lands at 41 and the row for i = 1,
    // key 0x7000, at 42, so placement follows i, not the key.
    EXPECT_EQ(list.row_count(), 43);
    EXPECT_EQ(list.key(41), 0x7001);
    EXPECT_EQ(list.cell(41, 1), QStringLiteral("甲0"));
    EXPECT_EQ(list.row_of(0x7000), 42);
    // Sorting is off, which keeps row indices in insertion order.
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
}

// Only a double click reports the key, 0x102 for row 2. Return and Enter on the selected row emit
// nothing.
TEST_F(framework_report_list_rows, a_double_click_reports_the_row_key_and_enter_does_not) {
    zt::double_click_at(list.viewport(), centre_of(2));
    EXPECT_EQ(double_clicks, std::vector<int>{0x102});
    list.select_row(3);
    zt::key(&list, Qt::Key_Return);
    zt::key(&list, Qt::Key_Enter);
    EXPECT_EQ(double_clicks.size(), 1u);
}

// A separate one-row list owned by unique_ptr. A double click in the empty space below its only
// row reports no key.
TEST_F(framework_report_list_rows, a_double_click_on_empty_space_reports_nothing) {
    auto* few = new framework::report_list;
    std::unique_ptr<framework::report_list> owner(few);
    few->set_columns({{QStringLiteral("序号"), 80}});
    few->add_row(1, {QStringLiteral("01")});
    few->resize(300, 300);
    few->show();
    int reported = 0;
    QObject::connect(few, &framework::report_list::row_double_clicked, [&] { ++reported; });
    zt::double_click_at(few->viewport(), QPoint(40, 250));
    EXPECT_EQ(reported, 0);
}

// selection_changed passes the row's key both for a click and for a Down key press.
TEST_F(framework_report_list_rows, selection_changes_by_mouse_and_keyboard_alike) {
    zt::click_at(list.viewport(), centre_of(1));
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(selections.back(), 0x101);
    list.setFocus();
    zt::key(&list, Qt::Key_Down);
    EXPECT_EQ(selections.back(), 0x102);
    EXPECT_EQ(list.selected_key(), 0x102);
}

// select_row scrolls row 35 into view and reports key 0x123 (0x100 + 35). Asking for row 0xFF,
// past the 40 rows, clears the selection and reports -1.
TEST_F(framework_report_list_rows, select_row_scrolls_to_it_and_a_missing_row_clears_the_selection) {
    list.select_row(35);
    EXPECT_EQ(list.selected_row(), 35);
    EXPECT_EQ(list.selectedItems().size(), 1);
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualItemRect(list.topLevelItem(35))));
    EXPECT_EQ(selections.back(), 0x123);
    list.select_row(0xFF);
    EXPECT_EQ(list.selected_row(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(selections.back(), -1);
}

// black_transparent makes black pixels fully transparent and keeps other colours. set_row_icon
// takes the list's icon size from the image, 24 by 24.
TEST(framework_report_list, row_icons_make_black_transparent) {
    QImage thumb(24, 24, QImage::Format_RGB32);
    thumb.fill(Qt::black);
    thumb.setPixel(3, 4, qRgb(0xF8, 0x38, 0x00));
    const QImage shown = framework::report_list::black_transparent(thumb).toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(shown.pixel(3, 4), qRgb(0xF8, 0x38, 0x00));
    framework::report_list list;
    list.set_columns({{QStringLiteral("序号"), 80}});
    list.add_row(0, {QStringLiteral("00")});
    list.set_row_icon(0, thumb);
    EXPECT_EQ(list.iconSize(), QSize(24, 24));
    EXPECT_FALSE(list.topLevelItem(0)->icon(0).isNull());
}
