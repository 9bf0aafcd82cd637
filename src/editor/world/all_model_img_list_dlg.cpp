/*
 * Lists the frames of every sprite descriptor through the base ModelImgListDlg, drawing each one
 * in the buttons' four colours rather than in colours of its own.
 */
#include "world/all_model_img_list_dlg.h"

#include "core/palette_store.h"

AllModelImgListDlg::AllModelImgListDlg(nes::rom_t&, const std::map<std::uint8_t, nes::hero_t>&,
                                       const nes::sprite_frames_t& reader, const nes::palette_store_t& palettes,
                                       QWidget* parent)
    : ModelImgListDlg(QStringLiteral("全模型一览"), parent), reader_(reader), palettes_(palettes) {}

bool AllModelImgListDlg::OnInitDialog() {
    // The base class is set up first; this list then supplies its colours and items.
    ModelImgListDlg::OnInitDialog();
    // The sprite palette of the lowest key starts as the drawing colours.
    set_color_indices(framework::unpack_indices(palettes_.get_sprite_palette(0)));
    std::vector<item_t> items;
    // Each item holds descriptor s, a 0 second field, and the frames that reader_ gives for s.
    for (int s = 0; s < descriptor_count; ++s)
        items.push_back({s, 0, reader_.get_descriptor_frames(static_cast<std::uint8_t>(s))});
    set_items(std::move(items));
    return true;
}

// Each item ignores its own data.
framework::four_colors AllModelImgListDlg::item_colors(const item_t&) const { return button_colors(); }
