/*
 * Checks that the treasure dialogs write nothing when applied unchanged, and that a short image
 * opens no chest dialog.
 */
#include "treasure_window.h"

#include "res/strings.h"

namespace {

using framework::dialog;

struct TreasureDialogsTest : zt::treasure_window {};

TEST_F(TreasureDialogsTest, AnUnchangedApplyLeavesTheImageByteIdentical) {
    // Each case names the command, the dialog template it opens and the control clicked to apply;
    // one dialog applies through control 1057 rather than OK.
    const struct {
        int command;
        int templ;
        int apply;
    } cases[] = {{32824, 336, framework::IDOK}, {32825, 266, 1057}, {32787, 264, framework::IDOK}, {32870, 149, framework::IDOK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const auto before = rom().data;
        bool ran = false;
        run(c.command, c.templ, [&](dialog& d) {
            ran = true;
            d.click(c.apply);
            EXPECT_TRUE(d.ended());
        });
        EXPECT_TRUE(ran);
        EXPECT_TRUE(rom().data == before);
    }
}

TEST_F(TreasureDialogsTest, AnImageEndingBeforeTheChestMapsOpensNothing) {
    // This image ends at 0x9F000, before the chest map list that treasure_image plants at 0x9F2C0.
    zt::image_builder b(0x9F000, 0);
    zt::plant_hero_table(b, zt::hero_table_plan{});
    open(b);
    ui.expect_message(QString::fromUtf8(res::image_too_short));
    window->run_command(32825);
    EXPECT_TRUE(ui.dialogs_run().empty());
}

} // namespace
