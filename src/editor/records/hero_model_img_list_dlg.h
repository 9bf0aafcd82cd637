#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "framework/gallery_dlg.h"
#include "records/hero_model_table.h"
#include "world/sprite_frames.h"

namespace nes {
class figure_table_t;
class hero_t;
class palette_store_t;
class rom_t;
} // namespace nes

// One row per general: its walking frames, every battle model of its
// battle-model number and its death figure, in its sprite palette. Only
// shows and exports.
class HeroModelImgListDlg : public framework::gallery_dlg {
public:
    static constexpr int row_height = 70;
    static constexpr int export_width = 257;
    static constexpr int export_height = 255 * 35 + 35;

    // What one row shows.
    struct row_t {
        std::uint8_t general = 0;
        framework::four_colors colors{};
        nes::sprite_frames6_t frames{};
        std::vector<nes::hero_model_cells_t> models;
        std::array<nes::tile_image_t, 6> figure{};  // the death figure, slot order
    };

    HeroModelImgListDlg(nes::rom_t& image, const std::map<std::uint8_t, nes::hero_t>& heroes,
                        const nes::sprite_frames_t& reader, const nes::hero_model_table_t& models,
                        const nes::figure_table_t& figures, const nes::palette_store_t& palettes,
                        QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnSize(int width, int height) override;
    const std::vector<row_t>& rows() const { return rows_; }

protected:
    void paint(QPainter& p) override;
    nes::picture_t make_export() const override;

private:
    nes::rom_t& rom_;
    const std::map<std::uint8_t, nes::hero_t>& heroes_;
    const nes::sprite_frames_t& reader_;
    const nes::hero_model_table_t& models_;
    const nes::figure_table_t& figures_;
    const nes::palette_store_t& palettes_;
    std::vector<row_t> rows_;
};
