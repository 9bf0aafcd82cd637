/*
 * Drives a list of places through scripted dialogs and checks the table it writes back. Each place
 * has an item code, and the list is run with command 32824 and template 336. Each place is read
 * straight from the image as five bytes spread over five columns 0x40 bytes apart, so slot i is
 * the ith byte of each column. The add button and a row's double-click each open the place editor
 * (template 334) from inside the list's own script. For that reason, the editor scripts must be
 * registered with on_dialog before run opens the list.
 */
#include "treasure_window.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"

namespace {

using framework::dialog;
using bytes_t = std::vector<std::uint8_t>;

constexpr int command = 32824;
constexpr int templ = 336;
constexpr int info = 334;

struct HideProductDlgTest : zt::treasure_window {
    // Slot i's five bytes: cell y, big-block y, cell x, big-block x, item.
    bytes_t slot(std::size_t i) {
        bytes_t b;
        // Field p of slot i sits at 0x6B010 + 0x40 * p + i. For example, slot 2's item is at
        // 0x6B010 + 0x100 + 2 = 0x6B112.
        for (std::size_t p = 0; p < 5; ++p) b.push_back(rom().byte(0x6B010 + 0x40 * p + i));
        return b;
    }
};

TEST_F(HideProductDlgTest, ListsAddsEditsAndDeletesPlaces) {
    // The add at 1058 is the first action that opens an editor, so this script meets the new,
    // all-zero place.
    ui.on_dialog(info, [](dialog& d) {
        EXPECT_EQ(edit(d, 1003)->text(), "00 00 00 00");
        EXPECT_TRUE(d.item<QWidget>(1053)->isEnabled());
        choose(d, 1008, 0x21);
        d.click(framework::IDOK);
    });
    // The second place holds 0x90: its row and the editor show the code, and
    // an untouched item stays.
    ui.on_dialog(info, [](dialog& d) {
        EXPECT_EQ(edit(d, 1003)->text(), "08 07 06 05");
        EXPECT_TRUE(d.item<framework::code_combo>(1008)->placeholder_selected());
        d.click(framework::IDOK);
    });
    run(command, templ, [](dialog& d) {
        auto* list = report(d);
        ASSERT_EQ(list->row_count(), 3);
        EXPECT_EQ(list->cell(0, 1), "04 03 02 01");
        EXPECT_EQ(list->cell(1, 2), "90");
        // Three places used out of 64 slots leave 61.
        EXPECT_EQ(d.item<QLabel>(1127)->text(), "剩余个数: 61");
        d.click(1058);
        ASSERT_EQ(list->row_count(), 4);
        EXPECT_EQ(d.item<QLabel>(1127)->text(), "剩余个数: 60");
        emit list->row_double_clicked(1);
        // Without a selection "删除物品" does nothing.
        list->clearSelection();
        list->setCurrentItem(nullptr);
        d.click(1061);
        EXPECT_EQ(list->row_count(), 4);
        list->select_row(0);
        d.click(1061);
        EXPECT_EQ(list->row_count(), 3);
        d.click(framework::IDOK);
    });
    // Row 0 was deleted, so the old rows 1 and 2 move up. The added place (item 0x21, all
    // coordinates 0) follows them, and the freed last slot reads all 0xFF.
    EXPECT_EQ(slot(0), (bytes_t{5, 6, 7, 8, 0x90}));
    EXPECT_EQ(slot(1), (bytes_t{9, 10, 11, 12, 0x07}));
    EXPECT_EQ(slot(2), (bytes_t{0, 0, 0, 0, 0x21}));
    EXPECT_EQ(slot(3), bytes_t(5, 0xFF));
}

TEST_F(HideProductDlgTest, ShowingThePlacesMarksEachOnEveryMapAndWritesNothing) {
    ui.on_dialog(MapGraphDlg::IDD, [](dialog& d) {
        auto& m = static_cast<MapGraphDlg&>(d).model();
        EXPECT_EQ(m.current_map, 0);
        ASSERT_EQ(m.markers.size(), 3u);
        EXPECT_EQ(m.markers[2].map, 255);
        EXPECT_EQ(m.markers[1].label, "90");
        // The marker coordinate is slot 2's bytes 9, 10, 11, 12 in reverse, the same order the
        // list shows.
        EXPECT_EQ(m.markers[2].coord, (nes::map_coord_t{12, 11, 10, 9}));
        d.EndDialog(framework::IDOK);
    });
    const auto before = rom().data;
    run(command, templ, [](dialog& d) {
        d.click(1059);
        EXPECT_EQ(report(d)->row_count(), 3);
        d.click(framework::IDOK);
    });
    EXPECT_TRUE(rom().data == before);
}

TEST_F(HideProductDlgTest, AFullTableAddsNothing) {
    // Writing the item byte (column 4, at 0x6B110) of slots 3 to 63 fills all 64 rows, as the row
    // count below shows.
    for (std::size_t i = 3; i < 64; ++i) rom().set_byte(0x6B110 + i, 0x01);
    run(command, templ, [](dialog& d) {
        EXPECT_EQ(report(d)->row_count(), 64);
        d.click(1058);  // no editor is scripted: opening one would fail the test
        EXPECT_EQ(report(d)->row_count(), 64);
        d.EndDialog(framework::IDCANCEL);
    });
}

} // namespace
