#pragma once
#include <QImage>
#include <QRect>
#include <cstdint>
#include <optional>

#include "world/sprite_frames.h"

class QPainter;
struct npc_editor_models_t;

// An NPC's walking sprite: its six frames and the key of its sprite palette.
struct npc_sprite_t {
    std::uint8_t palette_key = 0;
    nes::sprite_frames6_t frames{};
};

// A general's sprite through its descriptor (nothing when the role is no
// general's, or its descriptor lies outside the image); a villager's
// through the model table.
std::optional<npc_sprite_t> find_npc_sprite(const npc_editor_models_t& m, bool is_general, std::uint8_t role);

// One frame as a 16x16 picture in the colours of that sprite palette.
QImage npc_frame_image(const npc_editor_models_t& m, const nes::sprite_frame_t& frame, std::uint8_t palette_key);
// The same for drawing over a map: pixels of value 0 (and missing tiles) are
// transparent, whatever colour the palette gives them.
QImage npc_sprite_image(const npc_editor_models_t& m, const nes::sprite_frame_t& frame, std::uint8_t palette_key);

// The editor's preview: `area` filled black, the six frames side by side
// from 10 pixels in and 5 down, 20 pixels apart, unscaled.
void paint_npc_preview(QPainter& p, const QRect& area, const npc_editor_models_t& m, bool is_general,
                       std::uint8_t role);
