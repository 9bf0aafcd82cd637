/*
 * Checks that switching the main window to its fourth tab lists 128 story battles and that filling
 * the tab neither writes to the image nor shows a message. Each row holds the battle number, five
 * enemy names, a terrain and three mark columns. story_image starts from a zero-filled plain
 * image, names generals 1 and 2, and pokes enemy, terrain and list bytes for battles 0-3.
 */
#include "battle_window.h"

#include <QTabBar>

#include "framework/report_list.h"

namespace {

using zt::battle_window;

// Battles 0-3 with names, terrains and list memberships that differ; every
// list slot not named here is empty.
zt::image_builder story_image() {
    zt::image_builder b = zt::plain_image(0);
    zt::hero_table_plan plan;
    plan.names[1] = {0xB0, 0x10, 0x11};  // 张飞
    plan.names[2] = {0xB0, 0x17, 0x18};  // 曹操
    zt::plant_hero_table(b, plan);
    // Five general numbers per battle: battle 0 gets 1 2 1 2 1 and battle 1 gets five 2s, which
    // rows 0 and 1 show as alternating and repeated names.
    b.poke(0x6AD90, {1, 2, 1, 2, 1}).poke(0x6AD90 + 5, {2, 2, 2, 2, 2});
    b.poke(0x6AD10, {0x12, 0x23, 0x00, 0x15});
    b.poke(0x79765, {0x00}).poke(0x79769, {0xDF}).poke(0x79771, {0xDF});
    b.poke(0x797A9, {0x02}).poke(0x797AD, {0xDF}).poke(0x797B1, {0xDF});
    b.fill(0x7BC4A, 31, 0xFF).poke(0x7BC5C, {0x01});
    b.fill(0x523B5, 8, 0xFF).poke(0x523B5, {0x02});
    return b;
}

TEST_F(battle_window, StoryBattleTabFillsWithEnemiesTerrainAndMarks) {
    open(story_image());
    const auto before = rom().data;
    window->item<QTabBar>(CZorvanDlg::IDC_TAB)->setCurrentIndex(3);
    framework::report_list* list = window->list(3);
    ASSERT_EQ(list->row_count(), 128);
    EXPECT_EQ(list->key(127), 127);
    const auto row = [list](int r) {
        QStringList cells;
        for (int c = 0; c < 6; ++c) cells << list->cell(r, c);
        return cells;
    };
    const QString zhang = QStringLiteral("张飞  "), cao = QStringLiteral("曹操  ");
    EXPECT_EQ(row(0), (QStringList{"00", zhang + cao + zhang + cao + zhang, QStringLiteral("洞窟(橙)"), "*", "", ""}));
    // 0x23 is no terrain of its own: its low four bits name it.
    EXPECT_EQ(row(1), (QStringList{"01", cao + cao + cao + cao + cao, QStringLiteral("水(青)"), "", "*", ""}));
    EXPECT_EQ(row(2).mid(2), (QStringList{QStringLiteral("平地(绿)"), "*", "", "*"}));
    EXPECT_EQ(row(3).mid(3), (QStringList{"", "", ""}));
    EXPECT_EQ(window->document().plot_fights.size(), 128u);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(rom().data == before);
}

} // namespace
