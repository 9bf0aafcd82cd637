/*
 * Drives the main window's menu command 32781 twice. With no image open it must run no dialog.
 * With an image holding a hero table and the critical-hit routine, it must run the map graph
 * dialog, whose model the handler checks before closing it, and the image must stay unchanged.
 */
#include <gtest/gtest.h>

#include "mainwnd/zorvan_dlg.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_dlg.h"
#include "world/map_graph_palette_dlg.h"

namespace {

TEST(map_openers, map_settings_open_the_free_editor_and_nothing_without_an_image) {
    zt::scripted_services ui;
    zt::temp_dir dir;
    zt::write_char_tables(dir / "config");
    CZorvanDlg w(nullptr, dir / "config");
    w.init_for_test();
    w.run_menu_command(32781);  // no image: the script would fail on a dialog
    EXPECT_TRUE(ui.dialogs_run().empty());

    zt::image_builder b = zt::plain_image();
    zt::plant_hero_table(b, zt::hero_table_plan{});
    // Without this routine, opening the image would install it, and the unchanged check at the end
    // would fail.
    zt::plant_critical_routine(b);
    b.write(dir / "game.nes");
    ASSERT_TRUE(w.open_image(QString::fromStdString((dir / "game.nes").string())));
    bool ran = false;
    // The handler is registered before the command runs, so the scripted services call it when the
    // dialog opens; `ran` proves that it did.
    ui.on_dialog(MapGraphDlg::IDD, [&](framework::dialog& d) {
        auto& dlg = static_cast<MapGraphDlg&>(d);
        ran = true;
        EXPECT_FALSE(dlg.model().pick_mode);
        ASSERT_NE(dlg.model().talks, nullptr);
        EXPECT_EQ(dlg.model().talks, w.document().talks.get());
        EXPECT_TRUE(dlg.windowState().testFlag(Qt::WindowMaximized));
        EXPECT_EQ(dlg.model().info->parentWidget(), &dlg);
        EXPECT_EQ(dlg.model().palette_window->parentWidget(), &dlg);
        EXPECT_FALSE(dlg.model().loaded);  // the user chooses the map
        dlg.close();
    });
    w.run_menu_command(32781);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(w.document().rom->is_unchanged());
}

} // namespace
