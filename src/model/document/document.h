#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/palette_store.h"
#include "core/rom.h"
#include "records/goods_table.h"
#include "records/hero_table.h"
#include "records/hero_model_cache.h"
#include "records/plot_table.h"
#include "records/portrait_table.h"
#include "story/plot_fight.h"
#include "world/figure_tiles.h"
#include "world/cg_pictures.h"
#include "world/map_layouts.h"
#include "world/sprite_tiles.h"
#include "text/glyph_font.h"
#include "text/talk_texts.h"
#include "text/text_codec.h"

// The open cartridge image and the shared models decoded from it. The main
// window owns exactly one; editors get the image and the models they need,
// never the document itself.
class document_t {
public:
    enum class load_failure { none, image_too_short, other };
    enum class save_result { saved, image_failed, tables_failed };

    explicit document_t(std::filesystem::path config_folder = "config");
    ~document_t();
    document_t(const document_t&) = delete;
    document_t& operator=(const document_t&) = delete;

    // Opens and decodes a new image. Everything is built aside first and
    // committed only when all of it succeeded: a failure leaves the previous
    // image and every model built from it untouched.
    bool load(const std::filesystem::path& path, int vexal);
    load_failure last_failure() const { return failure_; }
    const std::string& last_error() const { return error_; }

    // Writes the image over its file, then the character tables under its stem.
    save_result save();
    // Writes the image to another file and the tables under that file's stem;
    // the document stays bound to the file it opened.
    save_result save_as(const std::filesystem::path& path);

    bool has_image() const { return rom != nullptr; }

    // Build a member from the current image when it does not exist yet.
    // Only meaningful while an image is open; without one they throw.
    void ensure_heroes();
    void ensure_goods();
    void ensure_talks();
    void ensure_plots();
    void ensure_sprite_tiles();
    void ensure_figure_tiles();
    void ensure_cg_pictures();
    void ensure_hero_models();
    void ensure_palettes();
    void ensure_map_layouts();
    // Reads the 128 story battles when the map is empty.
    void ensure_plot_fights();
    // Counts as changed while the image differs from its last saved copy, or
    // while character tables are still waiting to be written.
    bool is_unchanged() const { return !rom || (rom->is_unchanged() && !tables_pending_); }

    // The folder name of an image's character tables: the file name cut
    // before its last ".". A name that would leave nothing of its own (".nes",
    // "..nes") keeps the whole file name, so its tables never land in the
    // shared fallback folder.
    static std::string stem_of(const std::string& file_name);

    const std::filesystem::path& config_folder() const { return config_folder_; }

    // ---- members, in construction order (destroyed in reverse)
    std::unique_ptr<nes::rom_t> rom;
    std::unique_ptr<nes::text_codec_t> text_codec;
    std::unique_ptr<nes::hero_table_t> heroes;
    std::unique_ptr<nes::goods_table_t> goods;
    std::unique_ptr<nes::talk_texts_t> talks;
    std::unique_ptr<nes::plot_table_t> plots;
    std::unique_ptr<nes::portrait_table_t> portraits;
    std::unique_ptr<nes::sprite_tiles_t> sprite_tiles;
    std::unique_ptr<nes::figure_tiles_t> figure_tiles;
    std::unique_ptr<nes::hero_model_cache_t> hero_models;
    std::unique_ptr<nes::cg_pictures_t> cg_pictures;
    std::unique_ptr<nes::glyph_font_t> talk_font;
    std::unique_ptr<nes::glyph_font_t> fight_font;
    std::unique_ptr<nes::palette_store_t> palettes;
    std::unique_ptr<nes::map_layouts_t> map_layouts;
    // Views of the image: emptied before the image they point into goes.
    std::map<std::uint8_t, nes::plot_fight_t> plot_fights;

private:
    void require_image(const char* what) const;
    save_result save_tables(const std::string& stem);

    std::filesystem::path config_folder_;
    load_failure failure_ = load_failure::none;
    std::string error_;
    bool tables_pending_ = false;
};
