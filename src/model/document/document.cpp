/*
 * Holds the open image and the models decoded from it. load builds a new image and its eagerly
 * read models aside, then swaps them in only when all succeed. The remaining models are built on
 * first use by the ensure_ methods and dropped on each load. save and save_as write the image
 * first and then the text codec's character tables, tracking the tables apart so that a table
 * failure keeps the document counted as changed.
 */
#include "document/document.h"

#include <stdexcept>

namespace {

// Everything a load builds before it commits.
struct load_set_t {
    // rom is declared first, so when a failed load discards the set, the models built from it are
    // destroyed before it.
    std::unique_ptr<nes::rom_t> rom;
    std::unique_ptr<nes::text_codec_t> text_codec;
    std::unique_ptr<nes::hero_table_t> heroes;
    std::unique_ptr<nes::portrait_table_t> portraits;
    std::unique_ptr<nes::glyph_font_t> talk_font;
    std::unique_ptr<nes::glyph_font_t> fight_font;
    std::unique_ptr<nes::palette_store_t> palettes;
};

} // namespace

document_t::document_t(std::filesystem::path config_folder) : config_folder_(std::move(config_folder)) {}

document_t::~document_t() = default;

// "game.nes" gives "game" and "a.b.nes" gives "a.b". ".nes" cuts to an empty stem and "..nes" cuts
// to ".", so both keep the whole name.
std::string document_t::stem_of(const std::string& file_name) {
    const auto dot = file_name.rfind('.');
    std::string stem = dot == std::string::npos ? file_name : file_name.substr(0, dot);
    if (stem.empty() || stem == "." || stem == "..") return file_name;
    return stem;
}

bool document_t::load(const std::filesystem::path& path, int vexal) {
    // Cleared first, so the failure state describes only this load.
    failure_ = load_failure::none;
    error_.clear();
    load_set_t next;
    try {
        next.rom = std::make_unique<nes::rom_t>(path, vexal);
        next.rom->load();
        nes::rom_t& image = *next.rom;
        // The codec gets the stem, whether the image counts as the extended edition, and the
        // config folder.
        next.text_codec = std::make_unique<nes::text_codec_t>(stem_of(image.file_name()), image.is_vexal(),
                                                              config_folder_);
        next.heroes = std::make_unique<nes::hero_table_t>(image);
        next.portraits = std::make_unique<nes::portrait_table_t>(image);
        next.talk_font = std::make_unique<nes::glyph_font_t>();
        next.talk_font->load_talk(image);
        next.fight_font = std::make_unique<nes::glyph_font_t>();
        next.fight_font->load_battle(image);
        next.palettes = std::make_unique<nes::palette_store_t>(image);
    } catch (const nes::image_error& e) {
        failure_ = load_failure::image_too_short;
        error_ = e.what();
        return false;
    } catch (const std::exception& e) {
        failure_ = load_failure::other;
        error_ = e.what();
        return false;
    }

    // Commit. Members built on demand go first; the models of the previous
    // image die before the image itself.
    plot_fights.clear();
    map_layouts.reset();
    goods.reset();
    plots.reset();
    talks.reset();
    hero_models.reset();
    figure_tiles.reset();
    sprite_tiles.reset();
    cg_pictures.reset();
    // The old image is held until every new member is in place and freed last, so nothing still
    // refers to it while it goes.
    std::unique_ptr<nes::rom_t> previous = std::move(rom);
    rom = std::move(next.rom);
    text_codec = std::move(next.text_codec);
    heroes = std::move(next.heroes);
    portraits = std::move(next.portraits);
    talk_font = std::move(next.talk_font);
    fight_font = std::move(next.fight_font);
    palettes = std::move(next.palettes);
    // A freshly loaded image has no tables pending, so is_unchanged rests on the image alone.
    tables_pending_ = false;
    previous.reset();
    return true;
}

document_t::save_result document_t::save() {
    require_image("save");
    // When the image fails, the tables are not written.
    if (!rom->save()) return save_result::image_failed;
    return save_tables(stem_of(rom->file_name()));
}

document_t::save_result document_t::save_as(const std::filesystem::path& path) {
    require_image("save_as");
    if (!rom->save_as(path)) return save_result::image_failed;
    // The tables take the new file's stem, while later saves still go to the opened file.
    return save_tables(stem_of(path.filename().string()));
}

document_t::save_result document_t::save_tables(const std::string& stem) {
    // The image is already written; until the tables are too, the close check
    // still counts the document as changed and the next save tries again.
    tables_pending_ = true;
    try {
        text_codec->save(stem);
    } catch (const std::exception& e) {
        // The codec's message is kept for last_error; the image file already written stays as it
        // is.
        error_ = e.what();
        return save_result::tables_failed;
    }
    tables_pending_ = false;
    return save_result::saved;
}

void document_t::ensure_heroes() {
    require_image("ensure_heroes");
    // Each ensure_ builds its model only when absent, so a repeat call keeps the existing model
    // and any edits held in it.
    if (!heroes) heroes = std::make_unique<nes::hero_table_t>(*rom);
}

void document_t::ensure_goods() {
    require_image("ensure_goods");
    if (!goods) goods = nes::make_goods_table(*rom);
}

void document_t::ensure_talks() {
    require_image("ensure_talks");
    if (!talks) talks = std::make_unique<nes::talk_texts_t>(*rom);
}

void document_t::ensure_plots() {
    require_image("ensure_plots");
    if (!plots) plots = std::make_unique<nes::plot_table_t>(*rom);
}

void document_t::ensure_sprite_tiles() {
    require_image("ensure_sprite_tiles");
    if (!sprite_tiles) sprite_tiles = std::make_unique<nes::sprite_tiles_t>(*rom);
}

void document_t::ensure_figure_tiles() {
    require_image("ensure_figure_tiles");
    if (!figure_tiles) figure_tiles = std::make_unique<nes::figure_tiles_t>(*rom);
}

void document_t::ensure_cg_pictures() {
    require_image("ensure_cg_pictures");
    if (!cg_pictures) cg_pictures = std::make_unique<nes::cg_pictures_t>(*rom);
}

void document_t::ensure_hero_models() {
    require_image("ensure_hero_models");
    if (!hero_models) hero_models = std::make_unique<nes::hero_model_cache_t>(*rom);
}

void document_t::ensure_palettes() {
    require_image("ensure_palettes");
    if (!palettes) palettes = std::make_unique<nes::palette_store_t>(*rom);
}

void document_t::ensure_map_layouts() {
    require_image("ensure_map_layouts");
    if (!map_layouts) map_layouts = std::make_unique<nes::map_layouts_t>(*rom);
}

void document_t::require_image(const char* what) const {
    // The message names the caller, e.g. "save without an open image", and is a std::logic_error
    // rather than nes::image_error.
    if (!rom) throw std::logic_error(std::string(what) + " without an open image");
}

void document_t::ensure_plot_fights() {
    require_image("ensure_plot_fights");
    // The read is triggered by an empty map, so a read that yields no battles runs again on the
    // next call.
    if (plot_fights.empty()) plot_fights = nes::read_plot_fights(*rom);
}
