/*
 * Tests the dialog of command 32783 (template 191) over the battle window, which shows stored
 * multipliers as value / 255 to two decimals and stores typed ones as floor(x × 255). SetUp pokes
 * a formation multiplier of 0x1FF under opcode bits 0x30, a critical entry of 256 and a random
 * entry of 0xFF before opening the image. Each test runs the dialog and checks the bytes written,
 * the step buttons, the range refusals, and that the close box writes nothing.
 */
#include "battle_window.h"

#include <cmath>

namespace {

using zt::battle_window;
using framework::dialog;

constexpr int command = 32783;
constexpr int templ = 191;

struct AttachRateDlgTest : battle_window {
    // 0x1FF in the first formation multiplier, under opcode bits 0x30.
    void SetUp() override {
        zt::image_builder b = image();
        // 0xFF is the low byte. In 0x31 the bits 0x30 are the opcode and the low nibble 1 is the
        // top of 0x1FF, which shows as 2.00 (511 / 255).
        b.poke(0x52DBB, {0xFF}).poke(0x52DBF, {0x31});
        b.poke(0x527F1 + 3, {0x00}).poke(0x527F7 + 3, {0x01});  // critical 3: 256
        b.poke(0x527D1 + 4, {0xFF});                              // random 4: 1.00
        open(b);
    }
};

// For example 0.10 gives 25 and 10 gives 2550, which still fits in twelve bits.
std::uint16_t times255(double x) { return static_cast<std::uint16_t>(std::floor(x * 255)); }

TEST_F(AttachRateDlgTest, TypedMultipliersAreWrittenAsTwelveBitsKeepingTheOpcodeNibble) {
    const struct {
        const char* text;
        std::uint16_t value;
    } cases[] = {{"3", times255(3)}, {"0.10", times255(0.10)}, {"10", times255(10)}, {"0", 0}};
    ASSERT_EQ(times255(0.10), 25);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case restarts from the SetUp bytes, because the previous case wrote its own value
        // there.
        rom().set_byte(0x52DBB, 0xFF);
        rom().set_byte(0x52DBF, 0x31);
        run(command, templ, [&](dialog& d) {
            EXPECT_EQ(edit(d, 1003)->text(), "2.00");
            type(d, 1003, c.text);
            d.click(framework::IDOK);
        });
        EXPECT_EQ(rom().byte(0x52DBB), c.value & 0xFF);
        // The high byte keeps the opcode bits 0x30 and takes the value's bits above 8. For "10",
        // 2550 = 0x9F6, so the bytes are 0xF6 and 0x39.
        EXPECT_EQ(rom().byte(0x52DBF), 0x30 | (c.value >> 8));
    }
}

TEST_F(AttachRateDlgTest, ChosenEntriesShowTheirValueAndStoreOnlyTypedOnes) {
    run(command, templ, [](dialog& d) {
        choose(d, 1015, 3);
        EXPECT_EQ(edit(d, 1006)->text(), "1.00");  // 256, kept unless typed
        choose(d, 1015, 2);
        type(d, 1006, "1");
        choose(d, 1016, 4);
        EXPECT_EQ(edit(d, 1007)->text(), "1.00");
        d.click(framework::IDOK);
    });
    // Entry 2 was typed as "1", so it holds 255, split into low 0xFF and high 0x00. Entries 3 and
    // 4 were only chosen, so they keep 256 and 0xFF.
    EXPECT_EQ(rom().byte(0x527F1 + 2), 0xFF);
    EXPECT_EQ(rom().byte(0x527F7 + 2), 0x00);
    EXPECT_EQ(rom().split_word(0x527F1 + 3, 0x527F7 + 3), 256);
    EXPECT_EQ(rom().byte(0x527D1 + 4), 0xFF);
}

TEST_F(AttachRateDlgTest, StepsMoveByATenthWithinTheBoxRange) {
    // A step moves by 0.1 unless that would leave the box's range: 10.00, 1.00, 9.95 and 0.95 stay
    // up, 0.05 stays down, and 0.1 down gives 0.00. An empty box stays empty.
    const struct {
        int edit;
        int spin;
        const char* start;
        int delta;
        const char* after;
    } cases[] = {
        {1003, 1017, "10.00", +1, "10.00"}, {1003, 1017, "2", +1, "2.10"}, {1005, 1019, "0.05", -1, "0.05"},
        {1004, 1018, "0.1", -1, "0.00"},    {1007, 1021, "1.00", +1, "1.00"}, {1007, 1021, "0.95", +1, "0.95"},
        {1007, 1021, "0.5", +1, "0.60"},    {1006, 1020, "", +1, ""},         {1006, 1020, "9.95", +1, "9.95"},
    };
    run(command, templ, [&](dialog& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.edit << " " << c.start);
            edit(d, c.edit)->setText(QString::fromUtf8(c.start));
            d.item<framework::up_down>(c.spin)->step(c.delta);
            EXPECT_EQ(edit(d, c.edit)->text(), QString::fromUtf8(c.after));
        }
        d.EndDialog(framework::IDCANCEL);
    });
}

TEST_F(AttachRateDlgTest, AStepIsAnEditThatApplyWrites) {
    run(command, templ, [](dialog& d) {
        d.item<framework::up_down>(1017)->step(+1);  // 2.00 -> 2.10
        choose(d, 1016, 0);
        edit(d, 1007)->setText("0.5");
        d.item<framework::up_down>(1021)->step(+1);  // 0.60, stored into random 0
        d.click(framework::IDOK);
    });
    // The twelve bits are rebuilt from the low byte and the high nibble. 2.10 × 255 is just under
    // 535.5, so the floor is 535.
    EXPECT_EQ(rom().byte(0x52DBB) | ((rom().byte(0x52DBF) & 0x0F) << 8), times255(2.10));
    EXPECT_EQ(rom().byte(0x527D1), times255(0.60));
}

TEST_F(AttachRateDlgTest, OutOfRangeOrNoNumberIsRefusedAndNothingIsWritten) {
    const struct {
        int edit;
        const char* text;
        const char* message;
    } cases[] = {
        {1007, "1.5", "请输入一个介于 0 和 1 之间的数。"},
        {1006, "10.5", "请输入一个介于 0 和 10 之间的数。"},
        {1003, "20", "请输入一个介于 0 和 10 之间的数。"},
        {1005, "", "请输入一个介于 0 和 10 之间的数。"},
    };
    // Each case puts a value outside its box's range, or nothing, into one box and expects the
    // message for that range: 0 to 1 for box 1007, 0 to 10 for the others.
    for (const auto& c : cases) expect_refused(command, templ, c.edit, c.text, c.message);
}

TEST_F(AttachRateDlgTest, TheCloseBoxDiscardsTheEdits) {
    const auto before = rom().data;
    run(command, templ, [](dialog& d) {
        type(d, 1003, "5");
        type(d, 1006, "3");
        // The close box ends the dialog after edits to two boxes, and the image must stay as it
        // was.
        d.close();
    });
    EXPECT_TRUE(rom().data == before);
}

} // namespace
