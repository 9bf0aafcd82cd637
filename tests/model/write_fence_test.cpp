/*
 * Tests the write fence over a ROM image. While a write_fence_t stands, each rom_t writer throws
 * fence_error outside the fence's ranges, and a fence that falls without commit() puts back every
 * byte written since it was made. Fences nest: the innermost one narrows the writable ranges but
 * cannot widen an outer one, and an outer rollback also undoes what committed inner fences wrote.
 * write_fenced wraps a body in a fence and reports whether it stood. Reads, copies of the image
 * and copies of its bytes are not fenced, while loading or assigning a fenced image throws.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/rom.h"
#include "core/write_fence.h"
#include "support/image_builder.h"

namespace {

// Byte i holds i (mod 256), so a restored byte can be checked against its own offset, e.g.
// byte(20) == 20.
nes::rom_t image_of(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return nes::rom_t(std::move(bytes), 0);
}

TEST(WriteFence, EveryWriterIsHeldInsideTheOwnedRanges) {
    // Every writer touches the byte at `at`, and all but set_byte also touch the byte after it, so
    // the two-byte writers also show that a write straddling a range edge is refused: at 7 the
    // second byte lies inside {8, 16} but the first does not.
    struct { const char* what; void (*write)(nes::rom_t&, std::size_t); } writers[] = {
        {"set_byte", [](nes::rom_t& image, std::size_t at) { image.set_byte(at, 0xEE); }},
        {"write", [](nes::rom_t& image, std::size_t at) { const std::uint8_t b[2] = {1, 2}; image.write(at, b); }},
        {"set_word", [](nes::rom_t& image, std::size_t at) { image.set_word(at, 0xBEEF); }},
        {"set_split_word", [](nes::rom_t& image, std::size_t at) { image.set_split_word(at, at + 1, 0xBEEF); }},
    };
    for (const auto& w : writers) {
        auto rom = image_of(64);
        const auto before = rom.data;
        {
            // Ranges are half-open: {8, 16} allows offsets 8 through 15, which is why a write at
            // 16 is refused while 38 (and 39) fit in {32, 40}.
            nes::write_fence_t fence(rom, {{8, 16}, {32, 40}});
            EXPECT_NO_THROW(w.write(rom, 8)) << w.what;
            EXPECT_NO_THROW(w.write(rom, 38)) << w.what;
            EXPECT_THROW(w.write(rom, 16), nes::fence_error) << w.what << " just past the end of a range";
            EXPECT_THROW(w.write(rom, 7), nes::fence_error) << w.what << " just before a range";
            EXPECT_THROW(w.write(rom, 20), nes::fence_error) << w.what << " between the ranges";
        }
        EXPECT_EQ(rom.data, before) << w.what << ": an uncommitted fence puts every byte back";
    }
}

TEST(WriteFence, CommittedWritesStandAndReadsAreNotFenced) {
    auto rom = image_of(64);
    {
        nes::write_fence_t fence(rom, {{0, 4}});
        // Reads outside the ranges pass while the fence stands.
        EXPECT_EQ(rom.byte(50), 50);
        rom.set_byte(1, 0xAA);
        fence.commit();
    }
    EXPECT_EQ(rom.byte(1), 0xAA);
    rom.set_byte(50, 0xBB); // no fence stands any more
    EXPECT_EQ(rom.byte(50), 0xBB);
}

TEST(WriteFence, TheInnermostFenceNarrowsAndTheOuterOneStillRollsBack) {
    auto rom = image_of(64);
    const auto before = rom.data;
    try {
        nes::write_fence_t save(rom, {{0, 8}, {16, 32}});
        rom.set_byte(2, 0x11);
        {
            nes::write_fence_t records(rom, {{16, 32}});
            rom.set_byte(20, 0x22);
            // Offset 2 is allowed by the outer fence but not by the inner one; the refused write
            // leaves the inner fence standing, so it can still commit.
            EXPECT_THROW(rom.set_byte(2, 0x33), nes::fence_error);
            records.commit();
        }
        // Once the inner fence has fallen, the outer ranges hold again and offset 3 is writable.
        rom.set_byte(3, 0x44);
        rom.set_byte(40, 0x55); // throws: the outer fence refuses and undoes all
        save.commit();
    } catch (const nes::fence_error&) {
    }
    // The exception left the try block with save uncommitted, so even byte 20, which the committed
    // inner fence wrote, is back to 20.
    EXPECT_EQ(rom.data, before);
}

TEST(WriteFence, AnInnerFenceCannotReopenWhatAnOuterOneClosed) {
    auto rom = image_of(64);
    const auto before = rom.data;
    {
        nes::write_fence_t save(rom, {{16, 32}});
        // Declared second, wider is the innermost fence and is destroyed first; its {0, 64} is
        // still cut down to the outer fence's {16, 32}.
        nes::write_fence_t wider(rom, {{0, 64}});
        EXPECT_NO_THROW(rom.set_byte(20, 0x22));
        EXPECT_THROW(rom.set_byte(2, 0x33), nes::fence_error) << "outside the outer fence";
        // A word at 31 covers 31 and 32, and 32 lies outside {16, 32}.
        EXPECT_THROW(rom.set_word(31, 0xBEEF), nes::fence_error) << "across the outer fence's end";
        wider.commit();
    }
    EXPECT_EQ(rom.data, before) << "the outer fence was never committed";
}

TEST(WriteFence, AFailedInnerFencePutsBackItsOwnWritesWhileTheOuterOneCommits) {
    auto rom = image_of(64);
    {
        nes::write_fence_t save(rom, {{0, 32}});
        rom.set_byte(2, 0x11);
        rom.set_byte(21, 0x44);  // the inner fence must put back this, not the byte as the outer fence found it
        // write_fenced reports the refusal as false instead of throwing, so the outer fence still
        // stands and can commit the writes at 2 and 3.
        const bool stood = nes::write_fenced(rom, {{16, 32}}, [&] {
            rom.set_byte(20, 0x22);
            rom.set_byte(21, 0x55);
            rom.set_byte(40, 0x66);  // outside both: the inner save fails
            return true;
        });
        EXPECT_FALSE(stood);
        {
            nes::write_fence_t refused(rom, {{24, 32}});
            rom.set_byte(30, 0x77);
        }  // never committed
        rom.set_byte(3, 0x33);
        save.commit();
    }
    // Bytes 2 and 3 hold the outer fence's committed writes; 20 and 21 are back to what the inner
    // fence found (20 and 0x44); 30 was put back by the uncommitted fence; 40 was never written.
    EXPECT_EQ(rom.byte(2), 0x11);
    EXPECT_EQ(rom.byte(3), 0x33);
    EXPECT_EQ(rom.byte(20), 20);
    EXPECT_EQ(rom.byte(21), 0x44);
    EXPECT_EQ(rom.byte(30), 30);
    EXPECT_EQ(rom.byte(40), 40);
}

TEST(WriteFence, AnOuterRollbackUndoesWhatCommittedInnerFencesWrote) {
    auto rom = image_of(64);
    const auto before = rom.data;
    {
        nes::write_fence_t save(rom, {{0, 8}, {16, 48}});
        rom.set_byte(20, 0x11);  // before the inner fence copies it
        {
            nes::write_fence_t records(rom, {{16, 32}});
            rom.set_byte(20, 0x22);
            records.commit();
        }
        {
            nes::write_fence_t again(rom, {{36, 44}});
            rom.set_byte(41, 0x44);
            again.commit();
        }
        rom.set_byte(2, 0x55);
        // Committed inner writes stay visible while the outer fence stands.
        EXPECT_EQ(rom.byte(20), 0x22);
        EXPECT_EQ(rom.byte(41), 0x44);
    }
    // The outer fence copied byte 20 as 20, before 0x11 and 0x22, so its rollback restores that
    // value.
    EXPECT_EQ(rom.data, before);
}

} // namespace

namespace {

TEST(WriteFence, WriteFencedStandsOnlyWhenTheWholeBodyDoes) {
    // `stands` is what write_fenced should return: a refused write and a body returning false both
    // count as failure.
    struct { const char* what; bool (*body)(nes::rom_t&); bool stands; } cases[] = {
        {"inside", [](nes::rom_t& image) { image.set_byte(2, 0xAA); return true; }, true},
        {"outside", [](nes::rom_t& image) { image.set_byte(2, 0xAA); image.set_byte(9, 0xAA); return true; }, false},
        {"body refuses", [](nes::rom_t& image) { image.set_byte(2, 0xAA); return false; }, false},
    };
    for (const auto& c : cases) {
        auto rom = image_of(16);
        const auto before = rom.data;
        EXPECT_EQ(nes::write_fenced(rom, {{0, 4}}, [&] { return c.body(rom); }), c.stands) << c.what;
        // The bytes change exactly when the body stands; a failed body's write at 2 is put back.
        EXPECT_EQ(rom.data == before, !c.stands) << c.what;
    }
}

} // namespace

namespace {

TEST(WriteFence, ACopyOfTheBytesIsASnapshotAndACopiedImageHasNoFence) {
    auto rom = image_of(16);
    auto expected = rom.data;  // a snapshot, free to change
    expected[3] = 0x99;
    EXPECT_EQ(rom.byte(3), 3);
    EXPECT_FALSE(rom.data == expected);
    rom.set_byte(3, 0x99);
    EXPECT_EQ(rom.data, expected);
    nes::write_fence_t fence(rom, {{0, 4}});
    // Copying a fenced image gives an unfenced image with bytes of its own: the copy may write at
    // 10 while rom still refuses it.
    nes::rom_t copy = rom;
    copy.set_byte(10, 0x42);  // the copy is an image of its own, and its data shows its own bytes
    EXPECT_EQ(copy.data[10], 0x42);
    EXPECT_EQ(rom.data[10], 10);
    EXPECT_THROW(rom.set_byte(10, 0x42), nes::fence_error);
    nes::rom_t assigned(std::vector<std::uint8_t>(16), 0);
    // Assignment copies the bytes, and later writes to assigned leave copy unchanged.
    assigned = copy;
    EXPECT_EQ(assigned.data, copy.data);
    assigned.set_byte(11, 0x43);
    EXPECT_EQ(copy.data[11], 11);
}

TEST(WriteFence, NoReplacementOfTheBytesPassesAStandingFence) {
    // The fence would put its copies back into the other bytes when it falls,
    // past the end of a shorter file's.
    zt::temp_dir dir;
    const auto shorter = dir / "short.nes";
    {
        std::ofstream out(shorter, std::ios::binary);
        out << "abc";
    }
    auto rom = image_of(16);
    rom.path = shorter;
    const nes::rom_t other = image_of(8);
    {
        nes::write_fence_t fence(rom, {{0, 4}});
        rom.set_byte(1, 0x99);
        // Loading or assigning would replace the 16 bytes while the fence holds copies of them, so
        // both throw and leave the size and byte 1 as they were.
        EXPECT_THROW(rom.load(), nes::fence_error);
        EXPECT_THROW(rom = other, nes::fence_error);
        EXPECT_EQ(rom.size(), 16u);
        EXPECT_EQ(rom.byte(1), 0x99);
    }
    EXPECT_EQ(rom.data, image_of(16).data);  // the fence fell and put its copy back
    // With the fence gone, loading succeeds and reads the file's three bytes.
    ASSERT_TRUE(rom.load());
    EXPECT_EQ(rom.data, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

} // namespace
