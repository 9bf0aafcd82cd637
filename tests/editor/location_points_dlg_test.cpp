/*
 * Checks two location tables through their list dialogs. Revive points are run with command 32819
 * and hold 30 records of 16 bytes at 0x719E8. Switch points are run with command 32865 and hold 9
 * records of 18 bytes at 0x741B2. Selecting a row fills the editor controls. A pick button opens
 * the scripted map picker, whose result fills the coordinate at once but reaches the image only on
 * OK. Every test compares the whole image with a snapshot.
 */
#include "battle_window.h"
#include "framework/report_list.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_dlg.h"

namespace {

using framework::dialog;
using bytes_t = std::vector<std::uint8_t>;

constexpr int revive_command = 32819;
constexpr int revive_templ = 272;
constexpr int jump_command = 32865;
constexpr int jump_templ = 326;
constexpr std::size_t revive_at = 0x719E8;
constexpr std::size_t jump_at = 0x741B2;

// Both tables with distinct bytes everywhere (the unused ones included).
// Revive point 0: city 0x21, palace 0x42, palace coordinate 0A 03 52 05 and
// a world place on block row 0x55; revive point 1 on block row 0x5C. Switch
// point 2 names palace map 0xA5, which is no map.
struct LocationPointsDlgTest : zt::battle_window {
    static zt::image_builder points_image() {
        zt::image_builder b = image();
        // Neighbouring bytes differ by 7 here and by 5 below, modulo 256, so no two adjacent bytes
        // match and a write to the wrong offset shows.
        for (std::size_t i = 0; i < 30 * 16; ++i) b.poke(revive_at + i, {static_cast<std::uint8_t>(i * 7 + 1)});
        for (std::size_t i = 0; i < 9 * 18; ++i) b.poke(jump_at + i, {static_cast<std::uint8_t>(i * 5 + 3)});
        // Record 0 has city 0x21 at +1 and palace map 0x42 at +2. Its palace coordinate is
        // reversed at +4..+7, shown as "0A 03 52 05". Its world place is reversed at +8..+11, with
        // block row 0x55 at +9.
        b.poke(revive_at, {0xEE, 0x21, 0x42, 0xEF, 0x05, 0x52, 0x03, 0x0A, 0x01, 0x55, 0x02, 0x03});
        // Record 1's world place, with block row 0x5C at +9.
        b.poke(revive_at + 16 + 8, {0x01, 0x5C, 0x02, 0x03});
        // Switch point 2's map byte is at +1.
        b.poke(jump_at + 2 * 18, {0x07, 0xA5});
        return b;
    }
    void SetUp() override { open(points_image()); }

    static framework::report_list* list(dialog& d) { return d.item<framework::report_list>(1002); }
    static int shown_map(dialog& d, int id) { return d.item<framework::code_combo>(id)->code(); }
};

TEST_F(LocationPointsDlgTest, AnUnchangedApplyLeavesTheImageAsItWas) {
    for (auto [command, templ] : {std::pair{revive_command, revive_templ}, {jump_command, jump_templ}}) {
        SCOPED_TRACE(templ);
        const auto before = rom().data;
        run(command, templ, [](dialog& d) {
            // Selecting a row without editing it must write nothing either.
            list(d)->select_row(2);
            d.click(framework::IDOK);
        });
        EXPECT_TRUE(rom().data == before);
    }
}

TEST_F(LocationPointsDlgTest, AReviveRecordShowsOnSelectionAndAWorldPickChangesOnlyItsWorldPlace) {
    ui.on_dialog(MapGraphDlg::IDD, [](dialog& d) {
        auto& m = static_cast<MapGraphDlg&>(d).model();
        EXPECT_TRUE(m.pick_mode);
        EXPECT_TRUE(m.info->Locked);
        // Preset 1 follows record 0's block row 0x55. The marker is its world place in the order
        // the editor shows it.
        EXPECT_EQ(m.info->PresetMap, 1);
        ASSERT_EQ(m.markers.size(), 1u);
        EXPECT_EQ(m.markers[0].label, "复活点");
        EXPECT_EQ(m.markers[0].coord, (nes::map_coord_t{0x03, 0x02, 0x55, 0x01}));
        m.picked_coord = {0x11, 0x0F, 0x56, 0x0E};
        d.EndDialog(framework::IDOK);
    });
    const auto before = rom().data;
    run(revive_command, revive_templ, [](dialog& d) {
        auto* rows = list(d);
        ASSERT_EQ(rows->row_count(), 30);
        EXPECT_EQ(rows->cell(0, 1), QStringLiteral("42 南城"));
        EXPECT_EQ(rows->cell(0, 2), QStringLiteral("21 荊州城宮殿"));
        // Only the two world maps are offered.
        EXPECT_EQ(d.item<framework::code_combo>(1011)->count(), 2);
        // The world map only follows the selected record's block row; it cannot be chosen.
        EXPECT_FALSE(d.item(1011)->isEnabled());
        rows->select_row(1);
        EXPECT_EQ(shown_map(d, 1011), 0);  // block row 0x5C
        rows->select_row(0);
        EXPECT_EQ(edit(d, 1006)->text(), "0A 03 52 05");
        EXPECT_EQ(shown_map(d, 1008), 0x42);
        EXPECT_EQ(shown_map(d, 1009), 0x21);
        EXPECT_EQ(shown_map(d, 1011), 1);  // block row 0x55
        const QString palace = rows->cell(0, 1), city = rows->cell(0, 2);
        // 1055 picks the world place; the palace and city columns must not change.
        d.click(1055);
        EXPECT_EQ(edit(d, 1010)->text(), "11 0F 56 0E");
        EXPECT_EQ(rows->cell(0, 1), palace);
        EXPECT_EQ(rows->cell(0, 2), city);
        d.click(framework::IDOK);
    });
    bytes_t expected = before;
    const std::uint8_t world[] = {0x0E, 0x56, 0x0F, 0x11};
    // Only the four world-place bytes change, written reversed at revive_at + 8.
    std::copy(std::begin(world), std::end(world), expected.begin() + revive_at + 8);
    EXPECT_TRUE(rom().data == expected);
}

TEST_F(LocationPointsDlgTest, AMapByteThatNamesNoMapOpensThePickerWithoutAPreset) {
    ui.on_dialog(MapGraphDlg::IDD, [](dialog& d) {
        auto& m = static_cast<MapGraphDlg&>(d).model();
        EXPECT_EQ(m.info->PresetMap, 255);
        ASSERT_EQ(m.markers.size(), 1u);
        EXPECT_EQ(m.markers[0].map, 0xA5);
        EXPECT_EQ(m.markers[0].label, "切换点");
        m.current_map = 0x0C;
        m.picked_coord = {0x01, 0x02, 0x03, 0x04};
        d.EndDialog(framework::IDOK);
    });
    const auto before = rom().data;
    run(jump_command, jump_templ, [](dialog& d) {
        auto* rows = list(d);
        ASSERT_EQ(rows->row_count(), 9);
        // No row selected: a pick does nothing (an unscripted map editor would fail).
        d.click(1053);
        rows->select_row(2);
        EXPECT_TRUE(d.item<framework::code_combo>(1009)->placeholder_selected());
        // An unknown map code shows as its hex code alone, padded.
        EXPECT_EQ(rows->cell(2, 1).trimmed(), "A5");
        d.click(1053);
        EXPECT_EQ(edit(d, 1004)->text(), "01 02 03 04");
        // The picker's current map replaces the unknown 0xA5.
        EXPECT_EQ(shown_map(d, 1009), 0x0C);
        EXPECT_EQ(rows->cell(2, 1), QStringLiteral("0C 赤壁"));
        d.click(framework::IDOK);
    });
    bytes_t expected = before;
    // The map byte sits at +1 of record 2 (offset 2 * 18 = 36), and the palace coordinate is
    // written reversed at +3..+6.
    expected[jump_at + 2 * 18 + 1] = 0x0C;
    const std::uint8_t palace[] = {0x04, 0x03, 0x02, 0x01};
    std::copy(std::begin(palace), std::end(palace), expected.begin() + jump_at + 2 * 18 + 3);
    EXPECT_TRUE(rom().data == expected);
}

TEST_F(LocationPointsDlgTest, ClosingWithoutApplyDropsAPick) {
    ui.on_dialog(MapGraphDlg::IDD, [](dialog& d) {
        static_cast<MapGraphDlg&>(d).model().picked_coord = {9, 9, 9, 9};
        d.EndDialog(framework::IDOK);
    });
    const auto before = rom().data;
    run(jump_command, jump_templ, [](dialog& d) {
        list(d)->select_row(0);
        // The pick fills the editor, but closing without OK drops it.
        d.click(1055);
        d.close();
    });
    EXPECT_TRUE(rom().data == before);
}

} // namespace
