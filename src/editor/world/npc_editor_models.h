#pragma once

namespace nes {
class glyph_font_t;
class hero_table_t;
class map_layouts_t;
class palette_store_t;
class rom_t;
class sprite_frames_t;
class sprite_model_table_t;
class talk_texts_t;
class text_codec_t;
} // namespace nes

// What the NPC editors work with: the six models the map editor needs (to
// pick a coordinate or show a map), the walking-sprite reader and villager
// models for the preview, and the generals for the role names. None is
// owned. The main window always passes the dialogue bank; without one
// (`talks` null) the talk texts are shown empty and cannot be edited.
struct npc_editor_models_t {
    nes::rom_t* rom = nullptr;
    nes::text_codec_t* codec = nullptr;
    nes::talk_texts_t* talks = nullptr;
    nes::glyph_font_t* talk_font = nullptr;
    nes::palette_store_t* palettes = nullptr;
    nes::map_layouts_t* layouts = nullptr;
    const nes::sprite_frames_t* frames = nullptr;
    const nes::sprite_model_table_t* models = nullptr;
    const nes::hero_table_t* generals = nullptr;
};
