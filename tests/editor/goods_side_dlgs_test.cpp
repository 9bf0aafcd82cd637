/*
 * Drives the three item side-table dialogs through the side_window fixture. Each test opens
 * side_image, runs a command with its template id, scripts the dialog in the callback and then
 * compares bytes of rom().data. The tests check four things: an untouched OK writes nothing,
 * recovery rates are shown and stored as divisors, out-of-range entries are refused with their
 * range message, and the carried-items bound reaches three offsets. A last test checks that the
 * weapon command refuses once the goods model is gone.
 */
#include "side_window.h"

namespace {

using framework::dialog;
using zt::side_window;
using bytes_t = std::vector<std::uint8_t>;

using GoodsSideDlgsTest = side_window;

// Every item side-table editor applied without a change leaves the image as
// it was: divisors 6, 255 and 0, a range byte 0x85 and books whose stratagem,
// mode or range has no name all stay.
TEST_F(GoodsSideDlgsTest, AnUnchangedApplyKeepsEveryByte) {
    open(side_image());
    const bytes_t before = rom().data;
    const struct {
        int command, template_id;
    } dialogs[] = {{32890, 371}, {32892, 377}, {32893, 375}};
    for (const auto& c : dialogs) {
        SCOPED_TRACE(c.command);
        bool opened = false;
        run(c.command, c.template_id, [&](dialog& d) {
            opened = true;
            // Only the book dialog has its rows visited. Selecting each of the eight books loads
            // that book's values into the combos, so this also shows that visiting every book and
            // confirming changes nothing.
            if (c.command == 32892)
                for (int book = 0; book < 8; ++book) select(d, 1017, book);
            d.click(framework::IDOK);
            EXPECT_TRUE(d.ended());
        });
        EXPECT_TRUE(opened);
        // Compared after each dialog, so a stray write fails under that dialog's SCOPED_TRACE.
        EXPECT_TRUE(rom().data == before);
    }
}

TEST_F(GoodsSideDlgsTest, RecoveryRatesShowTheirDivisorsAndEditedRatesBecomeDivisors) {
    open(side_image());
    run(32890, 371, [&](dialog& d) {
        // A rate is shown as 1 divided by its divisor. Divisor 6 gives 0.1667, shown as 0.17.
        // Divisor 255 gives 0.0039, shown as 0.00. Divisor 0 leaves the field empty.
        EXPECT_EQ(edit(d, 1009)->text(), QStringLiteral("0.17"));
        EXPECT_EQ(edit(d, 1010)->text(), QStringLiteral("0.00"));
        EXPECT_EQ(edit(d, 1011)->text(), QString());
        EXPECT_EQ(edit(d, 1003)->text(), QString::number(0x1020));
        type(d, 1009, "0.5");
        type(d, 1010, "0.33");
        type(d, 1011, "1");
        type(d, 1003, "65535");
        d.click(framework::IDOK);
    });
    // Typed rates are stored as reciprocals: 0.5 gives 2, 0.33 gives about 3.03 and is stored as
    // 3, and 1 gives 1.
    EXPECT_EQ(rom().byte(zt::break_divisors[0]), 2);
    EXPECT_EQ(rom().byte(zt::break_divisors[1]), 3);
    EXPECT_EQ(rom().byte(zt::break_divisors[2]), 1);
    // The 16-bit field typed as 65535 lands as 0xFF at two offsets four bytes apart.
    EXPECT_EQ(rom().byte(0x7231C), 0xFF);
    EXPECT_EQ(rom().byte(0x7231C + 4), 0xFF);
}

TEST_F(GoodsSideDlgsTest, RecoveryValuesOutOfRangeAreRefused) {
    open(side_image());
    const char* fraction = "请输入一个介于 0.004 和 1 之间的数。";
    // Rate fields take 0.004 to 1, which is divisors 250 down to 1. Here 0 and 1.5 lie outside,
    // and 0.003 would need a divisor of about 333.
    expect_refused(32890, 371, 1009, "0", fraction);
    expect_refused(32890, 371, 1010, "1.5", fraction);
    expect_refused(32890, 371, 1011, "0.003", fraction);
    // Field 1003 holds the 16-bit value; field 1012 holds a single byte.
    expect_refused(32890, 371, 1003, "65536", "请输入一个介于 0 和 65535 之间的整数。");
    expect_refused(32890, 371, 1012, "256", "请输入一个介于 0 和 255 之间的整数。");
}

TEST_F(GoodsSideDlgsTest, TheCarriedItemsBoundGoesToItsThreePlacesAndAnUnnamedIdIsKept) {
    open(side_image());
    run(32893, 375, [&](dialog& d) {
        auto* keep_upper = d.item<framework::code_combo>(1010);
        // The stored 0x85 matches no entry, so the combo selects its placeholder showing 85. The
        // check at 0x78CC5 below proves that OK keeps it.
        EXPECT_TRUE(keep_upper->placeholder_selected());
        EXPECT_EQ(keep_upper->currentText(), QStringLiteral("85"));
        EXPECT_EQ(d.item<framework::code_combo>(1011)->code(), 0x60);
        choose(d, 1008, 0x10);
        d.click(framework::IDOK);
    });
    // Choosing 0x10 writes all three copies of the bound, and the byte four past each copy must
    // read 0x05 after the apply.
    for (std::size_t at : {0x71CF3, 0x78933, 0x78D6C}) EXPECT_EQ(rom().byte(at), 0x10) << std::hex << at;
    for (std::size_t at : {0x71CF7, 0x78937, 0x78D70}) EXPECT_EQ(rom().byte(at), 0x05) << std::hex << at;
    EXPECT_EQ(rom().byte(0x78CC5), 0x85);
}

TEST_F(GoodsSideDlgsTest, AChangeInOneBookListStoresAllThreeShownSelections) {
    open(side_image());
    run(32892, 377, [&](dialog& d) {
        auto* books = report(d, 1017);
        // Column 1 holds the stratagem, column 2 the mode and column 3 the range, all in hex. Book
        // 5's 3C is 60, which is checked at book_plot + 5 below.
        EXPECT_EQ(books->cell(5, 1), QStringLiteral("3C"));
        EXPECT_EQ(books->cell(6, 2), QStringLiteral("09"));
        EXPECT_EQ(books->cell(7, 3), QStringLiteral("33"));
        // Book 3: stratagem 9, mode 3, range 0x85. The stratagem list is moved
        // to 0x14 without the user's pick, so the mode change must carry it.
        select(d, 1017, 3);
        d.item<framework::code_combo>(1008)->select_code(0x14);
        choose(d, 1009, 5);
        // After the mode change, book 3's row shows mode 5 by name.
        EXPECT_EQ(books->cell(3, 2), QStringLiteral("補助策略"));
        // Book 5's stratagem has no entry: changing its range keeps it.
        select(d, 1017, 5);
        choose(d, 1010, 0x00);
        d.click(framework::IDOK);
    });
    // Book 3 keeps the 0x14 set without a pick and its unnamed range 0x85. Book 5 keeps its
    // unnamed stratagem 60.
    EXPECT_EQ(rom().byte(zt::book_plot + 3), 0x14);
    EXPECT_EQ(rom().byte(zt::book_mode + 3), 5);
    EXPECT_EQ(rom().byte(zt::book_range + 3), 0x85);
    EXPECT_EQ(rom().byte(zt::book_plot + 5), 60);
    EXPECT_EQ(rom().byte(zt::book_range + 5), 0x00);
}

TEST_F(GoodsSideDlgsTest, TheWeaponCommandRefusesOnAPlainImageAndBuildsNothing) {
    open(side_image());
    // Without a goods model, the weapon command sees the document as a plain image.
    window->document().goods.reset();
    ui.expect_message(QStringLiteral("非Vexal系ROM不能配置"));
    const bytes_t before = rom().data;
    window->run_command(32891);
    // The refusal must neither rebuild the goods model nor touch any byte.
    EXPECT_EQ(window->document().goods, nullptr);
    EXPECT_TRUE(rom().data == before);
}

} // namespace
