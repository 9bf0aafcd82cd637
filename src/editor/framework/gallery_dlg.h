#pragma once
#include <array>
#include <cstdint>

#include "core/picture.h"
#include "framework/dialog.h"
#include "framework/paint_tiles.h"

class QPainter;
class QScrollBar;

namespace framework {

class nes_color_button;
class paint_area;

// The picture galleries (dialog 292): a top row of four colour buttons and
// "导出", a black drawing area below it and a vertical scroll bar counted in
// rows. A gallery paints through `paint`, lays itself out in `OnSize` and
// gives its export picture through `make_export`; the base scrolls, takes
// picked colours, and exports.
class gallery_dlg : public dialog {
public:
    static constexpr int template_number = 292;
    enum : int { IDC_COLOR0 = 1094, IDC_EXPORT = 1053 };
    // The height of the top row: painting and the client size count from
    // the window's client top, as if the row were part of the drawing area.
    static constexpr int top_row = 22;

    enum class scroll_action { line_up, line_down, page_up, page_down, thumb_track, top, bottom };

    gallery_dlg(const QString& title, QWidget* parent = nullptr);

    nes_color_button* color_button(int i) const;
    // The buttons' NES indices, and their colours.
    std::array<int, 4> color_indices() const;
    four_colors button_colors() const;
    void set_color_indices(const std::array<int, 4>& indices);
    void hide_color_buttons();

    // The range 0..maximum, in rows; the position goes back to row 0.
    void set_scroll_range(int maximum);
    int scroll_position() const { return position_; }
    int scroll_maximum() const { return maximum_; }
    // What the scroll bar reports. Page moves change nothing.
    void OnVScroll(scroll_action action, int thumb = 0);
    QScrollBar* scroll_bar() const { return scroll_; }
    paint_area* view() const { return view_; }

    // The client size the gallery lays itself out for (the drawing area and
    // the top row above it).
    QSize client_size() const;
    // Called when the drawing area changes size, with the client size.
    virtual void OnSize(int width, int height) = 0;

    void OnExport();
    // Repaints the drawing area.
    void redraw();

protected:
    // Paints on the black area; the painter counts from the client top.
    virtual void paint(QPainter& p) = 0;
    virtual nes::picture_t make_export() const = 0;
    // A button's colour was picked; by default the gallery repaints.
    virtual void OnColorPicked(int button);

private:
    void sync_scroll_bar();

    std::array<nes_color_button*, 4> buttons_{};
    paint_area* view_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    int position_ = 0;
    int maximum_ = 0;
};

} // namespace framework
