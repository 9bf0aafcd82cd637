#pragma once
#include <map>

#include "world/model_img_list_dlg.h"

namespace nes {
class palette_store_t;
class rom_t;
class sprite_model_table_t;
} // namespace nes

// The 112 villager models, each in the colours of its own sprite palette.
class NPCModelImgListDlg : public ModelImgListDlg {
public:
    NPCModelImgListDlg(nes::rom_t& image, const nes::sprite_model_table_t& models,
                       const nes::palette_store_t& palettes, QWidget* parent = nullptr);

    bool OnInitDialog() override;

protected:
    framework::four_colors item_colors(const item_t& item) const override;

private:
    const nes::sprite_model_table_t& models_;
    const nes::palette_store_t& palettes_;
    std::map<std::uint8_t, framework::four_colors> key_colors_;
};
