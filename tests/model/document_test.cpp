#include <gtest/gtest.h>

#include "core/document.h"
#include "support/image_builder.h"

namespace {

TEST(Document, StemIsTheNameBeforeItsLastDot) {
    struct { const char* name; const char* stem; } cases[] = {
        {"a.nes", "a"}, {"a.b.nes", "a.b"}, {"a", "a"}, {".nes", ".nes"}, {"..nes", "..nes"},
        {"三国.nes", "三国"}};
    for (auto c : cases) EXPECT_EQ(document_t::stem_of(c.name), c.stem) << c.name;
}

TEST(Document, FailedLoadKeepsThePreviousImage) {
    zt::temp_dir dir;
    zt::scoped_cwd cwd(dir.path());
    auto a = dir / "a.nes";
    zt::plain_image(0x11).write(a);
    document_t doc(dir / "config");
    ASSERT_TRUE(doc.load(a, 0)) << doc.last_error();
    nes::rom_t* first = doc.rom.get();

    EXPECT_FALSE(doc.load(dir / "missing.nes", 0));
    EXPECT_EQ(doc.last_error(), "open nes file [" + (dir / "missing.nes").string() + "] error");
    EXPECT_EQ(doc.last_failure(), document_t::load_failure::other);
    EXPECT_EQ(doc.rom.get(), first);

    // A following save writes the first image to its own file.
    doc.rom->data[0x10] = 0x22;
    EXPECT_FALSE(doc.is_unchanged());
    EXPECT_EQ(doc.save(), document_t::save_result::saved);
    EXPECT_EQ(zt::read_file(a)[0x10], 0x22);
    EXPECT_TRUE(doc.is_unchanged());
}

TEST(Document, SaveWritesExactlyTheChangedByteAndAFailedSaveLosesNothing) {
    zt::temp_dir dir;
    auto a = dir / "a.nes";
    zt::plain_image(0).write(a);
    document_t doc(dir / "config");
    ASSERT_TRUE(doc.load(a, 0)) << doc.last_error();
    auto before = zt::read_file(a);

    doc.rom->data[0x1234] = 0x5A;
    EXPECT_EQ(doc.save_as(dir / "missing" / "b.nes"), document_t::save_result::image_failed);
    EXPECT_FALSE(doc.is_unchanged());
    EXPECT_EQ(zt::read_file(a), before);

    ASSERT_EQ(doc.save(), document_t::save_result::saved);
    auto after = zt::read_file(a);
    before[0x1234] = 0x5A;
    EXPECT_EQ(after, before);
}

} // namespace
