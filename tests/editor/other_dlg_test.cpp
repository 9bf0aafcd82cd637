/*
 * Checks that checkbox 1014 is ticked when the two bytes at 0x796C5 hold 0xEA, and that after a
 * click on the box OK writes the other value into both bytes.
 */
#include "battle_window.h"

#include <QCheckBox>

namespace {

using zt::battle_window;
using framework::dialog;

using OtherDlgTest = battle_window;

TEST_F(OtherDlgTest, TheBoxShowsThePatchAndOkWritesItsState) {
    const struct {
        std::uint8_t bytes;
        bool ticked;
        std::uint8_t written;
    } cases[] = {{0xEA, true, 0xE6}, {0xE6, false, 0xEA}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        open(image().poke(0x796C5, {c.bytes, c.bytes}));
        run(32894, 372, [&](dialog& d) {
            auto* box = d.item<QCheckBox>(1014);
            EXPECT_EQ(box->isChecked(), c.ticked);
            box->click();
            d.click(framework::IDOK);
        });
        EXPECT_EQ(rom().read(0x796C5, 2), (std::vector<std::uint8_t>{c.written, c.written}));
    }
}

} // namespace
