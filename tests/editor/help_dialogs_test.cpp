/*
 * Checks three information dialogs, the help card, the about box and the map help card, set up
 * through init_for_test. For each it checks the template id, the title, that there are no push
 * buttons, and the label texts. It also checks that Escape or the close box ends the dialog with
 * IDCANCEL. The help card's fifteen link labels are clicked with and without an address, and the
 * scripted services record which URLs are opened.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "framework/link_label.h"
#include "mainwnd/about_dlg.h"
#include "mainwnd/help_dlg.h"
#include "scripted_services.h"
#include "test_input.h"
#include "world/map_graph_info_help_dlg.h"

using framework::IDCANCEL;

namespace {

QStringList label_texts(const QWidget& w) {
    QStringList texts;
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (!qobject_cast<const framework::link_label*>(l)) texts << l->text();
    return texts;
}

// The dialogs are information only: no button of theirs may end them.
void expect_no_buttons(const QWidget& w) { EXPECT_TRUE(w.findChildren<QPushButton*>().isEmpty()); }

void expect_esc_closes(framework::dialog& d) {
    zt::key(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.ended());
    // Closing with Escape must report IDCANCEL as the modal result.
    EXPECT_EQ(d.modal_result(), IDCANCEL);
}

// Clicks at the centre of the label's rectangle.
void click_link(framework::link_label* link) { zt::click_at(link, link->rect().center()); }

} // namespace

TEST(help_dialogs, help_dialog_lists_the_tutorials_and_opens_only_links_with_an_address) {
    zt::scripted_services ui;
    HelpDlg d;
    d.init_for_test();
    EXPECT_EQ(d.template_id(), 274);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("帮助"));
    expect_no_buttons(d);
    EXPECT_EQ(label_texts(d).size(), 1);  // the thanks line

    const char* labels[] = {"道具教程", "战斗教程1", "战斗教程2", "NPC教程1", "剧情教程",
                            "地图教程", "初始状态教程", "跳转教程1", "NPC教程2", "综合",
                            "头像包1", "头像包2", "字模1", "合成", "跳转教程2"};
    for (int i = 0; i < 15; ++i) {
        // The links take consecutive ids 1085 to 1099 in the same order as labels.
        auto* link = d.item<framework::link_label>(1085 + i);
        EXPECT_EQ(link->text(), QString::fromUtf8(labels[i])) << 1085 + i;
        EXPECT_TRUE(link->address().isEmpty()) << 1085 + i;
        click_link(link);
    }
    EXPECT_TRUE(ui.opened_urls().empty());  // an empty address reaches nobody

    auto* first = d.item<framework::link_label>(1085);
    // Once the first link has an address, its click reaches opened_urls exactly once.
    first->set_link(first->text(), QStringLiteral("https://example.org/items.html"));
    click_link(first);
    EXPECT_EQ(ui.opened_urls(), std::vector<QString>{QStringLiteral("https://example.org/items.html")});
    EXPECT_FALSE(d.ended());  // following a link leaves the card open

    expect_esc_closes(d);
}

TEST(help_dialogs, about_box_names_the_program_with_its_version_and_closes_on_esc_or_the_close_box) {
    zt::scripted_services ui;
    {
        CAboutDlg d;
        d.init_for_test();
        EXPECT_EQ(d.template_id(), 100);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("关于"));
        expect_no_buttons(d);
        QStringList lines = label_texts(d);
        lines.removeAll(QString());  // the icon, when there is one
        // Three text lines remain, and the first must hold the program's name and version string.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines[0].contains(QStringLiteral("Zorvan")));
        EXPECT_TRUE(lines[0].contains(QStringLiteral(ZORVAN_VERSION)));
        expect_esc_closes(d);
    }
    {
        CAboutDlg d;
        d.init_for_test();
        // Closing through the window's close box must also end with IDCANCEL.
        d.close();
        EXPECT_TRUE(d.ended());
        EXPECT_EQ(d.modal_result(), IDCANCEL);
    }
}

TEST(help_dialogs, map_help_card_groups_its_texts_and_wraps_the_long_ones) {
    zt::scripted_services ui;
    MapGraphInfoHelpDlg d;
    d.init_for_test();
    EXPECT_EQ(d.template_id(), 321);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("地图说明"));
    expect_no_buttons(d);

    const auto boxes = d.findChildren<QGroupBox*>();
    ASSERT_EQ(boxes.size(), 3);
    const QString titles[] = {QStringLiteral("快捷键"), QStringLiteral("右键菜单"), QStringLiteral("编辑模式")};
    const qsizetype counts[] = {3, 2, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i]->title(), titles[i]);
        // findChildren searches the whole subtree, so labels nested inside a box are counted too.
        const auto lines = boxes[i]->findChildren<QLabel*>();
        EXPECT_EQ(lines.size(), counts[i]) << titles[i].toStdString();
        for (const QLabel* l : lines) {
            EXPECT_TRUE(l->wordWrap());
            // Nothing cut: each line gets the height its wrapped text needs.
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
        }
    }
    expect_esc_closes(d);
}
