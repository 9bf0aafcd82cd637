/*
 * Implements the map editor model's view geometry, change check and undo as calls into nes helpers
 * over the working layout and its scroll state, and builds a model wired to the caller's document
 * objects. The geometry reads scroll_x, scroll_y and width, so these must be current before a
 * client point is mapped. The side windows are made here, except the two meta windows, which the
 * editor window makes at the first map load, and the destructor removes them before the rest of
 * the model.
 */
#include "world/map_editor_model.h"

#include "world/map_graph_info_dlg.h"
#include "world/map_graph_meta_dlg.h"
#include "world/map_block_operations.h"
#include "world/map_graph_palette_dlg.h"
#include "world/map_layouts.h"
#include "world/map_view_geometry.h"

map_editor_model_t::map_editor_model_t() = default;

// The side windows go first: they point back at the model.
map_editor_model_t::~map_editor_model_t() {
    meta_b.reset();
    meta_a.reset();
    palette_window.reset();
    info.reset();
}

std::uint16_t map_editor_model_t::get_block_index(QPoint p) const {
    return nes::block_index(p.x(), p.y(), scroll_x, scroll_y, width);
}

bool map_editor_model_t::inside_layout(QPoint p) const {
    return nes::inside_layout(p.x(), p.y(), scroll_x, scroll_y, width, layout.size());
}

nes::map_coord_t map_editor_model_t::get_coord(QPoint p) const {
    // The lookup into layout.coords only runs for points inside the layout, so get_block_index is
    // never used to index past it.
    if (!inside_layout(p)) return {};
    nes::map_coord_t block = layout.coords[get_block_index(p)];
    // The big-block coordinate comes from the layout's record for that block; the cell coordinate
    // comes from the pixel position within it.
    return {block.block_x, static_cast<std::uint8_t>(nes::small_cell_x(p.x())), block.block_y,
            static_cast<std::uint8_t>(nes::small_cell_y(p.y()))};
}

int map_editor_model_t::max_scroll_x() const { return nes::scroll_max(width, visible_columns); }
int map_editor_model_t::max_scroll_y() const { return nes::scroll_max(height, visible_rows); }

bool map_editor_model_t::layout_changed() const {
    // A map that is not loaded or cannot be drawn never counts as changed, so leave_map asks
    // nothing for it.
    if (!loaded || !drawable) return false;
    auto found = layouts->layouts.find(layout_id);
    // With no stored layout under this id, any non-empty working layout counts as changed and an
    // empty one does not.
    if (found == layouts->layouts.end()) return layout.size() != 0;
    const nes::map_layout_t& stored = found->second;
    // Only the words, cells and masks are compared; width and height are not.
    return layout.words != stored.words || layout.cells != stored.cells || layout.masks != stored.masks;
}

bool map_editor_model_t::undo() { return nes::undo_newest(layout, history); }

std::unique_ptr<map_editor_model_t> make_map_editor_model(nes::rom_t& image, nes::text_codec_t& codec,
                                                          nes::talk_texts_t* talks, nes::glyph_font_t& talk_font,
                                                          nes::palette_store_t& palettes,
                                                          nes::map_layouts_t& layouts) {
    auto model = std::make_unique<map_editor_model_t>();
    model->rom = &image;
    model->text_codec = &codec;
    model->talks = talks;
    model->talk_font = &talk_font;
    model->palettes = &palettes;
    model->layouts = &layouts;
    model->root = nes::make_map_graphics(image, palettes);
    model->objects = make_map_object_layer(image, codec, talks, talk_font, palettes, layouts);
    // The info window is given the model itself; the model lives on the heap, so returning the
    // unique_ptr does not move it.
    model->info = std::make_unique<MapGraphInfoDlg>(*model);
    model->palette_window = std::make_unique<MapGraphPaletteDlg>(palettes);
    return model;
}
