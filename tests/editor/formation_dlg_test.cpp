/*
 * Tests the formation dialog that a double-click on a stratagem row opens. Each test hands the
 * dialog a script through scripted_services and then checks the image bytes and the list row.
 * awkward seeds two formations with values the controls cannot show exactly, so an untouched OK
 * must put every byte back unchanged. The tests cover that round trip, how edited fields are
 * converted, refusals that keep the dialog open, stepping and disabled controls in a plain image,
 * and saves refused for lack of room either during or after the dialog.
 */
#include "plot_window.h"

#include <QLineEdit>
#include <QSlider>

#include "framework/code_combo.h"
#include "framework/up_down.h"
#include "res/strings.h"
#include "records/formation_dlg.h"
#include "records/formation_table.h"
#include "test_input.h"

namespace {

using zt::bytes_t;
using framework::dialog;
using framework::IDCANCEL;
using framework::IDOK;
using nes::formation_table_t;

// Template number under which the scripted services hand each opened formation dialog its script
// in run.
constexpr int templ = FormationDlg::template_number;

// Formations 0 (stratagem 21) and 9 (stratagem 30) hold what the controls
// cannot show exactly: fractions with low bytes 0x80 and 0x40, speeds 0xFF
// and 0x80, positions outside 60-120; stratagem 30 has level 0.
void awkward(zt::image_builder& b) {
    // Formation f owns five bytes in each of the attack, defence and speed tables and a 20-byte
    // block of positions, so formation 9 starts at offset 45 in the tables and 180 in the
    // positions.
    for (int f : {0, 9}) {
        const std::size_t at = std::size_t(f) * 5;
        // A shown fraction is high byte plus low byte / 256: slot 0 here gives 1 + 0x80/256 = 1.5,
        // the text the first test expects in 1037.
        b.poke(formation_table_t::attack_low_at + at, {0x80, 0x40, 0x80, 0x40, 0x00});
        b.poke(formation_table_t::attack_high_at + at, {0x01, 0x00, 0x02, 0x03, 0x01});
        b.poke(formation_table_t::defence_low_at + at, {0x40, 0x80, 0x40, 0x80, 0x00});
        b.poke(formation_table_t::defence_high_at + at, {0x00, 0x01, 0x00, 0x01, 0x02});
        b.poke(formation_table_t::speeds_at + at, {0xFF, 0x80, 0x00, 0x7F, 0x01});
        const std::size_t block = formation_table_t::positions_at + std::size_t(f) * 20;
        // 50, 130 and 200 lie outside 60-120, where a slider would clamp them, so an untouched
        // slider must not write its position back.
        b.poke(block, {50, 60, 90, 120, 130}).poke(block + 5, {0, 1, 2, 3, 4});
        b.poke(block + 10, {70, 80, 200, 100, 110}).poke(block + 15, {5, 6, 7, 8, 9});
    }
    b.poke(zt::plot_level + 30, {0});
    // Two single bytes outside the formation tables; they must stay 3 and 4 unless a count field
    // is typed.
    b.poke(0x806E0, {3}).poke(0x806C0, {4});
}

struct FormationDlgTest : zt::plot_window {
    zt::scripted_services ui;

    static QLineEdit* edit(dialog& d, int id) { return d.item<QLineEdit>(id); }
    static void type(dialog& d, int id, const char* text) { zt::type_text(edit(d, id), QString::fromUtf8(text)); }
    // Opens formation `n` with `script` acting on it.
    void run(int n, std::function<void(dialog&)> script) {
        // The script is registered before the double-click so it is in place when the dialog
        // opens.
        ui.on_dialog(templ, std::move(script));
        double_click(n);
    }
};

TEST_F(FormationDlgTest, AnUnchangedOkLeavesEveryByteAsItWas) {
    // Both image kinds must round-trip. The vexal one must end with exactly one recorded message
    // text and the plain one with none.
    for (bool vexal : {false, true}) {
        SCOPED_TRACE(vexal);
        open({}, awkward, vexal);
        for (int n : {21, 30}) {
            run(n, [n](dialog& d) {
                if (n == 30) {
                    // A level outside 1-99 is shown as the number it is, among numbers.
                    auto* level = d.item<framework::code_combo>(FormationDlg::IDC_LEVEL);
                    EXPECT_TRUE(level->placeholder_selected());
                    EXPECT_EQ(level->currentText(), "0");
                }
                // Speed byte 0xFF shows as -1 while 0x80 shows as 128; both must be written back
                // as they came.
                EXPECT_EQ(edit(d, 1003)->text(), "-1");
                EXPECT_EQ(edit(d, 1004)->text(), "128");
                EXPECT_EQ(edit(d, 1037)->text(), "1.5");
                EXPECT_EQ(edit(d, 1540)->text(), "1.5");
                d.click(IDOK);
                EXPECT_TRUE(d.ended());
            });
        }
        EXPECT_TRUE(rom().data == bytes);
        EXPECT_EQ(ui.message_texts().size(), vexal ? 1 : 0) << ui.message_texts().join("|").toStdString();
    }
}

TEST_F(FormationDlgTest, EditedFieldsAreConvertedAndTheRowShowsTheRecord) {
    open({}, awkward, true);
    run(21, [](dialog& d) {
        d.item<QSlider>(1061)->setValue(100);
        d.item<QSlider>(1066)->setValue(80);
        type(d, 1005, "-1");
        type(d, 1006, "128");
        type(d, 1041, "1.5");
        type(d, 1044, "3");
        type(d, FormationDlg::IDC_NAME, "张飞");
        ASSERT_TRUE(zt::pick(d.item<framework::code_combo>(FormationDlg::IDC_LEVEL), 42));
        type(d, FormationDlg::IDC_SP, "77");
        type(d, FormationDlg::IDC_PHYSICAL, "9");
        d.click(IDOK);
        EXPECT_TRUE(d.ended());
    });
    bytes_t expected = bytes;
    const auto set = [&expected](std::size_t at, std::uint8_t v) { expected[at] = v; };
    // '-1' in 1005 must store 0xFF and '128' in 1006 must store 0x80. '1.5' in 1041 stores high 1
    // and low 0.5 * 255 = 127.5, whole part 0x7F, not the 0x80 that shows as 1.5.
    const std::size_t block = formation_table_t::positions_at;
    set(block + 2, 100), set(block + 7, 0x8C), set(block + 12, 80), set(block + 17, 0xA0);
    set(formation_table_t::speeds_at + 2, 0xFF), set(formation_table_t::speeds_at + 3, 0x80);
    set(formation_table_t::attack_high_at + 2, 1), set(formation_table_t::attack_low_at + 2, 0x7F);
    set(formation_table_t::defence_high_at + 3, 3), set(formation_table_t::defence_low_at + 3, 0);
    set(0x806E0, 9);
    // Everything but the formation bytes and the counts belongs to the stratagem table's save.
    for (std::size_t i = 0x51000; i < 0x53000; ++i)
        if ((i < formation_table_t::speeds_at || i >= formation_table_t::speeds_at + 50) &&
            (i < block || i >= block + 200) && (i < formation_table_t::attack_low_at || i >= formation_table_t::defence_high_at + 50))
            expected[i] = rom().data[i];
    // Only the table region is compared byte by byte, and each differing address is reported in
    // hex.
    for (std::size_t i = 0x51000; i < 0x53000; ++i)
        if (rom().data[i] != expected[i]) ADD_FAILURE() << std::hex << "byte 0x" << i << " is 0x" << int(rom().data[i]);
    // Only IDC_PHYSICAL was typed, and its 9 is expected at 0x806E0, so 0x806C0 must keep its 4.
    EXPECT_EQ(rom().byte(0x806C0), 4);
    // Columns 1, 3 and 4 of the record's row must show the new name, level and SP.
    const int row = list()->row_of(21);
    EXPECT_EQ(list()->cell(row, 1), QStringLiteral("张飞"));
    EXPECT_EQ(list()->cell(row, 3), "42");
    EXPECT_EQ(list()->cell(row, 4), "77");
    EXPECT_EQ(record(21).level, 42);
}

TEST_F(FormationDlgTest, RefusalsWriteNothingAndKeepTheDialogOpen) {
    open({}, awkward);
    const struct {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {FormationDlg::IDC_NAME, " ", "名字中没有可保存的汉字（半角字符不保存），不能保存"},
        {FormationDlg::IDC_NAME, "abc", "名字中没有可保存的汉字（半角字符不保存），不能保存"},
        {1037, "256", "请输入一个介于 0 和 255 之间的数。"},
        {1046, "", "请输入一个介于 0 和 255 之间的数。"},
        {1003, "-129", "请输入一个介于 -128 和 255 之间的整数。"},
        {1007, "", "请输入一个介于 -128 和 255 之间的整数。"},
        {FormationDlg::IDC_SP, "256", "请输入一个介于 0 和 255 之间的整数。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ui.expect_message(QString::fromUtf8(c.message));
        run(21, [&c](dialog& d) {
            // Valid edits come first so that the check proves nothing at all is written, not just
            // the bad field.
            d.item<QSlider>(1059)->setValue(99);
            type(d, 1004, "5");
            type(d, c.id, c.text);
            d.click(IDOK);
            EXPECT_FALSE(d.ended());
            d.EndDialog(IDCANCEL);
        });
        EXPECT_TRUE(rom().data == bytes);
    }
}

TEST_F(FormationDlgTest, StepsAndTheAttackCountsOfAPlainImage) {
    open({}, awkward);
    run(21, [](dialog& d) {
        for (int id : {FormationDlg::IDC_PHYSICAL, FormationDlg::IDC_PHYSICAL_SPIN, FormationDlg::IDC_STRATAGEM,
                       FormationDlg::IDC_STRATAGEM_SPIN})
            EXPECT_FALSE(d.item(id)->isEnabled()) << id;
        // Speed 127 stepped up wraps to -128, which the save stores as 0x80.
        d.item<framework::up_down>(1020)->step(1);  // 127 up
        EXPECT_EQ(edit(d, 1006)->text(), "-128");
        type(d, 1039, "10.0");
        // At 10.0 a step up changes nothing, and a step down goes by 0.1 to 9.9, which is saved as
        // high 9 and low 229.
        d.item<framework::up_down>(1024)->step(1);
        EXPECT_EQ(edit(d, 1039)->text(), "10.0");
        d.item<framework::up_down>(1024)->step(-1);
        EXPECT_EQ(edit(d, 1039)->text(), "9.9");
        type(d, 1005, "");
        // Stepping an empty edit leaves it empty. It is then refilled with 0 because an empty
        // speed is refused on OK.
        d.item<framework::up_down>(1019)->step(1);
        EXPECT_EQ(edit(d, 1005)->text(), "");
        type(d, 1005, "0");
        d.click(IDOK);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_EQ(rom().byte(formation_table_t::speeds_at + 3), 0x80);
    EXPECT_EQ(rom().byte(formation_table_t::attack_high_at + 1), 9);
    EXPECT_EQ(rom().byte(formation_table_t::attack_low_at + 1), 229);  // 0.9 * 255, whole part
    EXPECT_EQ(rom().byte(0x806E0), 3);
    EXPECT_EQ(rom().byte(0x806C0), 4);
}

TEST_F(FormationDlgTest, NamesThatDoNotFitAreRefusedBeforeAnyFormationByte) {
    const auto name0_in_front = [](zt::image_builder& b) {
        awkward(b);
        zt::move_plot_name0_in_front(b);
    };
    // Stratagem 10's long name leaves two bytes free before the chest pointers.
    const auto two_bytes_free = [](zt::plot_table_plan& plan) {
        plan.names[10] = bytes_t(1 + 168, 0x10);
        plan.names[10][0] = 0xB0;
    };
    const struct {
        const char* what;
        std::function<void(zt::plot_table_plan&)> plan;
        std::function<void(zt::image_builder&)> tweak;
        const char* name;  // typed into the name box, if anything
        const char* message;
    } cases[] = {
        {"stratagem 0's name in front of the region", {}, name0_in_front, nullptr, res::plot_records_do_not_fit},
        {"a name three bytes longer", two_bytes_free, awkward, "张飞辽关", res::plot_names_do_not_fit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.plan, c.tweak);
        // Kept from before the dialog so that SP and name can be checked after the refused save.
        const nes::plot_t was = record(21);
        ui.expect_message(QString::fromUtf8(c.message));
        run(21, [&c](dialog& d) {
            d.item<QSlider>(1059)->setValue(99);
            type(d, 1004, "5");
            type(d, FormationDlg::IDC_SP, "7");
            if (c.name) type(d, FormationDlg::IDC_NAME, c.name);
            d.click(IDOK);
            EXPECT_FALSE(d.ended());
            d.EndDialog(IDCANCEL);
        });
        // Even the valid slider, speed and SP edits must leave the image unchanged.
        EXPECT_TRUE(rom().data == bytes);
        EXPECT_EQ(record(21).our_sp, was.our_sp);
        EXPECT_EQ(record(21).name, was.name);
    }
}

TEST_F(FormationDlgTest, ASaveRefusedAfterTheDialogLeavesTheAttackCountsUnwritten) {
    open({}, awkward, true);
    const nes::plot_t was = record(21);
    ui.expect_message(QString::fromUtf8(res::plot_records_do_not_fit));
    bytes_t expected;
    run(21, [&](dialog& d) {
        type(d, FormationDlg::IDC_PHYSICAL, "9");
        type(d, FormationDlg::IDC_SP, "7");
        d.click(IDOK);
        // ASSERT_TRUE returns only from this lambda; the checks after run still execute.
        ASSERT_TRUE(d.ended());
        // Between the dialog's check and the save, stratagem 0's name comes
        // to lie in front of the region.
        w->document().rom->set_byte(zt::plot_pointer_high, 0x85);
        // Taken after the poke, so the comparison expects that one byte and nothing the refused
        // save would have written.
        expected = rom().data;
    });
    EXPECT_EQ(rom().byte(0x806E0), 3) << "the physical count stays";
    EXPECT_TRUE(rom().data == expected);
    EXPECT_EQ(record(21).our_sp, was.our_sp);
}

} // namespace
