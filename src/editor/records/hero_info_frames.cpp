// The general editor's three frame areas: the walking sprite, the battle
// model and the death figure. What they show, how a frame is selected,
// imported and exported, and how they are drawn.

#include <QCheckBox>
#include <QPainter>

#include "core/picture_quantize.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "framework/paint_area.h"
#include "framework/picture_io.h"
#include "framework/services.h"
#include "records/hero_frame_tiles.h"
#include "records/hero_info_dlg.h"
#include "records/hero_table.h"
#include "res/strings.h"

// ---------------------------------------------------------------- walking sprite

void CHeroInfoDlg::read_descriptor(std::uint8_t number) {
    // The descriptor's byte 0 is passed on as the tile source for every frame (see frame_refusal
    // and the sprite import), and bytes 1 onward are frame numbers, so frame combo i shows byte i
    // + 1.
    descriptor_ = nes::read_sprite_descriptor(t_.rom, number);
    for (std::size_t i = 0; i < frame_ids.size(); ++i) combo(frame_ids[i])->select_code(descriptor_[i + 1]);
    render_frames();
}

// drop_sprite_frames runs first, so a new descriptor or frame choice throws away whatever edits_
// held for sprite frames. The import path calls show_sprite_frames alone so that it keeps them.
void CHeroInfoDlg::render_frames() {
    edits_.drop_sprite_frames();
    show_sprite_frames();
}

void CHeroInfoDlg::show_sprite_frames() {
    // frames_ is rebuilt from edits_ for the current descriptor and the area is repainted;
    // painting and export read frames_ and never the image.
    frames_ = edits_.sprite_frames(descriptor_);
    item(IDC_SPRITE_AREA)->update();
}

void CHeroInfoDlg::OnCbnSelchangeSprite() {
    const int number = combo(IDC_SPRITE)->code();
    // A negative code means nothing is picked, and the current descriptor stays.
    if (number >= 0) read_descriptor(static_cast<std::uint8_t>(number));
}

void CHeroInfoDlg::OnCbnSelchangeFrame() {
    // Every frame combo is copied back, not only the one that changed; a combo without a code
    // leaves its byte as it was.
    for (std::size_t i = 0; i < frame_ids.size(); ++i) {
        const int frame = combo(frame_ids[i])->code();
        if (frame >= 0) descriptor_[i + 1] = static_cast<std::uint8_t>(frame);
    }
    render_frames();
}

// ---------------------------------------------------------------- battle model

void CHeroInfoDlg::read_models(int number) {
    // Clearing first means that a general with fewer models than slots leaves the remaining slots
    // empty, rather than keeping the previous general's models.
    drop_models();
    const std::map<std::uint8_t, nes::hero_model_t> found = t_.battle_models.get_hero_models(number);
    auto it = found.begin();
    // Models are taken in key order until the slots run out, and any further ones are not shown.
    // For example, with keys 3, 7 and 9 and two slots, models 3 and 7 are shown.
    for (std::size_t k = 0; k < shown_models_.size() && it != found.end(); ++k, ++it) shown_models_[k] = it->second;
    for (std::size_t k = 0; k < shown_models_.size(); ++k) {
        // Slot 0 uses IDC_LAYOUT1 and every other slot uses IDC_LAYOUT2.
        auto* keys = combo(k == 0 ? IDC_LAYOUT1 : IDC_LAYOUT2);
        // A missing model shows an empty frame and no key.
        if (shown_models_[k])
            keys->show_value(shown_models_[k]->layout);
        else
            keys->select_code(-1);
    }
    compose_models();
}

void CHeroInfoDlg::drop_models() {
    shown_models_ = {};
    // Model tile edits are dropped together with the models, so imports never carry over to
    // another general's models.
    edits_.drop_model_tiles();
    compose_models();
}

void CHeroInfoDlg::compose_models() {
    // Both frames: the two models may share tiles.
    for (std::size_t k = 0; k < shown_models_.size(); ++k)
        model_frames_[k] = shown_models_[k] ? edits_.model_cells(*shown_models_[k]) : nes::hero_model_cells_t{};
    item(IDC_MODEL_AREA)->update();
}

void CHeroInfoDlg::OnCbnSelchangeLayout(std::size_t k) {
    // An empty slot has nothing to lay out, so its layout combo changes nothing.
    if (!shown_models_[k]) return;
    const int key = combo(k == 0 ? IDC_LAYOUT1 : IDC_LAYOUT2)->code();
    if (key < 0) return;
    // Only the arrangement changes: the same tiles, imports included, are
    // laid out again.
    shown_models_[k]->layout = static_cast<std::uint8_t>(key);
    compose_models();
}

// ---------------------------------------------------------------- death figure

void CHeroInfoDlg::read_figure(int number) {
    // The number is kept even when it is out of range; in that case the figure itself is blanked
    // below.
    figure_number_ = number;
    // Both negative numbers and numbers at or above figure_count take the empty branch.
    if (number >= 0 && static_cast<std::size_t>(number) < nes::figure_table_t::figure_count) {
        figure_ = t_.figures.get(static_cast<std::size_t>(number));
    } else {
        // No such figure: nothing to show, nothing to write.
        figure_ = {};
        figure_.tile_slots = nes::empty_figure_slots;
    }
    // Only OnCbnSelchangeFigureKind sets this flag, so it stays false until the user picks a kind
    // for this figure.
    kind_picked_ = false;
    // The combo shows the kind that was read; show_value does not fire OnCbnSelchangeFigureKind,
    // which would lay the slots out again.
    combo(IDC_FIGURE_KIND)->show_value(figure_.kind);
    edits_.drop_figure_tiles();
    show_figure();
}

void CHeroInfoDlg::show_figure() {
    // The images depend only on the bank and the tile slots, so a change to the kind reaches the
    // screen only through the new slots.
    figure_images_ = edits_.figure_images(figure_.bank, figure_.tile_slots);
    item(IDC_FIGURE_AREA)->update();
}

void CHeroInfoDlg::OnCbnSelchangeDeath() {
    const int number = combo(IDC_DEATH)->code();
    if (number >= 0) read_figure(number);
}

void CHeroInfoDlg::OnCbnSelchangeFigureKind() {
    const int kind = combo(IDC_FIGURE_KIND)->code();
    if (kind < 0) return;
    figure_.kind = static_cast<std::uint8_t>(kind);
    // Laid out again from its lowest tile; a kind no layout knows leaves the
    // upper row empty rather than pointing at other figures' tiles.
    if (const auto base = nes::lowest_figure_slot(figure_.tile_slots))
        figure_.tile_slots = nes::expand_figure_layout(*base, figure_.kind);
    // The kind is stored even when the slots are empty and the layout could not be redone.
    kind_picked_ = true;
    // The slots may now name other tiles, so figure edits made under the old layout are dropped
    // before the figure is shown again.
    edits_.drop_figure_tiles();
    show_figure();
}

// ---------------------------------------------------------------- frames

void CHeroInfoDlg::OnLButtonDown(int area_id, QPoint pos) {
    // Negative x is clamped to 0. A sprite click picks x / sprite_pitch capped at 5, so clicks
    // past the sixth frame pick the last one. A model click picks slot 0 or 1 offset by
    // first_model_frame. Any other area leaves selected_ as it was.
    const int x = std::max(0, pos.x());
    if (area_id == IDC_SPRITE_AREA)
        selected_ = std::min(x / sprite_pitch, 5);
    else if (area_id == IDC_MODEL_AREA)
        selected_ = std::min(x / model_pitch, 1) + first_model_frame;
    else if (area_id == IDC_FIGURE_AREA)
        selected_ = figure_frame;
    else
        return;
    redraw_frames();
}

// Returns an empty string when frame f may be imported, otherwise the message that explains why
// not.
QString CHeroInfoDlg::frame_refusal(std::size_t f) const {
    const framework::code_combo* sprite = combo(IDC_SPRITE);
    const int number = sprite->code();
    // Apply writes the frames only through a descriptor it can write: one the
    // user picked that has a pointer of its own.
    if (number < 0 || sprite->placeholder_selected() || number >= static_cast<int>(nes::sprite_descriptor_count))
        return QString::fromUtf8(res::sprite_not_stored).arg(framework::hex2(number < 0 ? hero_.sprite : number));
    // The frame must exist in the stored tiles under descriptor byte 0 and this frame's number.
    if (!t_.sprite_tiles.has_frame(descriptor_[0], descriptor_[f + 1]))
        return QString::fromUtf8(res::sprite_frame_missing)
            .arg(framework::hex2(descriptor_[0]), framework::hex2(descriptor_[f + 1]));
    return {};
}

// The figure is tested first because figure_frame is also at or above first_model_frame; the size
// and paint tests below rely on the same order.
QString CHeroInfoDlg::import_refusal() const {
    if (selected_ == figure_frame)
        return edits_.stores_figure_tile(figure_.bank, figure_.tile_slots) ? QString()
                                                                            : QString::fromUtf8(res::frame_without_tiles);
    if (selected_ >= first_model_frame) {
        const auto k = static_cast<std::size_t>(selected_ - first_model_frame);
        if (!shown_models_[k]) {
            const int attack = combo(IDC_ATTACK)->code();
            // The message names the attack byte from the combo, or attack_byte_ when nothing is
            // picked, and the slot counted from 1.
            return QString::fromUtf8(res::model_frame_missing)
                .arg(framework::hex2(attack < 0 ? attack_byte_ : attack))
                .arg(k + 1);
        }
        return edits_.stores_model_tile(*shown_models_[k]) ? QString() : QString::fromUtf8(res::frame_without_tiles);
    }
    return frame_refusal(static_cast<std::size_t>(selected_));
}

void CHeroInfoDlg::OnBnClickedFrameImport() {
    // A frame of which Apply could store nothing is not imported: the dialog
    // would show a picture that the image never gets.
    const QString refusal = import_refusal();
    if (!refusal.isEmpty()) {
        framework::ui().message(this, refusal);
        return;
    }
    // The picture sizes match the tile grids that are drawn: the figure is 24 x 16 (3 x 2 tiles),
    // a model is 32 x 32 (4 x 4) and a walking frame is 16 x 16.
    const int width = selected_ == figure_frame ? 24 : selected_ >= first_model_frame ? 32 : 16;
    const int height = selected_ >= first_model_frame && selected_ != figure_frame ? 32 : 16;
    nes::picture_t picture;
    // When this returns false nothing has been changed, so returning here leaves every frame as it
    // was.
    if (!framework::import_picture_or_tell(this, picture, static_cast<std::uint8_t>(width),
                                           static_cast<std::uint8_t>(height)))
        return;
    // The picture becomes width × height colour indices in the sprite palette, and these are then
    // cut into the tiles of the selected frame.
    const std::vector<std::uint8_t> values = nes::quantize_picture(picture, sprite_colors(), width, height);
    // The picture goes into the stored tiles the frame names; every frame is
    // then shown again from them, so each place that names one of those
    // tiles shows what Apply will store there.
    if (selected_ == figure_frame) {
        edits_.import_figure(figure_.bank, figure_.tile_slots, hero_frame_tiles::cut_figure(values));
        show_figure();
    } else if (selected_ >= first_model_frame) {
        const auto k = static_cast<std::size_t>(selected_ - first_model_frame);
        edits_.import_model_cells(*shown_models_[k], hero_frame_tiles::cut_model_frame(values));
        compose_models();
    } else {
        const auto f = static_cast<std::size_t>(selected_);
        edits_.import_sprite_frame(descriptor_[0], descriptor_[f + 1], hero_frame_tiles::cut_sprite_frame(values));
        // This is show_sprite_frames, not render_frames, which would drop the import just made.
        show_sprite_frames();
    }
    // All three areas are repainted, because the selection box may need to show in a different
    // area.
    redraw_frames();
}

// Export reads what is on screen (frames_, model_frames_, figure_images_), so imports not yet
// applied are exported too.
void CHeroInfoDlg::OnBnClickedFrameExport() {
    std::vector<std::uint8_t> values;
    int width = 16;
    if (selected_ == figure_frame) {
        values = hero_frame_tiles::join_figure(figure_images_);
        width = 24;
    } else if (selected_ >= first_model_frame) {
        values =
            hero_frame_tiles::join_model_frame(model_frames_[static_cast<std::size_t>(selected_ - first_model_frame)]);
        width = 32;
    } else {
        values = hero_frame_tiles::join_sprite_frame(frames_[static_cast<std::size_t>(selected_)]);
    }
    // The height is whatever the joined values fill at this width; any remainder that does not
    // fill a full line is dropped.
    const int height = static_cast<int>(values.size()) / width;
    nes::picture_t picture(width, height);
    framework::put_values(picture, values, width, 0, 0, sprite_colors());
    if (!framework::export_picture(picture)) framework::ui().message(this, QString::fromUtf8(export_failed));
}

// ---------------------------------------------------------------- drawing

void CHeroInfoDlg::paint_sprite_area(QPainter& p) {
    // Frame f is drawn at x = f × sprite_pitch; the box is drawn only when the selection is a
    // walking frame.
    p.fillRect(p.window(), Qt::black);
    const framework::four_colors colors = sprite_colors();
    for (std::size_t f = 0; f < frames_.size(); ++f)
        framework::paint_sprite_frame(p, frames_[f], static_cast<int>(f) * sprite_pitch, 4, tile_scale, colors);
    if (selected_ < first_model_frame) {
        p.setPen(Qt::white);
        p.drawRect(selected_ * sprite_pitch, 2, sprite_pitch - 1, 37);
    }
}

void CHeroInfoDlg::paint_model_area(QPainter& p) {
    p.fillRect(p.window(), Qt::black);
    const framework::four_colors colors = sprite_colors();
    // Tile i of a model goes to column i % 4 and row i / 4 of its slot, which starts at k ×
    // model_pitch. For example, tile 6 of slot 1 lands at column 2, row 1 of the second slot.
    for (std::size_t k = 0; k < model_frames_.size(); ++k)
        for (std::size_t i = 0; i < model_frames_[k].size(); ++i)
            framework::paint_tile(p, model_frames_[k][i],
                                  static_cast<int>(k) * model_pitch + scaled_tile * static_cast<int>(i % 4),
                                  scaled_tile * static_cast<int>(i / 4), tile_scale, colors);
    // figure_frame is also at or above first_model_frame, so it is excluded here.
    if (selected_ >= first_model_frame && selected_ != figure_frame) {
        p.setPen(Qt::white);
        p.drawRect((selected_ - first_model_frame) * model_pitch + 1, 2, 62, 66);
    }
}

void CHeroInfoDlg::paint_figure_area(QPainter& p) {
    p.fillRect(p.window(), Qt::black);
    const framework::four_colors colors = sprite_colors();
    // Tile i goes to column i % 3 and row i / 3, shifted right by 6 px. For example, tile 4 lands
    // at column 1, row 1.
    for (std::size_t i = 0; i < figure_images_.size(); ++i)
        framework::paint_tile(p, figure_images_[i], scaled_tile * static_cast<int>(i % 3) + 6,
                              scaled_tile * static_cast<int>(i / 3), tile_scale, colors);
    if (selected_ == figure_frame) {
        p.setPen(Qt::white);
        p.drawRect(5, 1, 51, 36);
    }
}

void CHeroInfoDlg::redraw_frames() {
    // All three areas are updated, because a click or an import can move the box from one area to
    // another.
    for (int id : {IDC_SPRITE_AREA, IDC_MODEL_AREA, IDC_FIGURE_AREA}) item(id)->update();
}
