#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "world/map_pick.h"

class QWidget;
class document_t;
namespace nes {
class rom_t;
class text_codec_t;
class talk_texts_t;
class glyph_font_t;
class palette_store_t;
class map_layouts_t;
}

// The models the map editor is built from, handed through the editors that
// pick a place on a map to the place picker.
struct map_models_t {
    nes::rom_t& rom;
    nes::text_codec_t& codec;
    nes::talk_texts_t* talks;  // may be null
    nes::glyph_font_t& talk_font;
    nes::palette_store_t& palettes;
    nes::map_layouts_t& layouts;

    std::optional<map_pick_result_t> pick(QWidget* parent, std::uint8_t preset_map,
                                          std::vector<map_marker_t> markers) const {
        return pick_map_coord(parent, rom, codec, talks, talk_font, palettes, layouts, preset_map,
                              std::move(markers));
    }
};

// The document's models for the picker, made first when they do not exist yet.
map_models_t document_map_models(document_t& doc);
