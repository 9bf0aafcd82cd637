/*
 * Tests the image type that loads a file, checks bytes on access, tracks edits against a saved
 * copy, and writes them back. `pattern` and `write_pattern` make files whose every byte equals its
 * offset's low byte, so any changed byte stands out. The tests cover the edition rule, which needs
 * both the image size and the flag, and the error messages for paths that cannot be opened. They
 * also cover save and save_as, how a failed save keeps edits pending, and how permissions,
 * symbolic links, hard links and unwritable folders are handled on save. The last tests cover
 * change tracking and the range checks on reads and writes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/rom.h"
#include "support/image_builder.h"

namespace {

// Byte i holds i & 0xFF, so byte 3 reads 3 and byte 260 reads 4.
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

// The edition needs a size above 665600 and a nonzero flag: 665600 with flag 1 and 665601 with
// flag 0 are both plain. An empty file loads and is plain.
TEST(Rom, VexalNeedsBothTheSizeAndTheAnswer) {
    zt::temp_dir dir;
    struct { std::size_t size; int flag; bool vexal; } cases[] = {
        {665600, 1, false}, {665601, 1, true}, {665601, 0, false}, {0, 1, false}};
    for (auto c : cases) {
        // Size and flag are put in the name so each case gets its own file.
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
    // A missing file and the temporary folder itself must both throw, each with its own path in
    // brackets.
    for (auto p : {dir / "missing.nes", dir.path()}) {
        try {
            nes::rom_t rom(p, 0);
            rom.load();
            // Reached only when load returns without throwing.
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

    rom.set_byte(3, 0xEE);
    EXPECT_FALSE(rom.is_unchanged());
    // save_as writes to b but leaves path on a, and it still counts as a save, so the image reads
    // as unchanged afterwards.
    ASSERT_TRUE(rom.save_as(b));
    EXPECT_TRUE(rom.is_unchanged());
    EXPECT_EQ(rom.path, a);
    EXPECT_EQ(zt::read_file(b)[3], 0xEE);
    EXPECT_EQ(zt::read_file(a)[3], 3);

    rom.set_byte(4, 0xDD);
    // save goes to the opened file a and writes the whole image, so a holds 0xEE at 3 and 0xDD at
    // 4. b keeps 4, since it was not written again.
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
    rom.set_byte(0, 0x99);
    // A missing parent folder and a target that is a folder both make save_as return false, and
    // the edit stays pending.
    EXPECT_FALSE(rom.save_as(dir / "no-such-folder" / "x.nes"));
    EXPECT_FALSE(rom.save_as(dir.path()));  // a folder stands in the way
    EXPECT_FALSE(rom.is_unchanged());

    // The target itself is a folder now: the write fails and nothing is lost.
    std::filesystem::remove(a);
    // a itself becomes a folder, so save to the opened path fails as well.
    std::filesystem::create_directory(a);
    EXPECT_FALSE(rom.save());
    EXPECT_FALSE(rom.is_unchanged());
}

TEST(Rom, SaveKeepsPermissionsAndLeavesNoTemporaryFile) {
    zt::temp_dir dir;
    auto a = dir / "a.nes";
    write_pattern(a, 16);
    // Owner read/write plus group read must survive the save. The folder must end up holding only
    // a.nes, with no temporary file left.
    std::filesystem::permissions(a, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                        std::filesystem::perms::group_read);
    nes::rom_t rom(a, 0);
    rom.load();
    rom.set_byte(1, 7);
    ASSERT_TRUE(rom.save());
    auto perms = std::filesystem::status(a).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

// Saves as a user without an administrator's override rights: an
// administrator running the tests is dropped to "nobody" in a child process,
// with the folder handed over to that user first.
bool save_as_plain_user(nes::rom_t& image, const std::filesystem::path& folder) {
    // Without root, file permissions already apply, so the image is saved directly.
    if (::geteuid() != 0) return image.save();
    // The numeric id used here for "nobody".
    constexpr uid_t nobody = 65534;
    // lchown changes the links themselves rather than their targets, so the unprivileged child
    // owns every entry it may need to replace.
    for (auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (::lchown(e.path().c_str(), nobody, nobody) != 0) return false;
    if (::lchown(folder.c_str(), nobody, nobody) != 0) return false;
    pid_t child = ::fork();
    if (child == 0) {
        // setgid must come before setuid, because once the user id is dropped the group can no
        // longer be changed. _exit skips the test framework's exit handlers in the child.
        bool ok = ::setgid(nobody) == 0 && ::setuid(nobody) == 0 && image.save();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    // A failed fork or a failed wait counts as a failed save. Only a normal exit with status 0
    // counts as success.
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ino_t inode(const std::filesystem::path& p) {
    struct stat st {};
    // stat follows links, and the function returns 0 when stat fails.
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(Rom, SaveRefusesReadOnlyFilesFollowsLinksAndFallsBackToWritingInPlace) {
    namespace fs = std::filesystem;
    enum kind_t { read_only_file, symbolic_link, hard_link, read_only_folder };
    struct {
        kind_t kind;
        bool saves;
    } cases[] = {{read_only_file, false}, {symbolic_link, true}, {hard_link, true}, {read_only_folder, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.kind);
        zt::temp_dir dir;
        auto real = dir / "real.nes";
        write_pattern(real, 32);
        auto opened = real;
        if (c.kind == symbolic_link) {
            opened = dir / "link.nes";
            // The relative target resolves inside the same folder.
            fs::create_symlink("real.nes", opened);
        }
        if (c.kind == hard_link) fs::create_hard_link(real, dir / "other.nes");
        const ino_t before = inode(real);

        nes::rom_t rom(opened, 0);
        rom.load();
        rom.set_byte(5, 0xA5);
        // Permissions are narrowed only after load, so only the save meets them.
        if (c.kind == read_only_file) fs::permissions(real, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (c.kind == read_only_folder) fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);

        EXPECT_EQ(save_as_plain_user(rom, dir.path()), c.saves);
        // Permissions are restored so the checks can read the files and the folder can be removed.
        fs::permissions(dir.path(), fs::perms::owner_all);
        EXPECT_EQ(zt::read_file(real)[5], c.saves ? 0xA5 : 5);
        EXPECT_EQ(zt::read_file(real).size(), 32u);
        if (c.kind == symbolic_link) {
            EXPECT_TRUE(fs::is_symlink(opened));
        }
        if (c.kind == hard_link) {
            EXPECT_EQ(inode(real), before);
            EXPECT_EQ(zt::read_file(dir / "other.nes")[5], 0xA5);
        }
        if (c.kind == read_only_folder) {
            EXPECT_EQ(inode(real), before);  // written in place, not replaced
        }
        int files = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path())) ++files;
        // The link and other.nes each add one entry.
        EXPECT_EQ(files, c.kind == symbolic_link || c.kind == hard_link ? 2 : 1);  // no temporary file left
    }
}

TEST(Rom, ChangeAndChangeBackFlipsUnchanged) {
    nes::rom_t rom(pattern(8), 0);
    EXPECT_TRUE(rom.is_unchanged());
    // Writing back byte 2's original value makes the image unchanged again, so the comparison is
    // byte by byte with the saved copy and not a dirty flag.
    rom.set_byte(2, 0);
    EXPECT_FALSE(rom.is_unchanged());
    rom.set_byte(2, 2);
    EXPECT_TRUE(rom.is_unchanged());
}

TEST(Rom, CheckedAccessRefusesBytesPastTheEnd) {
    nes::rom_t rom(pattern(16), 0);
    EXPECT_EQ(rom.byte(15), 15);
    EXPECT_THROW(rom.byte(16), nes::image_error);
    // The span would need bytes 10 to 16. The require call shows that an offset plus a length past
    // SIZE_MAX also throws.
    EXPECT_THROW(rom.span(10, 7), nes::image_error);
    EXPECT_THROW(rom.set_byte(SIZE_MAX, 1), nes::image_error);
    EXPECT_THROW(rom.require(SIZE_MAX - 1, 4), nes::image_error);
    // The low byte goes to the first offset and the high byte to the second: 0x1234 puts 0x34 at 0
    // and 0x12 at 8.
    rom.set_split_word(0, 8, 0x1234);
    EXPECT_EQ(rom.data[0], 0x34);
    EXPECT_EQ(rom.data[8], 0x12);
    EXPECT_EQ(rom.split_word(0, 8), 0x1234);
    // The high offset 16 is out of range, and byte 0 keeps 0x34, so both offsets are checked
    // before either is written.
    EXPECT_THROW(rom.set_split_word(0, 16, 1), nes::image_error);
    EXPECT_EQ(rom.data[0], 0x34);  // a refused write changes nothing
    std::vector<std::uint8_t> three{1, 2, 3};
    // Bytes 14 to 16 are needed and 16 is past the end; byte 14 keeps 14.
    EXPECT_THROW(rom.write(14, three), nes::image_error);
    EXPECT_EQ(rom.data[14], 14);
}

} // namespace
