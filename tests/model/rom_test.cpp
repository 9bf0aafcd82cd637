#include <gtest/gtest.h>

#include "core/rom.h"
#include "support/image_builder.h"

namespace {

std::vector<std::uint8_t> pattern(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i & 0xFF);
    return v;
}

void write_pattern(const std::filesystem::path& p, std::size_t n) {
    zt::image_builder b(n, 0);
    b.poke(0, pattern(n));
    b.write(p);
}

TEST(Rom, VexalNeedsBothTheSizeAndTheAnswer) {
    zt::temp_dir dir;
    struct { std::size_t size; int flag; bool vexal; } cases[] = {
        {665600, 1, false}, {665601, 1, true}, {665601, 0, false}, {0, 1, false}};
    for (auto c : cases) {
        auto p = dir / ("img" + std::to_string(c.size) + "_" + std::to_string(c.flag) + ".nes");
        write_pattern(p, c.size);
        nes::rom_t rom(p, c.flag);
        ASSERT_TRUE(rom.load());
        EXPECT_EQ(rom.data.size(), c.size);
        EXPECT_EQ(rom.is_vexal(), c.vexal) << c.size << " " << c.flag;
    }
}

TEST(Rom, MissingFileOrFolderThrowsWithPath) {
    zt::temp_dir dir;
    for (auto p : {dir / "missing.nes", dir.path()}) {
        try {
            nes::rom_t rom(p, 0);
            rom.load();
            FAIL() << "no exception for " << p;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "open nes file [" + p.string() + "] error");
        }
    }
}

TEST(Rom, SaveAsKeepsThePathAndSaveRewritesTheOpenedFile) {
    zt::temp_dir dir;
    auto a = dir / "a.nes", b = dir / "b.nes";
    write_pattern(a, 64);
    nes::rom_t rom(a, 0);
    rom.load();
    EXPECT_EQ(rom.file_name(), "a.nes");

    rom.data[3] = 0xEE;
    EXPECT_FALSE(rom.is_unchanged());
    ASSERT_TRUE(rom.save_as(b));
    EXPECT_TRUE(rom.is_unchanged());
    EXPECT_EQ(rom.path, a);
    EXPECT_EQ(zt::read_file(b)[3], 0xEE);
    EXPECT_EQ(zt::read_file(a)[3], 3);

    rom.data[4] = 0xDD;
    ASSERT_TRUE(rom.save());
    ASSERT_TRUE(rom.save());  // a second save works the same way
    auto on_disk = zt::read_file(a);
    EXPECT_EQ(on_disk, rom.data);
    EXPECT_EQ(zt::read_file(b)[4], 4);
}

TEST(Rom, FailedSaveKeepsSavedCopyAndOldFile) {
    zt::temp_dir dir;
    auto a = dir / "a.nes";
    write_pattern(a, 32);
    nes::rom_t rom(a, 0);
    rom.load();
    rom.data[0] = 0x99;
    EXPECT_FALSE(rom.save_as(dir / "no-such-folder" / "x.nes"));
    EXPECT_FALSE(rom.save_as(dir.path()));  // a folder stands in the way
    EXPECT_FALSE(rom.is_unchanged());

    // The target itself is a folder now: the write fails and nothing is lost.
    std::filesystem::remove(a);
    std::filesystem::create_directory(a);
    EXPECT_FALSE(rom.save());
    EXPECT_FALSE(rom.is_unchanged());
}

TEST(Rom, SaveKeepsPermissionsAndLeavesNoTemporaryFile) {
    zt::temp_dir dir;
    auto a = dir / "a.nes";
    write_pattern(a, 16);
    std::filesystem::permissions(a, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                        std::filesystem::perms::group_read);
    nes::rom_t rom(a, 0);
    rom.load();
    rom.data[1] = 7;
    ASSERT_TRUE(rom.save());
    auto perms = std::filesystem::status(a).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(Rom, ChangeAndChangeBackFlipsUnchanged) {
    nes::rom_t rom(pattern(8), 0);
    EXPECT_TRUE(rom.is_unchanged());
    rom.data[2] = 0;
    EXPECT_FALSE(rom.is_unchanged());
    rom.data[2] = 2;
    EXPECT_TRUE(rom.is_unchanged());
}

TEST(Rom, CheckedAccessRefusesBytesPastTheEnd) {
    nes::rom_t rom(pattern(16), 0);
    EXPECT_EQ(rom.byte(15), 15);
    EXPECT_THROW(rom.byte(16), nes::image_error);
    EXPECT_THROW(rom.span(10, 7), nes::image_error);
    EXPECT_THROW(rom.set_byte(SIZE_MAX, 1), nes::image_error);
    EXPECT_THROW(rom.require(SIZE_MAX - 1, 4), nes::image_error);
    rom.set_split_word(0, 8, 0x1234);
    EXPECT_EQ(rom.data[0], 0x34);
    EXPECT_EQ(rom.data[8], 0x12);
    EXPECT_EQ(rom.split_word(0, 8), 0x1234);
    EXPECT_THROW(rom.set_split_word(0, 16, 1), nes::image_error);
    EXPECT_EQ(rom.data[0], 0x34);  // a refused write changes nothing
    std::vector<std::uint8_t> three{1, 2, 3};
    EXPECT_THROW(rom.write(14, three), nes::image_error);
    EXPECT_EQ(rom.data[14], 14);
}

} // namespace
