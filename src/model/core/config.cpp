#include "core/config.h"

#include <system_error>

#include "core/safe_file.h"

namespace nes {

std::filesystem::path config_t::file_path(const std::filesystem::path& base_folder) {
    return base_folder / "config" / "config.dat";
}

config_t::config_t(const std::filesystem::path& base_folder) {
    auto path = file_path(base_folder);
    std::error_code ec;
    // Make the file exist for the handle's life. Without a "config" folder
    // this fails quietly: the program never creates the folder itself.
    if (!std::filesystem::exists(path, ec) && !ec) write_file_safely(path, {});
    store_ = std::make_unique<config_store_t>(std::move(path));
}

config_t::~config_t() = default;

} // namespace nes
