#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "world/map_pick.h"

class QWidget;
namespace nes {
class rom_t;
class text_codec_t;
class talk_texts_t;
class glyph_font_t;
class palette_store_t;
class map_layouts_t;
}

// The models the map editor is built from, handed through the treasure
// editors to the place picker.
struct treasure_map_t {
    nes::rom_t& image;
    nes::text_codec_t& codec;
    nes::talk_texts_t* talks;  // may be null
    nes::glyph_font_t& talk_font;
    nes::palette_store_t& palettes;
    nes::map_layouts_t& layouts;

    std::optional<map_pick_result_t> pick(QWidget* parent, std::uint8_t preset_map,
                                          std::vector<map_marker_t> markers) const {
        return pick_map_coord(parent, image, codec, talks, talk_font, palettes, layouts, preset_map,
                              std::move(markers));
    }
};

// A coordinate as the treasure editors show it, "%02X %02X %02X %02X" in
// memory order, and read back from that text.
QString place_coord_text(const nes::map_coord_t& c);
std::optional<nes::map_coord_t> parse_place_coord(const QString& text);
