/*
 * Shows one element bank as a clickable 16x16 grid and supplies its pictures to the map view.
 * set_pictures converts every picture to a QPixmap once and stores the chip bank, group, palette
 * set and colours they came from; paint and pixmap read only that cache. A left click selects an
 * element and posts the bank and index to the map window. The right-click menu opens the graphic
 * composer with the stored settings. The grid sits in a vertical-only scroll area, so the window
 * can be shorter than the 512-pixel grid.
 */
#include "world/map_graph_meta_dlg.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "framework/colors.h"
#include "framework/paint_area.h"
#include "framework/panel_title.h"
#include "framework/post.h"
#include "world/graph_meta_construct.h"
#include "world/map_graph_dlg.h"

MapGraphMetaDlg::MapGraphMetaDlg(std::uint8_t bank_, nes::map_graphics_t& root_, nes::palette_store_t& palettes_,
                                 const nes::picture_bank_t& pictures_, std::uint8_t chip_bank_, std::uint8_t group_,
                                 std::uint8_t palette_set_, const std::array<nes::colorref, 16>& colors_,
                                 MapGraphDlg* window)
    : dialog(IDD, QStringLiteral("图元")), bank(bank_), root(&root_), palettes(&palettes_), window_(window) {
    // Bank 0 is titled A; any other value is titled B.
    setWindowTitle(bank == 0 ? QStringLiteral("A") : QStringLiteral("B"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 1);
    box->setSpacing(0);
    box->addWidget(new framework::panel_title(windowTitle(), this));
    area_ = add(IDC_GRID, new framework::paint_area(this));
    // 512 pixels is 16 columns or rows of 32-pixel elements.
    area_->setFixedSize(grid_pixels, grid_pixels);
    area_->on_paint = [this](QPainter& p) { paint(p); };
    area_->on_mouse = [this](const framework::paint_area::mouse_event& e) {
        // Only presses act. Releases, moves and wheel turns are ignored, and a right press is
        // turned into global coordinates for the menu.
        if (e.kind != framework::paint_area::mouse_kind::press) return;
        if (e.button == Qt::LeftButton) OnLButtonDown(e.pos);
        else if (e.button == Qt::RightButton) OnRButtonDown(area_->mapToGlobal(e.pos));
    };
    // The grid scrolls when the window is shorter than it: the two element
    // windows stand one above the other and must both fit a small screen.
    auto* scroller = scroller_ = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(area_);
    // The grid width plus the vertical bar's width, so the bar never covers the last column when
    // it shows.
    scroller->setMinimumWidth(grid_pixels + scroller->verticalScrollBar()->sizeHint().width());
    // At least four element rows (128 pixels) stay visible.
    scroller->setMinimumHeight(4 * 32);
    scroller->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    box->addWidget(scroller);
    setMaximumSize(528, 550);
    on_command(ID_COMPOSE, [this] { OnComposeElement(); });
    // Runs last because it repaints area_, which must already exist.
    set_pictures(pictures_, chip_bank_, group_, palette_set_, colors_);
}

QSize MapGraphMetaDlg::sizeHint() const {
    // Room for the whole grid; a shorter window scrolls it.
    const QSize s = dialog::sizeHint();
    // Swaps the scroll area's own hint height for the full grid. A dialog hint of 300 with a
    // scroller hint of 200 gives 300 - 200 + 512 = 612, which the 550 maximum size then caps.
    return {s.width(), s.height() - scroller_->sizeHint().height() + grid_pixels};
}

void MapGraphMetaDlg::set_pictures(const nes::picture_bank_t& pictures_, std::uint8_t chip_bank_,
                                   std::uint8_t group_, std::uint8_t palette_set_,
                                   const std::array<nes::colorref, 16>& colors_) {
    pictures = pictures_;
    chip_bank = chip_bank_;
    group = group_;
    palette_set = palette_set_;
    colors = colors_;
    // Rebuilt from scratch so that pixmaps_[i] always matches pictures[i]. A missing picture gives
    // a null pixmap, which pixmap() reports as nullptr.
    pixmaps_.clear();
    pixmaps_.reserve(pictures.size());
    for (const auto& picture : pictures)
        pixmaps_.push_back(picture ? QPixmap::fromImage(framework::to_qimage(*picture)) : QPixmap());
    area_->update();
}

void MapGraphMetaDlg::set_grid(bool on) {
    grid = on;
    area_->update();
}

const QPixmap* MapGraphMetaDlg::pixmap(std::uint8_t element) const {
    // Out of range or empty returns null, and the map view then leaves that cell undrawn.
    if (element >= pixmaps_.size() || pixmaps_[element].isNull()) return nullptr;
    return &pixmaps_[element];
}

void MapGraphMetaDlg::paint(QPainter& p) {
    p.fillRect(area_->rect(), Qt::black);
    for (std::size_t i = 0; i < pixmaps_.size(); ++i)
        if (!pixmaps_[i].isNull())
            p.drawPixmap(static_cast<int>(i % 16) * 32, static_cast<int>(i / 16) * 32, pixmaps_[i]);
    p.setPen(QColor(255, 0, 0));
    // Shifted by one pixel so the frame sits on the cell's edge: selected 17 frames from (31, 31).
    p.drawRect((selected % 16) * 32 - 1, (selected / 16) * 32 - 1, 32, 32);
    if (grid) {
        p.setPen(Qt::white);
        for (int x = 0; x <= area_->width(); x += 32) p.drawLine(x, 0, x, area_->height());
        for (int y = 0; y <= area_->height(); y += 32) p.drawLine(0, y, area_->width(), y);
    }
}

void MapGraphMetaDlg::OnLButtonDown(QPoint p) {
    // Only the grid itself holds elements; a click beside it picks none.
    if (p.x() < 0 || p.y() < 0 || p.x() >= grid_pixels || p.y() >= grid_pixels) return;
    // Row times 16 plus column: a click at (70, 100) is row 3, column 2, element 50. The bounds
    // check keeps the result at 255 or below.
    selected = static_cast<std::uint8_t>((p.y() / 32) * 16 + p.x() / 32);
    if (window_) {
        const int b = bank, e = selected;
        // Bank and index are copied as ints into the posted call, so a later click does not change
        // what this call sends.
        framework::post(window_, [w = window_, b, e] { w->UM_MAP_SELECT_ELEMENT(b, e); });
    }
    area_->update();
    raise();
}

void MapGraphMetaDlg::OnRButtonDown(QPoint global) {
    // The single menu entry sends ID_COMPOSE, which the constructor routes to OnComposeElement.
    context_menu({{QStringLiteral("设置"), 0, {{QStringLiteral("组成元素"), ID_COMPOSE}}}}, global);
}

// The composer starts from what this window shows: the shown map's chip
// bank, group and palette set.
void MapGraphMetaDlg::OnComposeElement() {
    // The composer gets the shared root and palette store, so its edits act on those objects
    // directly.
    GraphMetaConstruct composer(*root, *palettes, chip_bank, group, palette_set, window_);
    composer.DoModal();
}
