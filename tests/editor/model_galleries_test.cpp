/*
 * Checks the gallery dialogs built over the fixture image. Each main-window command opens its
 * dialog under its title. The portrait, villager-model, all-model and general battle-model
 * galleries take their column or step counts and scroll ranges from the width and clamp scrolling
 * at both ends. Each exports an image whose size follows its layout, and no test changes the ROM.
 */
#include <gtest/gtest.h>

#include <QImageReader>
#include <QScrollBar>

#include "framework/nes_color_button.h"
#include "framework/paint_area.h"
#include "world/figure_table.h"
#include "mainwnd/zorvan_dlg.h"
#include "model_dialogs_fixture.h"
#include "records/header_img_list_dlg.h"
#include "records/hero_model_cache.h"
#include "records/hero_model_img_list_dlg.h"
#include "records/hero_model_table.h"
#include "records/portrait_table.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "world/all_model_img_list_dlg.h"
#include "world/npc_model_img_list_dlg.h"

namespace {

using scroll = framework::gallery_dlg::scroll_action;

// Converts a filesystem path to the QString that the window and the save chooser take.
QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// QImageReader reads the size from the file's header, so the exported file is measured without
// decoding its pixels.
QSize decoded_size(const std::filesystem::path& p) { return QImageReader(q(p)).size(); }

TEST(ModelGalleries, EveryCommandOpensItsDialog) {
    zt::temp_dir dir;
    zt::write_char_tables(dir / "config");
    zt::model_dialog_image().write(dir / "game.nes");
    zt::scripted_services ui;
    CZorvanDlg window(nullptr, dir / "config");
    window.init_for_test();
    ASSERT_TRUE(window.open_image(q(dir / "game.nes")));
    QStringList titles;
    // One handler is registered for each expected dialog: four of the commands use template 292
    // and one uses 340. Each handler records the title and cancels.
    for (int templ : {292, 292, 292, 292, 340})
        ui.on_dialog(templ, [&titles](framework::dialog& d) {
            titles << d.windowTitle();
            d.EndDialog(framework::IDCANCEL);
        });
    // The titles must come back in this command order.
    for (int id : {32827, 32828, 32848, 32849, 32873}) window.run_command(id);
    EXPECT_EQ(titles, (QStringList{"头像一览", "武将模型一览", "NPC模型一览", "全模型一览", "NPC模型信息"}));
    EXPECT_TRUE(window.document().rom->is_unchanged());
    EXPECT_NE(window.document().hero_models, nullptr);
}

TEST(ModelGalleries, PortraitColumnsAndScrollRangeFollowTheWidth) {
    zt::scripted_services ui;
    zt::model_dialog_tables t(zt::model_dialog_image());
    nes::portrait_table_t portraits(t.rom);
    HeaderImgListDlg d(t.rom, t.heroes.heroes, portraits, t.palettes);
    d.init_for_test();
    EXPECT_EQ(d.color_button(1)->index(), 0x16);  // the portrait colours

    // The column count is the width divided by the 52-pixel cell, and never less than one: 520
    // gives 10, 156 gives 3, and both 51 and 0 give 1. The maximum is 256 divided by the columns,
    // rounded down: 25, 85 and 256.
    struct { int width; int columns; int maximum; } cases[] = {{520, 10, 25}, {52 * 3, 3, 85}, {51, 1, 256}, {0, 1, 256}};
    for (auto c : cases) {
        d.OnSize(c.width, 300);
        EXPECT_EQ(d.columns(), c.columns) << c.width;
        EXPECT_EQ(d.scroll_maximum(), c.maximum) << c.width;
        EXPECT_EQ(d.scroll_position(), 0);
    }
    d.view()->resize(0, 0);
    d.view()->grab();  // paints at width 0

    d.OnSize(52 * 3, 300);
    d.OnVScroll(scroll::line_down);
    d.OnVScroll(scroll::line_down);
    EXPECT_EQ(d.scroll_position(), 2);
    // A page down followed by a page up lands back on 2.
    d.OnVScroll(scroll::page_down);
    d.OnVScroll(scroll::page_up);
    EXPECT_EQ(d.scroll_position(), 2);
    d.OnVScroll(scroll::bottom);
    EXPECT_EQ(d.scroll_position(), 85);
    // At the maximum, a further line down is clamped.
    d.OnVScroll(scroll::line_down);
    EXPECT_EQ(d.scroll_position(), 85);
    d.OnVScroll(scroll::thumb_track, 40);
    EXPECT_EQ(d.scroll_position(), 40);
    EXPECT_EQ(d.scroll_bar()->value(), 40);
    d.OnVScroll(scroll::top);
    d.OnVScroll(scroll::line_up);
    EXPECT_EQ(d.scroll_position(), 0);
    // the real scroll bar's page step changes nothing either
    d.OnVScroll(scroll::thumb_track, 7);
    d.scroll_bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(d.scroll_position(), 7);
    d.scroll_bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(d.scroll_position(), 8);

    // the export: columns x 52 by (256 / columns) x 52 + 52, one spare row kept
    zt::temp_dir dir;
    d.OnSize(52 * 4, 300);
    // The chosen name has no extension. Filter 3 gives a .png file here, and filter 1 gives a .bmp
    // file below.
    ui.answer_save(q(dir / "p"), 3);
    d.click(framework::gallery_dlg::IDC_EXPORT);
    EXPECT_EQ(decoded_size(dir / "p.png"), QSize(208, 64 * 52 + 52));
    EXPECT_TRUE(t.rom.is_unchanged());
}

TEST(ModelGalleries, ModelGalleriesStepByTheWidthAndExport) {
    zt::scripted_services ui;
    zt::model_dialog_tables t(zt::model_dialog_image());
    NPCModelImgListDlg npc(t.rom, t.models, t.palettes);
    npc.init_for_test();
    EXPECT_TRUE(npc.color_button(0)->isHidden());
    ASSERT_EQ(npc.items().size(), 112u);
    npc.OnSize(700, 400);
    // At 700 pixels, 20 models fit in each step, so the maximum is 112 / 20 = 5. At width 0 only
    // one fits, and the maximum becomes the item count, 112.
    EXPECT_EQ(npc.items_per_step(), 20);
    EXPECT_EQ(npc.scroll_maximum(), 112 / 20);
    npc.OnSize(0, 0);
    EXPECT_EQ(npc.items_per_step(), 1);
    EXPECT_EQ(npc.scroll_maximum(), 112);
    npc.view()->resize(0, 0);
    npc.view()->grab();

    AllModelImgListDlg all(t.rom, t.heroes.heroes, t.reader, t.palettes);
    all.init_for_test();
    // Unlike the villager gallery, the all-model gallery shows its first colour button.
    EXPECT_FALSE(all.color_button(0)->isHidden());
    EXPECT_EQ(all.color_indices(), (std::array<int, 4>{0x00, 0x45, 0x16, 0x30}));  // sprite palette 0
    ASSERT_EQ(all.items().size(), 142u);

    zt::temp_dir dir;
    ui.answer_save(q(dir / "npc"), 3);
    npc.click(framework::gallery_dlg::IDC_EXPORT);
    ui.answer_save(q(dir / "all"), 1);
    all.click(framework::gallery_dlg::IDC_EXPORT);
    // Both exports are 120 pixels wide and 20 pixels tall per item plus one: 113 × 20 for the 112
    // villager models, and 143 × 20 for the 142 models.
    EXPECT_EQ(decoded_size(dir / "npc.png"), QSize(120, 2260));
    EXPECT_EQ(decoded_size(dir / "all.bmp"), QSize(120, 2860));

    // A path into a folder that does not exist makes the export fail with the expected message.
    ui.answer_save(q(dir / "no such folder" / "x"), 3);
    ui.expect_message("导出图像文件失败！");
    all.click(framework::gallery_dlg::IDC_EXPORT);
    ui.cancel_save();
    all.click(framework::gallery_dlg::IDC_EXPORT);  // a cancelled chooser says nothing
    EXPECT_TRUE(t.rom.is_unchanged());
}

TEST(ModelGalleries, EveryGeneralHasItsOwnBattleModelRow) {
    zt::scripted_services ui;
    auto image = zt::model_dialog_image();
    // General 0: battle-model number 0x20, whose list names model 60; general
    // 1: a special attack; general 2: number 0x78, which has no models.
    image.poke(0x52281, {0x20, 0x05, 0x78});
    image.poke(0x4692B + 0x20, {0x00}).poke(0x469A3 + 0x20, {0x01});
    image.poke(0x3C010 + 0x100, {0, 0, 60});
    image.poke(0x464D2 + 0x40, {0x0C, 0x80});
    zt::model_dialog_tables t(image);
    nes::hero_model_cache_t cache(t.rom);
    nes::hero_model_table_t models(t.rom, cache);
    nes::figure_tiles_t figure_tiles(t.rom);
    nes::figure_table_t figures(t.rom, figure_tiles);
    HeroModelImgListDlg d(t.rom, t.heroes.heroes, t.reader, models, figures, t.palettes);
    d.init_for_test();
    EXPECT_TRUE(d.color_button(0)->isHidden());
    // There is one row for each general, 256 in all, including generals 1 and 2, whose rows hold
    // no models.
    ASSERT_EQ(d.rows().size(), 256u);
    EXPECT_EQ(d.rows()[0].models.size(), 1u);
    EXPECT_TRUE(d.rows()[1].models.empty());
    EXPECT_TRUE(d.rows()[2].models.empty());
    EXPECT_EQ(d.rows()[2].general, 2);
    d.OnSize(900, 500);
    // At both sizes the maximum is one less than the row count, so each line step moves one row.
    EXPECT_EQ(d.scroll_maximum(), 255);
    d.OnVScroll(scroll::line_down);
    EXPECT_EQ(d.scroll_position(), 1);
    d.OnSize(300, 200);
    // The resize puts the position back at 0.
    EXPECT_EQ(d.scroll_position(), 0);
    EXPECT_EQ(d.scroll_maximum(), 255);

    zt::temp_dir dir;
    ui.answer_save(q(dir / "m"), 3);
    d.click(framework::gallery_dlg::IDC_EXPORT);
    // The export is 256 rows of 35 pixels, written as 255 × 35 + 35, at a width of 257.
    EXPECT_EQ(decoded_size(dir / "m.png"), QSize(257, 255 * 35 + 35));
    EXPECT_TRUE(t.rom.is_unchanged());
}

} // namespace
