#pragma once
#include <QPixmap>
#include <array>
#include <cstdint>
#include <vector>

#include "framework/dialog.h"
#include "world/map_graphics.h"

class MapGraphDlg;
class QScrollArea;

namespace framework {
class paint_area;
}
namespace nes {
class palette_store_t;
}

// An element window of the map editor: the 256 elements of bank A or B as a
// 16x16 grid of 32x32 pictures. A click picks the element the map window
// paints with.
class MapGraphMetaDlg : public framework::dialog {
    Q_OBJECT
public:
    enum : int { IDD = 295, IDC_GRID = 1000, ID_COMPOSE = 32852 };
    static constexpr int grid_pixels = 512;

    MapGraphMetaDlg(std::uint8_t bank, nes::map_graphics_t& root, nes::palette_store_t& palettes,
                    const nes::picture_bank_t& pictures, std::uint8_t chip_bank, std::uint8_t group,
                    std::uint8_t palette_set, const std::array<nes::colorref, 16>& colors, MapGraphDlg* window);

    // Replaces the pictures (and what they were drawn from) and redraws.
    void set_pictures(const nes::picture_bank_t& pictures, std::uint8_t chip_bank, std::uint8_t group,
                      std::uint8_t palette_set, const std::array<nes::colorref, 16>& colors);
    void set_grid(bool on);
    QSize sizeHint() const override;
    // The picture of an element as the map draws it (null when the map has none).
    const QPixmap* pixmap(std::uint8_t element) const;

    void OnLButtonDown(QPoint p);
    void OnRButtonDown(QPoint global);
    // Opens the graphic composer on this window's bank.
    void OnComposeElement();

    std::uint8_t bank;
    nes::map_graphics_t* root;
    nes::palette_store_t* palettes;
    std::uint8_t chip_bank = 0;
    std::uint8_t group = 0;
    nes::picture_bank_t pictures;
    std::uint8_t palette_set = 0;
    std::array<nes::colorref, 16> colors{};
    bool grid = false;
    std::uint8_t selected = 0;

private:
    void paint(QPainter& p);

    MapGraphDlg* window_;
    framework::paint_area* area_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    // Made once per set of pictures so painting never converts.
    std::vector<QPixmap> pixmaps_;
};
