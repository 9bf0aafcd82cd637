/*
 * Drives the talk and battle font editor dialogs through scripted UI services and checks what they
 * leave in the ROM image, the glyph font and the text codec. The fixture swaps in a fake glyph
 * source. Its open() then reseeds the image and codec, loads the matching font side and builds the
 * dialog, so each case starts with distinct stored glyphs in cells 0-10 of bank 0. Nested dialogs
 * are answered by handlers registered with on_dialog before the click that opens them. Expected
 * messages are queued before the action that shows them. The last test runs two menu commands on
 * the main window, first with no image and then with an opened one.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "core/rom.h"
#include "font_fakes.h"
#include "framework/code_combo.h"
#include "mainwnd/zorvan_dlg.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "test_input.h"
#include "text/font_fight_dlg.h"
#include "text/font_info_dlg.h"
#include "text/font_talk_dlg.h"
#include "text/glyph_font.h"
#include "text/pc_glyph_source.h"
#include "text/text_codec.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using framework::IDOK;
using nes::char_code_t;
using nes::glyph_t;

// Offset of talk bank 0 in the seeded image. Glyph k of that bank starts 32 * k bytes further on,
// which the OK test uses to find the bytes it expects to change.
constexpr std::size_t talk_bank0 = 0x82210;

using zt::fake_glyph_source;

// Glyph k as seeded into cells 0-10 of bank 0, for comparing with what a dialog kept, previewed or
// painted.
glyph_t stored(int k) { return zt::stored_glyph(k); }
// The vexal flag picks which edition the builder follows. open() turns the builder into a ROM.
zt::image_builder seeded(bool vexal) { return zt::font_image(vexal); }

// The centre of a glyph's cell in the grid.
QPoint cell_of(int glyph) { return {(glyph % 16) * 24 + 12, (glyph / 16) * 24 + 12}; }

// Members are built in order, so the temporary folder exists before the fake source is given its
// path, and the folder outlives the fake at teardown.
struct FontEditorDlgTest : ::testing::Test {
    zt::temp_dir dir;
    zt::scoped_fake_glyph_source fake{dir.path()};
    // Points into the fake owned by the scoped swap. Tests set cannot and use_hzk through it, and
    // it is only usable while fake lives.
    fake_glyph_source* source = fake.source;
    // Overwritten by every open() call.
    nes::rom_t image = seeded(true).rom(1);
    nes::glyph_font_t font;
    nes::text_codec_t codec;


    // Reseeds image and codec, loads the chosen font side from the image, and builds the talk or
    // battle dialog over them. Tests later read image, font and codec to see what the dialog
    // wrote.
    std::unique_ptr<FontEditorDlg> open(bool talk, bool vexal) {
        image = seeded(vexal).rom(vexal ? 1 : 0);
        codec = zt::make_codec(zt::default_char_tables(), vexal);
        std::unique_ptr<FontEditorDlg> d;
        if (talk) {
            font.load_talk(image);
            d = std::make_unique<FontTalkDlg>(image, font, codec);
        } else {
            font.load_battle(image);
            d = std::make_unique<FontFightDlg>(image, font, codec);
        }
        d->init_for_test();
        return d;
    }
    // Grid widget that receives the tests' mouse clicks and screenshots.
    static QWidget* grid(FontEditorDlg& d) { return d.item(FontEditorDlg::IDC_GRID); }
};

// Grid sizes are whole 24-pixel cells: 384 x 240 is 16 columns by 10 rows for talk, and 384 x 384
// is 16 by 16 for battle. Talk offers 13 banks on a plain edition and 16 on vexal, while battle
// offers 2.
TEST_F(FontEditorDlgTest, OpensWithBanksGridAndTickedBox) {
    struct {
        bool talk;
        bool vexal;
        const char* title;
        int banks;
        const char* last;
        QSize grid;
    } cases[] = {{true, false, "字库信息", 13, "BC", {384, 240}},
                 {true, true, "字库信息", 16, "BF", {384, 240}},
                 {false, false, "战斗名字信息", 2, "1", {384, 384}}};
    for (const auto& c : cases) {
        // A fresh scripted service per case, so one case's messages and dialogs are not counted in
        // the next.
        zt::scripted_services ui;
        auto d = open(c.talk, c.vexal);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.title));
        auto* banks = d->item<framework::code_combo>(FontEditorDlg::IDC_BANK);
        ASSERT_EQ(banks->count(), c.banks);
        EXPECT_EQ(banks->itemText(c.banks - 1), QString::fromUtf8(c.last));
        // The editor starts on bank 0 with the add-new box ticked.
        EXPECT_EQ(banks->code(), 0);
        EXPECT_TRUE(d->item<QCheckBox>(FontEditorDlg::IDC_ADD_NEW)->isChecked());
        EXPECT_EQ(grid(*d)->size(), c.grid);
        EXPECT_TRUE(ui.messages().empty()) << "the system font needs no file";
    }
}

// For all four pairs of side and edition, picking another bank and pressing OK is expected to end
// the dialog with IDOK and leave every byte of the image as it was.
TEST_F(FontEditorDlgTest, UnchangedOkLeavesTheImageByteIdentical) {
    for (bool talk : {true, false})
        for (bool vexal : {false, true}) {
            zt::scripted_services ui;
            auto d = open(talk, vexal);
            // Copied after open(), since open() reseeds the image.
            const bytes_t before = image.data;
            ASSERT_TRUE(zt::pick(d->item<framework::code_combo>(FontEditorDlg::IDC_BANK), 1));
            d->click(IDOK);
            EXPECT_TRUE(d->ended());
            EXPECT_EQ(d->modal_result(), IDOK);
            EXPECT_EQ(image.data, before) << talk << vexal;
        }
}

// Double-clicking cell 3 opens the glyph dialog. One drawable character typed there and confirmed
// maps the character to glyph 3 at once, but the image only changes on the editor's own OK.
TEST_F(FontEditorDlgTest, ADoubleClickEditsOneGlyphAndOkWritesOnlyIts32Bytes) {
    for (bool talk : {true, false}) {
        zt::scripted_services ui;
        auto d = open(talk, true);
        const bytes_t before = image.data;
        // Registered before the double click so the scripted services answer the glyph dialog when
        // it opens.
        ui.on_dialog(FontInfoDlg::IDD, [](framework::dialog& info) {
            zt::type_text(info.item<QLineEdit>(FontInfoDlg::IDC_TEXT), QStringLiteral("新"));
            info.click(IDOK);
        });
        // cell_of(3) is (84, 12): column 3 and row 0, at the centre of a 24-pixel cell.
        zt::double_click_at(grid(*d), cell_of(3));
        ASSERT_EQ(ui.dialogs_run(), std::vector<int>{FontInfoDlg::IDD});
        EXPECT_EQ(d->editor().selected(), 3);
        // Talk codes are 0xB0 + bank, then 0x10 + glyph, so bank 0 glyph 3 is B0 13. Battle codes
        // are bank + 1, then the glyph, giving 01 03.
        const char_code_t code = talk ? char_code_t{0xB0, 0x13} : char_code_t{1, 3};
        EXPECT_EQ(talk ? codec.encode_talk_char("新") : codec.encode_battle_char("新"), code);
        EXPECT_EQ(image.data, before) << "the image waits for OK";

        d->click(IDOK);
        // Each glyph takes 32 bytes, so glyph 3 starts 96 bytes into bank 0. On talk that is
        // 0x82210 + 0x60 = 0x82270.
        const std::size_t at = (talk ? talk_bank0 : nes::vexal_battle_layout.banks[0].offset) + 3 * 32;
        bytes_t expected = before;
        const auto glyph = nes::pixels_to_glyph_bytes(fake_glyph_source::drawing("新"));
        // Only those 32 bytes differ between the expected image and the copy taken before.
        std::copy(glyph.begin(), glyph.end(), expected.begin() + static_cast<std::ptrdiff_t>(at));
        EXPECT_EQ(image.data, expected) << talk;
    }
}

// In every case the test expects the glyph dialog's preview to still show stored glyph 2 at OK. It
// also expects the font banks, talk codes and talk tables to stay unchanged.
TEST_F(FontEditorDlgTest, GlyphDialogChangesNothingWithoutADrawnCharacterOrAnImport) {
    struct {
        const char* what;
        std::function<void(zt::scripted_services&, framework::dialog&)> act;
    } cases[] = {
        {"nothing typed", [](zt::scripted_services&, framework::dialog&) {}},
        {"two characters",
         [](zt::scripted_services&, framework::dialog& d) {
             zt::type_text(d.item<QLineEdit>(FontInfoDlg::IDC_TEXT), QStringLiteral("中文"));
         }},
        {"a character the source cannot draw",
         [](zt::scripted_services&, framework::dialog& d) {
             zt::type_text(d.item<QLineEdit>(FontInfoDlg::IDC_TEXT), QStringLiteral("难"));
         }},
        {"one character, then a second one",
         [](zt::scripted_services&, framework::dialog& d) {
             zt::type_text(d.item<QLineEdit>(FontInfoDlg::IDC_TEXT), QStringLiteral("中"));
             // The second typing leaves two characters in the box, which the test expects the
             // dialog to reject like the plain two-character case.
             zt::type_text(d.item<QLineEdit>(FontInfoDlg::IDC_TEXT), QStringLiteral("中文"));
         }},
        {"a cancelled import",
         [](zt::scripted_services& ui, framework::dialog& d) {
             // Makes the file prompt come back with no file.
             ui.cancel_open();
             d.click(FontInfoDlg::IDC_IMPORT);
         }},
        {"an import of a file that is no picture",
         [this](zt::scripted_services& ui, framework::dialog& d) {
             // A text file under a .png name, so reading it as a picture fails and the failure
             // message is queued.
             zt::write_text_file(dir / "notes.png", "this is not a picture");
             ui.answer_open(QString::fromStdString((dir / "notes.png").string()));
             ui.expect_message(QStringLiteral("导入图像失败"));
             d.click(FontInfoDlg::IDC_IMPORT);
         }},
    };
    for (const auto& c : cases) {
        zt::scripted_services ui;
        auto d = open(true, true);
        // Set after open() so the source refuses this one character, which the third case types.
        source->cannot = {"难"};
        // Copies are taken after open(), which rebuilds font and codec.
        const auto banks_before = font.banks;
        const auto codes_before = codec.talk_codes;
        const auto tables_before = codec.talk_tables;
        ui.on_dialog(FontInfoDlg::IDD, [&](framework::dialog& info) {
            c.act(ui, info);
            // The cast holds because this handler is registered only for FontInfoDlg::IDD.
            EXPECT_EQ(static_cast<FontInfoDlg&>(info).glyph(), stored(2)) << c.what << ": the preview";
            info.click(IDOK);
        });
        zt::double_click_at(grid(*d), cell_of(2));
        EXPECT_EQ(ui.dialogs_run().size(), 1u) << c.what;
        EXPECT_EQ(font.banks, banks_before) << c.what;
        EXPECT_EQ(codec.talk_codes, codes_before) << c.what;
        EXPECT_EQ(codec.talk_tables, tables_before) << c.what;
    }
}

TEST_F(FontEditorDlgTest, ImportedGlyphKeepsTheMapping) {
    zt::scripted_services ui;
    auto d = open(true, true);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // A 16 x 16 black picture with row 7 near white. The import is expected to turn that row into
    // inked glyph pixels 7 * 16 to 7 * 16 + 15, that is 112 to 127.
    for (int x = 0; x < 16; ++x) picture.setPixel(x, 7, qRgb(250, 250, 250));
    const QString file = QString::fromStdString((dir / "bar.png").string());
    ASSERT_TRUE(picture.save(file));
    const auto codes_before = codec.talk_codes;

    ui.on_dialog(FontInfoDlg::IDD, [&](framework::dialog& info) {
        // The open answer is queued just before the import click that asks for a file.
        ui.answer_open(file);
        info.click(FontInfoDlg::IDC_IMPORT);
        info.click(IDOK);
    });
    zt::double_click_at(grid(*d), cell_of(6));
    glyph_t bar(256, 0);
    for (int x = 0; x < 16; ++x) bar[7 * 16 + static_cast<std::size_t>(x)] = 1;
    EXPECT_EQ(font.get_glyph(0, 6), bar);
    // An imported picture changes pixels only, so the character mapping is expected to stay.
    EXPECT_EQ(codec.talk_codes, codes_before);
}

// Clicks on cells the shown bank does not hold are expected to keep the earlier selection of glyph
// 7 and open no glyph dialog. On a plain edition, talk bank 12 ends before cell 85 and bank 11
// before cell 100, while battle bank 0 ends before 255 and bank 1 before 63.
TEST_F(FontEditorDlgTest, ClicksOutsideTheHeldGlyphsDoNothing) {
    struct {
        bool talk;
        int bank;
        int glyph;
    } cases[] = {{true, 12, 85}, {true, 11, 100}, {false, 0, 255}, {false, 1, 63}};
    for (const auto& c : cases) {
        zt::scripted_services ui;  // a 286 dialog would be unexpected
        auto d = open(c.talk, false);
        ASSERT_TRUE(zt::pick(d->item<framework::code_combo>(FontEditorDlg::IDC_BANK), c.bank));
        // Glyph 7 is selected first so that any change of selection by the outside clicks would
        // show.
        zt::click_at(grid(*d), cell_of(7));
        const auto banks_before = font.banks;
        // Keeps the tables of whichever side is under test.
        const auto tables_before = c.talk ? codec.talk_tables : codec.battle_tables;
        zt::click_at(grid(*d), cell_of(c.glyph));
        zt::double_click_at(grid(*d), cell_of(c.glyph));
        EXPECT_TRUE(ui.dialogs_run().empty()) << c.glyph;
        EXPECT_EQ(d->editor().selected(), 7) << c.glyph;
        EXPECT_EQ(font.banks, banks_before);
        EXPECT_EQ(c.talk ? codec.talk_tables : codec.battle_tables, tables_before);
    }
}

// On a plain talk edition, a known character selects its glyph. An unknown one is refused with a
// message on each keystroke and adds nothing. On vexal battle the unknown character is added as
// glyph 0x0B of bank 0, just after the eleven seeded glyphs, and the bank combo moves back from
// bank 1 to show it.
TEST_F(FontEditorDlgTest, SearchBoxSelectsAddsOrRefuses) {
    {
        zt::scripted_services ui;
        auto d = open(true, false);
        const auto banks_before = font.banks;
        auto* box = d->item<QLineEdit>(FontEditorDlg::IDC_TEXT);
        zt::type_text(box, QStringLiteral("备"));
        // The seeded tables put this character at cell 6 of bank 0.
        EXPECT_EQ(d->editor().selected(), 6);
        for (const char* text : {"新", "新"}) {  // each keystroke refuses again
            ui.expect_message(QStringLiteral("可用地址空间不足，不能扩充，请选择修改"));
            zt::type_text(box, QString::fromUtf8(text));
        }
        EXPECT_EQ(ui.messages().size(), 2u);
        EXPECT_EQ(font.banks, banks_before);
    }
    zt::scripted_services ui;
    auto d = open(false, true);
    // Starting on bank 1 makes the move back to bank 0 visible.
    zt::pick(d->item<framework::code_combo>(FontEditorDlg::IDC_BANK), 1);
    zt::type_text(d->item<QLineEdit>(FontEditorDlg::IDC_TEXT), QStringLiteral("新"));
    EXPECT_EQ(codec.encode_battle_char("新"), (char_code_t{1, 0x0B}));
    EXPECT_EQ(d->item<framework::code_combo>(FontEditorDlg::IDC_BANK)->code(), 0);
    EXPECT_EQ(d->editor().selected(), 0x0B);
    // The new glyph holds exactly what the fake source draws for that character.
    EXPECT_EQ(font.get_glyph(0, 0x0B), fake_glyph_source::drawing("新"));
}

// Redraw rewrites the shown bank from the glyph source. The first character is refused, so glyph 0
// keeps its stored pattern while glyphs 1-10 become the fake drawings in table order.
TEST_F(FontEditorDlgTest, RedrawButtonRedrawsTheShownBank) {
    zt::scripted_services ui;
    auto d = open(true, true);
    source->cannot = {"张"};
    d->click(FontEditorDlg::IDC_REDRAW);
    EXPECT_EQ(font.get_glyph(0, 0), stored(0));
    const char* order[] = {"张", "飞", "辽", "关", "羽", "刘", "备", "曹", "操", "赵", "云"};
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(font.get_glyph(0, static_cast<std::uint8_t>(k)), fake_glyph_source::drawing(order[k])) << order[k];
}

// With use_hzk on and no HZK16 files in the folder, one message is expected while the editor
// opens. A second is expected when the glyph dialog opens, and its text box is disabled. Back on
// the system font, the battle editor shows no message and the box is enabled.
TEST_F(FontEditorDlgTest, MissingHzkFileIsReportedOnlyWhileHzkIsTheSource) {
    source->use_hzk = true;  // the temporary folder has no HZK16 files
    {
        zt::scripted_services ui;
        // Queued before open() because this message is expected while the dialog is being built.
        ui.expect_message(QStringLiteral("字体文件不存在，请另外选择字体"));
        auto d = open(true, true);
        ui.expect_message(QStringLiteral("打开HZK16字库文件失败, 不能输入汉字进行转换"));
        ui.on_dialog(FontInfoDlg::IDD, [](framework::dialog& info) {
            EXPECT_FALSE(info.item<QLineEdit>(FontInfoDlg::IDC_TEXT)->isEnabled());
            info.EndDialog(framework::IDCANCEL);
        });
        zt::double_click_at(grid(*d), cell_of(0));
        EXPECT_EQ(ui.messages().size(), 2u);
    }
    source->use_hzk = false;
    zt::scripted_services ui;
    auto d = open(false, true);
    ui.on_dialog(FontInfoDlg::IDD, [](framework::dialog& info) {
        EXPECT_TRUE(info.item<QLineEdit>(FontInfoDlg::IDC_TEXT)->isEnabled());
        info.EndDialog(framework::IDCANCEL);
    });
    zt::double_click_at(grid(*d), cell_of(0));
    EXPECT_TRUE(ui.messages().empty());
}

// The first export targets an existing folder and is expected to write a 16 x 16 picture at the
// chosen path with .png appended. The second points into folders that do not exist, and the
// failure message it brings is expected to be the only one seen.
TEST_F(FontEditorDlgTest, ExportWritesTheGlyphOrReportsFailure) {
    zt::scripted_services ui;
    auto d = open(true, true);
    const std::filesystem::path good = dir / "glyph";
    ui.on_dialog(FontInfoDlg::IDD, [&](framework::dialog& info) {
        ui.answer_save(QString::fromStdString(good.string()), 3);
        info.click(FontInfoDlg::IDC_EXPORT);
        ui.answer_save(QString::fromStdString((dir / "no" / "such" / "glyph").string()), 1);
        ui.expect_message(QStringLiteral("导出字模失败"));
        info.click(FontInfoDlg::IDC_EXPORT);
        info.EndDialog(framework::IDCANCEL);
    });
    zt::double_click_at(grid(*d), cell_of(1));
    EXPECT_EQ(ui.message_texts(), QStringList{QStringLiteral("导出字模失败")});
    const QImage written(QString::fromStdString(good.string() + ".png"));
    // Inked glyph pixels are expected to be white and the rest black.
    ASSERT_EQ(written.size(), QSize(16, 16));
    const glyph_t g = stored(1);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(written.pixel(i % 16, i / 16), g[static_cast<std::size_t>(i)] ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
}

// Glyph 0 is painted one screen pixel per glyph pixel, 5 pixels into its cell. Clicking cell 17
// gives it the red selection frame checked below.
TEST_F(FontEditorDlgTest, GridPaintsInkedPixelsAndTheRedSelection) {
    zt::scripted_services ui;
    auto d = open(true, true);
    zt::click_at(grid(*d), cell_of(17));
    const QImage shot = grid(*d)->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(384, 240));
    const glyph_t g0 = stored(0);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(shot.pixel(5 + i % 16, 5 + i / 16), g0[static_cast<std::size_t>(i)] ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // Glyph 17 sits in column 1, row 1; its frame is 22 x 22 at +2.
    const int left = 24 + 2, top = 24 + 2;
    for (int k = 0; k < 22; ++k) {
        EXPECT_EQ(shot.pixel(left + k, top), qRgb(255, 0, 0)) << k;
        EXPECT_EQ(shot.pixel(left + k, top + 21), qRgb(255, 0, 0)) << k;
        EXPECT_EQ(shot.pixel(left, top + k), qRgb(255, 0, 0)) << k;
        EXPECT_EQ(shot.pixel(left + 21, top + k), qRgb(255, 0, 0)) << k;
    }
    // Pixels just right of and just left of the top edge stay black, so the frame is exactly 22
    // pixels wide.
    EXPECT_EQ(shot.pixel(left + 22, top), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(left - 1, top), qRgb(0, 0, 0));
}

// Without an image, commands 32830 and 32829 open no dialog. Once game.nes is open they run
// dialogs 282 and 284 in that order, and pressing OK in both leaves the document unchanged.
TEST(FontCommands, BothMenuCommandsOpenTheirEditorOnAnImage) {
    zt::temp_dir dir;
    zt::write_char_tables(dir / "config");
    auto image = seeded(false);
    zt::plant_critical_routine(image);
    // Written into the temporary folder so open_image can load it from disk.
    image.write(dir / "game.nes");
    zt::scoped_fake_glyph_source fake(dir.path());
    {
        zt::scripted_services ui;
        CZorvanDlg w(nullptr, dir / "config");
        w.init_for_test();
        w.run_command(32830);
        w.run_command(32829);
        EXPECT_TRUE(ui.dialogs_run().empty()) << "no image, no editor";

        ASSERT_TRUE(w.open_image(QString::fromStdString((dir / "game.nes").string())));
        // Both handlers are registered before the commands that open the dialogs.
        for (int templ : {282, 284})
            ui.on_dialog(templ, [](framework::dialog& d) { d.click(IDOK); });
        w.run_command(32830);
        w.run_command(32829);
        EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{282, 284}));
        EXPECT_TRUE(w.document().is_unchanged());
    }
}

} // namespace
