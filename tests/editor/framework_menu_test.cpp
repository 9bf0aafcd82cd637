/*
 * Covers the menu support of framework::dialog. A nested menu_entry table becomes a menu bar whose
 * actions run handlers registered by command id, and commands can be disabled. Context menus go
 * through the services, so scripted_services can choose a line and record what was offered. An
 * entry holds text, a command id (0 for one that holds a submenu) and children; an empty entry
 * becomes a separator.
 */
#include <QMenuBar>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "framework/dialog.h"
#include "scripted_services.h"

namespace {

// Two top menus. The third entry of the first one is the separator, and its second entry is the
// command triggered by hand.
const std::vector<framework::menu_entry> main_menu = {
    {QStringLiteral("文件"), 0,
     {{QStringLiteral("打开"), 32771}, {QStringLiteral("保存"), 32772}, {}, {QStringLiteral("退出"), 32774}}},
    {QStringLiteral("地图"), 0, {{QStringLiteral("设定"), 32781}}},
};

// Table for the context menu. The services record only its five command lines, in order: the two
// entries that hold submenus are left out.
const std::vector<framework::menu_entry> object_menu = {
    {QStringLiteral("设置"), 32858},
    {QStringLiteral("添加"), 0,
     {{QStringLiteral("NPC"), 32861},
      {QStringLiteral("跳转"), 0, {{QStringLiteral("跳转1"), 32863}, {QStringLiteral("跳转2"), 32864}}}}},
    {QStringLiteral("删除"), 32860},
};

class menu_dlg : public framework::dialog {
public:
    menu_dlg() : dialog(102, QStringLiteral("Zorvan")) {
        new QVBoxLayout(this);
        set_menu(main_menu);
        // Every command id from both tables records itself when run, so ran shows which commands
        // actually ran and in what order.
        for (int id : {32771, 32772, 32774, 32781, 32858, 32860, 32861, 32863, 32864})
            on_command(id, [this, id] { ran.push_back(id); });
    }
    std::vector<int> ran;
};

} // namespace

// Triggering the action and calling run_command both dispatch by id. run_command returns false for
// an id with no handler.
TEST(framework_menu, menu_bar_is_built_from_the_table_and_dispatches_by_id) {
    menu_dlg d;
    ASSERT_NE(d.menu_bar(), nullptr);
    const auto tops = d.menu_bar()->actions();
    ASSERT_EQ(tops.size(), 2);
    EXPECT_EQ(tops[0]->text(), QStringLiteral("文件"));
    const auto file = tops[0]->menu()->actions();
    ASSERT_EQ(file.size(), 4);
    EXPECT_TRUE(file[2]->isSeparator());
    file[1]->trigger();  // as the user choosing "保存"
    EXPECT_TRUE(d.run_command(32781));
    EXPECT_EQ(d.ran, (std::vector<int>{32772, 32781}));
    EXPECT_FALSE(d.run_command(40000));  // no handler
}

// enable_command greys the menu action, and run_command refuses the id until it is enabled again.
TEST(framework_menu, a_disabled_command_does_not_run) {
    menu_dlg d;
    d.enable_command(32772, false);
    EXPECT_FALSE(d.menu_bar()->actions()[0]->menu()->actions()[1]->isEnabled());
    EXPECT_FALSE(d.run_command(32772));
    d.enable_command(32772, true);
    EXPECT_TRUE(d.run_command(32772));
    EXPECT_EQ(d.ran, std::vector<int>{32772});
}

// Scripted answers are used in order. 32863 chooses that line and runs its handler; 0 cancels, so
// context_menu returns 0 and runs nothing. The third argument lists the ids shown as disabled.
TEST(framework_menu, context_menu_shows_the_table_and_runs_the_chosen_command) {
    zt::scripted_services ui;
    ui.answer_menu(32863);
    ui.answer_menu(0);
    menu_dlg d;
    EXPECT_EQ(d.context_menu(object_menu, QPoint(5, 5), {32858, 32860}), 32863);
    EXPECT_EQ(d.context_menu(object_menu, QPoint(5, 5)), 0);
    EXPECT_EQ(d.ran, std::vector<int>{32863});
    ASSERT_EQ(ui.menus().size(), 2u);
    const auto& lines = ui.menus()[0];
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, QStringLiteral("设置"));
    EXPECT_FALSE(lines[0].enabled);
    EXPECT_TRUE(lines[2].enabled);  // 跳转1
    EXPECT_FALSE(lines[4].enabled);  // 删除
}

// Answering with a disabled id is a non-fatal failure whose text names the id, and the command
// does not run.
TEST(framework_menu, choosing_a_disabled_context_command_fails_the_script) {
    menu_dlg d;
    EXPECT_NONFATAL_FAILURE(
        {
            zt::scripted_services ui;
            ui.answer_menu(32858);
            d.context_menu(object_menu, QPoint(), {32858});
        },
        "disabled command 32858");
    EXPECT_TRUE(d.ran.empty());
}
