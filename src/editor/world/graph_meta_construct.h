#pragma once
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/dialog.h"
#include "world/meta_construct.h"

class MapGraphDlg;
class QPainter;

namespace nes {
class map_graphics_t;
class palette_store_t;
} // namespace nes

// The graphic composer: the chips of a chip bank, the parts of a tile-set
// group, one element bank of that group and a palette, edited together and
// written by "应用", after which the map editor redraws its elements. The
// window ends through its close box (or Esc).
class GraphMetaConstruct : public framework::dialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 309,
        IDC_PALETTE_SET = 1010,
        IDC_FIRST_COLOR = 1094,  // 1094 + 4p + c: colour c of palette p
        IDC_CHIP_BANK = 1008,
        IDC_CHIP_CODE = 1003,
        IDC_CHIPS = 1118,
        IDC_IMPORT = 1053,
        IDC_EXPORT = 1055,
        IDC_GROUP = 1009,
        IDC_PART = 1004,
        IDC_PART_TOP_LEFT = 1039,
        IDC_PART_TOP_RIGHT = 1040,
        IDC_PART_BOTTOM_LEFT = 1042,
        IDC_PART_BOTTOM_RIGHT = 1043,
        IDC_TYPE = 1012,
        IDC_PALETTE = 1013,
        IDC_PARTS = 1119,
        IDC_ELEMENT_BANK = 1011,
        IDC_ELEMENT = 1005,
        IDC_ELEMENT_TOP_LEFT = 1677,  // to 1680
        IDC_ELEMENTS = 1120,
        IDC_APPLY = 1054,
    };

    // A drawing area's cells: `columns` to a row at `pitch` pixels, `count` in all.
    struct cell_grid {
        int pitch;
        int columns;
        int rows;
        int count;

        int width() const { return columns * pitch; }
        int height() const { return rows * pitch; }
        QPoint origin(int cell) const { return {cell % columns * pitch, cell / columns * pitch}; }
        // The cell under a point of the area; nothing beside the cells.
        std::optional<int> hit(QPoint p) const;
    };
    static constexpr cell_grid chip_grid{18, 16, 8, 128};
    static constexpr cell_grid part_grid{18, 20, 13, 256};
    static constexpr cell_grid element_grid{33, 16, 16, 256};

    // `window` is the map editor, asked to redraw after "应用".
    GraphMetaConstruct(nes::map_graphics_t& root, nes::palette_store_t& palettes, std::uint8_t chip_bank,
                       std::uint8_t group, std::uint8_t palette_set, MapGraphDlg* window);

    bool OnInitDialog() override;
    // Enter applies nothing and closes nothing.
    void OnOK() override {}

    const nes::meta_construct_t& composer() const { return model_; }
    int selected_chip() const { return chip_; }
    int selected_part() const { return part_; }
    int selected_element() const { return element_; }

    void OnBnClickedImport();
    void OnBnClickedExport();
    void OnBnClickedApply();

private:
    void reload();
    void show_part();
    void show_element();
    void show_colors();
    void rebuild_parts();
    void part_changed();
    void redraw();
    void on_chips_mouse(QPoint p, bool double_click);
    void on_parts_mouse(QPoint p);
    void on_elements_mouse(QPoint p);
    void paint_chips(QPainter& p) const;
    void paint_parts(QPainter& p) const;
    void paint_elements(QPainter& p) const;

    nes::meta_construct_t model_;
    MapGraphDlg* window_;
    int chip_ = 0;
    int part_ = 0;
    int element_ = 0;
    std::vector<QImage> part_images_;
};
