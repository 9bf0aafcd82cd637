#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include "records/hero_model_table.h"
#include "world/figure_tiles.h"
#include "world/sprite_frames.h"
#include "world/sprite_tiles.h"

// The tiles that the general editor's imports changed and Apply has not yet
// stored, kept by where they are stored rather than by the frame that shows
// them. All three frame areas are composed here alike, each from its store
// (the walking sprite through the frame source the dialog was given) with
// these tiles over it: two frames that name the same stored tiles show one
// import, a place that names nothing stored shows nothing, and Apply stores
// exactly these tiles, whatever order the frames come in. So what the
// dialog shows is what Apply stores.
class hero_frame_edits {
public:
    hero_frame_edits(const nes::sprite_frames_t& reader, nes::sprite_tiles_t& sprites,
                     nes::hero_model_cache_t& model_cache, nes::figure_tiles_t& figures)
        : reader_(reader), sprites_(sprites), model_cache_(model_cache), figures_(figures) {}

    // The six frames of a descriptor as the reader gives them, each imported
    // frame in place of the one read.
    nes::sprite_frames6_t sprite_frames(const nes::sprite_descriptor_t& descriptor) const;
    bool sprite_frame_imported(std::uint8_t bank, std::uint8_t frame) const;
    // A frame the tiles lack takes nothing.
    void import_sprite_frame(std::uint8_t bank, std::uint8_t frame, const nes::sprite_frame_t& tiles);

    // A model composed as the model table composes it.
    nes::hero_model_cells_t model_cells(const nes::hero_model_t& model) const;
    // Whether the model places any tile that the cache holds.
    bool stores_model_tile(const nes::hero_model_t& model) const;
    // Each cell the model's layout fills goes into the tile it came from, in
    // entry order; the cells it leaves empty are dropped.
    void import_model_cells(const nes::hero_model_t& model, const nes::hero_model_cells_t& cells);

    // A figure's six slot images; empty for an empty slot.
    nes::figure_images_t figure_images(std::uint8_t bank, const nes::figure_slots_t& slots) const;
    // Whether any slot names a tile of a bank that exists.
    bool stores_figure_tile(std::uint8_t bank, const nes::figure_slots_t& slots) const;
    // Each slot's image goes into the slot's tile, the later slot winning
    // where two name one tile; empty slots take nothing.
    void import_figure(std::uint8_t bank, const nes::figure_slots_t& slots, const nes::figure_images_t& images);

    // What the frames show changes place: imports made for the old places
    // are not carried over.
    void drop_sprite_frames() { sprite_frames_.clear(); }
    void drop_model_tiles() { model_tiles_.clear(); }
    void drop_figure_tiles() { figure_tiles_.clear(); }

    // Writes every changed tile into its store.
    void store() const;

private:
    using frame_key_t = std::pair<std::uint8_t, std::uint8_t>;
    using figure_key_t = std::pair<std::uint8_t, std::uint8_t>;

    const nes::tile_image_t& model_tile(const nes::hero_model_key_t& key) const;
    const nes::tile_image_t& figure_tile(std::uint8_t bank, std::uint8_t index) const;

    const nes::sprite_frames_t& reader_;
    nes::sprite_tiles_t& sprites_;
    nes::hero_model_cache_t& model_cache_;
    nes::figure_tiles_t& figures_;
    std::map<frame_key_t, nes::sprite_frame_t> sprite_frames_;
    std::map<nes::hero_model_key_t, nes::tile_image_t> model_tiles_;
    std::map<figure_key_t, nes::tile_image_t> figure_tiles_;
};
