#include "battle_window.h"

#include <QSignalBlocker>
#include <QTabBar>

#include "framework/report_list.h"
#include "support/talk_bank.h"
#include "world/map_graph_dlg.h"
#include "world/map_pick.h"

namespace {

using zt::battle_window;

// Page B0 codes of the test tables: 0x13 关, 0x14 羽, 0x19 赵, 0x1A 云. The
// default texts start with a group character (张 to 曹), so "云赵" stands only
// where it is planted.
const std::vector<std::uint8_t> found_text = zt::talk_bytes({0xB0, 0x1A, 0x19, 0x1A});

zt::image_builder talk_image() {
    zt::image_builder b = battle_window::image();
    zt::talk_bank_plan plan;
    plan.texts[0x0203] = zt::talk_bytes({0xB0, 0x13, 0x14});
    plan.shared[0x0310] = 0x0203;
    for (std::uint16_t key : {0x0110, 0x0220, 0x0480, 0x07FF}) plan.texts[key] = found_text;
    zt::plant_talk_bank(b, plan);
    return b;
}

TEST_F(battle_window, DialogueTabFillsWithEveryTextOnFirstShow) {
    open(talk_image());
    const auto before = rom().data;
    EXPECT_EQ(window->document().talks, nullptr);  // read only when first needed
    window->item<QTabBar>(CZorvanDlg::IDC_TAB)->setCurrentIndex(2);
    framework::report_list* list = window->list(2);
    ASSERT_EQ(list->row_count(), 2048);
    ASSERT_NE(window->document().talks, nullptr);
    for (int row : {0, 0x0203, 0x0310, 0x07FF}) EXPECT_EQ(list->key(row), row);
    EXPECT_EQ(list->cell(0x0203, 0), "02 03");
    EXPECT_EQ(list->cell(0x0203, 1), QStringLiteral("关羽"));
    EXPECT_EQ(list->cell(0x0310, 0), "03 10");
    EXPECT_EQ(list->cell(0x0310, 1), QStringLiteral("关羽"));
    EXPECT_EQ(list->cell(0x0501, 1), QStringLiteral("刘飞"));
    EXPECT_EQ(list->cell(0x07FF, 0), "07 FF");
    EXPECT_EQ(list->cell(0x07FF, 1), QStringLiteral("云赵云"));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(rom().data == before);
}

TEST_F(battle_window, SearchOnTheDialogueTabWalksOnThroughTheGroups) {
    open(talk_image());
    auto* tabs = window->item<QTabBar>(CZorvanDlg::IDC_TAB);
    auto* search = window->item<QLineEdit>(CZorvanDlg::IDC_SEARCH);
    {
        // The tab is current but its list was never filled: no bank, no search.
        QSignalBlocker block(tabs);
        tabs->setCurrentIndex(2);
    }
    search->setText(QStringLiteral("云赵"));
    window->FindNext();
    EXPECT_EQ(window->document().talks, nullptr);
    EXPECT_EQ(window->list(2)->row_count(), 0);

    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(2);
    framework::report_list* list = window->list(2);
    ASSERT_EQ(list->row_count(), 2048);
    search->setText(QString());
    search->setText(QStringLiteral("云赵"));  // a new search starts at key 0
    EXPECT_EQ(list->selected_key(), 0x0110);
    window->FindNext();
    EXPECT_EQ(list->selected_key(), 0x0220);
    window->FindNext();  // from group 2 into group 4 ...
    EXPECT_EQ(list->selected_key(), 0x0480);
    window->FindNext();  // ... and on to the last text
    EXPECT_EQ(list->selected_key(), 0x07FF);
    window->FindNext();  // nothing after it: the selection stays
    EXPECT_EQ(list->selected_key(), 0x07FF);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(battle_window, ThePlacePickerOfTheDocumentHandsOnItsBank) {
    open(talk_image());
    document_t& doc = window->document();
    bool ran = false;
    ui.on_dialog(MapGraphDlg::IDD, [&](framework::dialog& d) {
        ran = true;
        ASSERT_NE(doc.talks, nullptr);
        EXPECT_EQ(static_cast<MapGraphDlg&>(d).model().talks, doc.talks.get());
        d.EndDialog(framework::IDCANCEL);
    });
    EXPECT_FALSE(pick_map_coord(window.get(), doc, 0));
    EXPECT_TRUE(ran);
}

} // namespace
