/*
 * Tests the fight-other settings dialog on images seeded by settings(), where several tables sit
 * at a base that is 0x80000 higher in a Vexal image. Combos show a value that matches no list
 * entry as a placeholder and write it back unchanged unless another value is picked. Choosing in
 * one combo reloads the combos that depend on it. The grid test randomises the targets several
 * times, checking every cell and the stored bytes stay within 0-4.
 */
#include "battle_window.h"

#include "framework/report_list.h"

namespace {

using zt::battle_window;
using framework::dialog;

constexpr int command = 32883;
constexpr int templ = 358;

zt::image_builder settings(bool vexal) {
    zt::image_builder b = battle_window::image(vexal);
    // The same offsets sit 0x80000 higher in a Vexal image than in the plain edition.
    const std::size_t base = vexal ? 0xFF000 : 0x7F000;
    b.poke(base + 0x861, {0x90, 0x10}).poke(base + 0x85B, {0x95, 0x20});  // chapters 1 and 2
    b.poke(base + 0x8DC, {0x30, 0x31});
    b.poke(0x533E6, {7, 3}).poke(0x5330C, {0x1F});
    // Cell i of the grid holds i % 5, so every seeded value lies within 0-4.
    for (std::uint8_t i = 0; i < 64; ++i) b.poke(0x51BA2 + i, {static_cast<std::uint8_t>(i % 5)});
    return b;
}

using FightOtherDlgTest = battle_window;

TEST_F(FightOtherDlgTest, ValuesNoEntryMatchesShowAPlaceholderAndAreKept) {
    open(settings(false));
    run(command, templ, [](dialog& d) {
        auto* first = d.item<framework::code_combo>(1009);
        EXPECT_EQ(first->currentText(), "90");
        EXPECT_TRUE(first->placeholder_selected());
        EXPECT_TRUE(d.item<framework::code_combo>(1014)->placeholder_selected());
        EXPECT_EQ(d.item<framework::code_combo>(1014)->currentText(), "07");
        EXPECT_EQ(d.item<framework::code_combo>(1015)->currentText(), "1F");
        choose(d, 1008, 1);  // chapter "02"
        EXPECT_EQ(d.item<framework::code_combo>(1008)->currentText(), "02");
        EXPECT_EQ(d.item<framework::code_combo>(1009)->currentText(), "10");
        choose(d, 1008, 0);
        choose(d, 1011, 0x7F);  // the first battle's placeholder stays 0x90
        choose(d, 1013, 1);
        EXPECT_EQ(d.item<framework::code_combo>(1014)->currentText(), "03");
        choose(d, 1014, 5);     // by item data, not by position
        d.click(framework::IDOK);
    });
    // 0x7F chosen in 1011 lands at 0x7F85B, while the placeholder 0x90 at 0x7F861 is written back
    // as it was.
    EXPECT_EQ(rom().byte(0x7F861), 0x90);
    EXPECT_EQ(rom().byte(0x7F85B), 0x7F);
    // Choosing 1 in 1013 moved combo 1014 to the second byte, so only that byte changes from 3 to
    // 5.
    EXPECT_EQ(rom().read(0x533E6, 2), (std::vector<std::uint8_t>{7, 5}));
    EXPECT_EQ(rom().byte(0x5330C), 0x1F);
}

TEST_F(FightOtherDlgTest, EncounterStepsAreEditedWhereTheEditionKeepsThem) {
    for (const bool vexal : {false, true}) {
        SCOPED_TRACE(vexal);
        open(settings(vexal), vexal);
        run(command, templ, [](dialog& d) {
            EXPECT_EQ(d.item<framework::code_combo>(1012)->currentText(), "30");
            choose(d, 1010, 1);
            EXPECT_EQ(d.item<framework::code_combo>(1012)->currentText(), "31");
            choose(d, 1012, 0xFE);
            d.click(framework::IDOK);
        });
        // Byte 1 of the edition's step table gets 0xFE.
        EXPECT_EQ(rom().byte((vexal ? 0xFF8DC : 0x7F8DC) + 1), 0xFE);
        if (vexal) {
            // In a Vexal image, the plain edition's location is left at zero.
            EXPECT_EQ(rom().byte(0x7F8DC + 1), 0);
        }
    }
}

TEST_F(FightOtherDlgTest, TheTargetGridShowsSixteenByFourAndRandomisesWithinTheParty) {
    open(settings(false));
    run(command, templ, [](dialog& d) {
        auto* grid = d.item<framework::report_list>(1002);
        ASSERT_EQ(grid->row_count(), 4);
        ASSERT_EQ(grid->columnCount(), 16);
        // Row-major with 16 cells per row: row 3, column 15 is cell 63, and row 1, column 2 is
        // cell 18.
        EXPECT_EQ(grid->cell(3, 15), QString::number(63 % 5));
        EXPECT_EQ(grid->cell(1, 2), QString::number(18 % 5));
        for (int i = 0; i < 3; ++i) {
            // 1053 randomises the grid; it is pressed three times to check several draws.
            d.click(1053);
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 16; ++c) {
                    bool ok = false;
                    const int v = grid->cell(r, c).toInt(&ok);
                    EXPECT_TRUE(ok && v >= 0 && v <= 4) << r << "," << c;
                }
        }
        d.click(framework::IDOK);
    });
    // Every stored target stays within 0-4.
    for (std::size_t i = 0; i < 64; ++i) EXPECT_LE(rom().byte(0x51BA2 + i), 4);
}

} // namespace
