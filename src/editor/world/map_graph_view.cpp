/*
 * Draws the model's working layout and turns scroll bar actions and wheel turns into moves of the
 * model's scroll_x and scroll_y, counted in big blocks. Painting walks the visible blocks: each
 * 256-pixel block is 8x8 element cells, and a per-cell bit decides whether a cell's picture comes
 * from the A or the B element window. The object layer, edit grid, markers and selection frames
 * are drawn over the blocks. Bars are set from the model with their signals blocked. Wheel turns
 * are handled here; other mouse events go to on_mouse, and resizes of the drawing area reach
 * on_client_resized through the event filter.
 */
#include "world/map_graph_view.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <tuple>

#include "world/map_editor_model.h"
#include "world/map_graph_meta_dlg.h"
#include "world/map_view_geometry.h"

namespace {

// Page steps and any other action fall into other.
nes::scroll_request_t request_of(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return nes::scroll_request_t::line_back;
    case QAbstractSlider::SliderSingleStepAdd: return nes::scroll_request_t::line_forward;
    case QAbstractSlider::SliderMove: return nes::scroll_request_t::thumb_track;
    case QAbstractSlider::SliderToMinimum: return nes::scroll_request_t::top;
    case QAbstractSlider::SliderToMaximum: return nes::scroll_request_t::bottom;
    default: return nes::scroll_request_t::other;
    }
}

} // namespace

MapGraphView::MapGraphView(map_editor_model_t& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    client_ = new framework::paint_area(this);
    client_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    client_->on_paint = [this](QPainter& p) { paint(p); };
    client_->on_mouse = [this](const framework::paint_area::mouse_event& e) {
        if (e.kind == framework::paint_area::mouse_kind::wheel) wheel(e.wheel_delta);
        else if (on_mouse) on_mouse(e);
    };
    client_->installEventFilter(this);
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    vertical_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        // Empty until sync_bars sets the model's range.
        bar->setRange(0, 0);
        bar->setPageStep(1);
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) { scroll_action(bar, action); });
    }
    grid->addWidget(client_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);
}

bool MapGraphView::eventFilter(QObject* watched, QEvent* e) {
    // Reports only resizes of the drawing area, then lets normal event handling continue.
    if (watched == client_ && e->type() == QEvent::Resize && on_client_resized) on_client_resized();
    return QWidget::eventFilter(watched, e);
}

void MapGraphView::sync_bars() {
    for (auto [bar, max, pos] : {std::tuple{horizontal_, model_.max_scroll_x(), model_.scroll_x},
                                 std::tuple{vertical_, model_.max_scroll_y(), model_.scroll_y}}) {
        // Blocks the bar's signals while it is set, so a change coming from the model is not taken
        // for a user move.
        QSignalBlocker quiet(bar);
        bar->setRange(0, max);
        bar->setValue(pos);
    }
}

void MapGraphView::redraw() { client_->update(); }

// Only line steps, the thumb and the two ends move the view; every other
// request leaves it where it is, and the bar is put back to match.
void MapGraphView::scroll_action(QScrollBar* bar, int action) {
    const bool across = bar == horizontal_;
    int& position = across ? model_.scroll_x : model_.scroll_y;
    const int max = across ? model_.max_scroll_x() : model_.max_scroll_y();
    // The slider position is passed for thumb tracking. The result is written back, so a request
    // scroll_to refuses snaps the bar back.
    position = nes::scroll_to(request_of(action), position, max, bar->sliderPosition());
    bar->setSliderPosition(position);
    redraw();
}

void MapGraphView::wheel(int delta) {
    // wheel_rows keeps partial turns in wheel_pending_ and returns whole rows. Each row is then
    // one line step, bounded by max through scroll_to.
    const int rows = nes::wheel_rows(wheel_pending_, delta);
    const int max = model_.max_scroll_y();
    for (int i = 0; i < (rows < 0 ? -rows : rows); ++i)
        model_.scroll_y = nes::scroll_to(rows < 0 ? nes::scroll_request_t::line_back : nes::scroll_request_t::line_forward,
                                         model_.scroll_y, max, 0);
    // No whole row means nothing moved, so there is no bar update and no repaint.
    if (rows == 0) return;
    sync_bars();
    redraw();
}

void MapGraphView::paint(QPainter& p) {
    const QRect area = client_->rect();
    p.fillRect(area, palette().color(QPalette::Window));
    // A width of 0 means no layout is loaded; only the background is drawn.
    if (model_.width == 0) return;
    const int w = model_.width;
    const int last_row = std::min(model_.scroll_y + area.height() / nes::big_block_pixels, model_.height);
    // A partly visible block is included: scroll_x 0 and a 700-pixel area give 700 / 256 = 2, so
    // columns 0 to min(2, w - 1).
    const int last_column = std::min(model_.scroll_x + area.width() / nes::big_block_pixels, w - 1);
    const std::size_t blocks = model_.layout.size();
    for (int row = model_.scroll_y; row <= last_row; ++row)
        for (int column = model_.scroll_x; column <= last_column; ++column) {
            // Block index is row times width plus column: with w = 4, row 1, column 2 is block 6.
            // Indices past the layout are skipped.
            const std::size_t n = static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(column);
            if (n >= blocks) continue;
            paint_block(p, n, (column - model_.scroll_x) * nes::big_block_pixels,
                        (row - model_.scroll_y) * nes::big_block_pixels);
        }

    // In map edit mode, white lines mark every element cell and a frame marks each 256-pixel big
    // block.
    if (model_.edit_map) {
        p.setPen(Qt::white);
        for (int x = 0; x <= area.width(); x += nes::element_pixels) p.drawLine(x, 0, x, area.height());
        for (int y = 0; y <= area.height(); y += nes::element_pixels) p.drawLine(0, y, area.width(), y);
        for (int row = model_.scroll_y; row <= last_row; ++row)
            for (int column = model_.scroll_x; column <= last_column; ++column)
                if (static_cast<std::size_t>(row * w + column) < blocks)
                    p.drawRect((column - model_.scroll_x) * 256, (row - model_.scroll_y) * 256, 256, 256);
    }

    p.setPen(QColor(255, 0, 0));
    p.setBackgroundMode(Qt::TransparentMode);
    for (const map_marker_t& marker : model_.markers) {
        // Markers of other maps are skipped unless the view is picking a place.
        if (marker.map != model_.current_map && !model_.pick_mode) continue;
        for (int row = model_.scroll_y; row <= last_row; ++row)
            for (int column = model_.scroll_x; column <= last_column; ++column) {
                const std::size_t n = static_cast<std::size_t>(row * w + column);
                if (n >= blocks) continue;
                const nes::map_coord_t& at = model_.layout.coords[n];
                // The marker is drawn in every visible block whose block coordinates match. Its
                // cell offsets it 16 pixels per step, so cell (3, 5) sits at (48, 80) inside the
                // block.
                if (at.block_x != marker.coord.block_x || at.block_y != marker.coord.block_y) continue;
                const QPoint top_left((column - model_.scroll_x) * 256 + marker.coord.cell_x * 16,
                                      (row - model_.scroll_y) * 256 + marker.coord.cell_y * 16);
                // The large rect keeps the label from being clipped; text starts at the top-left
                // point.
                p.drawText(QRect(top_left, QSize(1000, 100)), Qt::AlignLeft | Qt::AlignTop, marker.label);
            }
    }

    for (std::uint16_t n : model_.selection) {
        if (n >= blocks) continue;
        // Selection entries are layout indices: with w = 4, entry 6 frames the block at column 2,
        // row 1 of the layout.
        p.drawRect((n % w - model_.scroll_x) * 256, (n / w - model_.scroll_y) * 256, 256, 256);
    }
}

void MapGraphView::paint_block(QPainter& p, std::size_t n, int x, int y) {
    const nes::map_layout_t& layout = model_.layout;
    // Each block holds 64 cell bytes, one per element, and 8 mask bytes with one bit per cell.
    const std::uint8_t* cells = &layout.cells[n * 64];
    const std::uint8_t* masks = &layout.masks[n * 8];
    for (int j = 0; j < 64; ++j) {
        // Cell j reads byte j / 8, most significant bit first: j = 10 is bit 5 of byte 1.
        const bool from_b = (masks[j / 8] >> (7 - j % 8)) & 1;
        const MapGraphMetaDlg* bank = from_b ? model_.meta_b.get() : model_.meta_a.get();
        // A bank whose element window does not exist leaves its cells blank.
        if (!bank) continue;
        if (const QPixmap* picture = bank->pixmap(cells[j]))
            p.drawPixmap(x + (j % 8) * 32, y + (j / 8) * 32, *picture);
    }
    if (!model_.edit_npcs && !model_.edit_jumps) return;
    const nes::map_coord_t block = layout.coords[n];
    // Objects sit on a 16x16 grid of 16-pixel cells per block; k gives cell (k % 16, k / 16)
    // inside the block's coordinates.
    for (int k = 0; k < 256; ++k) {
        const nes::map_coord_t at{block.block_x, static_cast<std::uint8_t>(k % 16), block.block_y,
                                  static_cast<std::uint8_t>(k / 16)};
        const int cx = x + (k % 16) * 16, cy = y + (k / 16) * 16;
        if (model_.edit_npcs) model_.objects->paint_npcs(p, cx, cy, at);
        if (model_.edit_jumps) model_.objects->paint_jump(p, cx, cy, at);
    }
}
