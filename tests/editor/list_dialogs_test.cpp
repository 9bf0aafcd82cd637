#include <utility>

#include "side_window.h"

namespace {

using framework::dialog;
using zt::side_window;
using bytes_t = std::vector<std::uint8_t>;

using ListDialogsTest = side_window;

// The extended edition with a known first row in every table these editors
// list: minor soldiers of level 0, the training hall of map 0, strength key 0
// of both troop tables, the experience of level 2, and book 0.
zt::image_builder first_rows_image() {
    zt::image_builder b = side_window::side_image(true);
    b.poke(0xF9510, {7}).poke(0xF9410, {9});                              // attack 7, defence 9
    b.poke(zt::practice_price_low, {0x15}).poke(zt::practice_price_high, {0x02});  // 533
    b.poke(0xF9010, {0x11}).poke(0xF9090, {0x01}).poke(0xF9110, {0x00});  // fixed 273
    b.poke(0x53F70, {7}).poke(0x53F7D, {0}).poke(0x53F8A, {0});           // floating 7
    b.poke(0x6B4B0, {0x01, 0x02, 0x03});                                  // 197121
    b.poke(zt::book_plot, {4}).poke(zt::book_mode, {2}).poke(zt::book_range, {0x85});
    return b;
}

// A list editor opens with its first row selected and that row's value in
// its box, as a click on the row would show it; a value entered at once,
// before anything else is clicked, goes to that row, whether it was typed or
// set without key presses.
TEST_F(ListDialogsTest, TheFirstRowIsSelectedAtOpenAndTakesWhatIsEnteredAtOnce) {
    const struct {
        const char* what;
        int command, template_id, list, box, apply;
        bool combo;         // the box is a list: values are item data
        const char* shown;  // the box at open
        const char* entered;
        std::vector<std::pair<std::size_t, std::uint8_t>> written;
    } cases[] = {
        {"杂鱼信息", 32881, 354, 1002, 1003, framework::IDOK, false, "7", "40", {{0xF9510, 40}}},
        {"训练所", 32785, 195, 1002, 1003, 1053, false, "533", "300",
         {{zt::practice_price_low, 0x2C}, {zt::practice_price_high, 0x01}}},
        {"固定兵力信息", 32876, 343, 1002, 1003, framework::IDOK, false, "273", "300", {{0xF9010, 0x2C}, {0xF9090, 0x01}}},
        {"浮动兵力信息", 32880, 352, 1002, 1003, framework::IDOK, false, "7", "300", {{0x53F70, 0x2C}, {0x53F7D, 0x01}}},
        {"经验信息", 32872, 338, 1002, 1003, framework::IDOK, false, "197121", "300",
         {{0x6B4B0, 0x2C}, {0x6B4B1, 0x01}, {0x6B4B2, 0x00}}},
        // The book's stratagem and range, shown beside its mode, go back as they were.
        {"特殊道具", 32892, 377, 1017, 1009, framework::IDOK, true, "2", "5", {{zt::book_mode, 5}}},
    };
    for (const auto& c : cases)
    for (bool typed : {true, false}) {
        if (c.combo && !typed) continue;
        SCOPED_TRACE(std::string(c.what) + (typed ? " typed" : " set"));
        open(first_rows_image(), true);
        bytes_t expected = rom().data;
        for (const auto& [at, byte] : c.written) expected[at] = byte;
        bool opened = false;
        run(c.command, c.template_id, [&](dialog& d) {
            opened = true;
            EXPECT_EQ(report(d, c.list)->selected_row(), 0);
            if (c.combo) {
                EXPECT_EQ(QString::number(d.item<framework::code_combo>(c.box)->code()), c.shown);
                choose(d, c.box, QString::fromUtf8(c.entered).toInt());
            } else {
                EXPECT_EQ(edit(d, c.box)->text(), c.shown);
                if (typed)
                    type(d, c.box, c.entered);
                else
                    edit(d, c.box)->setText(QString::fromUtf8(c.entered));
            }
            d.click(c.apply);
            EXPECT_TRUE(d.ended());
        });
        EXPECT_TRUE(opened);
        // Nothing else: an unexpected message would have failed the script.
        EXPECT_TRUE(rom().data == expected);
    }
}

} // namespace
