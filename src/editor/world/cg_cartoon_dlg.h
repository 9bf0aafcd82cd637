#pragma once
#include <QPoint>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>

#include "core/picture.h"
#include "framework/dialog.h"

class QPainter;

namespace nes {
class cg_pictures_t;
class palette_store_t;
class rom_t;
} // namespace nes

// Shows one of the five CG pictures and the tiles it uses, and replaces the
// picture with an imported one cut into tiles at a dragged rectangle.
class CGCartoonDlg : public framework::dialog {
public:
    static constexpr int template_number = 350;
    enum : int { IDC_PICTURE = 1092, IDC_TILES = 1130, IDC_CHOICE = 1008, IDC_IMPORT = 1053 };
    // A screen cell drawn at 16 x 16.
    static constexpr int cell = 16;

    // The selection in screen cells, measured from the picture area's origin.
    struct cell_rect {
        int row, column, rows, columns;
    };

    static const std::array<nes::colorref, 4>& picture_colors();
    static const std::array<nes::colorref, 4>& tile_colors();

    // The dialog draws in fixed colours and reaches the image only through
    // the CG model, so it keeps neither the image nor the palette store it is
    // opened with.
    CGCartoonDlg(nes::rom_t& image, nes::palette_store_t& palettes, nes::cg_pictures_t& cg, QWidget* parent = nullptr);
    ~CGCartoonDlg() override;

    std::size_t chosen() const { return chosen_; }
    const std::set<std::uint8_t>& codes() const { return codes_; }
    std::optional<cell_rect> selected_cells() const;

    bool OnInitDialog() override;
    // Writes the tile sets and the lists of imported pictures, then closes.
    void OnOK() override;

private:
    void OnCbnSelchangePicture();
    void OnBnClickedImport();
    void paint_picture(QPainter& p) const;
    void paint_tiles(QPainter& p) const;
    void clear_selection();

    nes::cg_pictures_t& cg_;
    std::size_t chosen_ = 0;
    std::set<std::uint8_t> codes_;
    QPoint start_, end_;
    bool selected_ = false;
    bool dragging_ = false;
};
