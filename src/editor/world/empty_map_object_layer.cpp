/*
 * Builds the map object layer the map editor works on; every argument is ignored, and the result
 * is always an empty layer.
 */
#include "world/empty_map_object_layer.h"

std::unique_ptr<map_object_layer_base_t> make_map_object_layer(nes::rom_t&, nes::text_codec_t&, nes::talk_texts_t*,
                                                               nes::glyph_font_t&, nes::palette_store_t&,
                                                               nes::map_layouts_t&) {
    return std::make_unique<empty_map_object_layer_t>();
}
