/*
 * Paints a scrolling gallery of walking-sprite models, one band per item, and exports the same
 * items as a single picture. `set_items` fills the list, `OnSize` decides how many items make one
 * scroll step, and painting skips items by their number divided by that step.
 */
#include "world/model_img_list_dlg.h"

#include <QPainter>
#include <algorithm>

void ModelImgListDlg::set_items(std::vector<item_t> items) {
    items_ = std::move(items);
    // Until the first resize, one step is one item, so the scroll range equals the item count.
    step_ = 1;
    set_scroll_range(static_cast<int>(items_.size()));
}

void ModelImgListDlg::OnSize(int width, int) {
    // A window narrower than one frame still moves one item per step.
    step_ = std::max(1, width / frame_pitch);
    // For example, a width of 200 gives 200 / 35 = 5 items per step. With 12 items the range is
    // then 12 / 5 = 2.
    set_scroll_range(static_cast<int>(items_.size()) / step_);
    redraw();
}

void ModelImgListDlg::paint(QPainter& p) {
    p.setPen(Qt::white);
    // Rows that fit below the 30-pixel header, plus one partly shown. A height of 190 gives (190 -
    // 30) / 40 + 1 = 5.
    const int shown = (client_size().height() - 30) / band_height + 1;
    int c = 0;
    for (const item_t& item : items_) {
        // The skip compares the item's number, not its index, with the scroll position.
        if (item.number / step_ < scroll_position()) continue;
        if (c >= shown) break;
        const int y = 30 + band_height * c;
        p.drawText(QPoint(0, y + p.fontMetrics().ascent()), QString::asprintf("%02X", item.number));
        const auto colors = item_colors(item);
        // The six frames sit 35 pixels apart, starting at x = 40, each drawn at scale 2.
        for (int k = 0; k < 6; ++k) framework::paint_sprite_frame(p, item.frames[k], 40 + frame_pitch * k, y, 2, colors);
        ++c;
    }
}

nes::picture_t ModelImgListDlg::make_export() const {
    // Laid out as six 20-pixel frames across (120 wide) and one 20-pixel row per item, plus 20
    // pixels more.
    nes::picture_t picture(120, 20 * static_cast<int>(items_.size()) + 20);
    for (std::size_t n = 0; n < items_.size(); ++n) {
        const auto colors = item_colors(items_[n]);
        for (int k = 0; k < 6; ++k)
            framework::put_sprite_frame(picture, items_[n].frames[k], 20 * k, 20 * static_cast<int>(n), colors);
    }
    return picture;
}
