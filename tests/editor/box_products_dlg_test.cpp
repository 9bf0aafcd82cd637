/*
 * Drives the chest editor through the main window's menu command, with scripts answering each
 * dialog it opens: the nested chest editor and the map picker. One test moves maps between the
 * chosen and candidate lists and appends a chest, another fills the map and chest limits and
 * expects each addition refused with nothing written, and a third uses the pick buttons. Results
 * are checked as raw bytes at fixed offsets of the image afterwards.
 */
#include <QListWidget>

#include "res/strings.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "treasure_window.h"

namespace {

using framework::dialog;
using bytes_t = std::vector<std::uint8_t>;

// The menu command, the template of the dialog it opens, and the template of the nested chest
// editor.
constexpr int command = 32825;
constexpr int templ = 266;
constexpr int info = 334;

struct BoxProductsDlgTest : zt::treasure_window {
    // Returns the code stored under Qt::UserRole in each row, in row order, so tests compare exact
    // order.
    static std::vector<int> codes(QListWidget* list) {
        std::vector<int> out;
        for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->data(Qt::UserRole).toInt());
        return out;
    }
    // Selects the last row holding `map`; with no match the current row is left as it was.
    static void select_map(dialog& d, int id, int map) {
        auto* list = d.item<QListWidget>(id);
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toInt() == map) list->setCurrentRow(i);
    }
};

TEST_F(BoxProductsDlgTest, MovesMapsAndAppendsAChestThroughTheNestedEditor) {
    // Registered before the command runs, so it answers the editor that button 1054 opens below: a
    // new chest starts at all-zero coordinates.
    ui.on_dialog(info, [](dialog& d) {
        EXPECT_EQ(edit(d, 1003)->text(), "00 00 00 00");
        choose(d, 1008, 0x2B);
        d.click(framework::IDOK);
    });
    run(command, templ, [](dialog& d) {
        EXPECT_EQ(codes(d.item<QListWidget>(1016)), (std::vector<int>{0x05, 0x10}));
        EXPECT_EQ(d.item<framework::code_combo>(1068)->code(), 0x05);
        EXPECT_EQ(report(d)->row_count(), 2);
        EXPECT_EQ(report(d)->cell(1, 1), "08 07 06 05");
        EXPECT_EQ(d.item<QLabel>(1083)->text(), "剩余个数: 278");
        // Map 05 out (its chests go), map 02 in; both lists stay in code order.
        select_map(d, 1016, 0x05);
        d.click(1056);
        select_map(d, 1017, 0x02);
        d.click(1053);
        auto candidates = codes(d.item<QListWidget>(1017));
        EXPECT_TRUE(std::is_sorted(candidates.begin(), candidates.end()));
        EXPECT_EQ(codes(d.item<QListWidget>(1016)), (std::vector<int>{0x02, 0x10}));
        EXPECT_EQ(d.item<framework::code_combo>(1068)->code(), 0x02);
        EXPECT_EQ(report(d)->row_count(), 0);
        d.click(1054);
        EXPECT_EQ(report(d)->row_count(), 1);
        d.click(1057);
        EXPECT_TRUE(d.ended());
    });
    // The chosen map codes in list order, closed by 0xFF.
    EXPECT_EQ(rom().read(0x9F2C0, 3), (bytes_t{0x02, 0x10, 0xFF}));
    EXPECT_EQ(rom().read(0x68890, 11), (bytes_t{0, 0, 0, 0, 0x2B, 0x09, 0x0A, 0x0B, 0x0C, 0x13, 0}));
    EXPECT_EQ(rom().split_word(0x68812, 0x68852), 0x888A);
}

TEST_F(BoxProductsDlgTest, RefusesA27thMapAndA282ndChest) {
    // 26 maps, the last one holding 278 chests beside the planted three.
    nes::box_goods_table_t t(rom());
    // Adds maps from code 0x20 upward until the table holds 26.
    for (int m = 0x20; t.chests.size() < 26; ++m) t.add_map(static_cast<std::uint8_t>(m));
    t.chests[0x05].resize(278 + 2);
    ASSERT_TRUE(t.save());
    rom().saved = rom().data;
    const auto before = rom().data;
    // Expected in the order of the two refused clicks: adding a map, then adding a chest.
    ui.expect_message(QStringLiteral("不能再添加宝箱地图编号"));
    ui.expect_message(QString::fromUtf8(res::too_many_chests));
    run(command, templ, [](dialog& d) {
        EXPECT_EQ(d.item<QLabel>(1083)->text(), "剩余个数: 0");
        select_map(d, 1017, 0x02);
        d.click(1053);
        EXPECT_EQ(d.item<QListWidget>(1016)->count(), 26);
        d.click(1054);  // refused before any editor opens
        d.click(1057);
    });
    EXPECT_TRUE(rom().data == before);
    // The byte planted past the table keeps its value, so the refused additions wrote nothing
    // there either.
    EXPECT_EQ(rom().byte(chest_sentinel_at), 0xA5);
}

} // namespace

namespace {

// MapGraphDlg opens twice: first from button 1058, then from the editor's pick button 1053.
TEST_F(BoxProductsDlgTest, PickButtonsOpenTheMapOnTheChosenMapWithTheChestsAsMarkers) {
    // "查看分布": one marker per chest of map 05; its result is not used.
    ui.on_dialog(MapGraphDlg::IDD, [this](dialog& d) {
        auto& m = static_cast<MapGraphDlg&>(d).model();
        EXPECT_TRUE(m.pick_mode);
        ASSERT_NE(m.talks, nullptr);  // the NPC texts come from the document's bank
        EXPECT_EQ(m.talks, window->document().talks.get());
        EXPECT_EQ(m.current_map, 0x05);
        ASSERT_EQ(m.markers.size(), 2u);
        EXPECT_EQ(m.markers[1].map, 0x05);
        EXPECT_EQ(m.markers[1].coord, (nes::map_coord_t{0x08, 0x07, 0x06, 0x05}));
        m.picked_coord = {1, 1, 1, 1};
        d.EndDialog(framework::IDOK);
    });
    // "从地图选择" in the editor of chest 1: one marker on every map, the pick shown.
    ui.on_dialog(info, [](dialog& d) {
        d.click(1053);
        EXPECT_EQ(edit(d, 1003)->text(), "12 03 45 06");
        d.click(framework::IDOK);
    });
    ui.on_dialog(MapGraphDlg::IDD, [](dialog& d) {
        auto& m = static_cast<MapGraphDlg&>(d).model();
        EXPECT_EQ(m.current_map, 0x05);
        ASSERT_EQ(m.markers.size(), 1u);
        EXPECT_EQ(m.markers[0].map, 255);
        m.picked_coord = {0x12, 0x03, 0x45, 0x06};
        d.EndDialog(framework::IDOK);
    });
    run(command, templ, [](dialog& d) {
        d.click(1058);
        EXPECT_EQ(report(d)->cell(1, 1), "08 07 06 05");
        // Opens the editor on chest 1, whose script picks a coordinate from the map.
        emit report(d)->row_double_clicked(1);
        EXPECT_EQ(report(d)->cell(1, 1), "12 03 45 06");
        d.click(1057);
    });
    // The coordinate shown as "12 03 45 06" is stored in reverse, 06 45 03 12.
    EXPECT_EQ(rom().read(0x68895, 5), (bytes_t{0x06, 0x45, 0x03, 0x12, 0x12}));
}

} // namespace
