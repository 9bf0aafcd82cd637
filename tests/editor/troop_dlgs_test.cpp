/*
 * Tests the troop strength, experience, level-up and gauge dialogs against an image whose tables
 * hold known values. Each test runs a command and drives its dialog from a handler. It then
 * compares image bytes with what the edits should store, so an unchanged apply must leave every
 * byte as it was. In vexal images the fixed strengths span three byte planes, which widens the
 * field and changes the bytes written.
 */
#include "battle_window.h"

#include <QAbstractButton>
#include <QImage>
#include <QPushButton>
#include <vector>

#include "core/master_palette.h"
#include "framework/colors.h"
#include "framework/nes_color_button.h"
#include "framework/paint_area.h"
#include "framework/report_list.h"
#include "res/strings.h"

namespace {

using zt::battle_window;
using framework::dialog;
using bytes_t = std::vector<std::uint8_t>;

constexpr int fixed_cmd = 32876, float_cmd = 32880, dynamic_cmd = 32869, exp_cmd = 32872, slot_cmd = 32877;

framework::report_list* list(dialog& d) { return d.item<framework::report_list>(1002); }

// Known values in every table, and colours the buttons cannot show.
zt::image_builder troop_image(bool vexal = false) {
    zt::image_builder b = battle_window::image(vexal);
    b.poke(0x6B610, {0x10, 0x00, 0x20, 0x00, 0x30, 0x00});           // fixed 16, 32, 48
    // Vexal images store each fixed strength as low, middle and high bytes 0x80 apart: row r uses
    // 0xF9010 + r, 0xF9090 + r and 0xF9110 + r.
    if (vexal) b.poke(0xF9010, {0x11, 0x22}).poke(0xF9090, {0, 0}).poke(0xF9110, {0, 0});
    // Floating strengths take one byte per row from 0x51F83, so row 1 shows 8.
    b.poke(0x51F83, {7, 8}).poke(0x51F90, {0, 0});
    b.poke(0x6B4B0, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06});           // experience of levels 2 and 3
    b.poke(0x7B2F7, {0x34}).poke(0x7B307, {0x12});                   // base of row 0x80
    b.poke(0x5215F, {0x00, 0x40, 0x16, 0x16, 0x16, 0x16});           // our colours
    b.poke(0x52165, {0x21, 0x21, 0x21, 0x21, 0x21, 0x21});           // enemy colours
    // Bar lengths for the six steps are split into low bytes at 0x5216B and high bytes at 0x52171,
    // so step 2 is 0xFFFF = 65535.
    b.poke(0x5216B, {100, 0, 0xFF, 10, 10, 10}).poke(0x52171, {0, 0, 0xFF, 0, 0, 0});
    return b;
}

TEST_F(battle_window, TroopEditorsLeaveTheImageAloneOnAnUnchangedApply) {
    open(troop_image());
    const bytes_t before = rom().data;
    for (int c : {fixed_cmd, float_cmd, dynamic_cmd, exp_cmd, slot_cmd}) {
        SCOPED_TRACE(c);
        bool ended = false;
        ui.on_dialog(c == fixed_cmd ? 343 : c == float_cmd ? 352 : c == dynamic_cmd ? 345 : c == exp_cmd ? 338 : 347,
                     [&ended](dialog& d) {
                         // The gauge dialog (template 347) is given no selection. The others get
                         // row 1 selected, so the test also shows that selecting alone writes
                         // nothing.
                         if (d.template_id() != 347) list(d)->select_row(1);
                         d.click(framework::IDOK);
                         ended = d.ended();
                     });
        window->run_command(c);
        EXPECT_TRUE(ended);
        EXPECT_TRUE(rom().data == before);
    }
    EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{343, 352, 345, 338, 347}));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(battle_window, TheValueBoxFollowsTheKeyboardAndStoresIntoTheSelectedRow) {
    const struct {
        int command, templ;
        bool vexal;
        const char* first_shown;
        std::size_t at;
        bytes_t written;
    } cases[] = {
        {fixed_cmd, 343, false, "32", 0x6B614, {0x2C, 0x01}},
        {fixed_cmd, 343, true, "34", 0xF9012, {0x2C}},
        {float_cmd, 352, false, "8", 0x51F85, {0x2C}},
        {exp_cmd, 338, false, "394500", 0x6B4B6, {0x2C, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        open(troop_image(c.vexal), c.vexal);
        run(c.command, c.templ, [&c](dialog& d) {
            if (c.command == exp_cmd) {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("经验信息 "));
            }
            list(d)->select_row(0);
            zt::key(list(d), Qt::Key_Down);
            ASSERT_EQ(list(d)->selected_row(), 1);
            // Row 1 as stored: 0x0020 = 32, the vexal low byte 0x22 = 34, the float byte 8, and
            // the experience bytes 04 05 06, read little-endian as 0x060504 = 394500.
            EXPECT_EQ(edit(d, 1003)->text(), c.first_shown);
            zt::key(list(d), Qt::Key_Down);
            type(d, 1003, "300");
            EXPECT_EQ(list(d)->cell(2, 1), "300");
            d.click(framework::IDOK);
        });
        // 300 = 0x012C lands on row 2: two bytes at 0x6B610 + 2 * 2, the vexal low byte at
        // 0xF9012, the float byte at 0x51F85, or three bytes at 0x6B4B0 + 3 * 2.
        EXPECT_EQ(rom().read(c.at, c.written.size()), c.written);
    }
}

TEST_F(battle_window, AStrengthTooWideForItsFieldIsRefusedAndNothingIsWritten) {
    open(troop_image());
    const bytes_t before = rom().data;
    ui.expect_message(QStringLiteral("请输入一个介于 0 和 65535 之间的整数。"));
    run(fixed_cmd, 343, [](dialog& d) {
        list(d)->select_row(3);
        type(d, 1003, "70000");
        EXPECT_EQ(list(d)->cell(3, 1), "0");  // the row shows what would be written
        d.click(framework::IDOK);
        // OK is refused with the range message, so the dialog is closed by cancel and no byte
        // changes.
        EXPECT_FALSE(d.ended());
        d.EndDialog(framework::IDCANCEL);
    });
    EXPECT_TRUE(rom().data == before);

    open(troop_image(true), true);
    run(fixed_cmd, 343, [](dialog& d) {
        list(d)->select_row(3);
        type(d, 1003, "70000");
        d.click(framework::IDOK);
        EXPECT_TRUE(d.ended());
    });
    // With three planes, 70000 = 0x011170 fits: 0x70, 0x11 and 0x01 go to row 3 of each plane.
    EXPECT_EQ(rom().byte(0xF9013) | rom().byte(0xF9093) << 8 | rom().byte(0xF9113) << 16, 70000);
}

TEST_F(battle_window, AVexalImageTooShortForTheFixedStrengthsOpensNothing) {
    // Short of the high bytes at 0xF9110-0xF918F.
    zt::image_builder b(0xF9100, 0);
    zt::plant_hero_table(b, zt::hero_table_plan{});
    open(b, true);
    ASSERT_TRUE(rom().is_vexal());
    ui.expect_message(QString::fromUtf8(res::image_too_short));
    window->run_command(fixed_cmd);
    EXPECT_TRUE(ui.dialogs_run().empty());
}

TEST_F(battle_window, LevelUpBandsAreEditedForTheSelectedRowOnly) {
    open(troop_image());
    run(dynamic_cmd, 345, [](dialog& d) {
        choose(d, 1009, 9);  // no row yet: nothing happens
        list(d)->select_row(0);
        // Row 0's base is the split word made of 0x34 at 0x7B2F7 and 0x12 at 0x7B307: 0x1234 =
        // 4660.
        EXPECT_EQ(edit(d, 1003)->text(), "4660");
        zt::key(list(d), Qt::Key_Down);
        choose(d, 1008, 3);
        // Band 3 of row 1 is the byte 0x6B390 + 16 * 3 + 1, and it appears in column 4, one past
        // its band number.
        choose(d, 1009, 77);
        EXPECT_EQ(list(d)->cell(1, 4), "77");
        type(d, 1003, "258");
        d.click(framework::IDOK);
    });
    EXPECT_EQ(rom().byte(0x6B390 + 16 * 3 + 1), 77);
    EXPECT_EQ(rom().split_word(0x7B2F8, 0x7B308), 258);
    // Row 0's base keeps 0x1234, since only row 1 was selected when 258 was typed.
    EXPECT_EQ(rom().split_word(0x7B2F7, 0x7B307), 0x1234);

    const bytes_t before = rom().data;
    run(dynamic_cmd, 345, [](dialog& d) {
        // Control 1053 sets every band of every row to 255: 10 bands of 16 rows make the 160 bytes
        // checked below, and column 10 of row 15 is the last of them.
        d.click(1053);
        EXPECT_EQ(list(d)->cell(15, 10), "255");
        d.click(framework::IDOK);
    });
    bytes_t expected = before;
    std::fill(expected.begin() + 0x6B390, expected.begin() + 0x6B390 + 160, 0xFF);
    EXPECT_TRUE(rom().data == expected);
}

// Width of the bar of one colour in a row of the preview.
int bar_width(const QImage& img, int y, QRgb color) {
    int n = 0;
    // Counts matching pixels anywhere in the row, not one unbroken run.
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == color;
    return n;
}

TEST_F(battle_window, TheGaugeKeepsUntouchedColoursAndDrawsClippedBars) {
    open(troop_image());
    run(slot_cmd, 347, [](dialog& d) {
        EXPECT_EQ(edit(d, 1003)->text(), "0");
        EXPECT_TRUE(edit(d, 1003)->isReadOnly());
        // Step lengths go to 0x5216B + step. Preview rows are 30 pixels apart from y = 9 and are
        // read 10 pixels down.
        type(d, 1037, "100");        // step 1
        type(d, 1030, "0");          // step 5
        auto* area = d.item<framework::paint_area>(1092);
        const QImage img = area->grab().toImage();
        const QRgb ours = framework::to_qcolor(nes::index_color(0x16)).rgb();
        const QRgb theirs = framework::to_qcolor(nes::index_color(0x21)).rgb();
        // Step 0 (length 100, our colour 0x00) shows a 50-pixel enemy bar.
        EXPECT_EQ(bar_width(img, 9 + 10, theirs), 50);
        EXPECT_EQ(bar_width(img, 9 + 30 + 10, theirs), 50);
        // Step 2 (65535) fills the preview, its bars stopping at its edge.
        EXPECT_EQ(bar_width(img, 9 + 60 + 10, theirs), img.width() - 2);
        // Step 5, set to length 0, draws no bar in either colour.
        EXPECT_EQ(bar_width(img, 9 + 150 + 10, ours) + bar_width(img, 9 + 150 + 10, theirs), 0);
        EXPECT_EQ(img.pixel(0, 9 + 10), qRgb(0, 0, 0));
        // A picked colour is stored; the others keep their bytes.
        d.item<framework::nes_color_button>(1104)->cell(0x30)->click();
        type(d, 1006, "4660");       // step 3's threshold
        d.click(framework::IDOK);
    });
    EXPECT_EQ(rom().read(0x5215F, 12), (bytes_t{0x00, 0x40, 0x16, 0x16, 0x16, 0x16, 0x21, 0x21, 0x21, 0x21, 0x21, 0x30}));
    EXPECT_EQ(rom().byte(0x5216B + 1), 100);
    EXPECT_EQ(rom().byte(0x5216B + 5), 0);
    // 4660 = 0x1234 is stored as 0x12 at 0x52179 and 0x34 at 0x5217E.
    EXPECT_EQ(rom().byte(0x52179), 0x12);
    EXPECT_EQ(rom().byte(0x5217E), 0x34);
}

} // namespace
