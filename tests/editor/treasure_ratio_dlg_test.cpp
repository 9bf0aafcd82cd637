/*
 * Tests the drop ratio dialog on an image with known drop parameters.
 */
#include "battle_window.h"

namespace {

using framework::dialog;
using bytes_t = std::vector<std::uint8_t>;

constexpr int command = 32787;
constexpr int templ = 264;

struct TreasureRatioDlgTest : zt::battle_window {
    void SetUp() override { open(image().poke(0x53490, {0xFF}).poke(0x5347B, {0x40}).poke(0x534CA, {1, 2, 3, 4, 5, 6})); }
};

TEST_F(TreasureRatioDlgTest, ShowsTheRangeOneUpAndWritesEachFieldAsShown) {
    run(command, templ, [](dialog& d) {
        // Field 1003 shows its byte plus one in eight bits, so 0xFF + 1 wraps to 0 and typing 32
        // stores 31. Field 1004 shows 0x40 unchanged as 64.
        EXPECT_EQ(edit(d, 1003)->text(), "0");
        EXPECT_EQ(edit(d, 1004)->text(), "64");
        EXPECT_EQ(edit(d, 1022)->text(), "6");
        int k = 1;
        // The six fields get 10 to 60 and land, in this order, on the bytes 0x534CA to 0x534CF.
        for (int id : {1005, 1006, 1007, 1021, 1037, 1022}) type(d, id, std::to_string(10 * k++).c_str());
        type(d, 1003, "32");
        d.click(framework::IDOK);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_EQ(rom().read(0x534CA, 6), (bytes_t{0x0A, 0x14, 0x1E, 0x28, 0x32, 0x3C}));
    EXPECT_EQ(rom().byte(0x53490), 31);
    EXPECT_EQ(rom().byte(0x5347B), 0x40);
}

TEST_F(TreasureRatioDlgTest, OutOfRangeValuesAreRefused) {
    for (int id : {1003, 1004, 1037}) expect_refused(command, templ, id, "256", "请输入一个介于 0 和 255 之间的整数。");
    // An empty field is refused like an out-of-range one.
    expect_refused(command, templ, 1005, "", "请输入一个介于 0 和 255 之间的整数。");
}

} // namespace
