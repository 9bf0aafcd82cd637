/*
 * Declares the all-descriptors list, which reads frames through reader_ and its starting colours
 * through palettes_.
 */
#pragma once
#include <cstdint>
#include <map>

#include "world/model_img_list_dlg.h"

namespace nes {
class hero_t;
class palette_store_t;
class rom_t;
} // namespace nes

// Sprite descriptors 0x00-0x8D, all in the four colours of the buttons.
class AllModelImgListDlg : public ModelImgListDlg {
public:
    // Descriptors 0 to 0x8D make 0x8E entries.
    static constexpr int descriptor_count = 0x8E;

    AllModelImgListDlg(nes::rom_t& image, const std::map<std::uint8_t, nes::hero_t>& heroes,
                       const nes::sprite_frames_t& reader, const nes::palette_store_t& palettes,
                       QWidget* parent = nullptr);

    bool OnInitDialog() override;

protected:
    framework::four_colors item_colors(const item_t& item) const override;

private:
    // Both are held by reference, so the reader and the palette store must outlive the dialog.
    const nes::sprite_frames_t& reader_;
    const nes::palette_store_t& palettes_;
};
