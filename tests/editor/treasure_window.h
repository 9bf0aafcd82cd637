#pragma once
#include "battle_window.h"
#include "framework/report_list.h"
#include "records/box_goods_table.h"
#include "support/goods_records.h"

#include <QLabel>

namespace zt {

// The main window on an image with the item table, three hidden places (the
// second with item 0x90), chests on maps 05 and 10 packed as the chest table
// saves them with a sentinel behind their region, 32 drop schools (school 4's
// first item 0x90) and the drop parameters (range byte 0xFF).
struct treasure_window : battle_window {
    static constexpr std::size_t chest_sentinel_at = 0x68E10;

    static image_builder treasure_image() {
        image_builder b = image();
        goods_table_plan plan;
        plan.names = sample_goods_names();
        plant_goods_table(b, plan);
        b.fill(0x6B010, 5 * 64, 0xFF);
        const std::uint8_t hidden[3][5] = {{1, 2, 3, 4, 0x05}, {5, 6, 7, 8, 0x90}, {9, 10, 11, 12, 0x07}};
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t p = 0; p < 5; ++p) b.poke(0x6B010 + 0x40 * p + i, {hidden[i][p]});
        b.fill(0x9F2C0, 26, 0xFF).poke(0x9F2C0, {0x05, 0x10});
        b.split_pointers(0x68810, 0x68850, {0x8880, 0x888A, 0x888F});
        b.fill(0x68890, 1407, 0);
        b.poke(0x68890, {0x01, 0x02, 0x03, 0x04, 0x11, 0x05, 0x06, 0x07, 0x08, 0x12, 0x09, 0x0A, 0x0B, 0x0C, 0x13});
        b.poke(chest_sentinel_at, {0xA5});
        for (std::size_t i = 0; i < 32 * 6; ++i) b.poke(0x534D0 + i, {static_cast<std::uint8_t>(i % 0x30)});
        b.poke(0x534D0 + 4 * 6, {0x90});
        b.poke(0x53490, {0xFF}).poke(0x5347B, {0x40}).poke(0x534CA, {1, 2, 3, 4, 5, 6});
        return b;
    }
    void SetUp() override { open(treasure_image()); }

    static framework::report_list* report(framework::dialog& d, int id = 1002) {
        return d.item<framework::report_list>(id);
    }
};

} // namespace zt
