/*
 * Opens each of the seven side-table dialogs of the stratagem menu by its command, checks its
 * caption, presses OK without a change and requires the image to be byte-identical afterwards. The
 * final count confirms that each command really ran its dialog.
 */
#include <gtest/gtest.h>

#include "plot_side_window.h"

namespace {

using framework::IDOK;

// Every editor of the stratagem menu's side tables, by its command.
struct opened_by {
    int command;
    int template_id;
    const char* caption;
};
const opened_by side_dialogs[] = {
    {32884, 363, "恢复计策信息"},
    {32885, 361, "攻击策略信息"},
    {32868, 168, "军师计策信息"},
    {32871, 158, "敌计策流派信息"},
    {32886, 369, "特殊计策信息"},
    {32888, 367, "策略其他信息"},
    {32887, 365, "计策AI决策"},
};

struct PlotSideDialogs : zt::plot_side_window {};

TEST_F(PlotSideDialogs, AnUnchangedOkLeavesTheImageAsItWas) {
    open();
    for (const auto& c : side_dialogs) {
        SCOPED_TRACE(c.caption);
        run(c.command, c.template_id, [&](framework::dialog& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
            d.click(IDOK);
            EXPECT_TRUE(d.ended());
        });
        EXPECT_EQ(bytes(), original);
    }
    EXPECT_EQ(ui.dialogs_run().size(), std::size(side_dialogs));
}

} // namespace
