/*
 * Tests the map music dialog, opened by command 32826 with template 280. Combo 1008 picks a map,
 * 1009 its scene's track, 1010 a call, and 1011 that call's operand. The fixture image sets four
 * kind bytes, a table of 20 scene tracks and 5-byte call records, and each test compares the ROM
 * after OK or close with the bytes from before.
 */
#include "battle_window.h"

namespace {

using framework::dialog;
using bytes_t = std::vector<std::uint8_t>;

constexpr int command = 32826;
constexpr int templ = 280;

// Maps 0 and 2 share scene 0x13 (kind bytes 0x93 and 0x13), map 1 reads
// 0x95 (scene 0), map 3 plays track 0x7F, which has no name; 300 calls, the
// second with operand 0x50 past the last effect.
struct MapMusicDlgTest : zt::battle_window {
    static constexpr std::size_t calls_at = 0x98000;

    // Each call i has operand i % 0x3E at byte 1 of its record; call 1's operand is then set to
    // 0x50.
    static zt::image_builder music_image(std::size_t calls = 300) {
        zt::image_builder b = image();
        b.poke(0x6B770, {0x93, 0x95, 0x13, 0x04});
        for (std::size_t s = 0; s < 20; ++s) b.poke(0x7BD41 + s, {static_cast<std::uint8_t>(s)});
        // Scene 4 gets track 0x7F, which map 3's kind byte selects.
        b.poke(0x7BD41 + 4, {0x7F});
        for (std::size_t i = 0; i < calls; ++i)
            b.poke(calls_at + 5 * i, {0xA9, static_cast<std::uint8_t>(i % 0x3E), 0x20, 0x46, 0xC7});
        if (calls > 1) b.poke(calls_at + 5 + 1, {0x50});
        return b;
    }
    void SetUp() override { open(music_image()); }

    static framework::code_combo* combo(dialog& d, int id) { return d.item<framework::code_combo>(id); }
};

TEST_F(MapMusicDlgTest, AnUnchangedApplyKeepsEveryByteAndUnnamedValuesStay) {
    const auto before = rom().data;
    run(command, templ, [](dialog& d) {
        EXPECT_EQ(combo(d, 1008)->code(), 0);
        EXPECT_EQ(combo(d, 1009)->code(), 0x13);
        EXPECT_EQ(combo(d, 1010)->count(), 300);
        EXPECT_EQ(combo(d, 1010)->code(), 0);
        EXPECT_EQ(combo(d, 1011)->count(), 0x3E);
        choose(d, 1010, 1);
        // An operand that is not in the list shows the placeholder, with the value as text.
        EXPECT_TRUE(combo(d, 1011)->placeholder_selected());
        EXPECT_EQ(combo(d, 1011)->currentText(), "50");
        choose(d, 1008, 3);
        EXPECT_TRUE(combo(d, 1009)->placeholder_selected());
        d.click(framework::IDOK);
    });
    EXPECT_TRUE(rom().data == before);
}

TEST_F(MapMusicDlgTest, ATrackChangesItsWholeSceneAndEachCallItsOwnOperand) {
    const auto before = rom().data;
    run(command, templ, [](dialog& d) {
        choose(d, 1008, 1);
        EXPECT_EQ(combo(d, 1009)->code(), 0x00);  // 0x95 counts as scene 0
        choose(d, 1008, 0);
        choose(d, 1009, 0x0B);
        choose(d, 1008, 2);
        EXPECT_EQ(combo(d, 1009)->code(), 0x0B);
        // Call 0x101 past 256 calls; then back to call 0, changed before.
        choose(d, 1010, 0);
        choose(d, 1011, 0x2A);
        choose(d, 1010, 0x101);
        EXPECT_EQ(combo(d, 1010)->currentText(), "101");
        choose(d, 1011, 0x1A);
        choose(d, 1010, 0);
        EXPECT_EQ(combo(d, 1011)->code(), 0x2A);
        d.click(framework::IDOK);
    });
    bytes_t expected = before;
    expected[0x7BD41 + 0x13] = 0x0B;
    expected[calls_at + 1] = 0x2A;
    // Call 0x101 sits past 256 calls, so its operand is at calls_at + 5*0x101 + 1.
    expected[calls_at + 5 * 0x101 + 1] = 0x1A;
    EXPECT_TRUE(rom().data == expected);
}

TEST_F(MapMusicDlgTest, ClosingWithoutApplyWritesNothing) {
    const auto before = rom().data;
    run(command, templ, [](dialog& d) {
        choose(d, 1009, 0x02);
        d.close();
    });
    EXPECT_TRUE(rom().data == before);
}

TEST_F(MapMusicDlgTest, AnImageWithoutCallsListsNone) {
    open(music_image(0));
    run(command, templ, [](dialog& d) {
        EXPECT_EQ(combo(d, 1010)->count(), 0);
        // With no calls, the operand combo holds no code.
        EXPECT_EQ(combo(d, 1011)->code(), -1);
        d.click(framework::IDOK);
    });
}

} // namespace
