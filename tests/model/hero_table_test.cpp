/*
 * Checks the general table codec against images built by the test support. planted_rom plants 256
 * packed records, each 25 fixed bytes followed by a name ended by 0xFF. Each general's record
 * pointer is split over a low and a high byte plane and counts from hero_record_base. hero_table_t
 * decodes the records, and save repacks them and returns the new end. The tests compare decoded
 * fields with the planted bytes, change generals and then check the written bytes, pointers and
 * end. A save that cannot fit returns no value and leaves the image as it was. Standalone hero_t
 * encode and decode, the name length rule and the reference members are tested on their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/rom.h"
#include "records/hero_table.h"
#include "support/hero_records.h"
#include "support/image_builder.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;

// Written one byte past the last record, so a save that wrote beyond its returned end would show
// up as a changed sentinel.
constexpr std::uint8_t sentinel = 0xA5;

// A rom whose general table is planted from `plan`, with a sentinel byte
// right behind general 255's record.
nes::rom_t planted_rom(bool vexal, const zt::hero_table_plan& plan, zt::planted_hero_table* out = nullptr,
                       const std::function<void(zt::image_builder&, const zt::planted_hero_table&)>& tweak = {}) {
    // The same flag picks the builder and the argument to rom(), and the first test asserts that
    // is_vexal() then matches it.
    auto image = vexal ? zt::vexal_image(0) : zt::plain_image(0);
    const auto planted = zt::plant_hero_table(image, plan);
    // Record pointers are offsets from hero_record_base, so base plus end pointer is the first
    // byte after general 255's record.
    image.poke(zt::hero_record_base + planted.end_pointer, {sentinel});
    // The tweak runs after the sentinel is written and before the rom is taken, so it can
    // overwrite planted pointers, as the shared-record test does.
    if (tweak) tweak(image, planted);
    if (out) *out = planted;
    return image.rom(vexal ? 1 : 0);
}

// Assembles general g's record pointer from its byte in the low plane and its byte in the high
// plane.
std::uint16_t pointer_of(const nes::rom_t& image, int g) {
    return image.split_word(zt::hero_pointer_low + g, zt::hero_pointer_high + g);
}

// Builds game text from {page, code} pairs; page 0 marks a character read with no page byte in
// front.
nes::game_text_t text(std::initializer_list<nes::char_code_t> codes) { return codes; }

TEST(HeroTable, PackedTableDecodesAndSavesUnchanged) {
    for (bool vexal : {false, true}) {
        SCOPED_TRACE(vexal ? "vexal" : "plain");
        zt::hero_table_plan plan;
        plan.names = zt::sample_hero_names();
        zt::planted_hero_table planted;
        auto rom = planted_rom(vexal, plan, &planted);
        ASSERT_EQ(rom.is_vexal(), vexal);

        // The table always holds 256 generals, indexed by an 8-bit general number, so table[0xFF]
        // is the last.
        nes::hero_table_t table(rom);
        ASSERT_EQ(table.size(), 256u);

        // Names with page bytes, and empty ones.
        EXPECT_EQ(table[0].name, text({{0, 0x10}, {0, 0x11}}));
        EXPECT_EQ(table[1].name, text({{0xB1, 0x20}, {0xB1, 0x21}, {0xB1, 0x22}}));
        EXPECT_EQ(table[2].name, text({{0, 0x05}, {0xB2, 0x30}, {0xB1, 0x31}}));
        EXPECT_EQ(table[0xFF].get_name(), text({{0xB1, 0x7F}}));
        EXPECT_TRUE(table[3].name.empty());
        // An empty name still costs its 0xFF terminator: 25 fixed bytes plus 1 gives 26.
        EXPECT_EQ(table[3].record_length(), 26u);

        // Fixed fields of one general, against the planted bytes.
        const auto f = zt::sample_hero_fixed(0x42);
        const auto& h = table[0x42];
        EXPECT_EQ(h.id, 0x42);
        EXPECT_EQ(h.palette, f[0] & 0x0F);
        EXPECT_EQ(h.chapter, f[0] >> 4);
        EXPECT_EQ(h.sprite, f[1]);
        EXPECT_EQ(h.intelligence, f[2]);
        EXPECT_EQ(h.force, f[3]);
        EXPECT_EQ(h.speed, f[4]);
        EXPECT_EQ(h.troops, f[5]);
        EXPECT_EQ(h.troop_school, f[6]);
        EXPECT_EQ(h.plot, f[7]);
        EXPECT_EQ(h.strategy, f[8]);
        EXPECT_EQ(h.attack, f[9]);
        EXPECT_EQ(h.defence, f[10]);
        EXPECT_EQ(h.adviser_school, f[11] & 0x0F);
        EXPECT_EQ(h.terrain, f[11] >> 4);
        EXPECT_EQ(h.weapon, f[12] & 0x07);
        EXPECT_EQ(h.drop, f[13]);
        EXPECT_EQ(h.strips[0], f[14]);
        EXPECT_EQ(h.strips[5], f[19]);
        EXPECT_EQ(h.battle_name[0].code, f[22]);
        EXPECT_EQ(h.battle_name[2].code, f[24]);
        // Vexal images keep one bank in the high nibble of byte 21, while plain images put strip
        // 1's bank in the top two bits of byte 20.
        if (vexal) EXPECT_EQ(h.banks[3], f[21] >> 4);
        else EXPECT_EQ(h.banks[0], f[20] >> 6);

        // The two bytes outside the record.
        EXPECT_EQ(table[0x42].attack_ref.get(), 0x52);
        EXPECT_EQ(table[0x42].death_ref.get(), 0x42 ^ 0x5A);

        // Repacking an unchanged table reproduces the planted layout, so save returns the planted
        // end and no byte differs from the loaded image.
        const auto end = table.save();
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(*end, planted.end_pointer);
        EXPECT_TRUE(rom.is_unchanged());
        EXPECT_EQ(rom.data[zt::hero_record_base + planted.end_pointer], sentinel);
    }
}

TEST(HeroTable, RecordOutsideTheImageAndTheBattleNameBytes) {
    auto fixed = zt::sample_hero_fixed(3);
    fixed[21] = 0x95;  // bank 9, row 5: tables 2, 1, 2
    fixed[22] = 0x31;
    fixed[23] = 0xFF;  // no second character
    fixed[24] = 0x33;
    const bytes_t name{0xB1, 0x20, 0x21};
    const auto record = zt::hero_record(fixed, name);

    nes::hero_t hero;
    // decode works on a bare record span with the vexal flag and the general number, without any
    // rom.
    hero.decode(true, record, 3);
    // The page byte carries over: bytes B1 20 21 give two characters on page B1, and encode writes
    // them back as the same three bytes.
    EXPECT_EQ(hero.name, text({{0xB1, 0x20}, {0xB1, 0x21}}));
    // battle_name_bytes lists the characters last first as table and code: byte 24 (0x33) on table
    // 2, the absent middle one as 0, 0, then byte 22 (0x31) on table 2.
    EXPECT_EQ(hero.battle_name_bytes(), (nes::battle_name_t{2, 0x33, 0, 0, 2, 0x31}));
    bytes_t out(record.size());
    // encode returns the number of bytes it wrote, and an unchanged decode writes the record back
    // exactly.
    EXPECT_EQ(hero.encode(true, out), record.size());
    EXPECT_EQ(out, record);

    // The codec's six bytes go back in, a missing character included.
    hero.set_battle_name({1, 0x07, 0, 0, 2, 0x05});
    hero.encode(true, out);
    EXPECT_EQ(out[21], 0x94);  // tables 2, (1), 1: row 4
    EXPECT_EQ(out[22], 0x05);
    EXPECT_EQ(out[23], 0xFF);
    EXPECT_EQ(out[24], 0x07);

    // Encoding needs room for the whole record, and decoding needs every fixed byte, so a buffer
    // one byte short and a 24-byte span both throw image_error.
    bytes_t small(record.size() - 1);
    EXPECT_THROW(hero.encode(true, small), nes::image_error);
    EXPECT_THROW(hero.decode(true, std::span(record).first(24), 3), nes::image_error);
}

TEST(HeroTable, ReferencesOfACopiedGeneralReachTheImage) {
    zt::hero_table_plan plan;
    auto rom = planted_rom(false, plan);
    nes::hero_t copy;
    {
        nes::hero_table_t table(rom);
        // The copy's references stay bound to the rom after the table that made it is gone.
        copy = table[7];
    }
    EXPECT_EQ(copy.attack_ref.get(), 0x17);
    copy.attack_ref.set(0x33);
    copy.death_ref.set(0x44);
    // set writes straight into the image: attack bytes at 0x52281 plus the general number, death
    // bytes at 0x531B6 plus the general number.
    EXPECT_EQ(rom.data[0x52281 + 7], 0x33);
    EXPECT_EQ(rom.data[0x531B6 + 7], 0x44);

    // The table's save leaves them alone.
    nes::hero_table_t table(rom);
    // A later save repacks only records, so the bytes set through the references stay as they are.
    const auto before = rom.data;
    ASSERT_TRUE(table.save());
    EXPECT_EQ(rom.data, before);

    nes::hero_t unbound;
    // A default-built hero has references bound to no image, and reading one throws.
    EXPECT_THROW(unbound.attack_ref.get(), nes::image_error);
}

// One general (number 5) planted with chosen bytes, changed or not, saved.
struct record_case {
    const char* what;
    bool vexal;
    std::vector<std::pair<int, std::uint8_t>> planted;  // record byte, value
    // Raw name bytes for general 5 without the 0xFF terminator, which planting adds behind them.
    bytes_t name;
    // Runs on the decoded general before any change; empty when a case checks only the written
    // bytes.
    std::function<void(const nes::hero_t&)> check_decoded;
    // Applied to table[5] before save; when empty, save must write the planted bytes back as they
    // were decoded.
    std::function<void(nes::hero_t&)> change;
    std::vector<std::pair<int, std::uint8_t>> written;  // record byte, value after save
};

TEST(HeroTable, RecordLayoutCases) {
    using nes::hero_t;
    const record_case cases[] = {
        {"byte 21 = 0x0D reads every battle-name character from table 1 and writes row 0",
         false, {{21, 0x0D}, {22, 0x01}, {23, 0x02}, {24, 0x03}}, {},
         [](const hero_t& h) {
             // With byte 21 = 0x0D all three characters read from table 1, and byte 21 is written
             // as 0x00, so save rebuilds the row from the tables instead of copying the byte.
             for (const auto& c : h.battle_name) EXPECT_EQ(c.page, 1);
             EXPECT_EQ(h.battle_name[1].code, 0x02);
         },
         {}, {{21, 0x00}, {22, 0x01}, {23, 0x02}, {24, 0x03}}},
        {"row 5 gives tables 2, 1, 2",
         true, {{21, 0x05}}, {},
         [](const hero_t& h) {
             EXPECT_EQ(h.battle_name[0].page, 2);
             EXPECT_EQ(h.battle_name[1].page, 1);
             EXPECT_EQ(h.battle_name[2].page, 2);
         },
         {}, {{21, 0x05}}},
        {"an absent second character is written as 0xFF and counts as table 1",
         false, {{21, 0x07}, {22, 0x11}, {23, 0x12}, {24, 0x13}}, {}, {},
         [](hero_t& h) { h.battle_name[1] = {0, 0}; }, {{21, 0x05}, {22, 0x11}, {23, 0xFF}, {24, 0x13}}},
        {"plain banks 1,2,3,0,1,2 are 0x6C and 0x60 | row, and stay through a change of speed",
         false, {{20, 0x6C}, {21, 0x63}}, {},
         [](const hero_t& h) {
             // 0x6C is 01 10 11 00 in two-bit fields, giving banks 1, 2, 3, 0, and the high nibble
             // 6 of byte 21 is 01 10, giving the last two banks 1, 2; the low nibble 3 is the row.
             EXPECT_EQ(h.banks, (std::array<std::uint8_t, 6>{1, 2, 3, 0, 1, 2}));
             // A plain image decodes no skills from these bytes.
             EXPECT_EQ(h.skills, nes::skill_flags_t{});
         },
         [](hero_t& h) { h.speed = 99; }, {{4, 99}, {20, 0x6C}, {21, 0x63}}},
        {"plain banks written from the members",
         false, {{20, 0x00}, {21, 0x02}}, {}, {},
         [](hero_t& h) { h.banks = {1, 2, 3, 0, 1, 2}; }, {{20, 0x6C}, {21, 0x62}}},
        {"plain byte 12 = 0xF5 keeps its high bits", false, {{12, 0xF5}}, {},
         [](const hero_t& h) { EXPECT_EQ(h.weapon, 5); }, {}, {{12, 0xF5}}},
        {"plain byte 12 = 0x0D loses bit 3", false, {{12, 0x0D}}, {},
         [](const hero_t& h) { EXPECT_EQ(h.weapon, 5); }, {}, {{12, 0x05}}},
        {"vexal 避 and 命 with weapon 3", true, {{12, 0x00}, {20, 0x00}}, {}, {},
         [](hero_t& h) {
             // Vexal weapon 3 with skills 3 and 12 writes 0x83 to byte 12 and 0x01 to byte 20:
             // skill 3 is bit 7 of byte 12 and skill 12 is bit 0 of byte 20.
             h.weapon = 3;
             h.skills[3] = true;
             h.skills[12] = true;
         },
         {{12, 0x83}, {20, 0x01}}},
        {"vexal skills of byte 12 and byte 20 decode in skill order, one bank for all strips",
         true, {{12, 0x7A}, {20, 0x81}, {21, 0x90}}, {},
         [](const hero_t& h) {
             // 速 勇 智 策 from byte 12 (bits 6, 5, 4, 3), 耐 and 命 from byte 20.
             const nes::skill_flags_t want{true, true, true, false, true, true, false,
                                           false, false, false, false, false, true};
             // 0x7A leaves bit 7 clear, so skill 3 is off, and its low three bits 010 give weapon
             // 2.
             EXPECT_EQ(h.skills, want);
             EXPECT_EQ(h.weapon, 2);
             // A vexal image has one bank, the high nibble of byte 21 (here 9), for all six
             // strips.
             EXPECT_EQ(h.banks, (std::array<std::uint8_t, 6>{9, 9, 9, 9, 9, 9}));
         },
         {}, {{12, 0x7A}, {20, 0x81}, {21, 0x90}}},
        {"vexal banks come from strip 1", true, {{21, 0x13}}, {}, {},
         [](hero_t& h) { h.banks = {4, 7, 7, 7, 7, 7}; }, {{21, 0x43}}},
        {"byte 0 and byte 11 nibbles", false, {{0, 0x00}, {11, 0x00}}, {}, {},
         [](hero_t& h) {
             // Byte 0 takes chapter high and palette low, so 6 and 0x0B give 0x6B; byte 11 takes
             // terrain high and adviser school low, so 0x0E and 3 give 0xE3.
             h.chapter = 6;
             h.palette = 0x0B;
             h.terrain = 0x0E;
             h.adviser_school = 0x13;  // only the low nibble goes in
         },
         {{0, 0x6B}, {11, 0xE3}}},
        {"a page byte right before 0xFF takes it as its code and reading goes on",
         false, {}, {0x10, 0xB1, 0xFF, 0x20},
         [](const hero_t& h) {
             // After 0xB1 the byte 0xFF is read as a code, not as the end; the following 0x20
             // keeps page 0xB1, and save writes the same bytes back with the terminator at byte
             // 29.
             EXPECT_EQ(h.name, (nes::game_text_t{{0, 0x10}, {0xB1, 0xFF}, {0xB1, 0x20}}));
         },
         {}, {{25, 0x10}, {26, 0xB1}, {27, 0xFF}, {28, 0x20}, {29, 0xFF}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zt::hero_table_plan plan;
        // Only general 5's fixed bytes are overridden, so every other record keeps the sample
        // bytes and a stray write shows up in the final scan.
        plan.fixed = [&](int g) {
            auto f = zt::sample_hero_fixed(g);
            if (g == 5)
                for (auto [i, v] : c.planted) f[static_cast<std::size_t>(i)] = v;
            return f;
        };
        plan.names[5] = c.name;
        zt::planted_hero_table planted;
        auto rom = planted_rom(c.vexal, plan, &planted);
        nes::hero_table_t table(rom);
        if (c.check_decoded) c.check_decoded(table[5]);
        if (c.change) c.change(table[5]);
        ASSERT_TRUE(table.save());
        // Start of general 5's record in the image.
        const std::size_t at = zt::hero_record_base + planted.pointers[5];
        for (auto [i, v] : c.written) EXPECT_EQ(rom.data[at + i], v) << "record byte " << i;
        // Nothing but general 5's record changed.
        for (std::size_t i = 0; i < rom.data.size(); ++i) {
            if (rom.data[i] != rom.saved[i]) {
                ASSERT_TRUE(i >= at && i < at + 25 + c.name.size() + 1) << std::hex << i;
            }
        }
    }
}

// Returns n consecutive codes from first; codes(3, 0x40), for example, gives 0x40, 0x41, 0x42.
bytes_t codes(std::size_t n, std::uint8_t first = 0x01) {
    bytes_t b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(first + i);
    return b;
}

TEST(HeroTable, NamesStopBeforeRecordByte50) {
    struct {
        const char* what;
        bytes_t name;
        std::size_t chars;
        std::size_t record_length;
    } cases[] = {
        {"codes at bytes 25-50: the one at 50 is cut", codes(26), 25, 51},
        {"a page byte at 49 takes its code from 50", [] { auto b = codes(24); b.push_back(0xB1); b.push_back(0x60); return b; }(),
         25, 52},
        {"a page byte at 50 is cut with its code", [] { auto b = codes(25); b.push_back(0xB1); b.push_back(0x60); return b; }(),
         25, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zt::hero_table_plan plan;
        plan.names[9] = c.name;
        zt::planted_hero_table planted;
        auto rom = planted_rom(false, plan, &planted);
        nes::hero_table_t table(rom);
        // Each cut leaves 25 characters. In the first case the code at 50 is dropped. In the
        // second the page byte at 49 keeps its code at 50, so the record is 25 + 26 + 1 = 52. In
        // the third the page byte at 50 goes with its code.
        EXPECT_EQ(table[9].name.size(), c.chars);
        // The cut name, as decoded, passes name_fits.
        EXPECT_TRUE(table.name_fits(9));
        EXPECT_EQ(table[9].record_length(), c.record_length);

        // The cut name is saved as read; every later record moves with it.
        const auto old = 25 + c.name.size() + 1;
        const auto shift = static_cast<int>(c.record_length) - static_cast<int>(old);
        const auto end = table.save();
        ASSERT_TRUE(end);
        EXPECT_EQ(*end, planted.end_pointer + shift);
        EXPECT_EQ(pointer_of(rom, 10), planted.pointers[10] + shift);
        // The terminator lands on the new last byte of the record.
        EXPECT_EQ(rom.data[zt::hero_record_base + planted.pointers[9] + c.record_length - 1], 0xFF);
        // Reading the saved image again gives the same cut name and finds the next general at its
        // moved position.
        nes::hero_table_t again(rom);
        EXPECT_EQ(again[9].name, table[9].name);
        EXPECT_EQ(again[10].name, table[10].name);
    }
}

TEST(HeroTable, NameFitsWhileEveryCharacterBeginsBeforeByte50) {
    nes::game_text_t name(25, nes::char_code_t{0, 0x01});  // bytes 25-49
    EXPECT_TRUE(nes::hero_t::name_fits(name));
    name.push_back({0, 0x02});  // would begin at 50
    EXPECT_FALSE(nes::hero_t::name_fits(name));

    nes::game_text_t paged(24, nes::char_code_t{0, 0x01});  // bytes 25-48
    paged.push_back({0xB3, 0x05});                          // page byte at 49
    // The page byte at 49 counts as the character's start, even though its code falls at 50.
    EXPECT_TRUE(nes::hero_t::name_fits(paged));
    paged.push_back({0xB3, 0x06});  // code at 51
    EXPECT_FALSE(nes::hero_t::name_fits(paged));
    // An empty name always fits.
    EXPECT_TRUE(nes::hero_t::name_fits({}));
}

TEST(HeroTable, GeneralsThatSharedARecordGetOneEach) {
    zt::hero_table_plan plan;
    plan.names[3] = codes(6, 0x40);
    plan.names[4] = codes(2, 0x70);
    zt::planted_hero_table planted;
    // General 4's pointer is made equal to general 3's, so both decode from 3's record.
    auto rom = planted_rom(false, plan, &planted, [](zt::image_builder& image, const zt::planted_hero_table& p) {
        image.poke(zt::hero_pointer_low + 4, {static_cast<std::uint8_t>(p.pointers[3] & 0xFF)});
        image.poke(zt::hero_pointer_high + 4, {static_cast<std::uint8_t>(p.pointers[3] >> 8)});
    });
    nes::hero_table_t table(rom);
    EXPECT_EQ(table[4].name, table[3].name);
    const auto end = table.save();
    ASSERT_TRUE(end);
    const int grow = 6 - 2;  // general 4 now has a copy of 3's record in place of its old one
    // 3's record is 25 + 6 + 1 = 32 bytes, so 4's own copy starts 32 bytes later and replaces its
    // old 28-byte record. That moves every later pointer and the end by 4.
    EXPECT_EQ(pointer_of(rom, 3), planted.pointers[3]);
    EXPECT_EQ(pointer_of(rom, 4), planted.pointers[3] + 32);
    EXPECT_EQ(pointer_of(rom, 5), planted.pointers[5] + grow);
    EXPECT_EQ(pointer_of(rom, 255), planted.pointers[255] + grow);
    EXPECT_EQ(*end, planted.end_pointer + grow);

    // Re-reading shows the split kept each general's decoded name and force.
    nes::hero_table_t again(rom);
    for (int g = 0; g < 256; ++g) {
        EXPECT_EQ(again[static_cast<std::uint8_t>(g)].name, table[static_cast<std::uint8_t>(g)].name) << g;
        EXPECT_EQ(again[static_cast<std::uint8_t>(g)].force, table[static_cast<std::uint8_t>(g)].force) << g;
    }
}

TEST(HeroTable, RecordLengthsAreNotWrappedTo8Bits) {
    zt::hero_table_plan plan;
    zt::planted_hero_table planted;
    auto rom = planted_rom(false, plan, &planted);
    nes::hero_table_t table(rom);
    // A 240-character name makes a 266-byte record, more than 8 bits hold; name_fits rejects it,
    // but save still writes the whole name.
    table[0].name.assign(240, nes::char_code_t{0, 0x21});
    EXPECT_FALSE(table.name_fits(0));
    ASSERT_TRUE(table.save());
    // General 1 starts 266 bytes after general 0, not 266 mod 256 = 10 bytes after.
    EXPECT_EQ(pointer_of(rom, 1), planted.pointers[0] + 25 + 240 + 1);
    EXPECT_EQ(rom.data[zt::hero_record_base + planted.pointers[0] + 25 + 240], 0xFF);
}

TEST(HeroTable, SaveThatWouldPassTheBankWritesNothing) {
    // Records ending exactly where the sprite models still fit before the bank end.
    const std::size_t total = 256 * 26;
    zt::hero_table_plan plan;
    // With 256 empty names each record is 26 bytes, 6656 in all, placed to end exactly at 0xC000 -
    // 224.
    plan.first_pointer = static_cast<std::uint16_t>(0xC000 - 112 * 2 - total);
    auto rom = planted_rom(false, plan);
    nes::hero_table_t table(rom);
    EXPECT_TRUE(table.fits());
    EXPECT_EQ(table.save(), std::optional<std::uint16_t>(0xC000 - 112 * 2));

    // One more byte in any name moves packed_end one past the limit.
    table[200].name.push_back({0, 0x01});
    EXPECT_EQ(table.packed_end(), 0xC000u - 112 * 2 + 1);
    EXPECT_FALSE(table.fits());
    const auto before = rom.data;
    // The refused save returns no value and leaves every byte as before.
    EXPECT_FALSE(table.save().has_value());
    EXPECT_EQ(rom.data, before);
}

TEST(HeroTable, SaveThatWouldWrapPast16BitsIsRefused) {
    zt::hero_table_plan plan;
    // Records from 0xF000 on: packing them again would wrap a 16-bit position.
    plan.first_pointer = 0xF000;
    auto rom = planted_rom(false, plan);
    nes::hero_table_t table(rom);
    // 0xF000 + 6656 = 0x10A00, so packed_end reports a value above 16 bits instead of wrapping it.
    EXPECT_GT(table.packed_end(), 0xFFFFu);
    const auto before = rom.data;
    EXPECT_FALSE(table.save());
    EXPECT_EQ(rom.data, before);
}

TEST(HeroTable, ShortImagesThrowBeforeAnythingIsRead) {
    for (std::size_t size : {std::size_t{0}, std::size_t{0x531B6 + 100}, std::size_t{0x6DF10 + 255},
                             std::size_t{0x7000F}}) {
        // Each size is short of required_size, and the constructor throws image_error rather than
        // reading.
        nes::rom_t rom(bytes_t(size, 0), 0);
        EXPECT_THROW(nes::hero_table_t{rom}, nes::image_error) << std::hex << size;
    }
    // An image just long enough for the bank builds.
    auto image = zt::image_builder(nes::hero_table_t::required_size, 0);
    zt::plant_hero_table(image, {});
    auto rom = image.rom();
    nes::hero_table_t table(rom);
    // At exactly the required size a save still succeeds and changes nothing.
    EXPECT_TRUE(table.save());
    EXPECT_TRUE(rom.is_unchanged());
}

} // namespace
