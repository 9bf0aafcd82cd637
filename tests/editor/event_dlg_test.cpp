/*
 * Drives the event list dialog and the instruction dialog it opens, through the battle_window
 * fixture, checking the keys the list shows and the bytes the image ends up with. SetUp plants a
 * goods table so the goods list has names, opens the image and keeps a copy of its bytes in
 * `before`. Every test then compares the whole image against that copy. add_event registers the
 * instruction dialog's handler before clicking Add, reads the list's key column while the list is
 * still open, and then cancels the list. Any bytes found written therefore came from the
 * instruction dialog's Apply.
 */
#include "battle_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <vector>

#include "framework/report_list.h"
#include "records/goods_table.h"
#include "story/event_dlg.h"
#include "story/instruction_dlg.h"
#include "support/goods_records.h"
#include "test_input.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using zt::battle_window;

// Passed to run together with EventDlg's template number to open the event list.
constexpr int events_command = 32821;
// Image offset where the bytes of a newly added event land; the tests read from here and splice
// expected bytes in at this offset.
constexpr std::size_t region = 0x73F3A;

struct EventDlgTest : battle_window {
    void SetUp() override {
        zt::image_builder b = image();
        zt::plant_goods_table(b, {.names = zt::sample_goods_names()});
        open(b);
        // Copied after open, so later comparisons see only what the dialogs themselves wrote.
        before = rom().data;
    }
    static framework::report_list* events(framework::dialog& d) {
        return d.item<framework::report_list>(EventDlg::IDC_LIST);
    }
    // Reads column c of every row, top to bottom; column 0 holds the row numbers and column 1 the
    // event keys.
    static QStringList column(framework::dialog& d, int c) {
        QStringList cells;
        for (int r = 0; r < events(d)->row_count(); ++r) cells << events(d)->cell(r, c);
        return cells;
    }
    // Texts of the instruction dialog's list, in the order the instructions were added.
    static QStringList lines(framework::dialog& d) {
        QStringList texts;
        auto* list = d.item<QListWidget>(InstructionDlg::IDC_LIST);
        for (int r = 0; r < list->count(); ++r) texts << list->item(r)->text();
        return texts;
    }
    // Opens the event list, runs 增加事件 with `build` acting on the
    // instruction dialog, and returns the list's 指令 column afterwards.
    QStringList add_event(std::function<void(framework::dialog&)> build) {
        QStringList after;
        run(events_command, EventDlg::template_number, [&](framework::dialog& d) {
            // Registered before the click below, because that click is what opens the instruction
            // dialog that `build` acts on.
            ui.on_dialog(InstructionDlg::template_number, build);
            d.click(EventDlg::IDC_ADD);
            EXPECT_FALSE(d.ended()) << "the event list stays open";
            // Captured while the list is still open; cancelling it afterwards adds no write of its
            // own, as the first test's unchanged image shows.
            after = column(d, 1);
            d.EndDialog(framework::IDCANCEL);
        });
        return after;
    }
    // Whole image right after open; tests splice their expected bytes into a copy of it to prove
    // that nothing else changed.
    bytes_t before;
};

TEST_F(EventDlgTest, ListsTheFixedEventsOfAnEmptyRegion) {
    QStringList rows, keys;
    run(events_command, EventDlg::template_number, [&](framework::dialog& d) {
        rows = column(d, 0);
        keys = column(d, 1);
        // Every row has text in column 2.
        EXPECT_FALSE(column(d, 2).contains(QString()));
        d.click(EventDlg::IDC_REMOVE);  // does nothing
        d.EndDialog(framework::IDCANCEL);
    });
    EXPECT_EQ(rows, (QStringList{"00", "01", "02", "03"}));
    EXPECT_EQ(keys, (QStringList{"F9316", "F91458", "F95BB3", "F9938E"}));
    // Viewing the list and pressing Remove leave the image byte for byte as it was.
    EXPECT_TRUE(rom().data == before);
}

TEST_F(EventDlgTest, AddBuildsTheEventFromTheInstructionDialogAndWritesItAtOnce) {
    QStringList texts;
    QString label;
    const QStringList keys = add_event([&](framework::dialog& d) {
        // Nothing is chosen yet: every button does nothing.
        for (int id : {1053, 1054, 1057, 1055, 1058, 1059, 1056}) d.click(id);
        EXPECT_EQ(d.item<QListWidget>(InstructionDlg::IDC_LIST)->count(), 0);
        choose(d, InstructionDlg::IDC_GENERAL, 0x05);
        d.click(InstructionDlg::IDC_APPEAR);
        choose(d, InstructionDlg::IDC_GOODS, 0x02);
        d.click(InstructionDlg::IDC_COLLECT);
        // Choosing group 16 relabels the status checkboxes for battles 16 to 23, and the label is
        // read back below.
        choose(d, InstructionDlg::IDC_STATUS_GROUP, 16);
        label = d.item<QLabel>(InstructionDlg::IDC_STATUS_LABEL)->text();
        // Two of the eight status checkboxes are set, and the instruction text shows them as the
        // bit string 10000001.
        d.item<QCheckBox>(1014)->setChecked(true);
        d.item<QCheckBox>(1027)->setChecked(true);
        d.click(InstructionDlg::IDC_SET_STATUS);
        choose(d, InstructionDlg::IDC_FIGHT, 0x12);
        d.click(InstructionDlg::IDC_TRIGGER);
        choose(d, InstructionDlg::IDC_MUSIC, 0x06);
        d.click(InstructionDlg::IDC_MUSIC_CHANGE);
        texts = lines(d);
        d.click(InstructionDlg::IDC_APPLY);
    });
    // The list grows from four rows to five, with the new event's key third.
    EXPECT_EQ(keys, (QStringList{"F9316", "F91458", "F92A3F", "F95BB3", "F9938E"}));
    EXPECT_EQ(label, QStringLiteral("16~23场战斗状态："));
    ASSERT_EQ(texts.size(), 5);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("武将 0X05 ")) && texts[0].endsWith(QStringLiteral(" 出现")));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("获得 0X02 ")) && texts[1].endsWith(QStringLiteral(" 道具")));
    EXPECT_GT(texts[1].size(), QStringLiteral("获得 0X02  道具").size());  // the item's name
    EXPECT_EQ(texts[2], QStringLiteral("设置16~23场战斗状态 10000001"));
    EXPECT_EQ(texts[3], QStringLiteral("触发战斗 0X12"));
    EXPECT_EQ(texts[4], QStringLiteral("切换曲子 0X06"));
    // The five instructions, encoded in the order they were added, are compared as raw bytes.
    const bytes_t event{0xA9, 0x80, 0x8D, 0x05, 0x62, 0xA9, 0x02, 0x20, 0xA0, 0xEB, 0xA9, 0x81, 0x8D, 0x42,
                        0x63, 0x20, 0xB0, 0xD6, 0xA9, 0x12, 0x20, 0x60, 0xEB, 0xA9, 0x06, 0x20, 0x46, 0xC7,
                        0x4C, 0x3F, 0xF4};
    EXPECT_EQ(rom().read(region, event.size()), event);
    // Splicing the event into the copy of the old image proves that no byte outside the written
    // range changed.
    bytes_t expected = before;
    std::copy(event.begin(), event.end(), expected.begin() + region);
    EXPECT_TRUE(rom().data == expected);
    // No refusal or warning was shown along the way.
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(EventDlgTest, AListLongerThanTheFreeSpaceIsRefused) {
    // The free-space refusal must appear with exactly this text when Apply is pressed.
    ui.expect_message(QStringLiteral("可用地址空间不足，不能写入新指令"));
    const QStringList keys = add_event([](framework::dialog& d) {
        choose(d, InstructionDlg::IDC_GENERAL, 0x01);
        for (int k = 0; k < 43; ++k) d.click(InstructionDlg::IDC_LEAVE);  // 216 bytes
        d.click(InstructionDlg::IDC_APPLY);
    });
    // Still four keys: the refused event never joined the list, and the image is untouched.
    EXPECT_EQ(keys.size(), 4);
    EXPECT_TRUE(rom().data == before);
}

TEST_F(EventDlgTest, AnAddButtonWaitsForItsChoice) {
    // Each combo paired with the add buttons that only a choice in it enables.
    const struct {
        int combo, code;
        std::vector<int> buttons;
    } lists[] = {
        {InstructionDlg::IDC_GENERAL, 0x01, {InstructionDlg::IDC_DISAPPEAR, InstructionDlg::IDC_LEAVE, InstructionDlg::IDC_APPEAR}},
        {InstructionDlg::IDC_MUSIC, 0x06, {InstructionDlg::IDC_MUSIC_CHANGE}},
        {InstructionDlg::IDC_GOODS, 0x02, {InstructionDlg::IDC_COLLECT}},
        {InstructionDlg::IDC_STATUS_GROUP, 8, {InstructionDlg::IDC_SET_STATUS}},
        {InstructionDlg::IDC_FIGHT, 0x12, {InstructionDlg::IDC_TRIGGER}},
    };
    add_event([&](framework::dialog& d) {
        std::vector<int> enabled;
        // Collects the enabled buttons in table order, so both order and membership are compared
        // against `enabled`.
        auto enabled_now = [&] {
            std::vector<int> on;
            for (const auto& l : lists)
                for (int id : l.buttons)
                    if (d.item(id)->isEnabled()) on.push_back(id);
            return on;
        };
        // Before any choice, none of the add buttons is enabled.
        EXPECT_TRUE(enabled_now().empty());
        for (const auto& l : lists) {
            choose(d, l.combo, l.code);
            enabled.insert(enabled.end(), l.buttons.begin(), l.buttons.end());
            // Each choice enables its own buttons and leaves those enabled by earlier choices on.
            EXPECT_EQ(enabled_now(), enabled) << "after choosing in " << l.combo;
        }
        d.EndDialog(framework::IDCANCEL);
    });
    EXPECT_TRUE(rom().data == before);
}

TEST_F(EventDlgTest, AnEmptyListIsRefusedAndTheInstructionDialogStaysOpen) {
    const QString refusal = QStringLiteral("尚未增加指令，不能写入新事件");
    // Two refusals are expected: one for the Apply click and one for Enter in the general combo.
    ui.expect_message(refusal);
    ui.expect_message(refusal);
    const QStringList keys = add_event([](framework::dialog& d) {
        d.click(InstructionDlg::IDC_APPLY);
        EXPECT_FALSE(d.ended());
        // Enter confirms as the button does, and is refused alike.
        zt::key(d.item(InstructionDlg::IDC_GENERAL), Qt::Key_Return);
        EXPECT_FALSE(d.ended());
        // The dialog goes on: what is added now is written.
        choose(d, InstructionDlg::IDC_GENERAL, 0x05);
        d.click(InstructionDlg::IDC_APPEAR);
        d.click(InstructionDlg::IDC_APPLY);
    });
    EXPECT_EQ(keys, (QStringList{"F9316", "F91458", "F92A3F", "F95BB3", "F9938E"}));
    // Only the instruction added after both refusals reaches the image.
    EXPECT_EQ(rom().read(region, 6), (bytes_t{0xA9, 0x80, 0x8D, 0x05, 0x62, 0x60}));
}

TEST_F(EventDlgTest, ACancelWritesNothing) {
    const QStringList keys = add_event([](framework::dialog& d) {
        choose(d, InstructionDlg::IDC_GENERAL, 0x01);
        d.click(InstructionDlg::IDC_LEAVE);
        d.EndDialog(framework::IDCANCEL);
    });
    // Cancelling the instruction dialog leaves four events, an unchanged image and no message.
    EXPECT_EQ(keys.size(), 4);
    EXPECT_TRUE(rom().data == before);
    EXPECT_TRUE(ui.messages().empty());
}

} // namespace
