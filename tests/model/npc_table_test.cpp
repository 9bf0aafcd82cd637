#include <gtest/gtest.h>

#include <vector>

#include "core/image_error.h"
#include "core/rom.h"
#include "support/image_builder.h"
#include "support/npc_records.h"
#include "world/npc_table.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using nes::npc_table_t;
using result = npc_table_t::save_result;

zt::npc_record with_event(zt::npc_record r, std::uint8_t lo, std::uint8_t hi) {
    r[3] = static_cast<std::uint8_t>(r[3] | 0x20);
    r.push_back(lo);
    r.push_back(hi);
    return r;
}

// Map 0: a general, an inn keeper and an NPC with an event; map 1 starts with
// a record flagged over event bytes 00 00; maps 5 and 6 hold 4 and 5 NPCs;
// map 0x0F two; maps 0x20 and 0x21 (neither special) keep one list.
zt::npc_plan sample_plan() {
    zt::npc_plan p;
    p.lists[0] = {zt::npc_bytes(false, 2, 3, 4, 5, 6, 1, 0x10, 0x11, 0x20),
                  zt::npc_bytes(true, 7, 0x1F, 0xF, 0xFE, 0xE, 0xD, 0xFF, 0x00, 0x5E),
                  with_event(zt::npc_bytes(true, 0, 1, 1, 1, 1, 0xF, 1, 2, 3), 0x34, 0x12)};
    p.lists[1] = {with_event(zt::npc_bytes(true, 1, 2, 2, 2, 2, 2, 5, 6, 0x40), 0, 0),
                  zt::npc_bytes(false, 0, 9, 9, 9, 9, 0xC, 7, 8, 0x41)};
    for (int n = 0; n < 4; ++n) p.lists[5].push_back(zt::npc_bytes(true, 1, 5, 5, 5, n, 0, 0, 0, 0x10));
    for (int n = 0; n < 5; ++n) p.lists[6].push_back(zt::npc_bytes(true, 1, 6, 6, 6, n, 0, 0, 0, 0x10));
    p.lists[0x0F] = {zt::npc_bytes(true, 0, 0xF, 0, 0, 0, 0, 0, 0, 0x01), zt::npc_bytes(true, 0, 0xF, 1, 0, 0, 0, 0, 0, 2)};
    p.lists[0x21] = {zt::npc_bytes(false, 3, 0x21, 0, 0, 0, 4, 0, 0, 0x33)};
    p.share_with[0x20] = 0x21;
    return p;
}

struct Fixture {
    zt::image_builder b = zt::plain_image();
    zt::planted_npcs at;
    explicit Fixture(const zt::npc_plan& plan = sample_plan()) { at = zt::plant_npc_lists(b, plan); }
};

std::uint16_t pointer_of(const nes::rom_t& image, int m) {
    return image.split_word(zt::npc_pointer_low + m, zt::npc_pointer_high + m);
}

TEST(NpcTable, DecodesAndSavesUnchanged) {
    Fixture f;
    auto rom = f.b.rom();
    npc_table_t table(rom);

    const nes::npc_t* g = table.get(0, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->is_general);
    EXPECT_EQ(g->talk_group, 2);
    EXPECT_EQ(g->coord, (nes::map_coord_t{3, 4, 5, 6}));
    EXPECT_EQ(g->movement, 1);
    EXPECT_EQ(g->talk1, 0x10);
    EXPECT_EQ(g->talk2, 0x11);
    EXPECT_EQ(g->role, 0x20);
    const nes::npc_t* inn = table.get(0, 1);
    EXPECT_FALSE(inn->is_general);
    EXPECT_EQ(inn->talk_group, 7);
    EXPECT_EQ(inn->coord, (nes::map_coord_t{0x1F, 0xF, 0xFE, 0xE}));
    EXPECT_EQ(inn->shop_kind, 1);
    EXPECT_EQ(table.get(0, 2)->event, 0x1234);
    EXPECT_EQ(table.list(0).size(), 3u);
    EXPECT_EQ(table.get(0, 3), nullptr);
    EXPECT_EQ(table.get(2, 0), nullptr);

    // The flag over event bytes 00 00 still makes a 9-byte record, so the
    // record behind it is not misread.
    const nes::npc_t* flagged = table.get(1, 0);
    EXPECT_TRUE(flagged->has_event);
    EXPECT_EQ(flagged->event, 0);
    EXPECT_EQ(flagged->length(), 9u);
    ASSERT_EQ(table.list(1).size(), 2u);
    EXPECT_EQ(table.get(1, 1)->role, 0x41);

    EXPECT_EQ(table.free_bytes(), 88 - 20);
    EXPECT_EQ(table.free_slots(), 7);

    std::vector<std::pair<int, int>> seen;
    table.for_each([&](std::uint8_t m, int n, nes::npc_t&) {
        if (m <= 1) seen.emplace_back(m, n);
    });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}));

    EXPECT_EQ(table.save(), result::saved);
    EXPECT_EQ(rom.data, f.b.bytes());
}

TEST(NpcTable, SpecialMapSharingTheNextPointerGetsItsOwnListAtTheSave) {
    zt::npc_plan plan = sample_plan();
    plan.share_with[0x0E] = 0x0F;
    Fixture f(plan);
    auto rom = f.b.rom();
    npc_table_t table(rom);
    EXPECT_TRUE(table.list(0x0E).empty());
    EXPECT_EQ(table.list(0x0F).size(), 2u);
    // As read, the byte the save will add is counted as taken.
    EXPECT_EQ(table.free_bytes(), 88 - 1 - 20);

    const std::uint16_t p15 = f.at.pointers[0x0F];
    ASSERT_EQ(table.save(), result::saved);
    EXPECT_EQ(pointer_of(rom, 0x0E), p15);
    EXPECT_EQ(rom.byte(zt::npc_list_base + p15), 0xFF);
    // Every later list, up to the last, sits one byte up with its bytes.
    for (int m : {0x0F, 0x21, 191}) EXPECT_EQ(pointer_of(rom, m), f.at.pointers[m] + 1) << m;
    EXPECT_EQ(pointer_of(rom, 0x0D), f.at.pointers[0x0D]);
    const std::size_t old15 = zt::npc_list_base + p15;
    EXPECT_EQ(rom.read(old15 + 1, 15), bytes_t(f.b.bytes().begin() + old15, f.b.bytes().begin() + old15 + 15));
    EXPECT_EQ(rom.byte(zt::npc_spare), 0xFF);  // map 191's closing byte moved into the spare area
    // Read again, the spare bytes up to its pair of 0xFF are in use, the
    // closing byte pushed in front of the pair among them.
    EXPECT_EQ(npc_table_t(rom).free_bytes(), 88 - 20);
}

// Maps A and C keep one list; the special map B between them is stored with
// the next map's list, which is C's own in the first row. Either way A and C
// stay one list, edited through either map, and B gets a closing byte of its
// own in front of the list it was stored with.
TEST(NpcTable, MapsSharingAListAcrossASpecialMapStayOneList) {
    struct row {
        const char* what;
        int a, b, c;
    };
    for (const row& r : std::vector<row>{{"in one run of equal pointers", 0x0D, 0x0E, 0x0F},
                                         {"apart, the special map stored with its neighbour", 0x05, 0x0E, 0x20}}) {
        SCOPED_TRACE(r.what);
        zt::npc_plan plan;
        plan.lists[r.c] = {zt::npc_bytes(false, 1, 2, 3, 4, 5, 1, 6, 7, 0x20),
                           zt::npc_bytes(true, 2, 3, 4, 5, 6, 0, 8, 9, 0x30)};
        plan.share_with[r.a] = r.c;
        plan.share_with[r.b] = r.b + 1;
        if (r.b + 1 != r.c) plan.lists[r.b + 1] = {zt::npc_bytes(true, 0, 1, 1, 1, 1, 0, 0, 0, 0x11)};
        Fixture f(plan);
        auto rom = f.b.rom();
        npc_table_t table(rom);
        const auto a = static_cast<std::uint8_t>(r.a), b = static_cast<std::uint8_t>(r.b),
                   c = static_cast<std::uint8_t>(r.c);
        EXPECT_EQ(&table.list(a), &table.list(c));
        EXPECT_EQ(table.list(c).size(), 2u);
        EXPECT_TRUE(table.list(b).empty());
        EXPECT_EQ(table.check_save(), result::saved);

        table.get(a, 0)->role = 0x44;
        ASSERT_EQ(table.insert(c, nes::npc_t{}), 2);
        ASSERT_EQ(table.save(), result::saved);

        const std::uint16_t p = pointer_of(rom, r.a);
        EXPECT_EQ(pointer_of(rom, r.c), p);
        EXPECT_EQ(rom.byte(zt::npc_list_base + pointer_of(rom, r.b)), 0xFF);
        EXPECT_EQ(pointer_of(rom, r.b + 1), pointer_of(rom, r.b) + 1);
        // The list moved up by B's byte, and what follows it by the new record too.
        EXPECT_EQ(p, f.at.pointers[r.c] + 1);
        EXPECT_EQ(pointer_of(rom, r.c + 1), f.at.pointers[r.c + 1] + 1 + 7);
        EXPECT_EQ(rom.read(zt::npc_list_base + p, 22),
                  (bytes_t{0x10 | 5, 4, 0x13, 2, 6, 7, 0x44, 0xA6, 5, 4, 3, 8, 9, 0x30, 0x80, 0, 0, 0, 0, 0, 0, 0xFF}));

        npc_table_t again(rom);
        EXPECT_EQ(&again.list(a), &again.list(c));
        EXPECT_EQ(again.list(c).size(), 3u);
        EXPECT_TRUE(again.list(b).empty());
    }
}

TEST(NpcTable, MapsSharingAPointerOutsideTheSetKeepOneList) {
    Fixture f;
    auto rom = f.b.rom();
    npc_table_t table(rom);
    ASSERT_NE(table.get(0x20, 0), nullptr);
    EXPECT_EQ(table.get(0x20, 0), table.get(0x21, 0));
    table.get(0x20, 0)->role = 0x44;
    ASSERT_EQ(table.insert(0x21, nes::npc_t{}), 1);
    EXPECT_EQ(table.list(0x20).size(), 2u);

    ASSERT_EQ(table.save(), result::saved);
    const std::uint16_t p = f.at.pointers[0x21];
    EXPECT_EQ(pointer_of(rom, 0x20), p);
    EXPECT_EQ(pointer_of(rom, 0x21), p);
    EXPECT_EQ(pointer_of(rom, 0x22), f.at.pointers[0x22] + 7);
    EXPECT_EQ(pointer_of(rom, 0x1F), f.at.pointers[0x1F]);
    EXPECT_EQ(rom.byte(zt::npc_list_base + p + 6), 0x44);
    EXPECT_EQ(rom.byte(zt::npc_list_base + p + 14), 0xFF);
}

TEST(NpcTable, NumbersFollowTheHighestAndNeverWrap) {
    struct row {
        int map;
        int erased;  // -1: none
        int expected;
    };
    for (const row& c : std::vector<row>{{2, -1, 0}, {5, -1, 4}, {6, 2, 5}}) {
        Fixture f;
        auto rom = f.b.rom();
        npc_table_t table(rom);
        if (c.erased >= 0) table.erase(static_cast<std::uint8_t>(c.map), c.erased);
        EXPECT_EQ(table.insert(static_cast<std::uint8_t>(c.map), nes::npc_t{}), c.expected) << c.map;
    }

    zt::npc_plan plan;
    plan.lists[7].assign(256, zt::npc_bytes(true, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    Fixture full(plan);
    auto rom = full.b.rom();
    npc_table_t table(rom);
    EXPECT_EQ(table.insert(7, nes::npc_t{}), std::nullopt);
    table.erase(7, 255);
    EXPECT_EQ(table.insert(7, nes::npc_t{}), 255);
}

TEST(NpcTable, FreeSpaceCountsBytes) {
    struct row {
        std::size_t pair;
        int bytes;
    };
    for (const row& c : std::vector<row>{{0, 88}, {20, 68}, {86, 2}, {88, 0}}) {
        zt::npc_plan plan = sample_plan();
        plan.spare_pair = c.pair;
        Fixture f(plan);
        auto rom = f.b.rom();
        EXPECT_EQ(npc_table_t(rom).free_bytes(), c.bytes) << c.pair;
    }

}

// The count after an edit is the one the saved image reads as: the lists'
// closing byte in the spare area and an added record that overwrites the
// pair of 0xFF are in use, and bytes a removed record leaves behind in the
// spare area still count as used. Unchanged, it is the count as read, which
// holds back the byte the special map will take.
TEST(NpcTable, FreeSpaceIsWhatTheSavedImageReadsAs) {
    struct row {
        const char* what;
        void (*edit)(npc_table_t&);
        int bytes;
        int read_again = bytes;
    };
    const std::vector<row> cases{
        {"unchanged", [](npc_table_t&) {}, 88 - 1},
        {"one record added", [](npc_table_t& t) { t.insert(191, nes::npc_t{}); }, 88 - 1 - 7},
        {"two added, one removed", [](npc_table_t& t) {
             t.insert(191, nes::npc_t{});
             t.insert(191, nes::npc_t{});
             t.erase(191, 1);
         }, 88 - 1 - 7},
        {"one added and saved, then removed", [](npc_table_t& t) {
             t.insert(191, nes::npc_t{});
             t.save();
             t.erase(191, 1);
         }, 88 - 7},
        {"a record with an event added", [](npc_table_t& t) {
             nes::npc_t with;
             with.event = 0x0102;
             t.insert(191, with);
         }, 88 - 1 - 9},
        {"one added on the special map", [](npc_table_t& t) { t.insert(0x0E, nes::npc_t{}); }, 88 - 1 - 7},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.what);
        // Map 191 ends the lists right in front of a spare area of 0xFF; the
        // special map 0x0E is stored with map 0x0F, so its own byte moves
        // map 191's closing byte into the spare area at the first save.
        zt::npc_plan plan;
        plan.lists[191] = {zt::npc_bytes(true, 0, 1, 2, 3, 4, 0, 5, 6, 0x12)};
        plan.share_with[0x0E] = 0x0F;
        plan.lists[0x0F] = {zt::npc_bytes(true, 0, 1, 2, 3, 4, 0, 5, 6, 0x13)};
        for (int m = 0x10; m < 191; ++m)
            if (!nes::npc_special_maps.contains(static_cast<std::uint8_t>(m))) plan.share_with[m] = 191;
        Fixture f(plan);
        f.b.fill(zt::npc_spare, 88, 0xFF);
        auto rom = f.b.rom();
        npc_table_t table(rom);
        c.edit(table);
        EXPECT_EQ(table.free_bytes(), c.bytes);
        ASSERT_EQ(table.save(), result::saved);
        EXPECT_EQ(table.free_bytes(), c.read_again);
        EXPECT_EQ(npc_table_t(rom).free_bytes(), c.read_again);
    }
}

// The last maps' lists are empty, so growth pushes their closing bytes, a
// run of 0xFF, into the spare area. NPCs are added on map 0 one at a time,
// as long as the count allows. After each add the count shown is what the
// saved image reads as, and as many records of the longest kind as it
// promises still fit; the count runs out with the real room, not later.
TEST(NpcTable, FreeCountKeepsItsPromiseWhileEmptyListsGrowIntoTheSpareArea) {
    struct row {
        const char* what;
        int lists_end;  // where the planted lists end, from the spare area's start
        std::uint8_t spare_fill;
        bool special;   // two special maps stored with the next map's list
        int as_read;    // free bytes before any change
        int adds;       // adds the count allows
    };
    const std::vector<row> cases{
        {"ending in front of a spare area of 0xFF", -10, 0xFF, false, 88, 13},
        // Once the lists cover the pair of 0xFF, the zeros behind them read
        // as used: nothing more is offered although the save would take more.
        {"ending at a spare area of zeros with a pair at 20", 0, 0x00, false, 88 - 20, 3},
        {"reaching 30 bytes into a spare area of 0xFF", 30, 0xFF, false, 88 - 30, 8},
        {"with special maps, ending one byte in front", -1, 0xFF, true, 88 - 2, 12},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.what);
        zt::npc_plan plan;
        plan.lists[0] = {zt::npc_bytes(true, 0, 1, 2, 3, 4, 0, 5, 6, 0x12)};
        plan.lists_end = static_cast<std::size_t>(static_cast<int>(zt::npc_spare) + c.lists_end);
        plan.spare_fill = c.spare_fill;
        if (c.special) {
            plan.share_with[0x0E] = 0x0F;
            plan.share_with[0x32] = 0x33;
        }
        Fixture f(plan);
        nes::npc_t longest;
        longest.event = 0x0101;
        for (int adds = 0;; ++adds) {
            SCOPED_TRACE(adds);
            auto rom = f.b.rom();
            npc_table_t table(rom);
            for (int k = 0; k < adds; ++k) table.insert(0, nes::npc_t{});
            const int shown = table.free_bytes();
            const int slots = table.free_slots();
            if (adds == 0) {
                EXPECT_EQ(shown, c.as_read);
            }
            const result r = table.save();
            EXPECT_EQ(r, result::saved);
            if (r != result::saved) break;
            // Unchanged, special maps still get their own byte at the save,
            // and the count moves to what the image then reads as.
            if (adds > 0 || !c.special) {
                EXPECT_EQ(table.free_bytes(), shown);
                EXPECT_EQ(npc_table_t(rom).free_bytes(), shown);
            }
            if (adds == 0 && !c.special) {
                EXPECT_EQ(rom.data, f.b.bytes());
            }
            for (int k = 0; k < slots; ++k) table.insert(0, longest);
            EXPECT_EQ(table.check_save(), result::saved);
            if (slots == 0 || adds == 20) {
                EXPECT_EQ(adds, c.adds);
                break;
            }
        }
    }
}

TEST(NpcTable, RefusedSavesWriteNothing) {
    struct row {
        const char* what;
        void (*change)(npc_table_t&);
        result expected;
    };
    const std::vector<row> cases{
        {"past the spare area",
         [](npc_table_t& t) {
             for (int k = 0; k < 13; ++k) t.insert(191, nes::npc_t{});  // 91 bytes
         },
         result::does_not_fit},
        {"a villager of group 7 at cell y 15",
         [](npc_table_t& t) {
             nes::npc_t v;
             v.talk_group = 7;
             v.coord.cell_y = 0xF;
             t.insert(2, v);
         },
         result::ends_list},
        {"the same moved in place",
         [](npc_table_t& t) { t.get(0, 1)->coord.cell_y = 0xF; },
         result::ends_list},
    };
    for (const row& c : cases) {
        Fixture f;
        auto rom = f.b.rom();
        npc_table_t table(rom);
        c.change(table);
        EXPECT_EQ(table.save(), c.expected) << c.what;
        EXPECT_EQ(rom.data, f.b.bytes()) << c.what;
    }

    // A list that runs into the next one is refused too.
    Fixture f;
    auto rom = f.b.rom();
    npc_table_t table(rom);
    table.pointers[3] = table.pointers[0];
    EXPECT_EQ(table.save(), result::does_not_fit);
    EXPECT_EQ(rom.data, f.b.bytes());
}

// A list whose pointer leads in front of the lists' region would land on
// the chest records or on the pointer tables: refused, unchanged or edited,
// and nothing is written.
TEST(NpcTable, ListLedInFrontOfItsRegionIsRefused) {
    struct row {
        const char* what;
        std::size_t at;  // file offset map 0's pointer leads to
    };
    for (const row& c : std::vector<row>{{"into the chest records", npc_table_t::pointer_low - 0x20},
                                         {"from the chest records onto the pointers", npc_table_t::pointer_low - 3},
                                         {"onto the pointer tables", npc_table_t::pointer_low + 0x20},
                                         {"onto the last pointer byte", npc_table_t::pointer_end - 1}}) {
        SCOPED_TRACE(c.what);
        Fixture f;
        const auto p = static_cast<std::uint16_t>(c.at - zt::npc_list_base);
        f.b.poke(zt::npc_pointer_low, {static_cast<std::uint8_t>(p)});
        f.b.poke(zt::npc_pointer_high, {static_cast<std::uint8_t>(p >> 8)});
        auto rom = f.b.rom();
        npc_table_t table(rom);
        EXPECT_EQ(table.check_save(), result::does_not_fit);
        table.insert(0, nes::npc_t{});
        EXPECT_EQ(table.save(), result::does_not_fit);
        EXPECT_EQ(rom.data, f.b.bytes());
    }
}

TEST(NpcTable, ShortImageFailsBeforeReading) {
    auto rom = zt::image_builder(npc_table_t::spare_end - 1).rom();
    EXPECT_THROW(npc_table_t{rom}, nes::image_error);
}

} // namespace
