/*
 * Builds a plain image with the critical-hit routine and two filled slots, opens it in a shown 700
 * by 300 window, and saves a grab of the generals list to /tmp/states_generals.png; it asserts
 * only that the image opens.
 */
#include <gtest/gtest.h>
#include "framework/report_list.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/critical_hero_list.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
TEST(ScratchShot, Generals) {
    zt::scripted_services ui;
    zt::temp_dir dir;
    zt::write_char_tables(dir / "config");
    zt::image_builder b(zt::plain_image_size, 0xFF);
    zt::hero_table_plan plan;
    plan.names = {{0, {0xB0, 0x10, 0x11}}, {1, {0xB0, 0x10, 0x12}}, {2, {0xB0, 0x13, 0x14}}};
    zt::plant_hero_table(b, plan);
    zt::plant_critical_routine(b);
    // Slots 0 and 1 name generals 1 and 2, so two rows carry the mark in the picture.
    b.poke(nes::critical_hero_list_t::plain_slots_at, {0x01, 0x02});
    b.write(dir / "g.nes");
    CZorvanDlg w(nullptr, dir / "config");
    w.init_for_test();
    ASSERT_TRUE(w.open_image(QString::fromStdString((dir / "g.nes").string())));
    w.resize(700, 300);
    w.show();
    w.grab().save("/tmp/states_generals.png");
}
