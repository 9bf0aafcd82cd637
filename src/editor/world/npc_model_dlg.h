#pragma once
#include <array>
#include <cstdint>

#include "framework/dialog.h"
#include "framework/paint_tiles.h"
#include "world/sprite_frames.h"

namespace nes {
class palette_store_t;
class rom_t;
class sprite_model_table_t;
} // namespace nes

// Edits the palette key and sprite descriptor of the 112 villager models
// (the table's `block`) and the colours of the sprite palettes.
class NPCModelDlg : public framework::dialog {
public:
    static constexpr int template_number = 340;
    enum : int {
        IDC_LIST = 1002,
        IDC_KEY = 1016,
        IDC_DESCRIPTOR = 1015,
        IDC_COLOR0 = 1094,
        IDC_PREVIEW = 1033,
    };

    NPCModelDlg(nes::rom_t& image, nes::palette_store_t& palettes, nes::sprite_model_table_t& models,
                QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    // The row whose entry the combos edit; -1 before one is selected.
    int selected_row() const { return row_; }
    const nes::sprite_frames6_t& preview_frames() const { return frames_; }
    std::array<int, 4> color_indices() const;

private:
    void OnRowSelected(int row);
    void OnCbnSelchangeKey();
    void OnCbnSelchangeDescriptor();
    void OnColorPicked();
    void show_key_colors(int key);
    void store_entry();

    nes::palette_store_t& palettes_;
    nes::sprite_model_table_t& models_;
    int row_ = -1;
    nes::sprite_frames6_t frames_{};
    framework::four_colors preview_colors_{};
};
