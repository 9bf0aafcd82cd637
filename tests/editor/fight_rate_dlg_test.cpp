/*
 * Tests the fight-rate dialog's three kinds of value: single bytes at 0x51FBB, fractions stored
 * times 256 as words split across two tables, and money multipliers stored the same way. SetUp
 * seeds fraction 1 as 0x181 and multiplier 5 as 0xFFFF. An edit is remembered per entry while
 * other entries are viewed, and out-of-range text is refused with a message.
 */
#include "battle_window.h"

namespace {

using zt::battle_window;
using framework::dialog;

constexpr int command = 32882;
constexpr int templ = 356;

struct FightRateDlgTest : battle_window {
    void SetUp() override {
        zt::image_builder b = image();
        b.poke(0x51FBB, {10, 11, 12, 13, 14, 15});
        b.poke(0x51F9D + 1, {0x81}).poke(0x51FAA + 1, {0x01});  // 0x181 / 256
        b.poke(0x520B6 + 5, {0xFF}).poke(0x520BC + 5, {0xFF});  // the largest money multiplier
        open(b);
    }
};

TEST_F(FightRateDlgTest, AnEditedEntryKeepsItsValueWhenChosenAgain) {
    run(command, templ, [](dialog& d) {
        EXPECT_EQ(edit(d, 1003)->text(), "10");
        type(d, 1003, "7");
        choose(d, 1008, 2);
        EXPECT_EQ(edit(d, 1003)->text(), "12");
        choose(d, 1008, 0);
        EXPECT_EQ(edit(d, 1003)->text(), "7");
        d.click(framework::IDOK);
    });
    EXPECT_EQ(rom().read(0x51FBB, 6), (std::vector<std::uint8_t>{7, 11, 12, 13, 14, 15}));
}

TEST_F(FightRateDlgTest, FractionsShowExactlyAndStoreTimes256) {
    run(command, templ, [](dialog& d) {
        choose(d, 1009, 1);
        // 0x181 / 256 = 385 / 256 = 1.50390625, shown exactly.
        EXPECT_EQ(edit(d, 1004)->text(), "1.50390625");
        choose(d, 1011, 5);
        EXPECT_EQ(edit(d, 1006)->text(), "255.99609375");
        choose(d, 1009, 3);
        type(d, 1004, "2.5");
        choose(d, 1011, 0);
        type(d, 1006, "0.004");  // 1.024, kept as 1
        d.click(framework::IDOK);
    });
    // 2.5 * 256 = 640 = 0x280.
    EXPECT_EQ(rom().split_word(0x51F9D + 3, 0x51FAA + 3), 0x280);
    EXPECT_EQ(rom().split_word(0x51F9D + 1, 0x51FAA + 1), 0x181);
    EXPECT_EQ(rom().split_word(0x520B6, 0x520BC), 1);
    EXPECT_EQ(rom().split_word(0x520B6 + 5, 0x520BC + 5), 0xFFFF);
}

TEST_F(FightRateDlgTest, OutOfRangeValuesAreRefusedNotMasked) {
    const struct {
        int edit;
        const char* text;
        const char* message;
    } cases[] = {
        {1003, "300", "请输入一个介于 0 和 255 之间的整数。"},
        {1007, "", "请输入一个介于 0 和 255 之间的整数。"},
        {1004, "256", "请输入一个介于 0 和 255.99609375 之间的数。"},
    };
    // Empty text counts as out of range too.
    for (const auto& c : cases) expect_refused(command, templ, c.edit, c.text, c.message);
}

} // namespace
