/*
 * Holds the open image for the editor. load builds a new rom_t in a staging set and replaces the
 * current image only when the whole load succeeded. A failed load keeps the previous image and
 * records its kind in failure_ and its text in error_. save and save_as need an open image and
 * clear tables_pending_ once the image is written.
 */
#include "core/document.h"

#include <stdexcept>

namespace {

// Everything a load builds before it commits.
struct load_set_t {
    std::unique_ptr<nes::rom_t> rom;
};

} // namespace

document_t::document_t(std::filesystem::path config_folder) : config_folder_(std::move(config_folder)) {}

document_t::~document_t() = default;

// For example, "game.nes" gives "game" and "a" gives "a". ".nes" would give an empty stem, so the
// full name comes back; ".." would give ".", so ".." comes back.
std::string document_t::stem_of(const std::string& file_name) {
    const auto dot = file_name.rfind('.');
    std::string stem = dot == std::string::npos ? file_name : file_name.substr(0, dot);
    if (stem.empty() || stem == "." || stem == "..") return file_name;
    return stem;
}

bool document_t::load(const std::filesystem::path& path, int vexal) {
    // The failure state is reset first, so a success leaves no stale error behind.
    failure_ = load_failure::none;
    error_.clear();
    load_set_t next;
    try {
        next.rom = std::make_unique<nes::rom_t>(path, vexal);
        next.rom->load();
        const std::string stem = stem_of(next.rom->file_name());
        (void)stem;
    } catch (const nes::image_error& e) {
        failure_ = load_failure::image_too_short;
        error_ = e.what();
        return false;
    } catch (const std::exception& e) {
        failure_ = load_failure::other;
        error_ = e.what();
        return false;
    }

    // Commit. Models of the previous image die before the image itself.
    std::unique_ptr<nes::rom_t> previous = std::move(rom);
    rom = std::move(next.rom);
    // A freshly loaded image has no table changes waiting.
    tables_pending_ = false;
    previous.reset();
    return true;
}

document_t::save_result document_t::save() {
    require_image("save");
    if (!rom->save()) return save_result::image_failed;
    tables_pending_ = false;
    return save_result::saved;
}

document_t::save_result document_t::save_as(const std::filesystem::path& path) {
    require_image("save_as");
    if (!rom->save_as(path)) return save_result::image_failed;
    tables_pending_ = false;
    return save_result::saved;
}

// Throws std::logic_error naming the operation when no image is open, so save and save_as never
// touch a null rom.
void document_t::require_image(const char* what) const {
    if (!rom) throw std::logic_error(std::string(what) + " without an open image");
}
