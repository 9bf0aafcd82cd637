/*
 * Tests the shop, training-hall and inn dialogs on the side_window image. Each test opens a fresh
 * image, runs a command whose script drives the dialog's controls, and compares the image bytes
 * with a snapshot taken before the run. The checks show that applying writes only the bytes the
 * edit concerns. The refusing cases also expect a message box and an unchanged image.
 */
#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "side_window.h"

namespace {

using framework::dialog;
using zt::side_window;
using bytes_t = std::vector<std::uint8_t>;

using ShopDlgsTest = side_window;

// Both shop modes, the training halls and the inns applied without a change
// leave the image as it was, the unsorted set 05 03 05 and the weapon-shop
// byte 40 included.
TEST_F(ShopDlgsTest, AnUnchangedApplyKeepsEveryByte) {
    open(side_image());
    const bytes_t before = rom().data;
    // Each row gives a command, the template of the dialog it opens, and the button that applies;
    // the two template-328 commands apply with IDOK, the others with 1053.
    const struct {
        int command, template_id, apply;
    } dialogs[] = {{32866, 328, framework::IDOK}, {32867, 328, framework::IDOK}, {32785, 195, 1053}, {32790, 332, 1053}};
    for (const auto& c : dialogs) {
        SCOPED_TRACE(c.command);
        // The flag proves the script ran; otherwise the byte comparison would pass without the
        // dialog ever opening.
        bool opened = false;
        run(c.command, c.template_id, [&](dialog& d) {
            opened = true;
            select(d, 1002, 2);
            // Only template 328 has list 1018 to select a row in.
            if (c.template_id == 328) select(d, 1018, 3);
            d.click(c.apply);
            EXPECT_TRUE(d.ended());
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(rom().data == before);
    }
}

TEST_F(ShopDlgsTest, AMapWithoutASetShowsItsByteAndKeepsIt) {
    open(side_image());
    run(32866, 328, [&](dialog& d) {
        EXPECT_EQ(d.item<QLabel>(1126)->text(), QStringLiteral("武器店:"));
        auto* maps = report(d, 1018);
        EXPECT_EQ(maps->cell(3, 0), QStringLiteral("03 地图洞窟"));
        // The cell shows the byte in hex: 28 hex is the 40 decimal checked after the dialog
        // closes.
        EXPECT_EQ(maps->cell(3, 1), QStringLiteral("28"));
        EXPECT_EQ(maps->cell(3, 2), QString());
        select(d, 1018, 3);
        EXPECT_TRUE(d.item<framework::code_combo>(1011)->placeholder_selected());
        d.click(framework::IDOK);
    });
    EXPECT_EQ(rom().byte(zt::weapon_shops + 3), 40);
}

// An item added to set 2 for the weapon shops is in set 2 for the item
// shops too, and the item-shop apply writes only its own map byte.
TEST_F(ShopDlgsTest, TheSetsAreSharedAndEachModeWritesOnlyItsMapBytes) {
    open(side_image());
    run(32866, 328, [&](dialog& d) {
        select(d, 1002, 2);
        EXPECT_EQ(entries(d, 1016), (std::vector<int>{0x03, 0x05}));
        const auto candidates = entries(d, 1017);
        // The candidate list leaves out item 0 and items already in the set.
        EXPECT_EQ(std::count(candidates.begin(), candidates.end(), 0), 0) << "item 0 costs nothing";
        EXPECT_EQ(std::count(candidates.begin(), candidates.end(), 0x03), 0);
        auto* list = d.item<QListWidget>(1017);
        list->setCurrentRow(int(std::find(candidates.begin(), candidates.end(), 0x04) - candidates.begin()));
        d.click(1054);
        // The added item lands in ascending order between 03 and 05, not at the end.
        EXPECT_EQ(entries(d, 1016), (std::vector<int>{0x03, 0x04, 0x05}));
        EXPECT_TRUE(report(d, 1002)->cell(2, 1).startsWith(QStringLiteral("[03 ")));
        d.click(framework::IDOK);
    });
    // A set's address is 0x60010 plus a 16-bit pointer whose low and high bytes sit in two tables
    // at the set's index.
    const std::size_t set2 = 0x60010 + rom().split_word(zt::shop_pointer_low + 2, zt::shop_pointer_high + 2);
    EXPECT_EQ(rom().read(set2, 4), (bytes_t{0x03, 0x04, 0x05, 0xFF}));
    // The set grew by one byte, and the byte at story_battle_start still holds side_sentinel.
    EXPECT_EQ(rom().byte(zt::story_battle_start), zt::side_sentinel);

    const bytes_t before = rom().data;
    run(32867, 328, [&](dialog& d) {
        EXPECT_EQ(d.item<QLabel>(1126)->text(), QStringLiteral("道具店:"));
        select(d, 1002, 2);
        EXPECT_EQ(entries(d, 1016), (std::vector<int>{0x03, 0x04, 0x05}));
        select(d, 1018, 9);  // item shop byte 63 % 40 = 23
        EXPECT_EQ(d.item<framework::code_combo>(1011)->code(), 23);
        choose(d, 1011, 2);
        EXPECT_EQ(report(d, 1018)->cell(9, 1), QStringLiteral("02"));
        d.click(framework::IDOK);
    });
    // The item-shop map bytes are separate from the weapon-shop ones, so only byte 9 of them
    // changes, and the shared sets keep what the first run wrote.
    bytes_t expected = before;
    expected[zt::item_shops + 9] = 2;
    EXPECT_TRUE(rom().data == expected);
}

TEST_F(ShopDlgsTest, AddingToFullSetsIsRefused) {
    auto b = side_image();
    // The whole region used: ids 00-FD in set 0, 00-49 in set 1 (328 ids),
    // and sets 2-39 sharing the region's last byte, an empty set.
    std::vector<std::uint8_t> full;
    // Set 0 takes ids 00-FD (254 bytes) and its FF terminator, and set 1 holds 74 ids, giving 254
    // + 74 = 328 ids, the limit the message names.
    for (int i = 0; i < 254; ++i) full.push_back(static_cast<std::uint8_t>(i));
    b.poke(zt::shop_set_region, full).poke(zt::shop_set_region + 254, {0xFF});
    std::vector<std::uint8_t> second;
    for (int i = 0; i < 74; ++i) second.push_back(static_cast<std::uint8_t>(i));
    second.push_back(0xFF);
    b.poke(zt::shop_set_region + 255, second);
    for (int k = 0; k < 40; ++k) {
        // Set 0 points at the region start, set 1 just after set 0's terminator, and sets 2-39 all
        // at the single FF placed at story_battle_start - 1.
        const std::size_t at = k == 0 ? zt::shop_set_region : k == 1 ? zt::shop_set_region + 255 : zt::story_battle_start - 1;
        const auto p = static_cast<std::uint16_t>(at - 0x60010);
        b.poke(zt::shop_pointer_low + k, {static_cast<std::uint8_t>(p & 0xFF)}).poke(zt::shop_pointer_high + k, {static_cast<std::uint8_t>(p >> 8)});
    }
    b.poke(zt::story_battle_start - 1, {0xFF});
    open(b);
    const bytes_t before = rom().data;
    ui.expect_message(QStringLiteral("最多只能设置328个商店物品"));
    run(32866, 328, [&](dialog& d) {
        // Set 5 is one of the shared empty sets, so the refused add leaves its list empty.
        select(d, 1002, 5);
        d.item<QListWidget>(1017)->setCurrentRow(0);
        d.click(1054);
        EXPECT_TRUE(entries(d, 1016).empty());
        d.click(framework::IDOK);
    });
    EXPECT_TRUE(rom().data == before);
}

TEST_F(ShopDlgsTest, TrainingPricesAreCheckedAndSplit) {
    open(side_image());
    const bytes_t before = rom().data;
    // 70000 exceeds the 16-bit range, so the apply through 1053 only shows this message.
    ui.expect_message(QStringLiteral("请输入一个介于 0 和 65535 之间的整数。"));
    run(32785, 195, [&](dialog& d) {
        EXPECT_EQ(report(d, 1002)->cell(7, 0), QStringLiteral("07 宿、役、编、道具"));
        select(d, 1002, 7);
        EXPECT_EQ(edit(d, 1003)->text(), QString::number(3 * 256 + 21));
        type(d, 1003, "70000");
        // The row still shows the stored price, 3 * 256 + 21 = 789, because the rejected text was
        // never taken.
        EXPECT_EQ(report(d, 1002)->cell(7, 2), QString::number(3 * 256 + 21));
        d.click(1053);
        EXPECT_FALSE(d.ended());
        d.EndDialog(framework::IDCANCEL);
    });
    EXPECT_TRUE(rom().data == before);

    run(32785, 195, [&](dialog& d) {
        select(d, 1002, 7);
        type(d, 1003, "300");
        EXPECT_EQ(report(d, 1002)->cell(7, 2), QStringLiteral("300"));
        choose(d, 1008, 200);
        EXPECT_EQ(report(d, 1002)->cell(7, 1), QStringLiteral("200"));
        d.click(1053);
    });
    bytes_t expected = before;
    // 300 = 0x012C is split into a low byte 0x2C and a high byte 0x01 in two tables at row 7.
    expected[zt::practice_price_low + 7] = 0x2C;
    expected[zt::practice_price_high + 7] = 0x01;
    expected[zt::practice_level + 7] = 200;
    EXPECT_TRUE(rom().data == expected);
}

TEST_F(ShopDlgsTest, AnInnRateChangesItsMapsByteOnly) {
    open(side_image());
    const bytes_t before = rom().data;
    run(32790, 332, [&](dialog& d) {
        select(d, 1002, 12);
        // Row 12 opens with rate 12 % 9 = 3 in the combo before 250 is chosen.
        EXPECT_EQ(d.item<framework::code_combo>(1008)->code(), 12 % 9);
        choose(d, 1008, 250);
        EXPECT_EQ(report(d, 1002)->cell(12, 0), QStringLiteral("0C 赤壁"));
        EXPECT_EQ(report(d, 1002)->cell(12, 1), QStringLiteral("250"));
        d.click(1053);
    });
    bytes_t expected = before;
    expected[zt::hotel_rates + 12] = 250;
    EXPECT_TRUE(rom().data == expected);
}

} // namespace
