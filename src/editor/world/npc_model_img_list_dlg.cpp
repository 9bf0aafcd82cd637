/*
 * Fills the shared model-picture list with every villager model, each in the colours of the sprite
 * palette its key names. OnInitDialog reads and caches the palettes once. item_colors then looks
 * up each item's key in that cache while the list draws.
 */
#include "world/npc_model_img_list_dlg.h"

#include "core/palette_store.h"
#include "world/sprite_model_table.h"

NPCModelImgListDlg::NPCModelImgListDlg(nes::rom_t&, const nes::sprite_model_table_t& models,
                                       const nes::palette_store_t& palettes, QWidget* parent)
    : ModelImgListDlg(QStringLiteral("NPC模型一览"), parent), models_(models), palettes_(palettes) {}

bool NPCModelImgListDlg::OnInitDialog() {
    ModelImgListDlg::OnInitDialog();
    // Only keys 0, 5, 10 and 15 are cached, so a model with any other key draws in black.
    for (std::uint8_t key : {0, 5, 10, 15})
        key_colors_[key] = framework::packed_index_colors(palettes_.get_sprite_palette(key));
    hide_color_buttons();
    std::vector<item_t> items;
    for (std::size_t i = 0; i < nes::sprite_model_table_t::model_count; ++i) {
        const nes::sprite_model_t model = models_.get_model(i);
        items.push_back({static_cast<int>(i), model.palette_key, model.frames});
    }
    set_items(std::move(items));
    return true;
}

framework::four_colors NPCModelImgListDlg::item_colors(const item_t& item) const {
    // A key without a sprite palette draws all black.
    auto it = key_colors_.find(item.palette_key);
    return it == key_colors_.end() ? framework::four_colors{} : it->second;
}
