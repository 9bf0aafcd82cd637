/*
 * Checks two editors against a built image: the starting-state editor (command 32818) and the
 * starting item-set editor (command 32817). Each run compares the whole image afterwards, so a
 * stray byte shows. The status editor shows bytes from scattered offsets: a level code,
 * instruction operands, map codes and coordinates kept in reverse byte order. It writes them back
 * only on OK. The item editor lists seven rows and writes on its button 1053. Five rows come from
 * paired item and count columns, one from a second pair of columns and one from a single item. Map
 * pickers are scripted through on_dialog before run opens the editor.
 */
#include "battle_window.h"
#include "framework/report_list.h"
#include "records/goods_names.h"
#include "records/goods_table.h"
#include "support/goods_records.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_dlg.h"

namespace {

using framework::dialog;
using bytes_t = std::vector<std::uint8_t>;

constexpr int status_command = 32818;
constexpr int status_templ = 268;
constexpr int items_command = 32817;
constexpr int items_templ = 179;

// The starting state with a second store to another address behind the
// level's LDA, a palace map (0xB0) that names no map and a world place on
// block row 0x52; the item sets with an unknown item (0x90) in row 0 and a
// count of 0 in row 5; and the item table.
struct InitStateDlgsTest : zt::battle_window {
    static zt::image_builder state_image() {
        zt::image_builder b = image();
        zt::goods_table_plan plan;
        plan.names = zt::sample_goods_names();
        zt::plant_goods_table(b, plan);
        // Level code shown by combo 1013 as 3.
        b.poke(0x45A94, {0x03});
        // Edit 1004 shows this LDA operand (5) at 0x45AA4. Edit 1003 shows the last byte, 0x64 at
        // 0x45AAC, as 100.
        b.poke(0x45AA3, {0xA9, 0x05, 0x8D, 0x2B, 0x60, 0x8D, 0x2C, 0x60, 0xEA, 0x64});
        // Shown by edit 1005 as 10.
        b.poke(0x45AB1, {0x0A});
        // City 0x21 is shown by combo 1009. Palace map 0xB0 is shown by combo 1008, which falls
        // back to its placeholder.
        b.poke(0x45CBF, {0x21, 0xB0, 0xEE});
        // These are three coordinates, each shown in reverse byte order. The first is 01-04, shown
        // as "04 03 02 01" in 1006. The second is 05 52 07 08, with its block row 0x52 at 0x45CC7,
        // shown in 1010. The last is 09-0C, shown in 1007.
        b.poke(0x45CC2, {0x01, 0x02, 0x03, 0x04, 0x05, 0x52, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C});
        // Row r, pair k has its item at 0x45CCE + 6r + k and its count at 0x45CEC + 6r + k, which
        // gives five rows of six pairs.
        for (std::size_t i = 0; i < 30; ++i) {
            b.poke(0x45CCE + i, {static_cast<std::uint8_t>(0x10 + i)});
            b.poke(0x45CEC + i, {static_cast<std::uint8_t>(1 + i % 9)});
        }
        b.poke(0x45CCE, {0x90});
        // Row 5 holds items 0x60-0x65, then counts 7, 6, 5, 4, 3, 0. So pair k's item is at
        // 0x7586E + k and its count at 0x75874 + k.
        b.poke(0x7586E, {0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 7, 6, 5, 4, 3, 0});
        // Row 6, the last set, uses only 0x12. The 0x34 beside it must stay as it is.
        b.poke(0x75760, {0x12, 0x34});
        return b;
    }
    void SetUp() override { open(state_image()); }

    static framework::code_combo* combo(dialog& d, int id) { return d.item<framework::code_combo>(id); }
};

TEST_F(InitStateDlgsTest, AnUnchangedApplyLeavesTheImageAsItWas) {
    const std::pair<int, int> dialogs[] = {{status_command, status_templ}, {items_command, items_templ}};
    for (auto [command, templ] : dialogs) {
        SCOPED_TRACE(templ);
        const auto before = rom().data;
        run(command, templ, [templ](dialog& d) {
            // The item editor applies with button 1053; the status editor applies with OK.
            d.click(templ == items_templ ? 1053 : framework::IDOK);
            EXPECT_TRUE(d.ended());
        });
        EXPECT_TRUE(rom().data == before);
    }
}

TEST_F(InitStateDlgsTest, TheLevelWritesOnlyItsOperandAndTheOtherValuesTheirBytes) {
    const auto before = rom().data;
    run(status_command, status_templ, [](dialog& d) {
        EXPECT_EQ(combo(d, 1013)->code(), 3);
        EXPECT_EQ(edit(d, 1003)->text(), "100");
        EXPECT_EQ(edit(d, 1004)->text(), "5");
        EXPECT_EQ(edit(d, 1005)->text(), "10");
        EXPECT_EQ(edit(d, 1006)->text(), "04 03 02 01");
        EXPECT_EQ(edit(d, 1010)->text(), "08 07 52 05");
        EXPECT_EQ(edit(d, 1007)->text(), "0C 0B 0A 09");
        EXPECT_TRUE(combo(d, 1008)->placeholder_selected());
        EXPECT_EQ(combo(d, 1009)->code(), 0x21);
        EXPECT_EQ(combo(d, 1011)->code(), 1);
        choose(d, 1013, 0x40);
        type(d, 1004, "7");
        type(d, 1003, "255");
        type(d, 1005, "0");
        d.click(framework::IDOK);
    });
    // The level code 0x40 and the values 7, 255 and 0 each change exactly one byte.
    bytes_t expected = before;
    expected[0x45A94] = 0x40;
    expected[0x45AA4] = 0x07;
    expected[0x45AAC] = 0xFF;
    expected[0x45AB1] = 0x00;
    EXPECT_TRUE(rom().data == expected);
    // The instruction keeps its opcodes and both store addresses; only the LDA operand moved.
    EXPECT_EQ(rom().read(0x45AA3, 8), (bytes_t{0xA9, 0x07, 0x8D, 0x2B, 0x60, 0x8D, 0x2C, 0x60}));
}

TEST_F(InitStateDlgsTest, AnOutOfRangeNumberIsRefusedAndNothingWritten) {
    expect_refused(status_command, status_templ, 1003, "300", "请输入一个介于 0 和 255 之间的整数。");
}

TEST_F(InitStateDlgsTest, TheWorldMapFollowsTheBlockRow) {
    // Block rows 0x52 and 0x5B give world map 1, while 0x4F just below and 0x5C just above give
    // map 0.
    for (auto [row, map] : {std::pair{0x52, 1}, {0x4F, 0}, {0x5B, 1}, {0x5C, 0}}) {
        SCOPED_TRACE(row);
        // 0x45CC7 is the second of the four world-coordinate bytes at 0x45CC6, the one edit 1010
        // shows third.
        rom().set_byte(0x45CC7, static_cast<std::uint8_t>(row));
        run(status_command, status_templ, [map](dialog& d) {
            EXPECT_EQ(combo(d, 1011)->code(), map);
            d.EndDialog(framework::IDCANCEL);
        });
    }
}

TEST_F(InitStateDlgsTest, APickedStartIsWrittenOnApplyOnly) {
    for (bool apply : {false, true}) {
        SCOPED_TRACE(apply);
        ui.on_dialog(MapGraphDlg::IDD, [](dialog& d) {
            auto& m = static_cast<MapGraphDlg&>(d).model();
            EXPECT_EQ(m.info->PresetMap, 255);  // 0xB0 is no map
            ASSERT_EQ(m.markers.size(), 1u);
            EXPECT_EQ(m.markers[0].label, "初始点");
            // The marker is the palace coordinate in the order edit 1006 shows it.
            EXPECT_EQ(m.markers[0].coord, (nes::map_coord_t{0x04, 0x03, 0x02, 0x01}));
            m.current_map = 0x33;
            m.picked_coord = {0x1A, 0x1B, 0x1C, 0x1D};
            d.EndDialog(framework::IDOK);
        });
        const auto before = rom().data;
        run(status_command, status_templ, [apply](dialog& d) {
            // 1053 opens the map picker here. The pick fills the edit and the combo at once but
            // writes nothing yet.
            d.click(1053);
            EXPECT_EQ(edit(d, 1006)->text(), "1A 1B 1C 1D");
            EXPECT_EQ(combo(d, 1008)->code(), 0x33);
            if (apply) d.click(framework::IDOK);
            else d.close();
        });
        bytes_t expected = before;
        if (apply) {
            expected[0x45CC0] = 0x33;
            // The picked coordinate is stored in reverse: 1A 1B 1C 1D becomes 1D 1C 1B 1A at
            // 0x45CC2. The map goes to 0x45CC0.
            const std::uint8_t palace[] = {0x1D, 0x1C, 0x1B, 0x1A};
            std::copy(std::begin(palace), std::end(palace), expected.begin() + 0x45CC2);
        }
        EXPECT_TRUE(rom().data == expected);
    }
}

TEST_F(InitStateDlgsTest, ItemAndCountChangesReachTheirBytesOnApply) {
    const auto before = rom().data;
    run(items_command, items_templ, [](dialog& d) {
        auto* rows = d.item<framework::report_list>(1002);
        ASSERT_EQ(rows->row_count(), 7);
        EXPECT_TRUE(combo(d, 1008)->placeholder_selected());  // item 0x90
        // Row 5: item 5 with count 3 in pair 2.
        rows->select_row(5);
        // Pair 5's count is the 0 planted at 0x75873.
        EXPECT_EQ(edit(d, 1014)->text(), "0");
        // Combo 1010 and edit 1005 belong to pair 2. The item goes to 0x7586E + 2 = 0x75870 and
        // the count to 0x75874 + 2 = 0x75876.
        choose(d, 1010, 0x05);
        type(d, 1005, "3");
        // Row 1: a count typed alone, another stepped alone.
        rows->select_row(1);
        // Row 1 pair 0's count, 1 + 6 % 9 = 7, becomes 8 at 0x45CEC + 6.
        type(d, 1003, "8");
        // Pair 1's count at 0x45CEC + 7 starts at 1 + 7 % 9 = 8, so one step gives 9.
        d.item<framework::up_down>(1018)->step(1);
        EXPECT_EQ(edit(d, 1004)->text(), "9");
        // A count outside 0-255 while typing is not taken.
        type(d, 1005, "300");
        // Neither 300 nor the empty text reaches 0x45CEC + 8, which keeps its 9.
        type(d, 1005, "");
        rows->select_row(0);
        d.click(1053);
    });
    bytes_t expected = before;
    expected[0x75870] = 0x05;
    expected[0x75876] = 0x03;
    expected[0x45CEC + 6] = 8;
    expected[0x45CEC + 7] = 9;
    EXPECT_TRUE(rom().data == expected);
}

TEST_F(InitStateDlgsTest, TheLastSetShowsOneItemAndWritesOnlyIt) {
    const auto before = rom().data;
    const auto& codec = *window->document().text_codec;
    const goods_map_t goods = nes::goods_table_t(rom()).goods;
    run(items_command, items_templ, [&](dialog& d) {
        auto* rows = d.item<framework::report_list>(1002);
        // The single-item row's text is its item's name, then five names of item 0x00, each
        // followed by a space.
        QString text = goods_name(goods, codec, 0x12) + ' ';
        for (int j = 1; j < 6; ++j) text += goods_name(goods, codec, 0x00) + ' ';
        EXPECT_EQ(rows->cell(6, 0), text);
        rows->select_row(6);
        EXPECT_TRUE(d.item(1008)->isEnabled());
        // For the single-item row, only the first item combo stays enabled.
        for (int id : {1009, 1013, 1004, 1014, 1018}) EXPECT_FALSE(d.item(id)->isEnabled()) << id;
        choose(d, 1008, 0x21);
        EXPECT_EQ(rows->cell(6, 0).left(goods_name(goods, codec, 0x21).size() + 1), goods_name(goods, codec, 0x21) + ' ');
        rows->select_row(2);
        EXPECT_TRUE(d.item(1013)->isEnabled());
        d.click(1053);
    });
    bytes_t expected = before;
    // Only the item byte changes; 0x75761 keeps its 0x34.
    expected[0x75760] = 0x21;
    EXPECT_TRUE(rom().data == expected);
}

TEST_F(InitStateDlgsTest, EnterClosesTheItemSetsWithoutSavingAndABadCountRefusesTheApply) {
    const auto before = rom().data;
    run(items_command, items_templ, [](dialog& d) {
        choose(d, 1009, 0x22);
        // Return ends the dialog without applying, so the chosen 0x22 is dropped.
        zt::key(edit(d, 1003), Qt::Key_Return);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_TRUE(rom().data == before);

    ui.expect_message(QStringLiteral("请输入一个介于 0 和 255 之间的整数。"));
    run(items_command, items_templ, [](dialog& d) {
        choose(d, 1009, 0x22);
        // A count of 256 makes apply show the range message and keeps the dialog open.
        type(d, 1006, "256");
        d.click(1053);
        EXPECT_FALSE(d.ended());
        d.EndDialog(framework::IDCANCEL);
    });
    EXPECT_TRUE(rom().data == before);
}

} // namespace
