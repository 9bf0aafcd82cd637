/*
 * Fixture for the stratagem tab. open writes the character tables and builds a plain or vexal
 * image with the general table and a stratagem table naming 1 and 2. It gives stratagem 7 type
 * 0x09 and our-side target 0x05, then writes the file and opens it in a new main window on tab 4.
 * tweak_plan runs before the table is planted and tweak runs after the fixed pokes, so either can
 * override the sample.
 */
#pragma once
#include <gtest/gtest.h>

#include <QTabBar>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/rom.h"
#include "document/document.h"
#include "framework/report_list.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/plot_table.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "support/plot_records.h"

namespace zt {

using bytes_t = std::vector<std::uint8_t>;

// A plain image with generals and stratagems: 1 is 张飞, 2 is 曹操; 7 has a
// type and an our-side target that no name covers.
struct plot_window : ::testing::Test {
    temp_dir dir;
    std::filesystem::path path = dir / "game.nes";
    bytes_t bytes;
    std::unique_ptr<CZorvanDlg> w;

    void open(const std::function<void(plot_table_plan&)>& tweak_plan = {},
              const std::function<void(image_builder&)>& tweak = {}, bool vexal = false) {
        write_char_tables(dir / "config");
        image_builder b = vexal ? vexal_image(0) : plain_image(0);
        plant_hero_table(b);
        plot_table_plan plan;
        plan.names[1] = {0xB0, 0x10, 0x11};
        plan.names[2] = {0xB0, 0x17, 0x18};
        if (tweak_plan) tweak_plan(plan);
        plant_plot_table(b, plan);
        b.poke(plot_type + 7, {0x09}).poke(plot_our_target + 7, {0x05});
        if (tweak) tweak(b);
        b.write(path);
        w = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
        w->init_for_test();
        // The yes answer to the series question is queued only when the framework's services are
        // the scripted ones, and before open_image asks it.
        scripted_services* ui = dynamic_cast<scripted_services*>(&framework::ui());
        if (vexal && ui) ui->answer_yes_no(framework::IDYES, "是否为Vexal系列");
        ASSERT_TRUE(w->open_image(QString::fromStdString(path.string())));
        bytes = w->document().rom->data;  // the generals fill may install its routine
        w->item<QTabBar>(CZorvanDlg::IDC_TAB)->setCurrentIndex(4);
    }
    framework::report_list* list() const { return w->list(4); }
    const nes::rom_t& rom() const { return *w->document().rom; }
    nes::plot_t& record(int n) const { return (*w->document().plots)[static_cast<std::size_t>(n)]; }
    // Emits the list's double-click signal for row n directly, as a user double-click would.
    void double_click(int n) { emit list()->row_double_clicked(n); }
};

} // namespace zt
