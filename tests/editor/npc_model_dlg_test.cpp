#include <gtest/gtest.h>

#include <functional>

#include "framework/code_combo.h"
#include "framework/nes_color_button.h"
#include "framework/report_list.h"
#include "model_dialogs_fixture.h"
#include "scripted_services.h"
#include "test_input.h"
#include "world/npc_model_dlg.h"

namespace {

using framework::code_combo;
using framework::report_list;

struct npc_model_dialog {
    zt::image_builder image;
    zt::model_dialog_tables t{image};
    NPCModelDlg d{t.rom, t.palettes, t.models};
    explicit npc_model_dialog(zt::image_builder built = zt::model_dialog_image()) : image(std::move(built)) {
        d.init_for_test();
    }
    code_combo* keys() { return d.item<code_combo>(NPCModelDlg::IDC_KEY); }
    code_combo* descriptors() { return d.item<code_combo>(NPCModelDlg::IDC_DESCRIPTOR); }
    report_list* list() { return d.item<report_list>(NPCModelDlg::IDC_LIST); }
};

TEST(NPCModelDlg, UnchangedApplyKeepsTheImage) {
    zt::scripted_services ui;
    {   // a row selected: its palette 00 45 16 30 goes back as it came
        npc_model_dialog m;
        ASSERT_EQ(m.list()->row_count(), 112);
        EXPECT_EQ(m.list()->cell(4, 2), "00");
        m.list()->select_row(4);
        EXPECT_EQ(m.d.color_indices(), (std::array<int, 4>{0x00, 0x45, 0x16, 0x30}));
        EXPECT_EQ(m.keys()->code(), 0);
        EXPECT_EQ(m.descriptors()->code(), 4);
        m.d.click(framework::IDOK);
        EXPECT_TRUE(m.d.ended());
        EXPECT_EQ(m.t.rom.data, m.image.bytes());
    }
    {   // nothing selected: the combos store nothing, no palette is written
        npc_model_dialog m;
        const auto block = m.t.models.block;
        EXPECT_EQ(m.d.selected_row(), -1);
        zt::pick(m.keys(), 5);
        zt::pick(m.descriptors(), 0x30);
        EXPECT_EQ(m.t.models.block, block);
        m.d.item<framework::nes_color_button>(1094)->set_index(0x2A);
        m.d.click(framework::IDOK);
        EXPECT_EQ(m.t.rom.data, m.image.bytes());
    }
}

TEST(NPCModelDlg, ChoicesEditTheSelectedEntry) {
    zt::scripted_services ui;
    npc_model_dialog m;
    // model 1 has key 3, which 1016 does not offer: it stays through a descriptor choice
    m.list()->select_row(1);
    EXPECT_TRUE(m.keys()->placeholder_selected());
    EXPECT_EQ(m.keys()->code(), 3);
    EXPECT_EQ(m.d.color_indices(), (std::array<int, 4>{0, 0, 0, 0}));
    ASSERT_TRUE(zt::pick(m.descriptors(), 0x22));
    EXPECT_EQ(m.t.models.block[1].palette_key, 3);
    EXPECT_EQ(m.t.models.block[1].descriptor, 0x22);
    EXPECT_EQ(m.list()->cell(1, 1), "22");

    // picking a key stores it with the descriptor and shows its palette
    ASSERT_TRUE(zt::pick(m.keys(), 10));
    EXPECT_EQ(m.t.models.block[1].palette_key, 10);
    EXPECT_EQ(m.list()->cell(1, 2), "0A");
    EXPECT_EQ(m.d.color_indices(), (std::array<int, 4>{0x02, 0x12, 0x22, 0x32}));

    // a colour pick goes to that key's palette on 应用, with the table saved
    auto* button = m.d.item<framework::nes_color_button>(1095);
    button->cell(0x2A)->click();
    EXPECT_EQ(button->index(), 0x2A);
    m.d.click(framework::IDOK);
    std::vector<std::uint8_t> expected = m.image.bytes();
    expected[0x6BA01 + 8 + 1] = 0x2A;
    const std::size_t entry = 0x64010 + m.t.models.pointers[1];
    expected[entry] = 10;
    expected[entry + 1] = 0x22;
    EXPECT_EQ(m.t.rom.data, expected);
}

// Either damage would have the save write where no model may go: past the
// bank, or over the general records in front of the models.
TEST(NPCModelDlg, RefusedApplyWritesNothingAndStaysOpen) {
    struct case_t {
        const char* what;
        std::function<void(zt::image_builder&)> damage;
        int row = 1;  // the model edited
    };
    const case_t cases[] = {
        {"model 111's entry would take the bank's last byte and the one behind it",
         [](zt::image_builder& image) { image.split_pointers(0x6E010 + 111, 0x6E080 + 111, {0xBFFF}); }},
        {"model 0's pointer moved into general 5's record",
         [](zt::image_builder& image) {
             const auto& bytes = image.bytes();
             const auto general5 = static_cast<std::uint16_t>(bytes[0x6DE10 + 5] | bytes[0x6DF10 + 5] << 8);
             image.split_pointers(0x6E010, 0x6E080, {static_cast<std::uint16_t>(general5 + 4)});
         }},
        // General 255's record ends at model 0 with B0 12 B0 13 FF, one byte
        // more than the writer would give the name; model 0 sits on the FF.
        {"model 0 on the closing byte of a name stored longer than written",
         [](zt::image_builder& image) {
             const auto& bytes = image.bytes();
             const auto first = static_cast<std::uint16_t>(bytes[0x6E010] | bytes[0x6E080] << 8);
             image.split_pointers(0x6DE10 + 255, 0x6DF10 + 255, {static_cast<std::uint16_t>(first - 30)});
             image.poke(0x64010 + first - 5, {0xB0, 0x12, 0xB0, 0x13, 0xFF});
             image.split_pointers(0x6E010, 0x6E080, {static_cast<std::uint16_t>(first - 1)});
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zt::scripted_services ui;
        zt::image_builder image = zt::model_dialog_image();
        c.damage(image);
        npc_model_dialog m(image);
        const std::vector<std::uint8_t> general5 = m.t.heroes[5].record(false);
        m.list()->select_row(c.row);
        ASSERT_TRUE(zt::pick(m.keys(), 10));
        ASSERT_TRUE(zt::pick(m.descriptors(), 0x22));
        m.d.item<framework::nes_color_button>(1095)->cell(0x2A)->click();

        ui.expect_message(QStringLiteral("NPC模型数据超出可用空间，不能保存"));
        m.d.click(framework::IDOK);
        EXPECT_FALSE(m.d.ended());
        EXPECT_EQ(m.t.rom.data, m.image.bytes());
        EXPECT_EQ(nes::hero_table_t(m.t.rom)[5].record(false), general5);
        EXPECT_EQ(m.t.palettes.get_sprite_palette(10), 0x32221202u);
        // The edits are still there to change or to drop.
        EXPECT_EQ(m.t.models.block[static_cast<std::size_t>(c.row)], (nes::sprite_model_entry_t{10, 0x22}));
        EXPECT_EQ(m.d.color_indices()[1], 0x2A);
    }
}

} // namespace
