#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace nes {

// The key-value pairs of one settings file, held in memory for one use.
// Made from a path it reads the file; destroyed it writes the whole file back,
// also when nothing changed, so keys this program does not know survive.
//
// The file is UTF-8 text, one "key:value" per line. Reading stops at the first
// empty line, the first value of a repeated key wins, and a line without ":"
// is both key and value. Failures are never reported: a file that cannot be
// read holds no settings, one that cannot be written stays as it was.
// Only the file's own bytes are concerned; no locale is consulted or changed.
class config_store_t {
public:
    explicit config_store_t(std::filesystem::path path);
    ~config_store_t();
    config_store_t(const config_store_t&) = delete;
    config_store_t& operator=(const config_store_t&) = delete;

    // The value of `key`, or "" when absent; never adds the key.
    std::string get(const std::string& key) const;
    // The value of `key` for changing, added with an empty value when absent.
    std::string& operator[](const std::string& key);

    bool contains(const std::string& key) const { return settings_.count(key) != 0; }
    const std::map<std::string, std::string>& settings() const { return settings_; }
    const std::filesystem::path& path() const { return path_; }

    // Writes the file now (the destructor does the same). False when it could
    // not be written; the destructor ignores that.
    bool write() const;

private:
    void load();

    std::map<std::string, std::string> settings_;
    std::filesystem::path path_;
};

} // namespace nes
