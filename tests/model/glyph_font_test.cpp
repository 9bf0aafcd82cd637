/*
 * Checks the 16×16 glyph font against patterned images: how 32 packed bytes unpack to 256 pixels
 * and back, which banks and glyph counts each edition's talk and battle layouts load, how text
 * codes and battle-name tables reach banks, that a load followed by a save leaves the image
 * byte-identical, that save writes only the layout's glyphs, and that images too short for a
 * layout are refused with image_error before anything is read or written. Each case builds a
 * patterned image, loads a font from the rom it yields, and compares glyphs with the raw bytes
 * unpacked at the expected offsets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rom.h"
#include "support/image_builder.h"
#include "text/glyph_font.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;

// Large enough for the Vexal battle font, which must reach 0xCBFF0 bytes (see the size test); the
// full-size Vexal image is covered by its own case.
constexpr std::size_t vexal_test_size = 0xD0010;

// Every byte differs from its neighbours, so a glyph read from the wrong
// offset or with the halves swapped shows.
zt::image_builder patterned(std::size_t size) {
    zt::image_builder b(size, 0);
    // 131 is odd, so neighbours differ by 131 (or 132 across a 512-byte boundary) and never by 0
    // mod 256; without the i >> 9 term each byte would repeat every 256 bytes, but bytes 512 apart
    // differ by 1: byte 1 is 0x83 and byte 513 is 0x84.
    for (std::size_t i = 0; i < size; ++i) b.bytes()[i] = static_cast<std::uint8_t>((i * 131 + (i >> 9)) & 0xFF);
    return b;
}

nes::glyph_t glyph_at(const nes::rom_t& image, std::size_t offset) {
    // Unpacks with the same function the font uses, so expected glyphs come from the raw bytes and
    // not from the font.
    return nes::glyph_to_pixels(image.span(offset, 32));
}

// Talk banks sit 0x2000 apart from 0x82210: bank 11 starts at 0x82210 + 0x16000 = 0x98210.
std::size_t talk_offset(std::size_t bank) { return 0x82210 + bank * 0x2000; }

TEST(GlyphFont, UnpackingPutsBit7LeftAndTheSecondHalfRight) {
    // Each case sets one bit in one byte and names the single pixel it should light: bytes 0-15
    // are rows 0-15 of the left half, bytes 16-31 rows of the right half, and bit 7 is a half's
    // leftmost column, so byte 15 = 0x01 lights (7, 15).
    struct { std::size_t byte; std::uint8_t value; int x, y; } cases[] = {
        {0, 0x80, 0, 0}, {16, 0x01, 15, 0}, {0, 0x01, 7, 0}, {16, 0x80, 8, 0}, {15, 0x01, 7, 15}, {31, 0x01, 15, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.byte) + "=" + std::to_string(c.value));
        bytes_t packed(32, 0);
        packed[c.byte] = c.value;
        nes::glyph_t expected(256, 0);
        // Pixels run row by row, 16 to a row: (7, 15) is index 247.
        expected[static_cast<std::size_t>(c.y * 16 + c.x)] = 1;
        EXPECT_EQ(nes::glyph_to_pixels(packed), expected);
        // Packing the expected pixels must give back the single set byte, so each case checks both
        // directions.
        auto back = nes::pixels_to_glyph_bytes(expected);
        EXPECT_EQ(bytes_t(back.begin(), back.end()), packed);
    }
    // Any non-zero pixel is ink when packed.
    nes::glyph_t odd(256, 0);
    odd[0] = 7;
    EXPECT_EQ(nes::pixels_to_glyph_bytes(odd)[0], 0x80);
}

TEST(GlyphFont, EachEditionHoldsExactlyTheGlyphsOfItsLayout) {
    struct bank_case_t { std::uint8_t bank; std::size_t offset, count; };
    std::vector<bank_case_t> plain_talk, vexal_talk;
    // Vexal talk has 16 banks of 160 glyphs; plain talk has 13, all of 160 except bank 11 with 16
    // and bank 12 with 85.
    for (std::uint8_t k = 0; k < 16; ++k) {
        vexal_talk.push_back({k, talk_offset(k), 160});
        if (k < 13) plain_talk.push_back({k, talk_offset(k), k == 11 ? 16u : k == 12 ? 85u : 160u});
    }
    struct case_t {
        const char* what;
        std::size_t size;
        int vexal;
        bool talk;
        std::vector<bank_case_t> banks;
    } cases[] = {
        {"plain talk", zt::plain_image_size, 0, true, plain_talk},
        {"plain talk on a large image answered no", vexal_test_size, 0, true, plain_talk},
        {"vexal talk", vexal_test_size, 1, true, vexal_talk},
        {"vexal talk, full-size image", zt::vexal_image_size, 1, true, vexal_talk},
        {"plain battle", zt::plain_image_size, 0, false, {{0, 0x1D810, 255}, {1, 0x1F810, 63}}},
        {"vexal battle", vexal_test_size, 1, false, {{0, 0xC8010, 255}, {1, 0xCA010, 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The edition comes from the flag passed to rom(), not from the size: the second case uses
        // the large size with 0 and still expects the plain banks.
        auto rom = patterned(c.size).rom(c.vexal);
        nes::glyph_font_t font;
        c.talk ? font.load_talk(rom) : font.load_battle(rom);
        // ASSERT, because the loop below indexes banks with at().
        ASSERT_EQ(font.banks.size(), c.banks.size());
        for (const auto& b : c.banks) {
            SCOPED_TRACE("bank " + std::to_string(b.bank));
            EXPECT_EQ(font.banks.at(b.bank).size(), b.count);
            EXPECT_EQ(font.get_glyph(b.bank, 0), glyph_at(rom, b.offset));
            auto last = static_cast<std::uint8_t>(b.count - 1);
            // The last glyph sits at offset + (count - 1) * 32: for plain battle bank 1, 0x1F810 +
            // 62 * 32 = 0x1FFD0.
            EXPECT_EQ(font.get_glyph(b.bank, last), glyph_at(rom, b.offset + last * 32));
            // An index equal to the count is one past the bank and must read as an empty glyph;
            // the guard keeps the cast from wrapping to 0 for a 256-glyph bank.
            if (b.count < 256) {
                EXPECT_TRUE(font.get_glyph(b.bank, static_cast<std::uint8_t>(b.count)).empty());
            }
        }
        // A bank number equal to the bank count is past the last bank.
        EXPECT_TRUE(font.get_glyph(static_cast<std::uint8_t>(c.banks.size()), 0).empty());
        // Loading only reads.
        EXPECT_TRUE(rom.is_unchanged());
    }
}

TEST(GlyphFont, PlainEditionCodesReachTheirGlyphs) {
    auto rom = patterned(zt::plain_image_size).rom(0);
    nes::glyph_font_t talk, battle;
    talk.load_talk(rom);
    battle.load_battle(rom);

    // Page BB is bank 11; code c is glyph c - 0x10.
    EXPECT_EQ(talk.get_glyph(0xBB - 0xB0, 0x1F - 0x10), glyph_at(rom, talk_offset(11) + 15 * 32));
    // Code 0x20 is glyph 16, one past the sixteen glyphs of bank 11.
    EXPECT_TRUE(talk.get_glyph(0xBB - 0xB0, 0x20 - 0x10).empty());
    EXPECT_EQ(talk.get_glyph(12, 84).size(), 256u);
    EXPECT_TRUE(talk.get_glyph(12, 85).empty());
    // Plain talk has banks 0 to 12 only.
    EXPECT_TRUE(talk.get_glyph(13, 0).empty());

    // Battle-name table t draws from bank t - 1.
    EXPECT_EQ(battle.get_battle_glyph(2, 0x00), glyph_at(rom, 0x1F810));
    // Table 2 reads bank 1, whose 63 glyphs end at 0x3E; table 1 reads bank 0, whose 255 end at
    // 0xFE.
    EXPECT_EQ(battle.get_battle_glyph(2, 0x3E), glyph_at(rom, 0x1F810 + 0x3E * 32));
    EXPECT_TRUE(battle.get_battle_glyph(2, 0x3F).empty());
    EXPECT_EQ(battle.get_battle_glyph(1, 0xFE), glyph_at(rom, 0x1D810 + 0xFE * 32));
    EXPECT_TRUE(battle.get_battle_glyph(1, 0xFF).empty());
    // Tables 0 and 3 map to no bank.
    EXPECT_TRUE(battle.get_battle_glyph(0, 0x00).empty());
    EXPECT_TRUE(battle.get_battle_glyph(3, 0x00).empty());
}

TEST(GlyphFont, LoadAndSaveLeaveTheImageIdentical) {
    struct { const char* what; std::size_t size; int vexal; } cases[] = {
        {"plain", zt::plain_image_size, 0}, {"vexal", vexal_test_size, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rom = patterned(c.size).rom(c.vexal);
        nes::glyph_font_t talk, battle;
        talk.load_talk(rom);
        battle.load_battle(rom);
        // The layout is chosen from the image's own edition, matching what load_talk and
        // load_battle chose.
        nes::glyph_font_t::save(rom, talk, nes::talk_layout(rom.is_vexal()));
        nes::glyph_font_t::save(rom, battle, nes::battle_layout(rom.is_vexal()));
        EXPECT_TRUE(rom.is_unchanged());
    }
}

TEST(GlyphFont, SaveWritesExactlyTheGlyphsOfTheLayout) {
    auto rom = patterned(zt::plain_image_size).rom(0);
    nes::glyph_font_t battle;
    battle.load_battle(rom);
    // A glyph of all 1s packs to 32 bytes of 0xFF, one of all 0s to 32 zeros.
    ASSERT_TRUE(battle.set_glyph(1, 62, nes::glyph_t(256, 1)));
    ASSERT_TRUE(battle.set_glyph(0, 0, nes::glyph_t(256, 0)));
    nes::glyph_font_t::save(rom, battle, nes::plain_battle_layout);

    // Starts from rom.saved and changes only the two glyphs' 32 bytes, so any other written byte
    // would show as a mismatch.
    bytes_t expected = rom.saved;
    std::fill_n(expected.begin() + 0x1F810 + 62 * 32, 32, 0xFF);
    std::fill_n(expected.begin() + 0x1D810, 32, 0x00);
    EXPECT_EQ(rom.data, expected);

    // A Vexal talk font saved with the plain layout stops at each bank's
    // glyph count: the bytes behind bank 11's sixteen glyphs are not font.
    auto big = patterned(vexal_test_size).rom(1);
    nes::glyph_font_t talk;
    talk.load_talk(big);
    for (std::uint8_t i = 0; i < 160; ++i) talk.set_glyph(11, i, nes::glyph_t(256, 1));
    auto plain = patterned(zt::plain_image_size).rom(0);
    // Zeroing the image and then making saved match it lets every byte the save writes show up as
    // 0xFF.
    plain.write(0, std::vector<std::uint8_t>(plain.size(), 0));
    plain.saved = plain.data;
    nes::glyph_font_t::save(plain, talk, nes::plain_talk_layout);
    // Glyph 15 of bank 11 at 0x98210 + 0x1E0 is written, glyph 16 is not, and nothing reaches bank
    // 13, which the plain layout lacks.
    EXPECT_EQ(plain.byte(talk_offset(11) + 15 * 32), 0xFF);
    EXPECT_EQ(plain.byte(talk_offset(11) + 16 * 32), 0x00);
    EXPECT_EQ(plain.byte(talk_offset(13)), 0x00);
}

TEST(GlyphFont, SetGlyphRefusesWrongSizesAndGlyphsNotHeld) {
    auto rom = patterned(zt::plain_image_size).rom(0);
    nes::glyph_font_t talk;
    talk.load_talk(rom);
    // A snapshot to prove that each refused call leaves every bank as it was.
    const auto before = talk.banks;
    struct { const char* what; std::uint8_t bank, index; std::size_t size; } refused[] = {
        {"short glyph", 0, 0, 255}, {"long glyph", 0, 0, 257}, {"empty glyph", 0, 0, 0},
        {"past bank 11", 11, 16, 256}, {"bank 13 on plain", 13, 0, 256}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(talk.set_glyph(r.bank, r.index, nes::glyph_t(r.size, 1)));
        EXPECT_EQ(talk.banks, before);
    }
    // Glyph 15 is the last one bank 11 holds, so it is accepted.
    EXPECT_TRUE(talk.set_glyph(11, 15, nes::glyph_t(256, 1)));
    EXPECT_EQ(talk.get_glyph(11, 15), nes::glyph_t(256, 1));
}

TEST(GlyphFont, ShortImagesAreRefusedBeforeAnythingIsRead) {
    // Each value is the end of a layout's last glyph: plain talk bank 12 starts at 0x9A210 and its
    // 85 glyphs take 0xAA0 bytes, giving 0x9ACB0; Vexal talk bank 15 gives 0xA0210 + 0x1400 =
    // 0xA1610; Vexal battle bank 1 gives 0xCA010 + 0x1FE0 = 0xCBFF0.
    EXPECT_EQ(nes::glyph_font_t::talk_size_needed(false), 0x9ACB0u);
    EXPECT_EQ(nes::glyph_font_t::talk_size_needed(true), 0xA1610u);
    EXPECT_EQ(nes::glyph_font_t::battle_size_needed(false), 0x1FFF0u);
    EXPECT_EQ(nes::glyph_font_t::battle_size_needed(true), 0xCBFF0u);
    // size_needed is the larger of the two for each edition: 0x9ACB0 for plain, 0xCBFF0 for Vexal.
    EXPECT_EQ(nes::glyph_font_t::size_needed(false), 0x9ACB0u);
    EXPECT_EQ(nes::glyph_font_t::size_needed(true), 0xCBFF0u);

    auto good = patterned(zt::plain_image_size).rom(0);
    nes::glyph_font_t talk;
    talk.load_talk(good);
    const auto before = talk.banks;

    // Sizes sit one byte either side of those ends; 0xCBFEF is long enough for the Vexal talk font
    // but not for its battle font.
    struct { const char* what; std::size_t size; int vexal; bool talk; bool loads; } cases[] = {
        {"plain talk one byte short", 0x9ACAF, 0, true, false},
        {"plain talk exactly long enough", 0x9ACB0, 0, true, true},
        {"plain battle one byte short", 0x1FFEF, 0, false, false},
        {"vexal answer, battle font cut", 0xCBFEF, 1, false, false},
        {"vexal answer, talk font whole", 0xCBFEF, 1, true, true},
        {"vexal battle exactly long enough", 0xCBFF0, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto rom = patterned(c.size).rom(c.vexal);
        // The edition flag holds even on an image too short for its fonts.
        ASSERT_EQ(rom.is_vexal(), c.vexal == 1);
        // Each case starts from a loaded talk font, so a refused load can be seen to keep its old
        // banks.
        nes::glyph_font_t font = talk;
        auto load = [&] { c.talk ? font.load_talk(rom) : font.load_battle(rom); };
        if (c.loads) {
            EXPECT_NO_THROW(load());
        } else {
            EXPECT_THROW(load(), nes::image_error);
            EXPECT_EQ(font.banks, before);  // the font keeps what it held
        }
    }

    // Saving into an image too short for the layout writes nothing.
    auto short_rom = patterned(0x9ACAF).rom(0);
    // 0x9ACAF is one byte short of the plain talk layout's end.
    EXPECT_THROW(nes::glyph_font_t::save(short_rom, talk, nes::plain_talk_layout), nes::image_error);
    EXPECT_TRUE(short_rom.is_unchanged());
}

} // namespace
