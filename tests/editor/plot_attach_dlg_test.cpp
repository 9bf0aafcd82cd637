/*
 * Runs dialog 361 (command 32885), which edits per-position attack stratagem data: a multiplier
 * stored across two byte tables as 8.8 fixed point, a 16-bit base split the same way, and
 * animation, palette and sound bytes. Combo 1008 lists the stratagems by code; position is the
 * code minus 1, so code 6 edits position 5. Switching stratagems stores the shown fields for the
 * one being left, and OK stores the current one.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "framework/code_combo.h"
#include "framework/up_down.h"
#include "plot_side_window.h"
#include "support/plot_side_tables.h"
#include "test_input.h"

namespace {

using framework::IDOK;

struct PlotAttachDlgTest : zt::plot_side_window {
    std::uint16_t multiplier(int k) const {
        // Joins the low and high tables; 0x80 | 0x01 << 8 = 384, which shows as 384 / 256 = 1.5.
        return static_cast<std::uint16_t>(byte(zt::attack_multiplier_low + k) | byte(zt::attack_multiplier_high + k) << 8);
    }
};

TEST_F(PlotAttachDlgTest, ShowsTheMultiplierExactlyAndStoresWhatIsTyped) {
    open([](zt::image_builder& b) {
        b.poke(zt::attack_multiplier_low, {0x80}).poke(zt::attack_multiplier_high, {0x01});  // 384
        b.poke(zt::attack_multiplier_low + 1, {0xFF}).poke(zt::attack_multiplier_high + 1, {0x02});  // 767
    });
    run(32885, 361, [](framework::dialog& d) {
        auto* plots = d.item<framework::code_combo>(1008);
        EXPECT_EQ(plots->count(), 15);  // 1-15: stratagem 0 and the 16th get no position
        EXPECT_EQ(plots->code(), 1);
        EXPECT_EQ(d.item<QLineEdit>(1005)->text(), "1.5");
        EXPECT_EQ(d.item<framework::code_combo>(1011)->code(), 0);
        // 2.999 × 256 = 767.74 is truncated to 767 and stored for position 0 when the combo
        // switches away.
        zt::type_text(d.item<QLineEdit>(1005), "2.999");
        zt::pick(plots, 2);
        // Position 1's planted 0x02FF = 767 shows exactly as 767 / 256 = 2.99609375.
        EXPECT_EQ(d.item<QLineEdit>(1005)->text(), "2.99609375");
        // 4660 is 0x1234, split into 0x34 low and 0x12 high.
        zt::type_text(d.item<QLineEdit>(1007), "4660");  // the multiplier box is left as shown
        d.click(IDOK);
    });
    EXPECT_EQ(multiplier(0), 767);
    EXPECT_EQ(multiplier(1), 767);
    EXPECT_EQ(byte(zt::attack_base_low + 1), 0x34);
    EXPECT_EQ(byte(zt::attack_base_high + 1), 0x12);
}

TEST_F(PlotAttachDlgTest, EffectsSelectByCodeAndKeepCodesWithoutAName) {
    open();
    run(32885, 361, [](framework::dialog& d) {
        auto* plots = d.item<framework::code_combo>(1008);
        zt::pick(plots, 6);  // position 5: animation 0x05, whose name 0x04 shares
        EXPECT_EQ(d.item<framework::code_combo>(1011)->code(), 5);
        zt::type_text(d.item<QLineEdit>(1007), "1");
        zt::pick(plots, 15);  // position 14: palette 0x07 has no name
        EXPECT_TRUE(d.item<framework::code_combo>(1014)->placeholder_selected());
        zt::pick(d.item<framework::code_combo>(1010), 0x30);
        const QString shown = d.item<QLineEdit>(1005)->text();
        // The multiplier text stays exactly as shown, so the step changes nothing.
        d.item<framework::up_down>(1017)->step(1);  // the arrows beside the multiplier step nothing
        EXPECT_EQ(d.item<QLineEdit>(1005)->text(), shown);
        d.click(IDOK);
    });
    EXPECT_EQ(byte(zt::attack_animation + 5), 0x05);
    EXPECT_EQ(byte(zt::attack_base_low + 5), 1);
    EXPECT_EQ(byte(zt::attack_palette + 14), 0x07);
    EXPECT_EQ(byte(zt::attack_sound + 14), 0x30);
}

TEST_F(PlotAttachDlgTest, BadNumbersAreRefusedAtOkAndNothingIsWritten) {
    open();
    expect_refusals(32885, 361,
                    {{1007, "70000", "请输入一个介于 0 和 65535 之间的整数。"},
                     {1005, "256", "请输入一个介于 0 和 255.99609375 之间的数。"},
                     {1005, "-1", "请输入一个介于 0 和 255.99609375 之间的数。"},
                     {1005, "x", "请输入一个介于 0 和 255.99609375 之间的数。"}});
}

TEST_F(PlotAttachDlgTest, WithoutAttackStratagemsNothingCanBeEdited) {
    // With this fill the combo has no stratagems, every field is disabled, and OK leaves the image
    // byte for byte as it was opened.
    open([](zt::image_builder& b) { b.fill(0x52D50 + 1, 54, 0x0E); });
    run(32885, 361, [](framework::dialog& d) {
        EXPECT_EQ(d.item<framework::code_combo>(1008)->count(), 0);
        for (int id : {1007, 1005, 1014, 1010, 1011}) EXPECT_FALSE(d.item(id)->isEnabled()) << id;
        d.click(IDOK);
    });
    EXPECT_EQ(bytes(), original);
}

} // namespace
