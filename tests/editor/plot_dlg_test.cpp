/*
 * Tests the stratagem tab through the plot_window fixture. open() loads a built image, list() is
 * the tab's report list, and record(n) decodes record n. double_click(n) runs PlotDlg under a
 * script registered beforehand with scripted_services::on_dialog, which edits fields and then
 * clicks OK or cancels. Results are checked against the fixture's bytes copy of the opened image.
 * Unchanged or refused edits must write nothing, and accepted ones must rewrite the packed name
 * table, the record columns and the row. A refusal shows its message and leaves the dialog open
 * until the script cancels it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>

#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/report_list.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/plot_dlg.h"
#include "records/plot_table.h"
#include "res/strings.h"
#include "plot_window.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "support/plot_records.h"
#include "test_input.h"
#include "text/pc_glyph_source.h"
#include "text/talk_text_glyphs.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using framework::IDCANCEL;
using framework::IDOK;

using PlotListTest = zt::plot_window;

TEST_F(PlotListTest, TabFillsOneRowPerStratagem) {
    zt::scripted_services ui;
    open();
    // Fifty-five records, one row each, keyed by their index, so the last row has key 54.
    ASSERT_EQ(list()->row_count(), 55);
    EXPECT_EQ(list()->key(54), 54);
    // 10: level 11, type 2 (石计), SP 0x3A, target 1 (本方), flag 0x80.
    EXPECT_EQ(list()->cell(10, 0), "0A");
    EXPECT_EQ(list()->cell(10, 2), "石计");
    EXPECT_EQ(list()->cell(10, 3), "11");
    EXPECT_EQ(list()->cell(10, 4), QString::number(0x3A));
    EXPECT_EQ(list()->cell(10, 5), "本方");
    // Column 6 marks the 0x80 flag with "*"; record 11 lacks it and shows nothing.
    EXPECT_EQ(list()->cell(10, 6), "*");
    EXPECT_EQ(list()->cell(11, 6), "");
    EXPECT_EQ(list()->cell(1, 1), "张飞");
    EXPECT_EQ(list()->cell(25, 2), "阵型");
    // Codes without a name show empty names.
    EXPECT_EQ(list()->cell(7, 2), "");
    EXPECT_EQ(list()->cell(7, 5), "");
}

TEST_F(PlotListTest, UnchangedOkLeavesTheImageAlone) {
    zt::scripted_services ui;
    open();
    // Record 1 is the named one, record 7 has the unnamed codes, and 0 and 54 are the two ends.
    // Each gets an OK with nothing changed, and the image must still equal bytes after every one.
    for (int n : {1, 7, 0, 54}) {
        SCOPED_TRACE(n);
        ui.on_dialog(PlotDlg::template_number, [&](framework::dialog& d) {
            EXPECT_EQ(d.windowTitle(), "计策信息");
            EXPECT_EQ(d.item<QLineEdit>(1003)->text(), n == 1 ? "张飞" : "");
            EXPECT_EQ(d.item<framework::code_combo>(1009)->code(), record(n).level);
            EXPECT_EQ(d.item<QLineEdit>(1004)->text(), QString::number(record(n).our_sp));
            if (n == 7) {
                // The unnamed codes are kept as they are.
                EXPECT_TRUE(d.item<framework::code_combo>(1008)->placeholder_selected());
                EXPECT_TRUE(d.item<framework::code_combo>(1011)->placeholder_selected());
            }
            d.click(IDOK);
        });
        double_click(n);
        EXPECT_EQ(rom().data, bytes);
    }
    // After four untouched OKs, record 7 still holds its unnamed type 0x09 and its row still shows
    // level 8.
    EXPECT_EQ(record(7).type, 0x09);
    EXPECT_EQ(list()->cell(7, 3), "8");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(PlotListTest, NumbersOutOfRangeAreRefusedBeforeAnythingIsStored) {
    struct field_case {
        int id;
        const char* text;
    };
    // Field 1004 gets 300, one past the byte range, and field 1005 is emptied. Both must be
    // refused with the same range message.
    for (const field_case c : {field_case{1004, "300"}, field_case{1005, ""}}) {
        SCOPED_TRACE(c.text);
        zt::scripted_services ui;
        open();
        const nes::plot_t was = record(2);
        ui.on_dialog(PlotDlg::template_number, [&](framework::dialog& d) {
            // A valid name and type are changed first, so the test also shows that these were not
            // stored when the number was refused.
            zt::type_text(d.item<QLineEdit>(1003), QStringLiteral("关羽"));
            zt::pick(d.item<framework::code_combo>(1008), 3);
            d.item<QLineEdit>(c.id)->setText(QString::fromUtf8(c.text));
            ui.expect_message("请输入一个介于 0 和 255 之间的整数。");
            d.click(IDOK);
            EXPECT_FALSE(d.ended());
            // The refusal kept the dialog open, so the script closes it itself.
            d.EndDialog(IDCANCEL);
        });
        double_click(2);
        EXPECT_EQ(rom().data, bytes);
        EXPECT_EQ(record(2).name, was.name);
        EXPECT_EQ(record(2).type, was.type);
        EXPECT_EQ(ui.messages().size(), 1u);
    }
}

TEST_F(PlotListTest, AnEditedStratagemIsSavedAndItsRowRewritten) {
    zt::scripted_services ui;
    open();
    // Record 3's name pointer, read before the edit, so the shift of the later names can be
    // measured.
    const std::uint16_t pointer3 = rom().split_word(zt::plot_pointer_low + 3, zt::plot_pointer_high + 3);
    ui.on_dialog(PlotDlg::template_number, [&](framework::dialog& base) {
        auto& d = dynamic_cast<PlotDlg&>(base);
        const nes::text_codec_t& codec = *w->document().text_codec;
        // A copy of the codec's talk codes, to prove that the live preview assigns no new codes
        // while typing.
        const auto codes_before = codec.talk_codes;
        zt::type_text(d.item<QLineEdit>(1003), QStringLiteral("关羽刘"));
        // The preview follows the typing without giving codes.
        EXPECT_EQ(d.preview(), nes::talk_text_glyphs({{0xB0, 0x13}, {0xB0, 0x14}, {0xB0, 0x15}},
                                                     *w->document().talk_font));
        EXPECT_EQ(codec.talk_codes, codes_before);
        zt::pick(d.item<framework::code_combo>(1008), 0x0E);
        zt::pick(d.item<framework::code_combo>(1009), 200);
        d.item<QLineEdit>(1004)->setText("77");
        zt::pick(d.item<framework::code_combo>(1011), 0x80);
        d.item<QCheckBox>(1014)->setChecked(true);
        d.click(IDOK);
    });
    double_click(2);

    const std::size_t name2 = zt::plot_name_base + rom().split_word(zt::plot_pointer_low + 2, zt::plot_pointer_high + 2);
    // The stored name is one 0xB0 byte, then the three codes, then the 0xFF terminator: five bytes
    // where the old name took four.
    EXPECT_EQ(rom().read(name2, 5), (bytes_t{0xB0, 0x13, 0x14, 0x15, 0xFF}));
    // 曹操 (3 bytes and 0xFF) became four bytes and 0xFF: later names move up.
    EXPECT_EQ(rom().split_word(zt::plot_pointer_low + 3, zt::plot_pointer_high + 3), pointer3 + 1);
    EXPECT_EQ(rom().byte(zt::plot_type + 2), 0x0E);
    EXPECT_EQ(rom().byte(zt::plot_level + 2), 200);
    EXPECT_EQ(rom().byte(zt::plot_our_sp + 2), 77);
    EXPECT_EQ(rom().byte(zt::plot_our_target + 2), 0x80);
    // Ticking checkbox 1014 stores 0x80 at plot_always_success for record 2.
    EXPECT_EQ(rom().byte(zt::plot_always_success + 2), 0x80);
    // The byte behind the name region still holds the sentinel, so moving the names up stayed
    // inside the region.
    EXPECT_EQ(rom().byte(zt::plot_names_end), zt::plot_sentinel);
    EXPECT_EQ(list()->cell(2, 0), "02");
    EXPECT_EQ(list()->cell(2, 1), "关羽刘");
    // The row is rebuilt from the new codes: type 0x0E names 计谋 and target 0x80 names 对方.
    EXPECT_EQ(list()->cell(2, 2), "计谋");
    EXPECT_EQ(list()->cell(2, 3), "200");
    EXPECT_EQ(list()->cell(2, 4), "77");
    EXPECT_EQ(list()->cell(2, 5), "对方");
    EXPECT_EQ(list()->cell(2, 6), "*");
}

TEST_F(PlotListTest, ANameThatNoLongerFitsIsRefusedInTheDialog) {
    zt::scripted_services ui;
    // Stratagem 10's long name leaves two bytes free before the chest pointers.
    open([](zt::plot_table_plan& plan) {
        // Name 10 becomes one 0xB0 byte and 168 codes of 0x10, which leaves two free bytes.
        plan.names[10] = bytes_t(1 + 168, 0x10);
        plan.names[10][0] = 0xB0;
    });
    ASSERT_EQ(w->document().plots->packed_end(), zt::plot_names_end - 2);
    const nes::plot_t was = record(3);
    ui.on_dialog(PlotDlg::template_number, [&](framework::dialog& d) {
        zt::type_text(d.item<QLineEdit>(1003), QStringLiteral("关羽刘备"));  // three bytes more
        zt::pick(d.item<framework::code_combo>(1009), 9);
        ui.expect_message(QString::fromUtf8(res::plot_names_do_not_fit));
        d.click(IDOK);
        EXPECT_FALSE(d.ended());
        zt::type_text(d.item<QLineEdit>(1003), QStringLiteral("关羽刘"));  // two more: fits exactly
        d.click(IDOK);
    });
    double_click(3);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(record(3).level, 9);
    // The one-byte name growth used both free bytes, so the region's last byte is now the final
    // name's 0xFF terminator, with the sentinel right behind it.
    EXPECT_EQ(rom().byte(zt::plot_names_end - 1), 0xFF);
    EXPECT_EQ(rom().byte(zt::plot_names_end), zt::plot_sentinel);

    // Refused and then closed: the record and the image stay as they were.
    const bytes_t now = rom().data;
    const nes::plot_t four = record(4);
    ui.on_dialog(PlotDlg::template_number, [&](framework::dialog& d) {
        // Record 3 already used the two spare bytes, so any growth of record 4's name must be
        // refused.
        zt::type_text(d.item<QLineEdit>(1003), QStringLiteral("关羽"));  // one byte more, none free
        d.item<QLineEdit>(1004)->setText("1");
        ui.expect_message(QString::fromUtf8(res::plot_names_do_not_fit));
        d.click(IDOK);
        EXPECT_FALSE(d.ended());
        d.EndDialog(IDCANCEL);
    });
    double_click(4);
    EXPECT_EQ(rom().data, now);
    EXPECT_EQ(record(4).name, four.name);
    EXPECT_EQ(record(4).our_sp, four.our_sp);
    // Confirms that record 3's stored level 9 was a real change and not its old value.
    EXPECT_NE(was.level, 9);
}

TEST_F(PlotListTest, NamesOutsideTheirRegionAreRefusedWithTheirOwnMessage) {
    zt::scripted_services ui;
    // The image is built with zt::move_plot_name0_in_front, and OK must then fail with
    // plot_records_do_not_fit rather than the names message.
    open({}, zt::move_plot_name0_in_front);
    const nes::plot_t was = record(2);
    ui.on_dialog(PlotDlg::template_number, [&](framework::dialog& d) {
        zt::pick(d.item<framework::code_combo>(1009), 9);
        ui.expect_message(QString::fromUtf8(res::plot_records_do_not_fit));
        d.click(IDOK);
        EXPECT_FALSE(d.ended());
        d.EndDialog(IDCANCEL);
    });
    double_click(2);
    EXPECT_EQ(ui.message_texts(), QStringList{"计策数据超出可用空间，不能保存"});
    EXPECT_EQ(record(2).level, was.level);
    EXPECT_EQ(rom().data, bytes);
}

TEST_F(PlotListTest, ASaveRefusedAfterTheDialogSaysSoAndKeepsTheRecordAndItsRow) {
    zt::scripted_services ui;
    open();
    const nes::plot_t was = record(2);
    bytes_t expected;
    // This message is expected after the dialog has closed, from the save that follows it.
    ui.expect_message(QString::fromUtf8(res::plot_records_do_not_fit));
    ui.on_dialog(PlotDlg::template_number, [&](framework::dialog& d) {
        zt::type_text(d.item<QLineEdit>(1003), QStringLiteral("关羽"));
        zt::pick(d.item<framework::code_combo>(1009), 9);
        d.click(IDOK);
        // The dialog's own checks pass, so it ends before the image is changed behind its back.
        ASSERT_TRUE(d.ended());
        // Between the dialog's check and the save, stratagem 0's name comes
        // to lie in front of the region (0x685C0).
        w->document().rom->set_byte(zt::plot_pointer_high, 0x85);
        // The snapshot includes the one poked byte, so the later comparison shows that the refused
        // save added nothing.
        expected = rom().data;
    });
    double_click(2);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(rom().data, expected) << "the refused save wrote nothing";
    EXPECT_EQ(record(2).name, was.name);
    EXPECT_EQ(record(2).level, was.level);
    // The row is not rewritten either: it keeps the old name and level.
    EXPECT_EQ(list()->cell(2, 1), "曹操");
    EXPECT_EQ(list()->cell(2, 3), QString::number(was.level));
}

TEST_F(PlotListTest, ANameSetWithoutKeyPressesIsApplied) {
    zt::scripted_services ui;
    open();
    ui.on_dialog(PlotDlg::template_number, [&](framework::dialog& d) {
        // As the accessibility interface sets it: no key press, no textEdited.
        d.item<QLineEdit>(1003)->setText(QStringLiteral("关羽"));
        d.click(IDOK);
        EXPECT_TRUE(d.ended());
    });
    double_click(2);
    const std::size_t name2 = zt::plot_name_base + rom().split_word(zt::plot_pointer_low + 2, zt::plot_pointer_high + 2);
    // Even with no textEdited signal, the name is encoded on OK as 0xB0, two codes and 0xFF.
    EXPECT_EQ(rom().read(name2, 4), (bytes_t{0xB0, 0x13, 0x14, 0xFF}));
    EXPECT_EQ(list()->cell(2, 1), "关羽");
}

TEST_F(PlotListTest, ANameThatLeavesNothingToStoreIsRefusedWithAMessage) {
    // The empty name and the Latin-only name are both expected to leave nothing to store, and both
    // must give name_has_no_chars.
    for (const char* typed : {"", "Guan Yu"}) {
        SCOPED_TRACE(typed);
        zt::scripted_services ui;
        open();
        const nes::plot_t was = record(2);
        ui.expect_message(QString::fromUtf8(res::name_has_no_chars));
        ui.on_dialog(PlotDlg::template_number, [&](framework::dialog& d) {
            zt::type_text(d.item<QLineEdit>(1003), QString::fromUtf8(typed));
            zt::pick(d.item<framework::code_combo>(1009), 9);
            d.click(IDOK);
            EXPECT_FALSE(d.ended());
            d.EndDialog(IDCANCEL);
        });
        double_click(2);
        EXPECT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(rom().data, bytes);
        EXPECT_EQ(record(2).name, was.name);
        EXPECT_EQ(record(2).level, was.level);
    }
}

TEST_F(PlotListTest, OnlyTypeFourRecordsOfTheFormationSlotsOpenTheFormationEditor) {
    zt::scripted_services ui;
    // Record 5 is retyped to 4 and record 22 to 3.
    open({}, [](zt::image_builder& b) { b.poke(zt::plot_type + 5, {0x04}).poke(zt::plot_type + 22, {0x03}); });
    for (int n : {5, 22, 21, 30}) {
        // Only records 21 and 30 may open dialog 160. Record 5 gets PlotDlg despite type 4, and
        // record 22 gets PlotDlg because it is now type 3; the order is checked through
        // dialogs_run.
        ui.on_dialog(n >= 21 && n != 22 ? 160 : PlotDlg::template_number,
                     [](framework::dialog& d) { d.EndDialog(IDCANCEL); });
        double_click(n);
    }
    EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{PlotDlg::template_number, PlotDlg::template_number, 160, 160}));
    EXPECT_EQ(rom().data, bytes);
}

// Draws every new character as horizontal stripes.
class striped_glyph_source : public nes::pc_glyph_source_t {
public:
    explicit striped_glyph_source(const std::filesystem::path& base) : pc_glyph_source_t(base) {}
    // Returns 256 pixels in rows of 16, where pixel i is (i / 16) % 2. Even rows are 0 and odd
    // rows are 1, and drawn is set so the glyph counts as rendered.
    nes::pc_glyph_t render(std::string_view) override {
        nes::pc_glyph_t g;
        for (std::size_t i = 0; i < 256; ++i) g.pixels[i] = (i / 16) % 2;
        g.drawn = true;
        return g;
    }
};

TEST_F(PlotListTest, GlyphsDrawnForANewNameReachTheImageEvenWhenTheSaveIsRefused) {
    zt::scripted_services ui;
    // Swaps the process-wide glyph source so the new character gets the striped glyph; the old
    // source is put back after the dialog has run.
    auto previous = nes::replace_pc_glyph_source(std::make_unique<striped_glyph_source>(dir.path()));
    // No byte free behind the names.
    open([](zt::plot_table_plan& plan) { plan.names[10] = bytes_t(1 + 170, 0x10); plan.names[10][0] = 0xB0; },
         {}, true);
    ASSERT_TRUE(rom().is_vexal());
    ASSERT_EQ(w->document().plots->packed_end(), zt::plot_names_end);
    const nes::char_code_t free = w->document().text_codec->next_free_talk_code();
    ASSERT_EQ(free.page, 0xB0);
    // Each talk code's glyph takes 32 bytes, so the free code's glyph lies 32 * code past 0x82210.
    const std::size_t slot = 0x82210 + 32u * free.code;
    ui.on_dialog(PlotDlg::template_number, [&](framework::dialog& d) {
        zt::type_text(d.item<QLineEdit>(1003), QStringLiteral("张新"));
        ui.expect_message(QString::fromUtf8(res::plot_names_do_not_fit));
        d.click(IDOK);
        EXPECT_FALSE(d.ended());
        // The glyph is not written while the dialog is open, even though typing 新 has drawn it.
        EXPECT_EQ(rom().data, bytes) << "nothing is written while the dialog is open";
        d.EndDialog(IDCANCEL);
    });
    double_click(4);
    nes::replace_pc_glyph_source(std::move(previous));

    // The expected image is the opened one plus only the striped glyph's bytes at the free slot,
    // even though the save itself was refused.
    bytes_t expected = bytes;
    nes::glyph_t stripes(256);
    for (std::size_t i = 0; i < 256; ++i) stripes[i] = (i / 16) % 2;
    const auto glyph_bytes = nes::pixels_to_glyph_bytes(stripes);
    std::copy(glyph_bytes.begin(), glyph_bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(slot));
    EXPECT_EQ(rom().data, expected) << "the new glyph and nothing else";
    // The codec still maps 新 to page 0xB0 after the cancel, so the glyph written for it stays in
    // use.
    EXPECT_EQ(w->document().text_codec->encode_talk_char("新"),
              (nes::char_code_t{0xB0, static_cast<std::uint8_t>(free.code + 0x10)}));
}

} // namespace
