/*
 * Finds an NPC's walking sprite and turns its frames into pictures. find_npc_sprite chooses the
 * source by is_general: generals go through the hero table and their sprite's descriptor frames,
 * villagers through the model table. frame_picture draws one frame in the palette that a key
 * names, either opaque or with value 0 transparent. paint_npc_preview combines the two to draw the
 * editor's preview.
 */
#include "world/npc_sprite.h"

#include <QPainter>

#include "core/image_error.h"
#include "core/palette_store.h"
#include "framework/paint_tiles.h"
#include "records/hero_table.h"
#include "world/npc_editor_models.h"
#include "world/sprite_model_table.h"

std::optional<npc_sprite_t> find_npc_sprite(const npc_editor_models_t& m, bool is_general, std::uint8_t role) {
    if (is_general) {
        // Without a hero table or a frame reader there is nothing to draw, and the preview stays
        // black.
        if (!m.generals || !m.frames) return std::nullopt;
        const auto it = m.generals->heroes.find(role);
        if (it == m.generals->heroes.end()) return std::nullopt;
        try {
            // A sprite number past the pointer tables reads by the same rule,
            // as far as the image goes.
            return npc_sprite_t{it->second.palette, m.frames->get_descriptor_frames(it->second.sprite)};
        } catch (const nes::image_error&) {
            return std::nullopt;
        }
    }
    if (!m.models) return std::nullopt;
    // For a villager, the role is used directly as the model number.
    const nes::sprite_model_t model = m.models->get_model(role);
    return npc_sprite_t{model.palette_key, model.frames};
}

namespace {

// Tiles go top-left, bottom-left, top-right, bottom-right. Without
// `transparent`, value 0 takes colour 0 and a missing tile stays black.
QImage frame_picture(const npc_editor_models_t& m, const nes::sprite_frame_t& frame, std::uint8_t palette_key,
                     bool transparent) {
    // Without a palette store the indices are all zero, so every colour comes from the same index.
    const std::uint32_t indices = m.palettes ? m.palettes->get_sprite_palette(palette_key) : 0;
    framework::rgb_colors colors = framework::to_rgb(framework::packed_index_colors(indices));
    // Colour 0 is cleared only after the conversion to RGB, so pixels of value 0 let the
    // transparent fill show through.
    if (transparent) colors[0] = qRgba(0, 0, 0, 0);
    QImage picture(16, 16, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(transparent ? Qt::transparent : Qt::black);
    framework::put_sprite_frame(picture, frame, 0, 0, colors);
    return picture;
}

} // namespace

QImage npc_frame_image(const npc_editor_models_t& m, const nes::sprite_frame_t& frame, std::uint8_t palette_key) {
    return frame_picture(m, frame, palette_key, false);
}

QImage npc_sprite_image(const npc_editor_models_t& m, const nes::sprite_frame_t& frame, std::uint8_t palette_key) {
    return frame_picture(m, frame, palette_key, true);
}

void paint_npc_preview(QPainter& p, const QRect& area, const npc_editor_models_t& m, bool is_general,
                       std::uint8_t role) {
    p.fillRect(area, Qt::black);
    const std::optional<npc_sprite_t> sprite = find_npc_sprite(m, is_general, role);
    // With no sprite found, the area keeps its black fill.
    if (!sprite) return;
    for (int k = 0; k < 6; ++k)
        p.drawImage(area.topLeft() + QPoint(10 + 20 * k, 5),
                    npc_frame_image(m, sprite->frames[static_cast<std::size_t>(k)], sprite->palette_key));
}
