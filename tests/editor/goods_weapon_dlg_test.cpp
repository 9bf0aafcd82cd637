/*
 * Tests the weapon dialog, command 32891 with template 373, on an extended-edition image built by
 * weapon_image. Every attack count in that image is derived from its index, so a wrong table or
 * offset shows up as a wrong number. The dialog has a weapon list (1008), a kind list (1009) and
 * an attribute-item list (1010), and each feeds its own edits. codes() reads a combo's item data
 * so tests can compare the listed ids. The tests cover listing, storing under the chosen entry
 * only, refusing counts over a byte, closing the attribute edits when no item qualifies, and
 * refusing an image too short for the tables.
 */
#include "side_window.h"

#include "records/goods_weapon_dlg.h"
#include "res/strings.h"

namespace {

using framework::dialog;
using zt::side_window;
using bytes_t = std::vector<std::uint8_t>;

// Per-item tables with one byte for each item id from 0 to 127.
constexpr std::size_t weapon_physical = 0xF8110, weapon_plot = 0xFB310;  // + item id
// Per-kind tables of eight bytes each, with the plot table directly after the physical one.
constexpr std::size_t kind_physical = 0x806D0, kind_plot = 0x806D8;      // + kind
// Each attribute table holds 128 bytes, one per item id. For example, table 2 of item 23 sits at
// base + 256 + 23.
constexpr std::size_t attr_at(int a, int id) { return zt::goods_attr_base + 128 * a + id; }

// The extended edition with attack counts that tell weapons and kinds apart:
// weapon i attacks (i % 5, i % 3 + 1) times, kind t (t, t + 8).
struct GoodsWeaponDlgTest : side_window {
    static zt::image_builder weapon_image(std::function<std::uint8_t(int)> kind = zt::sample_goods_kind) {
        zt::image_builder b = image(true);
        zt::goods_table_plan goods;
        goods.names = zt::sample_goods_names();
        goods.kind = std::move(kind);
        zt::plant_goods_table(b, goods);
        zt::plant_plot_table(b);
        zt::plant_item_side_tables(b);
        // For example, weapon 0x13 (19) gets physical 19 % 5 = 4 and plot 19 % 3 + 1 = 2.
        for (int i = 0; i < 128; ++i) {
            b.poke(weapon_physical + i, {static_cast<std::uint8_t>(i % 5)});
            b.poke(weapon_plot + i, {static_cast<std::uint8_t>(i % 3 + 1)});
        }
        for (int t = 0; t < 8; ++t) {
            b.poke(kind_physical + t, {static_cast<std::uint8_t>(t)});
            b.poke(kind_plot + t, {static_cast<std::uint8_t>(t + 8)});
        }
        return b;
    }
    static std::vector<int> codes(dialog& d, int id) {
        std::vector<int> all;
        auto* combo = d.item<framework::code_combo>(id);
        // Reads item data rather than display text, so the values are raw ids.
        for (int i = 0; i < combo->count(); ++i) all.push_back(combo->itemData(i).toInt());
        return all;
    }
};

TEST_F(GoodsWeaponDlgTest, ListsWeaponsKindsAndAttributeItemsAndAnUnchangedApplyKeepsEveryByte) {
    open(weapon_image(), true);
    const bytes_t before = rom().data;
    run(32891, 373, [&](dialog& d) {
        // Sample kinds cycle 0-7, 0x80-0x82, 0x88: weapons are ids 1-7, 13-19, ...
        const auto weapons = codes(d, 1008);
        // The kinds repeat every 12 ids, and positions 1 to 7 of each cycle are weapons. Ten full
        // cycles give 70 weapons and ids 120 to 127 add 7 more, 77 in all. Index 7 is the first
        // weapon of the second cycle, id 13.
        ASSERT_EQ(weapons.size(), 77u);
        EXPECT_EQ(weapons[0], 1);
        EXPECT_EQ(weapons[7], 13);
        EXPECT_EQ(codes(d, 1009), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(d.item<framework::code_combo>(1009)->itemText(5), QStringLiteral("扩展1"));
        // Attribute items are at position 11 of each cycle, kind 0x88, so the list starts with ids
        // 11 and 23.
        EXPECT_EQ(codes(d, 1010).front(), 11);
        EXPECT_EQ(codes(d, 1010)[1], 23);
        // The first entry of each list is shown.
        EXPECT_EQ(edit(d, 1003)->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(d, 1004)->text(), QStringLiteral("2"));
        EXPECT_EQ(edit(d, 1005)->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(d, 1006)->text(), QStringLiteral("9"));
        EXPECT_EQ(edit(d, 1014)->text(), QString::number(0x40 + 11));
        choose(d, 1008, 0x13);
        // Choosing weapon 0x13 refreshes the edit straight away, to 19 % 5 = 4.
        EXPECT_EQ(edit(d, 1003)->text(), QString::number(0x13 % 5));
        choose(d, 1010, 23);
        EXPECT_EQ(edit(d, 1011)->text(), QString::number(0x10 + 23 % 16));
        d.click(framework::IDOK);
        EXPECT_TRUE(d.ended());
    });
    // Showing other entries and confirming leaves every byte as it was.
    EXPECT_TRUE(rom().data == before);
}

TEST_F(GoodsWeaponDlgTest, EditsStoreUnderTheChosenEntryOnly) {
    open(weapon_image(), true);
    bytes_t expected = rom().data;
    run(32891, 373, [&](dialog& d) {
        choose(d, 1008, 2);
        type(d, 1003, "9");
        type(d, 1004, "200");
        choose(d, 1008, 3);  // showing another weapon stores nothing
        choose(d, 1009, 6);
        type(d, 1006, "0");
        choose(d, 1010, 23);
        type(d, 1007, "1");
        type(d, 1013, "3");
        type(d, 1014, "255");
        d.click(framework::IDOK);
    });
    // Only these bytes may differ: weapon 2's two counts, kind 6's plot count, and item 23 in
    // attribute tables 0, 2 and 4.
    expected[weapon_physical + 2] = 9;
    expected[weapon_plot + 2] = 200;
    expected[kind_plot + 6] = 0;
    expected[attr_at(0, 23)] = 1;
    expected[attr_at(2, 23)] = 3;
    expected[attr_at(4, 23)] = 255;
    EXPECT_TRUE(rom().data == expected);
}

// A count over a byte is refused at the apply; while it is typed it is not
// stored, so a later valid value is what counts.
TEST_F(GoodsWeaponDlgTest, ACountOverAByteIsRefusedAndNothingIsWritten) {
    open(weapon_image(), true);
    const char* message = "请输入一个介于 0 和 255 之间的整数。";
    expect_refused(32891, 373, 1003, "256", message);
    // An empty field is refused with the same 0 to 255 message as an overflowing one.
    expect_refused(32891, 373, 1012, "", message);
    run(32891, 373, [&](dialog& d) {
        type(d, 1005, "300");
        type(d, 1005, "30");
        d.click(framework::IDOK);
    });
    // Kind 1 is shown first, and its physical count starts at 1. The last value typed, 30, is the
    // one stored.
    EXPECT_EQ(rom().byte(kind_physical + 1), 30);
}

TEST_F(GoodsWeaponDlgTest, AListWithoutItemsStaysEmptyAndItsEditsAreClosed) {
    // Every item a weapon of kind 1: no attribute items at all.
    open(weapon_image([](int) -> std::uint8_t { return 1; }), true);
    const bytes_t before = rom().data;
    run(32891, 373, [&](dialog& d) {
        EXPECT_EQ(codes(d, 1008).size(), 128u);
        // When every id is a weapon of kind 1, the weapon list holds all 128 ids and the attribute
        // list holds none.
        EXPECT_TRUE(codes(d, 1010).empty());
        for (int id : GoodsWeaponDlg::attr_ids) {
            // Each attribute edit is disabled and blank because there is no item to show.
            EXPECT_FALSE(d.item(id)->isEnabled()) << id;
            EXPECT_TRUE(edit(d, id)->text().isEmpty()) << id;
        }
        d.click(framework::IDOK);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_TRUE(rom().data == before);
}

TEST_F(GoodsWeaponDlgTest, AnExtendedEditionTooShortForTheTablesOpensNothing) {
    // Large enough to be asked about, too short for the attribute tables.
    zt::image_builder b(0xF8000, 0);
    zt::plant_hero_table(b, zt::hero_table_plan{});
    zt::plant_goods_table(b);
    zt::plant_plot_table(b);
    open(b, true);
    ASSERT_TRUE(rom().is_vexal());
    ui.expect_message(QString::fromUtf8(res::image_too_short));
    window->run_command(32891);
    // The command reports the short image and runs no dialog at all.
    EXPECT_TRUE(ui.dialogs_run().empty());
}

} // namespace
