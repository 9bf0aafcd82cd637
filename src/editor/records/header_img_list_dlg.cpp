/*
 * Shows every general's portrait in a scrolling grid, each under its general number in hex.
 * OnInitDialog renders each portrait once into rendered_, in the map's ascending key order. It
 * then calls OnSize, which sets the column count and scroll range from the client width. paint
 * draws only the rows from the scroll position down to the window's bottom edge. make_export lays
 * every rendered portrait into one picture with the current column count and no labels. rendered_
 * stays empty until OnInitDialog runs, so paint and export draw nothing before it.
 */
#include "records/header_img_list_dlg.h"

#include <QPainter>
#include <algorithm>

#include "core/palette_store.h"
#include "records/hero.h"
#include "records/portrait_table.h"

namespace {
constexpr int side = nes::portrait_table_t::side;
// The general numbers, one row per 256 / columns.
constexpr int general_count = 256;
} // namespace

HeaderImgListDlg::HeaderImgListDlg(nes::rom_t&, const std::map<std::uint8_t, nes::hero_t>& heroes,
                                   const nes::portrait_table_t& portraits, const nes::palette_store_t& palettes,
                                   QWidget* parent)
    : gallery_dlg(QStringLiteral("头像一览"), parent), heroes_(heroes), portraits_(portraits), palettes_(palettes) {}

bool HeaderImgListDlg::OnInitDialog() {
    gallery_dlg::OnInitDialog();
    // The gallery's colour indices are unpacked from the store's packed portrait colours.
    set_color_indices(framework::unpack_indices(palettes_.portrait_colors));
    rendered_.clear();
    // Each portrait is rendered from the general's own strips and banks, so generals that share
    // strips show identical pictures.
    for (const auto& [g, hero] : heroes_) rendered_.emplace_back(g, portraits_.render(hero.strips, hero.banks));
    const QSize client = client_size();
    // Layout runs once here, so columns_ and the scroll range are set before the first paint; e.g.
    // a 260-pixel client gives 5 columns.
    OnSize(client.width(), client.height());
    return true;
}

void HeaderImgListDlg::OnSize(int width, int) {
    // A window narrower than a cell still shows one column.
    columns_ = std::max(1, width / cell_width);
    // The range counts rows, using integer division; e.g. 5 columns give 256 / 5 = 51.
    set_scroll_range(general_count / columns_);
    redraw();
}

void HeaderImgListDlg::paint(QPainter& p) {
    const auto colors = button_colors();
    p.setPen(Qt::white);
    // The scroll position counts rows, so the first portrait drawn is that row times the column
    // count; e.g. position 3 with 5 columns starts at index 15.
    const int first = scroll_position() * columns_;
    for (std::size_t i = static_cast<std::size_t>(first); i < rendered_.size(); ++i) {
        const int cell = static_cast<int>(i) - first;
        const int x = cell % columns_ * cell_width;
        const int y = top_row + cell / columns_ * cell_height;
        // Cells run left to right and then down, so once one starts below the window, no later
        // cell can be visible.
        if (y > client_size().height()) break;
        // A 14-pixel strip at the top of the cell holds the number, and the portrait starts just
        // below it.
        p.drawText(QRect(x, y, cell_width, 14), Qt::AlignLeft | Qt::AlignTop,
                   QString::asprintf("%02X", rendered_[i].first));
        framework::paint_values(p, rendered_[i].second, side, x, y + 14, 1, colors);
    }
}

nes::picture_t HeaderImgListDlg::make_export() const {
    // Rows here are cell_width tall, and there is one more row than 256 / columns; e.g. 5 columns
    // give a 260 x (51 x 52 + 52) = 260 x 2704 picture.
    nes::picture_t picture(columns_ * cell_width, general_count / columns_ * cell_width + cell_width);
    const auto colors = button_colors();
    for (std::size_t i = 0; i < rendered_.size(); ++i) {
        const int n = static_cast<int>(i);
        // Portrait n goes to column n mod columns and row n div columns, with no label above it.
        framework::put_values(picture, rendered_[i].second, side, n % columns_ * cell_width,
                              n / columns_ * cell_width, colors);
    }
    return picture;
}
