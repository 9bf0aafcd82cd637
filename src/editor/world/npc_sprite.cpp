#include "world/npc_sprite.h"

#include <QPainter>

#include "core/image_error.h"
#include "core/master_palette.h"
#include "core/palette_store.h"
#include "framework/colors.h"
#include "records/hero_table.h"
#include "world/npc_editor_models.h"
#include "world/sprite_model_table.h"

std::optional<npc_sprite_t> find_npc_sprite(const npc_editor_models_t& m, bool is_general, std::uint8_t role) {
    if (is_general) {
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
    const nes::sprite_model_t model = m.models->get_model(role);
    return npc_sprite_t{model.palette_key, model.frames};
}

namespace {

// Tiles go top-left, bottom-left, top-right, bottom-right. Without
// `transparent`, value 0 takes colour 0 and a missing tile stays black.
QImage frame_picture(const npc_editor_models_t& m, const nes::sprite_frame_t& frame, std::uint8_t palette_key,
                     bool transparent) {
    const std::uint32_t indices = m.palettes ? m.palettes->get_sprite_palette(palette_key) : 0;
    QRgb colors[4];
    for (int c = 0; c < 4; ++c)
        colors[c] = framework::to_qcolor(nes::index_color((indices >> (8 * c)) & 0xFF)).rgb();
    if (transparent) colors[0] = qRgba(0, 0, 0, 0);
    QImage picture(16, 16, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(transparent ? Qt::transparent : Qt::black);
    for (int t = 0; t < 4; ++t) {
        const nes::tile_image_t& tile = frame[static_cast<std::size_t>(t)];
        if (!nes::holds_pixels(tile)) continue;
        const int x0 = (t / 2) * 8, y0 = (t % 2) * 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) picture.setPixel(x0 + x, y0 + y, colors[tile[static_cast<std::size_t>(y * 8 + x)] & 3]);
    }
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
    if (!sprite) return;
    for (int k = 0; k < 6; ++k)
        p.drawImage(area.topLeft() + QPoint(10 + 20 * k, 5),
                    npc_frame_image(m, sprite->frames[static_cast<std::size_t>(k)], sprite->palette_key));
}
