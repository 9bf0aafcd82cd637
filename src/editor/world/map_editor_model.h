#pragma once
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "world/big_block.h"
#include "world/history_operate_base.h"
#include "world/map_coord.h"
#include "world/map_graphics.h"
#include "world/map_layout.h"
#include "world/map_object_layer_base.h"

class MapGraphInfoDlg;
class MapGraphMetaDlg;
class MapGraphPaletteDlg;

// A label the map editor shows at a place: the map it belongs to (255: every
// map), its text and its coordinate.
struct map_marker_t {
    std::uint8_t map = 0;
    QString label;
    nes::map_coord_t coord;
};

// Everything the map editor window works with. The opener makes it and the
// window owns it; the side windows live in it too.
struct map_editor_model_t {
    map_editor_model_t();
    ~map_editor_model_t();
    map_editor_model_t(const map_editor_model_t&) = delete;
    map_editor_model_t& operator=(const map_editor_model_t&) = delete;

    // ---- the document models it is made from (not owned; talks may be null)
    nes::rom_t* rom = nullptr;
    nes::text_codec_t* text_codec = nullptr;
    nes::talk_texts_t* talks = nullptr;
    nes::glyph_font_t* talk_font = nullptr;
    nes::palette_store_t* palettes = nullptr;
    nes::map_layouts_t* layouts = nullptr;

    std::unique_ptr<map_object_layer_base_t> objects;

    std::unique_ptr<MapGraphInfoDlg> info;
    std::unique_ptr<MapGraphPaletteDlg> palette_window;
    // Made at the first map load.
    std::unique_ptr<MapGraphMetaDlg> meta_a;
    std::unique_ptr<MapGraphMetaDlg> meta_b;

    std::unique_ptr<nes::map_graphics_t> root;
    nes::map_layout_t layout;

    // ---- view, in big blocks
    int width = 0;   // W
    int height = 0;  // H
    int scroll_x = 0;
    int scroll_y = 0;
    int visible_columns = 0;
    int visible_rows = 0;
    QPoint pan_start;

    bool loaded = false;
    bool panning = false;
    bool edit_map = false;
    bool edit_npcs = false;
    bool edit_jumps = false;
    bool pick_mode = false;
    // False while the shown map names a chip bank or layout that cannot be drawn.
    bool drawable = false;

    std::set<std::uint16_t> selection;
    nes::map_history_t history;
    // Jump navigation: {map id, big-block number} to come back to.
    std::vector<std::pair<std::uint8_t, std::uint16_t>> back;

    std::uint8_t current_map = 0;
    std::uint16_t layout_id = 0;
    std::uint8_t current_bank = 0;  // 0 = A, 1 = B
    std::uint8_t current_element = 0;

    bool dragging = false;
    std::optional<map_npc_ref_t> dragged_npc;
    QPoint last_right_click;

    // One big block's 64 cells and 8 masks, for "粘贴".
    nes::big_block_t clipboard;

    nes::map_coord_t picked_coord;
    std::vector<map_marker_t> markers;

    // ---- the view's geometry on the working layout
    std::uint16_t get_block_index(QPoint p) const;
    bool inside_layout(QPoint p) const;
    // 0 0 0 0 outside the layout.
    nes::map_coord_t get_coord(QPoint p) const;
    int max_scroll_x() const;
    int max_scroll_y() const;
    // Whether the working layout holds edits the store's copy does not have.
    bool layout_changed() const;
    // Takes back the newest change; false when there is none.
    bool undo();
};

// Makes a model with its map graphics root, its object layer and its control
// panel and palette window (not yet shown). `talks` may be null.
std::unique_ptr<map_editor_model_t> make_map_editor_model(nes::rom_t& image, nes::text_codec_t& codec,
                                                          nes::talk_texts_t* talks, nes::glyph_font_t& talk_font,
                                                          nes::palette_store_t& palettes,
                                                          nes::map_layouts_t& layouts);
