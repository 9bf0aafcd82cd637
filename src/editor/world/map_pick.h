#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "world/map_coord.h"
#include "world/map_editor_model.h"

class QWidget;
class document_t;

// What the user double-clicked in the map editor's pick mode: the coordinate
// (0 0 0 0 off the layout) and the map that was shown.
struct map_pick_result_t {
    nes::map_coord_t coord;
    std::uint8_t map = 0;
};

// Lets the user pick a place on a map: opens the map editor in pick mode on
// `preset_map` with the markers drawn, the mode boxes locked, and gives back
// the pick, or nothing when the window was closed. Nothing is written into
// the image either way. `talks` may be null.
std::optional<map_pick_result_t> pick_map_coord(QWidget* parent, nes::rom_t& image, nes::text_codec_t& codec,
                                                nes::talk_texts_t* talks, nes::glyph_font_t& talk_font,
                                                nes::palette_store_t& palettes, nes::map_layouts_t& layouts,
                                                std::uint8_t preset_map, std::vector<map_marker_t> markers = {});
// The same with the document's models, made first when they do not exist yet.
std::optional<map_pick_result_t> pick_map_coord(QWidget* parent, document_t& doc, std::uint8_t preset_map,
                                                std::vector<map_marker_t> markers = {});
