/*
 * Tests the three dialogs that the battle window opens for the extended edition, by commands
 * 32815, 32816 and 32881: one that moves generals in and out of the fusion lists and sets their
 * levels, a fusion calculator, and an editor for the minor soldiers' attack and defence. Each test
 * opens the image from fusion_image, runs a command with a script acting in the dialog, and then
 * compares the image bytes with a copy taken before. The tests check whether an edit is written at
 * once, on OK, or not at all. The last two tests check that a short image and the plain edition
 * are refused.
 */
#include <QCheckBox>
#include <QListWidget>

#include "battle_window.h"
#include "framework/report_list.h"
#include "framework/list_text.h"
#include "res/strings.h"

namespace {

using framework::dialog;
using bytes_t = std::vector<std::uint8_t>;

// List A and list B are 128 bytes each. The levels and both minor-soldier tables have one byte per
// general. The defence table ends exactly where the attack table begins.
constexpr std::size_t fusion_a = 0xF9810, fusion_b = 0xF9890, fusion_levels = 0xF9910;
constexpr std::size_t minor_attack = 0xF9510, minor_defence = 0xF9410;

// The extended edition with fusion list A {0x0F, 0x33, 0x0F} (one general
// twice), a full list B of 0x7F-0xFE, levels g & 7, and minor soldiers whose
// attack is level + 1 and defence 0x80 + level.
struct HeroSideDlgsTest : zt::battle_window {
    // List A is filled with 0xFF first, so it holds only three entries and has free bytes. List B
    // gets 0x7F + i for i from 0 to 127, which is 0x7F through 0xFE, so it has no free byte. This
    // is what AFullListRefusesAndTheBoxGoesBack relies on.
    static zt::image_builder fusion_image() {
        zt::image_builder b = zt::vexal_image(0);
        zt::hero_table_plan heroes;
        heroes.names = zt::sample_hero_names();
        zt::plant_hero_table(b, heroes);
        b.fill(fusion_a, 128, 0xFF);
        b.poke(fusion_a, {0x0F, 0x33, 0x0F});
        for (int i = 0; i < 128; ++i) b.poke(fusion_b + i, {static_cast<std::uint8_t>(0x7F + i)});
        for (int g = 0; g < 256; ++g) {
            const auto v = static_cast<std::uint8_t>(g);
            b.poke(fusion_levels + g, {static_cast<std::uint8_t>(v & 7)});
            b.poke(minor_attack + g, {static_cast<std::uint8_t>(v + 1)});
            b.poke(minor_defence + g, {static_cast<std::uint8_t>(0x80 + v)});
        }
        return b;
    }
    static framework::report_list* report(dialog& d, int id) { return d.item<framework::report_list>(id); }
    // Rows are found by general number, not by position, so a test does not depend on how the list
    // orders its rows.
    static void select(dialog& d, int id, int key) { report(d, id)->select_row(report(d, id)->row_of(key)); }
    static bool ticked(dialog& d, int id) { return d.item<QCheckBox>(id)->isChecked(); }
    QString name_of(int g) {
        const document_t& doc = window->document();
        return framework::game_text(*doc.text_codec, (*doc.heroes)[static_cast<std::uint8_t>(g)].name);
    }
};

// Column 2 and box 1014 read Y or ticked when the general is out of list A. Column 3 and box 1015
// do the same for list B, so 0x80, which is in list B, reads N. The level is 0x0F & 7 = 7.
TEST_F(HeroSideDlgsTest, TickingTheMaterialBoxTakesTheGeneralOutOfListAAtOnce) {
    open(fusion_image(), true);
    run(32815, 260, [&](dialog& d) {
        auto* list = report(d, 1002);
        ASSERT_EQ(list->row_count(), 256);
        const int row = list->row_of(0x0F);
        EXPECT_EQ(list->cell(row, 0), QStringLiteral("0F"));
        EXPECT_EQ(list->cell(row, 2), QStringLiteral("N"));
        EXPECT_EQ(list->cell(row, 3), QStringLiteral("Y"));
        EXPECT_EQ(list->cell(row, 4), QStringLiteral("7"));
        EXPECT_EQ(list->cell(list->row_of(0x80), 3), QStringLiteral("N"));
        select(d, 1002, 0x0F);
        EXPECT_FALSE(ticked(d, 1014));
        EXPECT_TRUE(ticked(d, 1015));
        EXPECT_EQ(d.item<framework::code_combo>(1009)->code(), 7);
        d.click(1014);
        EXPECT_TRUE(ticked(d, 1014));
        EXPECT_EQ(list->cell(row, 2), QStringLiteral("Y"));
        // Both copies leave the list, before the dialog closes.
        EXPECT_EQ(rom().byte(fusion_a), 0xFF);
        EXPECT_EQ(rom().byte(fusion_a + 1), 0x33);
        EXPECT_EQ(rom().byte(fusion_a + 2), 0xFF);
        // Unticking puts it back into the first free byte.
        d.click(1014);
        EXPECT_EQ(rom().byte(fusion_a), 0x0F);
        EXPECT_EQ(list->cell(row, 2), QStringLiteral("N"));
        // A level chosen in the combo is written to the image at once, and column 4 shows it in
        // decimal.
        choose(d, 1009, 200);
        EXPECT_EQ(rom().byte(fusion_levels + 0x0F), 200);
        EXPECT_EQ(list->cell(row, 4), QStringLiteral("200"));
        d.EndDialog(framework::IDCANCEL);
    });
}

// Unticking 1015 would put 0x05 into list B, which has no 0xFF byte left. The error is shown, and
// the box and column 3 keep their state.
TEST_F(HeroSideDlgsTest, AFullListRefusesAndTheBoxGoesBack) {
    open(fusion_image(), true);
    const bytes_t before = rom().data;
    run(32815, 260, [&](dialog& d) {
        select(d, 1002, 0x05);
        EXPECT_TRUE(ticked(d, 1015));
        ui.expect_message(QStringLiteral("已经超出最大上限"), QStringLiteral("错误"));
        d.click(1015);
        EXPECT_TRUE(ticked(d, 1015));
        EXPECT_EQ(report(d, 1002)->cell(report(d, 1002)->row_of(0x05), 3), QStringLiteral("Y"));
        // The list's own end byte can be in neither list.
        select(d, 1002, 0xFF);
        EXPECT_FALSE(d.item(1014)->isEnabled());
        EXPECT_FALSE(d.item(1015)->isEnabled());
        // Without a selected row the boxes do nothing.
        report(d, 1002)->select_row(-1);
        // The box is enabled by hand so that the click reaches the dialog with no row selected.
        // The comparison after the run shows that the click wrote nothing.
        d.item<QCheckBox>(1014)->setEnabled(true);
        d.click(1014);
        d.EndDialog(framework::IDCANCEL);
    });
    EXPECT_TRUE(rom().data == before);
}

TEST_F(HeroSideDlgsTest, TheBoxesFollowAKeyboardMove) {
    open(fusion_image(), true);
    run(32815, 260, [&](dialog& d) {
        select(d, 1002, 0x0E);
        EXPECT_TRUE(ticked(d, 1014));
        EXPECT_EQ(d.item<framework::code_combo>(1009)->code(), 6);
        // Moving down from 0x0E to 0x0F refreshes the box and the level from the new row. Box 1014
        // becomes unticked and the level goes from 6 to 7.
        zt::key(report(d, 1002), Qt::Key_Down);
        EXPECT_EQ(report(d, 1002)->selected_key(), 0x0F);
        EXPECT_FALSE(ticked(d, 1014));
        EXPECT_EQ(d.item<framework::code_combo>(1009)->code(), 7);
        d.EndDialog(framework::IDCANCEL);
    });
}

// The calculator only reads. The comparison after the run shows that choosing generals writes
// nothing.
TEST_F(HeroSideDlgsTest, TheCalculatorListsThePairsOfTheChosenGeneralOnly) {
    open(fusion_image(), true);
    const bytes_t before = rom().data;
    run(32816, 262, [&](dialog& d) {
        auto* heroes = d.item<framework::code_combo>(1008);
        EXPECT_EQ(heroes->count(), 256);
        EXPECT_EQ(heroes->itemText(1), QStringLiteral("01 ") + name_of(1));
        auto* pairs = d.item<QListWidget>(1002);
        // 0x00 comes from a first inside 0x55 and a second inside 0xAA, both
        // other than 0: first 0x01 with second 0x02 leads.
        choose(d, 1008, 0x00);
        ASSERT_GT(pairs->count(), 0);
        EXPECT_EQ(pairs->item(0)->text(), name_of(1) + QLatin1Char(' ') + name_of(2));
        // 0x55 and 0xAA each have four set bits, so 2^4 − 1 = 15 nonzero values lie inside each.
        // That gives 15 × 15 = 225 pairs.
        EXPECT_EQ(pairs->count(), 15 * 15);
        // A general in list B is the result of no fusion.
        choose(d, 1008, 0x80);
        // 0x80 is in list B.
        EXPECT_EQ(pairs->count(), 0);
        d.EndDialog(framework::IDCANCEL);
    });
    EXPECT_TRUE(rom().data == before);
}

// The typed value shows in the list at once but is written only by OK.
TEST_F(HeroSideDlgsTest, MinorSoldierValuesAreAppliedOnlyByTheApplyButton) {
    open(fusion_image(), true);
    const bytes_t before = rom().data;
    // Closing by the close box after an edit writes nothing; an unchanged
    // apply leaves the image as it was.
    run(32881, 354, [&](dialog& d) {
        select(d, 1002, 3);
        type(d, 1003, "40");
        EXPECT_EQ(report(d, 1002)->cell(3, 1), QStringLiteral("40"));
        d.close();
        EXPECT_TRUE(d.ended());
    });
    EXPECT_TRUE(rom().data == before);
    run(32881, 354, [&](dialog& d) {
        EXPECT_EQ(report(d, 1002)->row_count(), 256);
        EXPECT_EQ(report(d, 1002)->cell(3, 0), QStringLiteral("03"));
        // The key column is in hex, and the values are in decimal: general 3's defence, 0x80 + 3,
        // shows as 131.
        EXPECT_EQ(report(d, 1002)->cell(3, 2), QString::number(0x83));
        select(d, 1002, 3);
        // General 3's stored attack is 3 + 1 = 4. Pressing OK without a change leaves the image as
        // it was.
        EXPECT_EQ(edit(d, 1003)->text(), QStringLiteral("4"));
        d.click(framework::IDOK);
    });
    EXPECT_TRUE(rom().data == before);
    run(32881, 354, [&](dialog& d) {
        select(d, 1002, 3);
        type(d, 1003, "40");
        // The later "25" replaces the refused "300", so only 25 reaches the list and the image.
        type(d, 1004, "300");  // not a byte: not taken while typed
        type(d, 1004, "25");
        EXPECT_EQ(report(d, 1002)->cell(3, 2), QStringLiteral("25"));
        d.click(framework::IDOK);
        EXPECT_TRUE(d.ended());
    });
    bytes_t expected = before;
    // 40 is 0x28 and 25 is 0x19. No other byte changes.
    expected[minor_attack + 3] = 0x28;
    expected[minor_defence + 3] = 0x19;
    EXPECT_TRUE(rom().data == expected);
}

// Values set directly on the edit boxes, with no typing, must still be written on OK.
TEST_F(HeroSideDlgsTest, MinorSoldierValuesSetWithoutKeyPressesAreApplied) {
    open(fusion_image(), true);
    bytes_t expected = rom().data;
    run(32881, 354, [&](dialog& d) {
        select(d, 1002, 6);
        // As the accessibility interface sets them: no key press, no textEdited.
        edit(d, 1003)->setText(QStringLiteral("40"));
        edit(d, 1004)->setText(QStringLiteral("25"));
        d.click(framework::IDOK);
        EXPECT_TRUE(d.ended());
    });
    expected[minor_attack + 6] = 40;
    expected[minor_defence + 6] = 25;
    EXPECT_TRUE(rom().data == expected);
}

// 256 is refused with the range message when OK is pressed. The dialog stays open and the list
// keeps 0x89, so the test must close it with Cancel.
TEST_F(HeroSideDlgsTest, AMinorSoldierValueOverAByteIsRefused) {
    open(fusion_image(), true);
    const bytes_t before = rom().data;
    ui.expect_message(QStringLiteral("请输入一个介于 0 和 255 之间的整数。"));
    run(32881, 354, [&](dialog& d) {
        select(d, 1002, 9);
        type(d, 1004, "256");
        EXPECT_EQ(report(d, 1002)->cell(9, 2), QString::number(0x89));
        d.click(framework::IDOK);
        EXPECT_FALSE(d.ended());
        d.EndDialog(framework::IDCANCEL);
    });
    EXPECT_TRUE(rom().data == before);
}

// The image is 0xF9000 bytes, which ends before the minor-soldier tables begin at 0xF9410. Each
// command shows the too-short message and opens no dialog.
TEST_F(HeroSideDlgsTest, AnExtendedEditionTooShortForTheTablesOpensNothing) {
    // Large enough to be asked about, too short for the minor soldiers at 0xF9410.
    zt::image_builder b(0xF9000, 0);
    zt::plant_hero_table(b, zt::hero_table_plan{});
    open(b, true);
    ASSERT_TRUE(rom().is_vexal());
    for (int command : {32815, 32816, 32881}) {
        SCOPED_TRACE(command);
        ui.expect_message(QString::fromUtf8(res::image_too_short));
        window->run_command(command);
    }
    EXPECT_TRUE(ui.dialogs_run().empty());
}

// The plain edition is refused with each command's own message, and the image is not written.
TEST_F(HeroSideDlgsTest, ThePlainEditionIsRefusedByEveryCommand) {
    open(image(false));
    const bytes_t before = rom().data;
    const struct {
        int command;
        const char* message;
    } commands[] = {{32815, "非Vexal系ROM不能配置"}, {32816, "非Vexal系ROM不能配置"}, {32881, "非Vexal系列不能设置"}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        ui.expect_message(QString::fromUtf8(c.message));
        window->run_command(c.command);
    }
    EXPECT_TRUE(rom().data == before);
}

} // namespace
