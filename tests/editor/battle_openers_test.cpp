#include "battle_window.h"

#include <vector>

#include "res/strings.h"

namespace {

using zt::battle_window;
using bytes_t = std::vector<std::uint8_t>;

// Values the controls cannot show exactly, or not at all.
zt::image_builder awkward_image() {
    zt::image_builder b = battle_window::image();
    b.poke(0x52DBB, {0x00}).poke(0x52DBF, {0x31});   // 12-bit 0x100 (1.00 on screen) under opcode bits
    b.poke(0x52E2A, {0x55}).poke(0x52E2E, {0xF0});   // 85 shows 0.33
    b.poke(0x527F1, {0x00}).poke(0x527F7, {0x01});   // critical 256
    b.poke(0x527F1 + 5, {0xFF}).poke(0x527F7 + 5, {0xFF});  // critical far above 10
    b.poke(0x527D1, {0x80});
    b.poke(0x51F9D, {0x81}).poke(0x51FAA, {0x01});   // 0x181 / 256 = 1.50390625
    b.poke(0x51FBB, {0xFE});
    b.poke(0x533E6, {7}).poke(0x5330C, {0x1F});      // no list entry for either
    b.poke(0x7F861, {0x90}).poke(0x7F85B, {0x95});   // battles above 0x7F
    b.poke(0x796C5, {0xEA, 0xEA});
    return b;
}

TEST_F(battle_window, AnUnchangedApplyLeavesTheImageByteIdentical) {
    open(awkward_image());
    const bytes_t before = rom().data;
    const struct {
        int command;
        int template_id;
    } cases[] = {{32783, 191}, {32882, 356}, {32883, 358}, {32894, 372}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        bool ended = false;
        run(c.command, c.template_id, [&ended](framework::dialog& d) {
            d.click(framework::IDOK);
            ended = d.ended();
        });
        EXPECT_TRUE(ended);
        EXPECT_TRUE(rom().data == before);
    }
    EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{191, 356, 358, 372}));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(battle_window, AdviserCodeOfAnotherKindIsRefused) {
    open(image().poke(0x796C5, {0xE6, 0xEA}));
    const bytes_t before = rom().data;
    ui.expect_message(QString::fromUtf8(res::adviser_code_unknown));
    window->run_command(32894);
    EXPECT_TRUE(ui.dialogs_run().empty());
    EXPECT_TRUE(rom().data == before);
}

TEST_F(battle_window, AnExtendedEditionTooShortForItsTablesOpensNothing) {
    // Large enough to be asked about, too short for the encounter steps at 0xFF8DC.
    zt::image_builder b(0xFF000, 0);
    zt::plant_hero_table(b, zt::hero_table_plan{});
    open(b, true);
    ASSERT_TRUE(rom().is_vexal());
    ui.expect_message(QString::fromUtf8(res::image_too_short));
    window->run_command(32883);
    EXPECT_TRUE(ui.dialogs_run().empty());
}

} // namespace
