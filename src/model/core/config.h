#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/config_store.h"

namespace nes {

// A handle on the program's settings file "config/config.dat" under
// `base_folder` (the working directory unless told otherwise). Making it reads
// the file; destroying it writes the file back. Make one per use; two handles
// alive at once would each write their own copy.
class config_t {
public:
    explicit config_t(const std::filesystem::path& base_folder = ".");
    ~config_t();
    config_t(const config_t&) = delete;
    config_t& operator=(const config_t&) = delete;

    // "config/config.dat" under `base_folder`.
    static std::filesystem::path file_path(const std::filesystem::path& base_folder = ".");

    config_store_t& store() { return *store_; }
    const config_store_t& store() const { return *store_; }
    config_store_t* operator->() { return store_.get(); }
    const config_store_t* operator->() const { return store_.get(); }
    config_store_t& operator*() { return *store_; }
    const config_store_t& operator*() const { return *store_; }

    std::string get(const std::string& key) const { return store_->get(key); }
    std::string& operator[](const std::string& key) { return (*store_)[key]; }

private:
    std::unique_ptr<config_store_t> store_;
};

} // namespace nes
