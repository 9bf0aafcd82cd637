/*
 * Holds the general editor's pending tile imports in three maps keyed by store location: bank and
 * frame, model key, and bank and tile. The read methods compose frames from the reader, the model
 * cache and the figure tiles, with each map entry laid over the stored tile it names. The import
 * methods record only tiles whose place the store holds, so an import never adds a place. store()
 * writes every entry back through the references it was given. The maps are cleared only by the
 * drop methods; store() leaves them, so a second store() writes the same tiles again.
 */
#include "records/hero_frame_edits.h"

nes::sprite_frames6_t hero_frame_edits::sprite_frames(const nes::sprite_descriptor_t& descriptor) const {
    nes::sprite_frames6_t frames = reader_.get_frames(descriptor);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        // descriptor[0] is the bank and descriptor[f + 1] names frame f; e.g. frames[2] looks up
        // the key {descriptor[0], descriptor[3]}.
        const auto it = sprite_frames_.find({descriptor[0], descriptor[f + 1]});
        if (it != sprite_frames_.end()) frames[f] = it->second;
    }
    return frames;
}

bool hero_frame_edits::sprite_frame_imported(std::uint8_t bank, std::uint8_t frame) const {
    return sprite_frames_.count({bank, frame}) != 0;
}

void hero_frame_edits::import_sprite_frame(std::uint8_t bank, std::uint8_t frame, const nes::sprite_frame_t& tiles) {
    // A second import into the same bank and frame replaces the first.
    if (sprites_.has_frame(bank, frame)) sprite_frames_[{bank, frame}] = tiles;
}

const nes::tile_image_t& hero_frame_edits::model_tile(const nes::hero_model_key_t& key) const {
    const auto it = model_tiles_.find(key);
    // An imported tile takes precedence over the cached one at the same key.
    return it != model_tiles_.end() ? it->second : model_cache_.get(key.bank, key.page, key.index);
}

nes::hero_model_cells_t hero_frame_edits::model_cells(const nes::hero_model_t& model) const {
    nes::hero_model_cells_t cells;
    // Each placement fills one cell from the tile at its index; cells that no placement names keep
    // their default value.
    for (const nes::hero_model_placement_t& p : nes::hero_model_table_t::placements(model))
        cells[p.cell] = model_tile({model.bank, model.page, p.tile});
    return cells;
}

bool hero_frame_edits::stores_model_tile(const nes::hero_model_t& model) const {
    for (const nes::hero_model_placement_t& p : nes::hero_model_table_t::placements(model))
        if (nes::holds_pixels(model_cache_.get(model.bank, model.page, p.tile))) return true;
    return false;
}

void hero_frame_edits::import_model_cells(const nes::hero_model_t& model, const nes::hero_model_cells_t& cells) {
    for (const nes::hero_model_placement_t& p : nes::hero_model_table_t::placements(model))
        if (nes::holds_pixels(model_cache_.get(model.bank, model.page, p.tile)) && nes::holds_pixels(cells[p.cell]))
            model_tiles_[{model.bank, model.page, p.tile}] = cells[p.cell];
}

const nes::tile_image_t& hero_frame_edits::figure_tile(std::uint8_t bank, std::uint8_t index) const {
    const auto it = figure_tiles_.find({bank, index});
    return it != figure_tiles_.end() ? it->second : figures_.tile(bank, index);
}

nes::figure_images_t hero_frame_edits::figure_images(std::uint8_t bank, const nes::figure_slots_t& slots) const {
    nes::figure_images_t images;
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (slots[k] != nes::empty_figure_slot) images[k] = figure_tile(bank, slots[k]);
    return images;
}

bool hero_frame_edits::stores_figure_tile(std::uint8_t bank, const nes::figure_slots_t& slots) const {
    for (std::uint8_t slot : slots)
        if (slot != nes::empty_figure_slot && nes::holds_pixels(figures_.tile(bank, slot))) return true;
    return false;
}

void hero_frame_edits::import_figure(std::uint8_t bank, const nes::figure_slots_t& slots,
                                     const nes::figure_images_t& images) {
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (slots[k] != nes::empty_figure_slot && nes::holds_pixels(figures_.tile(bank, slots[k])) &&
            nes::holds_pixels(images[k]))
            figure_tiles_[{bank, slots[k]}] = images[k];
}

void hero_frame_edits::store() const {
    // Keys are unique within each map, so the order of writes does not change the result; the
    // method is const but writes through the store references.
    for (const auto& [key, tiles] : sprite_frames_) sprites_.set_frame(key.first, key.second, tiles);
    for (const auto& [key, tile] : model_tiles_) model_cache_.set(key.bank, key.page, key.index, tile);
    for (const auto& [key, tile] : figure_tiles_) figures_.set_tile(key.first, key.second, tile);
}
