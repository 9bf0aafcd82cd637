/*
 * Builds a game image in which map 0 holds one general whose record carries talk numbers 0x10 and
 * 0x11 under group 1, plants talk texts under keys 0x0110 to 0x0112, and opens it in the main
 * window. The test then drives three nested dialogs through scripted handlers, each registered
 * before the action that opens it: the NPC list, whose double-click opens the NPC info dialog,
 * which in turn opens the talk editor. After Apply on the list it reads the image back to see
 * which talk numbers and which texts were saved.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "framework/code_combo.h"
#include "framework/report_list.h"
#include "mainwnd/zorvan_dlg.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "support/npc_records.h"
#include "support/talk_bank.h"
#include "test_input.h"
#include "text/talk_dlg.h"
#include "text/talk_texts.h"
#include "world/npc_dlg.h"
#include "world/npc_info_dlg.h"

namespace {

using framework::IDCANCEL;
using framework::IDOK;

// Command number passed to run_command to open the NPC list dialog handled below.
constexpr int npc_command = 32788;

// Map 0 holds one general whose talks are group 1, numbers 0x10 and 0x11.
struct NpcTalksTest : ::testing::Test {
    zt::temp_dir dir;
    zt::scripted_services ui;
    std::unique_ptr<CZorvanDlg> w;
    // Absolute offset of the planted NPC record in the image; its bytes 4 and 5 hold the two talk
    // numbers checked at the end.
    std::size_t record = 0;

    void SetUp() override {
        // The character tables go into the config folder that the main window is given at
        // construction.
        zt::write_char_tables(dir / "config");
        zt::image_builder b = zt::plain_image(0);
        zt::plant_hero_table(b, zt::hero_table_plan{});
        zt::npc_plan npcs;
        npcs.lists[0] = {zt::npc_bytes(false, 1, 3, 4, 5, 6, 1, 0x10, 0x11, 0x01)};
        const zt::planted_npcs at = zt::plant_npc_lists(b, npcs);
        record = zt::npc_list_base + at.pointers[0];
        zt::talk_bank_plan talks;
        talks.texts[0x0110] = {0xB0, 0x10, 0x11, 0xFA, 0xB0, 0x12, 0x13, 0xFF};  // 张飞FA辽关
        talks.texts[0x0111] = {0xB0, 0x14, 0xFF};                                // 羽
        talks.texts[0x0112] = {0xB0, 0x15, 0xFF};                                // 刘
        // A talk key is the group in the high byte and the number in the low byte, so group 1 with
        // number 0x10 gives 0x0110.
        zt::plant_talk_bank(b, talks);
        b.write(dir / "game.nes");
        w = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
        w->init_for_test();
        // ASSERT in SetUp ends the test here if the image fails to open.
        ASSERT_TRUE(w->open_image(QString::fromStdString((dir / "game.nes").string())));
    }
    static QString shown(framework::dialog& d, int id) { return d.item<QPlainTextEdit>(id)->toPlainText(); }
    // Reads the text from the window's ROM through a fresh talk table, so it sees what was saved
    // rather than what a dialog is showing.
    nes::game_text_t stored(std::uint16_t key) const { return nes::talk_texts_t(*w->document().rom).text(key); }
};

TEST_F(NpcTalksTest, TalkButtonEditsTheChosenTextAndKeepsItsNumbers) {
    ui.on_dialog(NPCInfoDlg::template_number, [this](framework::dialog& d) {
        // The FA code in the stored text appears as a line break and a space here, while the list
        // at 221 shows it as "FA".
        EXPECT_EQ(shown(d, NPCInfoDlg::IDC_TALK1_TEXT), QStringLiteral("张飞\n 辽关"));
        EXPECT_EQ(shown(d, NPCInfoDlg::IDC_TALK2_TEXT), QStringLiteral("羽"));
        ASSERT_TRUE(zt::pick(d.item<framework::code_combo>(NPCInfoDlg::IDC_TALK2), 0x12));
        EXPECT_EQ(shown(d, NPCInfoDlg::IDC_TALK2_TEXT), QStringLiteral("刘"));
        ui.on_dialog(CTalkDlg::template_number, [](framework::dialog& t) {
            // The editor opens on the key built from group 1 and the newly picked number 0x12.
            EXPECT_EQ(static_cast<CTalkDlg&>(t).key(), 0x0112);
            t.item<QPlainTextEdit>(CTalkDlg::IDC_CURRENT)->setPlainText(QStringLiteral("曹操"));
            t.click(IDOK);
        });
        d.click(NPCInfoDlg::IDC_EDIT_TALK2);
        EXPECT_EQ(shown(d, NPCInfoDlg::IDC_TALK2_TEXT), QStringLiteral("曹操"));
        // A cancelled talk edit changes nothing, not even the numbers.
        ASSERT_TRUE(zt::pick(d.item<framework::code_combo>(NPCInfoDlg::IDC_TALK1), 0x13));
        // This handler is set up before the second talk edit and cancels it.
        ui.on_dialog(CTalkDlg::template_number, [](framework::dialog& t) { t.EndDialog(IDCANCEL); });
        d.click(NPCInfoDlg::IDC_EDIT_TALK1);
        d.EndDialog(IDCANCEL);  // the numbers of the edited text stay
    });
    ui.on_dialog(NPCDlg::template_number, [](framework::dialog& d) {
        auto* list = d.item<framework::report_list>(NPCDlg::IDC_LIST);
        EXPECT_EQ(list->cell(0, 3), QStringLiteral("张飞FA辽关"));
        emit list->row_double_clicked(0);
        // Apply on the NPC list writes the record into the image that the checks below read.
        d.click(NPCDlg::IDC_APPLY);
    });
    w->run_command(npc_command);

    EXPECT_EQ(stored(0x0112), (nes::game_text_t{{0xB0, 0x17}, {0xB0, 0x18}}));
    const auto& image = w->document().rom->data;
    EXPECT_EQ(image[record + 4], 0x10) << "talk 1 was not applied";
    EXPECT_EQ(image[record + 5], 0x12);
}

} // namespace
