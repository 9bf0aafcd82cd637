/*
 * Tests the jump list dialog for two jump tables against images where the fixture plants known
 * tables. Command 32808 runs it on table 0 and 32809 on table 1. The list shows the jumps whose
 * destination map is chosen in the map combo. A double-click opens the jump editor, which can open
 * the map picker for the start or the destination. Apply writes the table back with jumps grouped
 * by destination map. Every nested dialog is scripted with on_dialog before the command runs. Each
 * test compares image bytes with the snapshot taken right after opening.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "framework/code_combo.h"
#include "framework/report_list.h"
#include "mainwnd/zorvan_dlg.h"
#include "res/strings.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "support/jump_records.h"
#include "test_input.h"
#include "world/jump_dlg.h"
#include "world/jump_info_dlg.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_dlg.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using framework::IDCANCEL;
using framework::IDOK;
using script = std::function<void(framework::dialog&)>;

// The closing bytes planted after table 0's jumps. A delete moves them forward.
const bytes_t nine_ff(9, 0xFF);

// Table 0, sorted: two jumps to map 2, a long form to map 5. Table 1: a jump
// to map 3 with the odd direction nibble 0x10, then one going right.
struct JumpDlgTest : ::testing::Test {
    zt::temp_dir dir;
    std::filesystem::path path = dir / "game.nes";
    bytes_t bytes;
    // Image offsets of each planted jump, in planting order, as returned by plant_jump_table.
    std::vector<std::size_t> t0, t1;
    std::unique_ptr<CZorvanDlg> w;
    zt::scripted_services ui;

    // Builds and opens a fresh image. tweak runs after both tables are planted, so it can replace
    // table 1. bytes is read from the opened document, so comparisons start from what was loaded.
    void open(const std::function<void(zt::image_builder&)>& tweak = {}) {
        zt::write_char_tables(dir / "config");
        zt::image_builder b = zt::plain_image(0);
        zt::plant_hero_table(b);
        // Arguments per jump: direction byte, start, destination and destination map. The long
        // form takes no direction but an extra 0x1234.
        t0 = zt::plant_jump_table(b, 0,
                                  {zt::jump_bytes(0x40, {0x10, 3, 0x21, 4}, {0x30, 5, 0x41, 6}, 2),
                                   zt::jump_bytes(0xE0, {0x11, 7, 0x22, 0xF}, {0x31, 8, 0x42, 9}, 2),
                                   zt::long_jump_bytes({0x12, 1, 0x23, 2}, {0x32, 3, 0x43, 4}, 5, 0x1234)},
                                  nine_ff);
        // Table 1 closes with two 0xFF bytes, not nine.
        t1 = zt::plant_jump_table(b, 1,
                                  {zt::jump_bytes(0x10, {0x50, 1, 0x60, 2}, {0x51, 3, 0x61, 4}, 3),
                                   zt::jump_bytes(0x60, {0x52, 1, 0x62, 2}, {0x53, 3, 0x63, 4}, 3)},
                                  {0xFF, 0xFF});
        if (tweak) tweak(b);
        b.write(path);
        w = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
        w->init_for_test();
        ASSERT_TRUE(w->open_image(QString::fromStdString(path.string())));
        bytes = w->document().rom->data;
    }
    // Runs 跳转1 (32808) or 跳转2 (32809) with `body` driving the list; the
    // dialog is closed afterwards unless the body ended it.
    void run(int command, const script& body) {
        ui.on_dialog(JumpDlg::template_number, [body](framework::dialog& d) {
            body(d);
            // Cancel rather than apply, so a body that never applies writes nothing.
            if (!d.ended()) d.EndDialog(IDCANCEL);
        });
        w->run_command(command);
    }
    static framework::report_list* list(framework::dialog& d) { return d.item<framework::report_list>(JumpDlg::IDC_LIST); }
    static void choose_map(framework::dialog& d, int map) {
        // Fails the test if the combo cannot be set to this map.
        ASSERT_TRUE(zt::pick(d.item<framework::code_combo>(JumpDlg::IDC_MAP), map));
    }
    static QString free_text(framework::dialog& d) { return d.item<QLabel>(JumpDlg::IDC_FREE)->text(); }
    const bytes_t& image() const { return w->document().rom->data; }
};

TEST_F(JumpDlgTest, ListsByDestinationAndAppliesUnchanged) {
    open();
    run(32808, [](framework::dialog& d) {
        EXPECT_EQ(d.item<framework::code_combo>(JumpDlg::IDC_MAP)->count(), 160);
        EXPECT_EQ(list(d)->row_count(), 0);  // map 0 has none
        // (4224 - 29 - 1) / 9 = 466. Here 29 is the two 9-byte jumps plus the 11-byte long form.
        EXPECT_EQ(free_text(d), QStringLiteral("剩余个数: %1").arg((4224 - 29 - 1) / 9));
        choose_map(d, 2);
        ASSERT_EQ(list(d)->row_count(), 2);
        EXPECT_EQ(list(d)->cell(0, 0), "10 03 21 04");
        // Column 0 is the start, column 1 the destination map code with its name, and column 2 the
        // destination.
        EXPECT_EQ(list(d)->cell(0, 1), QStringLiteral("02 徐州城"));
        EXPECT_EQ(list(d)->cell(1, 2), "31 08 42 09");
        choose_map(d, 5);
        EXPECT_EQ(list(d)->row_count(), 1);
        d.click(JumpDlg::IDC_APPLY);
        EXPECT_TRUE(d.ended());
    });
    run(32809, [](framework::dialog& d) {
        choose_map(d, 3);
        EXPECT_EQ(list(d)->row_count(), 2);
        // (1341 - 18 - 1) / 9 = 146 after table 1's two 9-byte jumps.
        EXPECT_EQ(free_text(d), QStringLiteral("剩余个数: %1").arg((1341 - 18 - 1) / 9));
        d.click(JumpDlg::IDC_APPLY);
    });
    // Two unchanged applies leave every byte as it was loaded.
    EXPECT_EQ(image(), bytes);
}

// 148 jumps fill table 1 but for its closing bytes; 149 fill it to its last
// byte. Neither takes a jump more and neither count goes below 0, but both
// apply unchanged.
TEST_F(JumpDlgTest, AddingToAFullTableIsRefused) {
    // 148 jumps take 148 × 9 = 1332 bytes, plus two closing bytes. 149 jumps take 1341 bytes with
    // none.
    for (const int count : {148, 149}) {
        SCOPED_TRACE(count);
        open([count](zt::image_builder& b) {
            const zt::jump_record jump = zt::jump_bytes(0x40, {1, 1, 1, 1}, {2, 2, 2, 2}, 3);
            // Replaces table 1 with count copies of one jump to map 3.
            zt::plant_jump_table(b, 1, std::vector<zt::jump_record>(static_cast<std::size_t>(count), jump),
                                 count == 148 ? bytes_t{0xFF, 0xFF} : bytes_t{});
        });
        // The add click must show no_room instead of opening an editor.
        ui.expect_message(QString::fromUtf8(JumpDlg::no_room));
        run(32809, [](framework::dialog& d) {
            EXPECT_EQ(free_text(d), "剩余个数: 0");
            d.click(JumpDlg::IDC_ADD);  // no editor opens
            d.click(JumpDlg::IDC_APPLY);
            EXPECT_TRUE(d.ended());
        });
        EXPECT_EQ(image(), bytes);
    }
}

TEST_F(JumpDlgTest, DestinationPickKeepsTheRowUnderItsOldMapAndSurvivesACancel) {
    open();
    // The editor script registers the picker script itself just before its pick click, so the
    // picker opened from inside the editor meets it.
    ui.on_dialog(JumpInfoDlg::template_number, [this](framework::dialog& d) {
        ui.on_dialog(MapGraphDlg::IDD, [](framework::dialog& map) {
            auto& m = static_cast<MapGraphDlg&>(map).model();
            EXPECT_EQ(m.info->PresetMap, 2);
            ASSERT_EQ(m.markers.size(), 1u);
            EXPECT_EQ(m.markers[0].map, 255);
            EXPECT_EQ(m.markers[0].label, "出");
            EXPECT_EQ(m.markers[0].coord, (nes::map_coord_t{0x31, 8, 0x42, 9}));
            m.picked_coord = {0x44, 1, 0x55, 2};
            m.current_map = 0x17;
            map.EndDialog(IDOK);
        });
        d.click(JumpInfoDlg::IDC_PICK_DESTINATION);
        EXPECT_EQ(d.item<QLabel>(JumpInfoDlg::IDC_DESTINATION)->text(), "44 01 55 02");
        EXPECT_EQ(d.item<framework::code_combo>(JumpInfoDlg::IDC_DEST_MAP)->code(), 0x17);
        // Cancelling the editor still leaves the picked destination on the row, as the list checks
        // below show.
        d.EndDialog(IDCANCEL);
    });
    run(32808, [](framework::dialog& d) {
        choose_map(d, 2);
        emit list(d)->row_double_clicked(1);
        ASSERT_EQ(list(d)->row_count(), 2);
        // The row stays listed under map 2, though its destination map now reads 0x17.
        EXPECT_EQ(list(d)->cell(1, 1), QStringLiteral("17 宛城"));
        EXPECT_EQ(list(d)->cell(1, 2), "44 01 55 02");
        d.click(JumpDlg::IDC_APPLY);
    });
    // Still written in map 2's group, between the other jump to 2 and the one to 5.
    EXPECT_EQ(bytes_t(image().begin() + t0[1], image().begin() + t0[1] + 9),
              zt::jump_bytes(0xE0, {0x11, 7, 0x22, 0xF}, {0x44, 1, 0x55, 2}, 0x17));
}

TEST_F(JumpDlgTest, OddDirectionSurvivesAnUnchangedOkAndTableZeroOffersNone) {
    open();
    ui.on_dialog(JumpInfoDlg::template_number, [](framework::dialog& d) {
        // Table 1's first jump has direction 0x10, which no button matches. No button is checked,
        // and all are enabled except 1073.
        for (const auto& b : JumpInfoDlg::direction_buttons) {
            EXPECT_FALSE(d.item<QRadioButton>(b.id)->isChecked()) << b.id;
            EXPECT_EQ(d.item(b.id)->isEnabled(), b.id != 1073) << b.id;
        }
        EXPECT_FALSE(d.item(JumpInfoDlg::IDC_DEST_MAP)->isEnabled());
        // An OK with nothing touched keeps the 0x10 byte, as the final image check shows.
        d.click(IDOK);
        EXPECT_TRUE(d.ended());
    });
    run(32809, [](framework::dialog& d) {
        choose_map(d, 3);
        emit list(d)->row_double_clicked(0);
        d.click(JumpDlg::IDC_APPLY);
    });
    ui.on_dialog(JumpInfoDlg::template_number, [](framework::dialog& d) {
        for (const auto& b : JumpInfoDlg::direction_buttons) EXPECT_FALSE(d.item(b.id)->isEnabled()) << b.id;
        EXPECT_TRUE(d.item<QRadioButton>(1072)->isChecked());  // the long form shows "上"
        d.click(IDOK);
    });
    run(32808, [](framework::dialog& d) {
        choose_map(d, 5);
        emit list(d)->row_double_clicked(0);
        d.click(JumpDlg::IDC_APPLY);
    });
    // Both unchanged OKs, one on the odd direction and one on the long form, keep every byte.
    EXPECT_EQ(image(), bytes);
}

TEST_F(JumpDlgTest, NewJumpNeedsAStartAndIsFiledUnderItsMap) {
    open();
    ui.expect_message(QString::fromUtf8(res::jump_ends_table));
    ui.on_dialog(JumpInfoDlg::template_number, [this](framework::dialog& d) {
        d.click(IDOK);  // everything 0: its record would end the table
        EXPECT_FALSE(d.ended());
        ui.on_dialog(MapGraphDlg::IDD, [](framework::dialog& map) {
            auto& m = static_cast<MapGraphDlg&>(map).model();
            // The new jump's start is picked with preset map 0.
            EXPECT_EQ(m.info->PresetMap, 0);
            ASSERT_EQ(m.markers.size(), 1u);
            EXPECT_EQ(m.markers[0].label, "入");
            m.picked_coord = {0x07, 2, 0x08, 3};
            map.EndDialog(IDOK);
        });
        d.click(JumpInfoDlg::IDC_PICK_START);
        // Button 1075 gives the direction byte 0x60 in the written record.
        d.item<QRadioButton>(1075)->click();
        d.click(IDOK);
        EXPECT_TRUE(d.ended());
    });
    run(32809, [](framework::dialog& d) {
        choose_map(d, 1);
        d.click(JumpDlg::IDC_ADD);
        ASSERT_EQ(list(d)->row_count(), 1);
        EXPECT_EQ(list(d)->cell(0, 0), "07 02 08 03");
        d.click(JumpDlg::IDC_APPLY);
    });
    // Map 1's group comes before map 3's two jumps.
    const std::size_t at = zt::jump_table_begin[1];
    EXPECT_EQ(bytes_t(image().begin() + at, image().begin() + at + 9),
              zt::jump_bytes(0x60, {0x07, 2, 0x08, 3}, {0, 0, 0, 0}, 1));
    // Table 1's two map-3 jumps and its two closing bytes follow unchanged, 9 bytes later.
    EXPECT_EQ(bytes_t(image().begin() + at + 9, image().begin() + at + 29),
              bytes_t(bytes.begin() + t1[0], bytes.begin() + t1[0] + 20));
}

TEST_F(JumpDlgTest, DeleteErasesTheSelectedJump) {
    open();
    run(32808, [](framework::dialog& d) {
        choose_map(d, 2);
        d.click(JumpDlg::IDC_DELETE);  // nothing selected: nothing happens
        EXPECT_EQ(list(d)->row_count(), 2);
        list(d)->select_row(0);
        d.click(JumpDlg::IDC_DELETE);
        ASSERT_EQ(list(d)->row_count(), 1);
        // The former row 1 moved up after the 0x40 jump was deleted.
        EXPECT_EQ(list(d)->cell(0, 0), "11 07 22 0F");
        // (4224 - 20 - 1) / 9 = 467, one more than at open.
        EXPECT_EQ(free_text(d), QStringLiteral("剩余个数: %1").arg((4224 - 20 - 1) / 9));
        d.click(JumpDlg::IDC_APPLY);
    });
    // Table 0 closes up: the second jump and the long form move to t0[0], and the nine 0xFF bytes
    // follow them.
    bytes_t expected(bytes.begin() + t0[1], bytes.begin() + t0[1] + 20);
    expected.insert(expected.end(), nine_ff.begin(), nine_ff.end());
    EXPECT_EQ(bytes_t(image().begin() + t0[0], image().begin() + t0[0] + 29), expected);
}

} // namespace
