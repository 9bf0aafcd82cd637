/*
 * Tests how the plot-fight talk references are read, resolved to texts and written back. Each case
 * plants a talk bank into a plain image, pokes the before and after group and index bytes for one
 * battle, builds a rom and a talk bank from it, and reads the references through
 * plot_fight_talks_t. A group byte decodes into a flag and a group, and together with the index it
 * selects a text. Some group bytes stand for a placeholder with no text. set_refs writes back only
 * the references that changed, and the checks cover that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/rom.h"
#include "support/char_tables.h"
#include "support/talk_bank.h"
#include "text/plot_fight_talks.h"
#include "text/talk_texts.h"

namespace {

using talks_t = nes::plot_fight_talks_t;
using nes::game_text_t;

// The talk bank goes in first, so bytes planted by the caller land on top of it.
zt::image_builder planted(const std::function<void(zt::image_builder&)>& plant) {
    zt::image_builder image = zt::plain_image();
    zt::plant_talk_bank(image);
    plant(image);
    return image;
}

// The members are initialised in declaration order: the rom is made from the finished image, and
// the bank reads that rom. Moving a member would make it read one that is not built yet.
struct fixture {
    zt::image_builder image;
    nes::rom_t rom;
    nes::talk_texts_t bank;
    explicit fixture(const std::function<void(zt::image_builder&)>& plant)
        : image(planted(plant)), rom(image.rom()), bank(rom) {}
};

// The expected text for a key of group << 8 | index, such as 0x0521 for group 5 and index 0x21. It
// is two characters, each with lead byte 0xB0 and with trail bytes 1 and 2 of the default talk
// bytes for that key.
game_text_t text_of(std::uint16_t key) {
    const auto bytes = zt::default_talk_bytes(key);
    return {{0xB0, bytes[1]}, {0xB0, bytes[2]}};
}

TEST(PlotFightTalks, GroupBytesReadAsTheirTextsAndGoBackUnchanged) {
    struct group_case {
        std::uint8_t byte;
        std::uint8_t flag, group;
        bool placeholder;
        game_text_t text;  // with index 0x21
    };
    // 0x80 reads as flag 0 and group 0, and 0x05 as flag 1 and group 5. 0xFF and 0x88 are
    // placeholders with an empty text. The after byte 0x83 in every case reads as group 3, so its
    // text is that of key 0x0322.
    const group_case cases[] = {
        {0x80, 0, 0, false, text_of(0x0021)},
        {0x05, 1, 5, false, text_of(0x0521)},
        {0x15, 1, 5, false, text_of(0x0521)},  // a byte below 0x80 names its low four bits
        {0xFF, 0, 0xFF, true, {}},
        {0x88, 0, 8, true, {}},  // beyond the bank: no text, and no lookup
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        const std::uint8_t id = 7;
        fixture f([&](zt::image_builder& image) {
            image.poke(talks_t::before_group_table + id, {c.byte});
            image.poke(talks_t::before_index_table + id, {0x21});
            image.poke(talks_t::after_group_table + id, {0x83});
            image.poke(talks_t::after_index_table + id, {0x22});
        });
        talks_t talks = nes::make_plot_fight_talks(f.rom, f.bank);
        const auto& refs = talks.refs(id);
        EXPECT_EQ(refs.before_flag, c.flag);
        EXPECT_EQ(refs.before_group, c.group);
        EXPECT_EQ(refs.before_index, 0x21);
        EXPECT_EQ(talks.before_is_placeholder(id), c.placeholder);
        EXPECT_FALSE(talks.after_is_placeholder(id));
        const auto texts = talks.get_texts(id);
        EXPECT_EQ(texts.first, c.text);
        EXPECT_EQ(texts.second, text_of(0x0322));
        // Nothing changed, so the image must come back byte for byte, even for 0x15, whose high
        // bits its decoded form drops.
        talks.set_refs(id);
        EXPECT_EQ(f.rom.data, f.image.bytes());
    }
}

// Id 127 is the last valid entry; refs(128) throws out_of_range.
TEST(PlotFightTalks, SetRefsWritesOnlyTheChangedReference) {
    const std::uint8_t id = 127;
    fixture f([&](zt::image_builder& image) {
        image.poke(talks_t::before_group_table + id, {0x15});
        image.poke(talks_t::before_index_table + id, {0x01});
        image.poke(talks_t::after_group_table + id, {0x88});
        image.poke(talks_t::after_index_table + id, {0x02});
    });
    talks_t talks(f.rom, f.bank);
    auto& refs = talks.refs(id);
    // Flag 0 with group 6 is stored as 0x86. The before byte 0x15 stays, because no before
    // reference changed.
    refs.after_flag = 0;
    refs.after_group = 6;
    refs.after_index = 0x40;
    talks.set_refs(id);
    EXPECT_EQ(f.rom.byte(talks_t::before_group_table + id), 0x15);
    EXPECT_EQ(f.rom.byte(talks_t::after_group_table + id), 0x86);
    EXPECT_EQ(f.rom.byte(talks_t::after_index_table + id), 0x40);
    EXPECT_EQ(talks.get_texts(id).second, text_of(0x0640));

    // Flag 1 stores the group itself; a later change back is written too.
    refs.before_index = 0x02;
    refs.after_flag = 1;
    refs.after_group = 2;
    talks.set_refs(id);
    EXPECT_EQ(f.rom.byte(talks_t::before_group_table + id), 0x05);
    EXPECT_EQ(f.rom.byte(talks_t::before_index_table + id), 0x02);
    EXPECT_EQ(f.rom.byte(talks_t::after_group_table + id), 0x02);
    refs.after_flag = 0;
    refs.after_group = 6;
    talks.set_refs(id);
    EXPECT_EQ(f.rom.byte(talks_t::after_group_table + id), 0x86);

    // The entry is made once: later image changes do not reach it.
    f.rom.set_byte(talks_t::before_index_table + id, 0x33);
    EXPECT_EQ(talks.refs(id).before_index, 0x02);
    EXPECT_THROW(talks.refs(128), std::out_of_range);
}

} // namespace
