#include "core/config_store.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/safe_file.h"

namespace nes {

config_store_t::config_store_t(std::filesystem::path path) : path_(std::move(path)) { load(); }

config_store_t::~config_store_t() { write(); }

std::string config_store_t::get(const std::string& key) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? std::string() : it->second;
}

std::string& config_store_t::operator[](const std::string& key) { return settings_[key]; }

void config_store_t::load() {
    // Read raw bytes: a stray byte that is not UTF-8 must not end the read
    // early, or the next write would drop every setting after it.
    // A folder of that name, or a file we may not read, holds no settings.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return;
    }
    if (in.bad()) return;

    std::string_view rest(text);
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (rest.substr(0, bom.size()) == bom) rest.remove_prefix(bom.size());

    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Files made on Windows end their lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) break;  // an empty line ends the settings

        std::size_t colon = line.find(':');
        std::string key(colon == std::string_view::npos ? line : line.substr(0, colon));
        std::string value(colon == std::string_view::npos ? line : line.substr(colon + 1));
        settings_.emplace(std::move(key), std::move(value));  // the first value wins
    }
}

bool config_store_t::write() const {
    std::string text;
    for (const auto& [key, value] : settings_) {
        text += key;
        text += ':';
        text += value;
        text += '\n';
    }
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return write_file_safely(path_, bytes);
}

} // namespace nes
