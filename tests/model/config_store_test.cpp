/*
 * Tests the settings store in config/config.dat under the working folder or a given one. A
 * config_t handle reads "key:value" lines when it is made and writes every setting back when it is
 * destroyed: sorted by key, one LF-ended line each. The cases cover how lines are parsed, a
 * missing config folder, a file that cannot be read or written, and the global locale, which must
 * stay unchanged.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <map>
#include <optional>

#include "core/config.h"
#include "core/config_store.h"
#include "text/pc_glyph_source.h"
#include "support/image_builder.h"

namespace {

// One parse case: the file's text, the settings expected after reading it, and the text the file
// must hold once the handle is gone.
struct settings_case {
    const char* name;
    std::string file;
    std::map<std::string, std::string> read;
    std::string written;
};

TEST(ConfigStore, ReadsAndWritesBackTheFile) {
    const settings_case cases[] = {
        {"value with a colon", "a:1\nb:2:3\n", {{"a", "1"}, {"b", "2:3"}}, "a:1\nb:2:3\n"},
        {"empty line ends the file", "x:1\n\ny:2\n", {{"x", "1"}}, "x:1\n"},
        {"keys written in order", "b:2\na:1\n", {{"a", "1"}, {"b", "2"}}, "a:1\nb:2\n"},
        {"first value wins", "k:1\nk:2\n", {{"k", "1"}}, "k:1\n"},
        {"line without colon", "plain\n", {{"plain", "plain"}}, "plain:plain\n"},
        {"CRLF line ends", "is_hzk:1\r\n\xE5\xAD\x97:\xE4\xBD\x93\r\n\r\nlost:1\r\n",
         {{"is_hzk", "1"}, {"\xE5\xAD\x97", "\xE4\xBD\x93"}}, "is_hzk:1\n\xE5\xAD\x97:\xE4\xBD\x93\n"},
        {"no final line end", "a:1", {{"a", "1"}}, "a:1\n"},
        {"byte that is not UTF-8", "a:\xFF\nb:2\n", {{"a", "\xFF"}, {"b", "2"}}, "a:\xFF\nb:2\n"},
        {"empty file", "", {}, ""},
    };
    // Each case gets a fresh folder; the default-constructed handle finds config/ through the
    // working folder, and the scope closes it before the file is read back.
    for (const auto& c : cases) {
        zt::temp_dir dir;
        zt::write_text_file(dir / "config/config.dat", c.file);
        {
            zt::scoped_cwd cwd(dir.path());
            nes::config_t config;
            EXPECT_EQ(config->settings(), c.read) << c.name;
        }
        EXPECT_EQ(zt::read_text_file(dir / "config/config.dat"), c.written) << c.name;
    }
}

// get returns "" for an absent key and leaves it absent, while operator[] adds the key with an
// empty value, which is then written as "k:".
TEST(ConfigStore, GetAddsNothingAndIndexAddsAnEmptyKey) {
    zt::temp_dir dir;
    std::filesystem::create_directory(dir / "config");
    {
        nes::config_t config(dir.path());
        EXPECT_EQ(config.get("absent"), "");
        EXPECT_FALSE(config->contains("absent"));
        EXPECT_EQ(config["k"], "");
        EXPECT_TRUE(config->contains("k"));
        EXPECT_TRUE(std::filesystem::exists(dir / "config/config.dat"));  // made for the handle's life
    }
    EXPECT_EQ(zt::read_text_file(dir / "config/config.dat"), "k:\n");

    {
        nes::config_t config(dir.path());
        config["font_size"] = "12";
    }
    // The second handle reads back "k", adds "font_size", and writes both in key order, so
    // font_size comes first.
    EXPECT_EQ(zt::read_text_file(dir / "config/config.dat"), "font_size:12\nk:\n");
}

// With no config folder the store creates neither the folder nor the file, even when a setting
// changed.
TEST(ConfigStore, WithoutConfigFolderNothingIsWritten) {
    zt::temp_dir dir;
    {
        zt::scoped_cwd cwd(dir.path());
        nes::config_t config;
        EXPECT_TRUE(config->settings().empty());
        config["is_hzk"] = "1";
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A settings file that cannot be read reads as no settings, one that may not be
// written stays as it was, and neither stops anyone who asks for settings.
TEST(ConfigStore, UnreadableOrReadOnlyFileNeitherThrowsNorChanges) {
    namespace fs = std::filesystem;
    zt::temp_dir dir;
    zt::scoped_cwd cwd(dir.path());
    const auto path = nes::config_t::file_path();
    // A folder stands where the file should be: reading gives no settings, the write at scope end
    // fails without throwing, and the folder survives; building pc_glyph_source_t on the same
    // folder must not throw either.
    fs::create_directories(path);  // a folder where the file should be
    EXPECT_NO_THROW({
        nes::config_t config;
        EXPECT_TRUE(config->settings().empty());
        config["is_hzk"] = "1";
    });
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_NO_THROW(nes::pc_glyph_source_t source(dir.path()));

    fs::remove(path);
    zt::write_text_file(path, "a:1\n");
    // A read-only file still reads, but write() returns false and leaves the old text.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        nes::config_t config;
        EXPECT_EQ(config.get("a"), "1");
        config["b"] = "2";
        EXPECT_FALSE(config->write());
    }
    EXPECT_EQ(zt::read_text_file(path), "a:1\n");
}

TEST(ConfigStore, LeavesTheGlobalLocaleAlone) {
    // With a user locale in the environment, adopting "the user's default"
    // would show as a changed global locale.
    std::optional<std::string> old_env;
    if (const char* v = std::getenv("LC_ALL")) old_env = v;
    ::setenv("LC_ALL", "C.UTF-8", 1);
    const std::string cpp_before = std::locale().name();
    const std::string c_before = std::setlocale(LC_ALL, nullptr);

    zt::temp_dir dir;
    zt::write_text_file(dir / "config/config.dat", "a:1\n");
    {
        nes::config_t config(dir.path());
        config["b"] = "2";
    }
    EXPECT_EQ(std::locale().name(), cpp_before);
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), c_before);
    EXPECT_EQ(zt::read_text_file(dir / "config/config.dat"), "a:1\nb:2\n");

    if (old_env) ::setenv("LC_ALL", old_env->c_str(), 1);
    else ::unsetenv("LC_ALL");
}

} // namespace
