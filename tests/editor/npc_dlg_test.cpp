#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "core/master_palette.h"
#include "framework/code_combo.h"
#include "framework/colors.h"
#include "framework/report_list.h"
#include "mainwnd/zorvan_dlg.h"
#include "res/strings.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "support/npc_records.h"
#include "test_input.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/npc_dlg.h"
#include "world/npc_info_dlg.h"
#include "world/npc_table.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using framework::IDCANCEL;
using framework::IDOK;
using script = std::function<void(framework::dialog&)>;

// Map 0: general 1 (张飞), an inn keeper, a recruiter and a plain villager;
// map 3: a villager of model 0x6A without a movement kind (0xF), at cell y
// 0xF; map 2 is empty.
struct NpcDlgTest : ::testing::Test {
    zt::temp_dir dir;
    std::filesystem::path path = dir / "game.nes";
    bytes_t bytes;
    zt::planted_npcs at;
    std::unique_ptr<CZorvanDlg> w;
    zt::scripted_services ui;
    // Changes the lists below before they are planted.
    std::function<void(zt::npc_plan&)> plan_tweak;

    void open(std::size_t spare_pair = 20, const std::function<void(zt::image_builder&)>& tweak = {}) {
        zt::write_char_tables(dir / "config");
        zt::image_builder b = zt::plain_image(0);
        zt::hero_table_plan heroes;
        heroes.names[1] = {0xB0, 0x10, 0x11};
        zt::plant_hero_table(b, heroes);
        zt::npc_plan plan;
        plan.lists[0] = {zt::npc_bytes(false, 1, 3, 4, 5, 6, 1, 0x10, 0x11, 0x01),
                         zt::npc_bytes(true, 0, 1, 1, 1, 1, 0xD, 0, 0, 0x5E),
                         zt::npc_bytes(true, 0, 2, 2, 2, 2, 0xD, 0, 0, 0x10),
                         zt::npc_bytes(true, 0, 2, 2, 2, 2, 0x3, 0, 0, 0x22)};
        plan.lists[3] = {zt::npc_bytes(true, 6, 7, 8, 9, 0xF, 0xF, 0x21, 0x22, 0x6A)};
        plan.spare_pair = spare_pair;
        if (plan_tweak) plan_tweak(plan);
        at = zt::plant_npc_lists(b, plan);
        if (tweak) tweak(b);
        b.write(path);
        w = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
        w->init_for_test();
        ASSERT_TRUE(w->open_image(QString::fromStdString(path.string())));
        bytes = w->document().rom->data;
    }
    // Runs NPC ▸ 设定 with `body` driving the list dialog; the dialog is
    // closed afterwards unless the body ended it.
    void run(const script& body) {
        ui.on_dialog(NPCDlg::template_number, [body](framework::dialog& d) {
            body(d);
            if (!d.ended()) d.EndDialog(IDCANCEL);
        });
        w->run_command(32788);
    }
    static framework::report_list* list(framework::dialog& d) { return d.item<framework::report_list>(NPCDlg::IDC_LIST); }
    static void choose_map(framework::dialog& d, int map) {
        ASSERT_TRUE(zt::pick(d.item<framework::code_combo>(NPCDlg::IDC_MAP), map));
    }
    static QString free_text(framework::dialog& d) { return d.item<QLabel>(NPCDlg::IDC_FREE)->text(); }
    const bytes_t& image() const { return w->document().rom->data; }
    std::size_t record_of(int map) const { return zt::npc_list_base + at.pointers[static_cast<std::size_t>(map)]; }
    // The label a fresh read of the image gives.
    QString fresh_free_text() const {
        return QStringLiteral("可扩展NPC个数: %1").arg(nes::npc_table_t(*w->document().rom).free_slots());
    }
};

TEST_F(NpcDlgTest, OpensOnMapZeroAndAppliesUnchanged) {
    open();
    run([](framework::dialog& d) {
        EXPECT_EQ(d.item<framework::code_combo>(NPCDlg::IDC_MAP)->count(), 160);
        ASSERT_EQ(list(d)->row_count(), 4);
        EXPECT_EQ(list(d)->cell(0, 0), "00");
        EXPECT_EQ(list(d)->cell(0, 1), "01 张飞");
        EXPECT_EQ(list(d)->cell(0, 2), "03 04 05 06");
        EXPECT_EQ(list(d)->cell(1, 1), "宿屋");
        EXPECT_EQ(list(d)->cell(2, 1), "编所");
        EXPECT_EQ(list(d)->cell(3, 1), "22 村民");
        // Talk 01 10 of the zero-filled image: 256 codes 00.
        EXPECT_EQ(list(d)->cell(0, 3), QStringLiteral("00").repeated(256));
        EXPECT_EQ(free_text(d), "可扩展NPC个数: 7");
        choose_map(d, 3);
        EXPECT_EQ(list(d)->row_count(), 1);
        d.click(NPCDlg::IDC_APPLY);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_EQ(image(), bytes);
}

TEST_F(NpcDlgTest, AddingToAnEmptyMapGivesNumberZeroAndApplies) {
    open();
    ui.on_dialog(NPCInfoDlg::template_number, [](framework::dialog& d) { d.click(IDOK); });
    QString shown;
    run([&shown](framework::dialog& d) {
        choose_map(d, 2);
        EXPECT_EQ(list(d)->row_count(), 0);
        d.click(NPCDlg::IDC_ADD);
        ASSERT_EQ(list(d)->row_count(), 1);
        EXPECT_EQ(list(d)->key(0), 0);
        EXPECT_EQ(list(d)->cell(0, 0), "00");
        shown = free_text(d);
        d.click(NPCDlg::IDC_APPLY);
    });
    // A fresh NPC is a villager of model 00, kind 0, at 00 00 00 00.
    EXPECT_EQ(bytes_t(image().begin() + record_of(2), image().begin() + record_of(2) + 8),
              (bytes_t{0x80, 0, 0, 0, 0, 0, 0, 0xFF}));
    // The closing bytes of the empty maps behind it now reach 7 bytes into
    // the spare area, still in front of its pair of 0xFF: read again, 68
    // bytes are free, and the label said so before the apply.
    EXPECT_EQ(shown, "可扩展NPC个数: 7");
    EXPECT_EQ(fresh_free_text(), shown);
}

// Maps 4-191 are empty and the spare area holds 0xFF, so NPCs added on map 2
// push the empty lists' closing bytes into it. The count falls with the room
// really left, the add it no longer allows is refused before the editor
// opens, and the apply takes every NPC the count let in.
TEST_F(NpcDlgTest, FreeCountFallsWhileEmptyListsGrowIntoTheSpareArea) {
    open(20, [](zt::image_builder& b) { b.fill(zt::npc_spare, 88, 0xFF); });
    ui.expect_message(QString::fromUtf8(res::npc_no_free_slot));
    QStringList shown;
    run([&](framework::dialog& d) {
        choose_map(d, 2);
        shown << free_text(d);
        while (shown.back() != "可扩展NPC个数: 0" && shown.size() <= 20) {
            ui.on_dialog(NPCInfoDlg::template_number, [](framework::dialog& e) { e.click(IDOK); });
            d.click(NPCDlg::IDC_ADD);
            shown << free_text(d);
        }
        d.click(NPCDlg::IDC_ADD);
        EXPECT_EQ(list(d)->row_count(), 12);
        d.click(NPCDlg::IDC_APPLY);
        EXPECT_TRUE(d.ended());
    });
    // 88 bytes less 7 for each NPC, in slots of 9.
    QStringList expected;
    for (int n : {9, 9, 8, 7, 6, 5, 5, 4, 3, 2, 2, 1, 0}) expected << QStringLiteral("可扩展NPC个数: %1").arg(n);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(fresh_free_text(), expected.back());
    EXPECT_EQ(ui.dialogs_run().size(), 1u + 12u);
}

TEST_F(NpcDlgTest, AddingWithoutAFreeSlotIsRefusedBeforeTheEditor) {
    open(88);  // the spare area is all used
    ui.expect_message(QString::fromUtf8(res::npc_no_free_slot));
    run([](framework::dialog& d) {
        EXPECT_EQ(free_text(d), "可扩展NPC个数: 0");
        choose_map(d, 2);
        d.click(NPCDlg::IDC_ADD);  // no NPC editor opens
        EXPECT_EQ(list(d)->row_count(), 0);
        d.click(NPCDlg::IDC_APPLY);
    });
    EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{NPCDlg::template_number}));
    EXPECT_EQ(image(), bytes);
}

// Map 159 holds the last list (maps 160-191 share it), right in front of a
// spare area of 0xFF. Two NPCs added there take 14 of its bytes; removing one
// after the apply leaves its bytes in the spare area, so the count stays at
// what the image reads as, both times.
TEST_F(NpcDlgTest, FreeCountIsWhatTheImageReadsAsAfterAddAndDelete) {
    plan_tweak = [](zt::npc_plan& p) {
        p.lists[159] = {zt::npc_bytes(true, 0, 1, 1, 1, 1, 0, 0, 0, 0x11)};
        for (int m = 160; m < 192; ++m) p.share_with[m] = 159;
    };
    open(20, [](zt::image_builder& b) { b.fill(zt::npc_spare, 88, 0xFF); });
    ui.on_dialog(NPCInfoDlg::template_number, [](framework::dialog& d) { d.click(IDOK); });
    ui.on_dialog(NPCInfoDlg::template_number, [](framework::dialog& d) { d.click(IDOK); });
    run([](framework::dialog& d) {
        EXPECT_EQ(free_text(d), "可扩展NPC个数: 9");
        choose_map(d, 159);
        d.click(NPCDlg::IDC_ADD);
        d.click(NPCDlg::IDC_ADD);
        EXPECT_EQ(free_text(d), "可扩展NPC个数: 8");  // 88 - 13
        d.click(NPCDlg::IDC_APPLY);
    });
    EXPECT_EQ(fresh_free_text(), "可扩展NPC个数: 8");
    run([](framework::dialog& d) {
        EXPECT_EQ(free_text(d), "可扩展NPC个数: 8");
        choose_map(d, 159);
        list(d)->select_row(2);
        d.click(NPCDlg::IDC_DELETE);
        EXPECT_EQ(free_text(d), "可扩展NPC个数: 8");
        d.click(NPCDlg::IDC_APPLY);
    });
    EXPECT_EQ(fresh_free_text(), "可扩展NPC个数: 8");
}

// Maps 0x0D and 0x0F keep one list, and the special map 0x0E between them is
// stored with it: an NPC added on 0x0D shows on 0x0F, and the table applies.
TEST_F(NpcDlgTest, MapsSharingAListAcrossASpecialMapAreEditedAsOne) {
    plan_tweak = [](zt::npc_plan& p) {
        p.lists[0x0F] = {zt::npc_bytes(true, 0, 4, 4, 4, 4, 3, 0, 0, 0x22)};
        p.share_with[0x0D] = 0x0F;
        p.share_with[0x0E] = 0x0F;
    };
    open();
    ui.on_dialog(NPCInfoDlg::template_number, [](framework::dialog& d) { d.click(IDOK); });
    run([](framework::dialog& d) {
        choose_map(d, 0x0D);
        EXPECT_EQ(list(d)->row_count(), 1);
        d.click(NPCDlg::IDC_ADD);
        choose_map(d, 0x0F);
        ASSERT_EQ(list(d)->row_count(), 2);
        EXPECT_EQ(list(d)->cell(1, 1), "00 村民");
        choose_map(d, 0x0E);
        EXPECT_EQ(list(d)->row_count(), 0);
        d.click(NPCDlg::IDC_APPLY);
        EXPECT_TRUE(d.ended());
    });
    nes::npc_table_t again(*w->document().rom);
    EXPECT_EQ(&again.list(0x0D), &again.list(0x0F));
    EXPECT_EQ(again.list(0x0F).size(), 2u);
    EXPECT_TRUE(again.list(0x0E).empty());
}

// Map 0's pointer leads into the chest records in front of the lists: the
// apply is refused and writes nothing.
TEST_F(NpcDlgTest, ListLedInFrontOfItsRegionIsRefused) {
    open(20, [](zt::image_builder& b) {
        const std::size_t chest = zt::npc_pointer_low - 0x20;
        b.poke(chest, {0xFF});
        const auto p = static_cast<std::uint16_t>(chest - zt::npc_list_base);
        b.poke(zt::npc_pointer_low, {static_cast<std::uint8_t>(p)});
        b.poke(zt::npc_pointer_high, {static_cast<std::uint8_t>(p >> 8)});
    });
    ui.on_dialog(NPCInfoDlg::template_number, [](framework::dialog& d) { d.click(IDOK); });
    ui.expect_message(QString::fromUtf8(res::npc_data_too_big));
    run([](framework::dialog& d) {
        EXPECT_EQ(list(d)->row_count(), 0);
        d.click(NPCDlg::IDC_ADD);
        d.click(NPCDlg::IDC_APPLY);
        EXPECT_FALSE(d.ended());
    });
    EXPECT_EQ(image(), bytes);
}

TEST_F(NpcDlgTest, EditorKeepsWhatItsControlsCannotShow) {
    open();
    ui.on_dialog(NPCInfoDlg::template_number, [](framework::dialog& d) {
        for (int id : NPCInfoDlg::movement_ids) EXPECT_FALSE(d.item<QRadioButton>(id)->isChecked()) << id;
        auto* roles = d.item<framework::code_combo>(NPCInfoDlg::IDC_ROLE);
        EXPECT_TRUE(roles->placeholder_selected());
        EXPECT_EQ(roles->currentText(), "6A");
        EXPECT_FALSE(d.item(NPCInfoDlg::IDC_HAS_EVENT)->isEnabled());
        EXPECT_TRUE(d.item(NPCInfoDlg::IDC_EDIT_TALK1)->isEnabled());  // the bank is there
        d.click(IDOK);
        EXPECT_TRUE(d.ended());
    });
    run([](framework::dialog& d) {
        choose_map(d, 3);
        emit list(d)->row_double_clicked(0);
        d.click(NPCDlg::IDC_APPLY);
    });
    EXPECT_EQ(image(), bytes);
}

TEST_F(NpcDlgTest, VillagerWhoseRecordWouldEndItsListIsRefused) {
    open();
    ui.expect_message(QString::fromUtf8(res::npc_villager_ends_list));
    ui.on_dialog(NPCInfoDlg::template_number, [](framework::dialog& d) {
        ASSERT_TRUE(zt::pick(d.item<framework::code_combo>(NPCInfoDlg::IDC_TALK_GROUP), 7));
        d.click(IDOK);
        EXPECT_FALSE(d.ended());
        d.EndDialog(IDCANCEL);
    });
    run([](framework::dialog& d) {
        choose_map(d, 3);
        emit list(d)->row_double_clicked(0);
        d.click(NPCDlg::IDC_APPLY);
    });
    EXPECT_EQ(image(), bytes);
}

TEST_F(NpcDlgTest, PickedPlaceAndGeneralFlagSurviveACancel) {
    open();
    ui.on_dialog(NPCInfoDlg::template_number, [this](framework::dialog& d) {
        ui.on_dialog(MapGraphDlg::IDD, [](framework::dialog& map) {
            auto& m = static_cast<MapGraphDlg&>(map).model();
            ASSERT_EQ(m.markers.size(), 1u);
            EXPECT_EQ(m.markers[0].label, "22 村民");
            EXPECT_EQ(m.markers[0].coord, (nes::map_coord_t{2, 2, 2, 2}));
            m.picked_coord = {0x11, 0x0C, 0x13, 0x0E};
            map.EndDialog(IDOK);
        });
        d.click(NPCInfoDlg::IDC_PICK);
        EXPECT_EQ(d.item<QLabel>(NPCInfoDlg::IDC_COORD)->text(), "11 0C 13 0E");
        d.click(NPCInfoDlg::IDC_IS_GENERAL);
        d.EndDialog(IDCANCEL);
    });
    run([](framework::dialog& d) {
        emit list(d)->row_double_clicked(3);
        EXPECT_EQ(list(d)->cell(3, 2), "11 0C 13 0E");
        d.click(NPCDlg::IDC_APPLY);
    });
    const std::size_t r = record_of(0) + 3 * 7;
    EXPECT_EQ(bytes_t(image().begin() + r, image().begin() + r + 7), (bytes_t{0x0E, 0x13, 0x3C, 0x11, 0, 0, 0x22}));
}

TEST_F(NpcDlgTest, DeleteErasesTheSelectedNpcAndShowMapOpensThePlainMap) {
    open();
    ui.on_dialog(MapGraphDlg::IDD, [this](framework::dialog& map) {
        EXPECT_TRUE(static_cast<MapGraphDlg&>(map).model().markers.empty());
        // The NPC editor hands the document's bank on to the map it opens.
        ASSERT_NE(w->document().talks, nullptr);
        EXPECT_EQ(static_cast<MapGraphDlg&>(map).model().talks, w->document().talks.get());
        map.EndDialog(IDOK);
    });
    run([](framework::dialog& d) {
        d.click(NPCDlg::IDC_DELETE);  // nothing selected: nothing happens
        EXPECT_EQ(list(d)->row_count(), 4);
        d.click(NPCDlg::IDC_SHOW_MAP);
        list(d)->select_row(1);
        d.click(NPCDlg::IDC_DELETE);
        ASSERT_EQ(list(d)->row_count(), 3);
        EXPECT_EQ(list(d)->key(1), 2);
        // The removed record lay in front of the spare area, whose bytes the
        // apply leaves as they are: the count read again stays where it was.
        EXPECT_EQ(free_text(d), "可扩展NPC个数: 7");
        d.click(NPCDlg::IDC_APPLY);
    });
    EXPECT_EQ(fresh_free_text(), "可扩展NPC个数: 7");
    EXPECT_EQ(image()[record_of(0) + 7], 0x82);  // the recruiter moved into the inn keeper's place
    EXPECT_EQ(image()[record_of(0) + 13], 0x10);
    const nes::rom_t& rom = *w->document().rom;
    EXPECT_EQ(rom.split_word(zt::npc_pointer_low + 1, zt::npc_pointer_high + 1), at.pointers[1] - 7);
}

TEST_F(NpcDlgTest, PreviewDrawsTheGeneralsSixFramesInItsPalette) {
    // General 1's descriptor names frames 0-5 of bank 0x80, whose tiles hold
    // colour 1 only; his palette key (0) gives colour 1 the index 0x16.
    open(20, [](zt::image_builder& b) {
        for (std::size_t t = 0; t < 6 * 4; ++t) b.fill(0xC010 + t * 16, 8, 0xFF);  // plane 0 set
        b.fill(0x67A10, 0x200, 0).poke(0x5C010, {0x80, 0, 1, 2, 3, 4, 5});
        b.poke(0x6BA01, {0x0F, 0x16, 0x27, 0x30});
        b.bytes()[zt::hero_record_base + b.bytes()[zt::hero_pointer_low + 1] +
                  (b.bytes()[zt::hero_pointer_high + 1] << 8)] &= 0xF0;  // palette key 0
    });
    ui.on_dialog(NPCInfoDlg::template_number, [](framework::dialog& d) {
        const QImage shot = d.item(NPCInfoDlg::IDC_PREVIEW)->grab().toImage();
        const QRgb red = framework::to_qcolor(nes::index_color(0x16)).rgb();
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(shot.pixel(10 + 20 * k, 5), red) << k;
            EXPECT_EQ(shot.pixel(10 + 20 * k + 15, 5 + 15), red) << k;
            EXPECT_EQ(shot.pixel(10 + 20 * k + 17, 5), qRgb(0, 0, 0)) << k;
        }
        d.EndDialog(IDCANCEL);
    });
    run([](framework::dialog& d) { emit list(d)->row_double_clicked(0); });
}

} // namespace
