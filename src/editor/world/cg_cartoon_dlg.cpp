/*
 * Edits the CG pictures. A combo chooses a picture; the left area draws its screen tiles row by
 * row, and the right area draws those of codes 0x80 to 0xFF that the picture uses. A left drag on
 * the picture selects a rectangle of cells. Import checks that rectangle with cg_.check_import,
 * asks for a picture of exactly that size, quantizes it to tile_colors and writes it back through
 * cg_.import_tiles. OnCbnSelchangePicture sets chosen_ and codes_, which both painters read, and
 * OnOK saves through cg_.save.
 */
#include "world/cg_cartoon_dlg.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <span>

#include "core/picture_quantize.h"
#include "core/tile_codec.h"
#include "framework/code_combo.h"
#include "framework/colors.h"
#include "framework/paint_tiles.h"
#include "framework/paint_area.h"
#include "framework/picture_io.h"
#include "res/strings.h"
#include "world/cg_pictures.h"

using framework::IDOK;
using framework::paint_area;

namespace {

constexpr int screen_columns = static_cast<int>(nes::cg_pictures_t::columns);
constexpr int screen_rows = static_cast<int>(nes::cg_pictures_t::row_count);
// 248 pixels are the widest picture an import can ask for.
constexpr int most_columns = 31;
// Each 8-pixel tile fills one cell of the area, so the 8-pixel images are scaled up to cell pixels
// per tile when drawn.
constexpr QSize picture_size(screen_columns * CGCartoonDlg::cell, screen_rows * CGCartoonDlg::cell);
// 16 x 8 = 128 tiles, one for each code from 0x80 to 0xFF.
constexpr QSize tiles_size(16 * CGCartoonDlg::cell, 8 * CGCartoonDlg::cell);

void put_tile(QImage& img, int x, int y, const nes::chip_tile_t& tile, const std::array<nes::colorref, 4>& colors) {
    // A tile shorter than tile_pixels is skipped; otherwise its first tile_pixels values are drawn
    // 8 to a row at (x, y).
    if (tile.size() < nes::tile_pixels) return;
    framework::put_values(img, std::span(tile).first(nes::tile_pixels), 8, x, y, framework::to_rgb(colors));
}

// Up to the area's far edges, so a drag past them takes the last cells whole.
QPoint clamped(QPoint p, QSize size) {
    return {std::clamp(p.x(), 0, size.width()), std::clamp(p.y(), 0, size.height())};
}

} // namespace

// The picture area draws in these colours, while the tile area and import use tile_colors, which
// differ only in the second entry.
const std::array<nes::colorref, 4>& CGCartoonDlg::picture_colors() {
    static const std::array<nes::colorref, 4> c = {nes::rgb(0, 0, 1), nes::rgb(64, 64, 255), nes::rgb(255, 216, 160),
                                                   nes::rgb(255, 120, 48)};
    return c;
}

const std::array<nes::colorref, 4>& CGCartoonDlg::tile_colors() {
    static const std::array<nes::colorref, 4> c = {nes::rgb(0, 0, 1), nes::rgb(136, 136, 0), nes::rgb(255, 216, 160),
                                                   nes::rgb(255, 120, 48)};
    return c;
}

CGCartoonDlg::CGCartoonDlg(nes::rom_t&, nes::palette_store_t&, nes::cg_pictures_t& cg, QWidget* parent)
    : dialog(template_number, QStringLiteral("CG信息"), parent), cg_(cg) {
    // The dialog fills its own background with a light grey window colour.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    paint_area* picture = add_paint_area(IDC_PICTURE, picture_size);
    paint_area* tiles = add_paint_area(IDC_TILES, tiles_size);
    grid->addWidget(picture, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(tiles, 0, 1, 1, 2, Qt::AlignTop);
    grid->addWidget(add_combo(IDC_CHOICE), 1, 1, 1, 2, Qt::AlignTop);
    grid->addWidget(add_button(IDC_IMPORT, QStringLiteral("导入")), 2, 1, Qt::AlignTop);
    QPushButton* apply = add_button(IDOK, QStringLiteral("应用"));
    apply->setDefault(true);
    grid->addWidget(apply, 2, 2, Qt::AlignTop);
    grid->setRowStretch(3, 1);

    picture->on_paint = [this](QPainter& p) { paint_picture(p); };
    tiles->on_paint = [this](QPainter& p) { paint_tiles(p); };
    // The area keeps the pointer from the press on, so any release ends the drag.
    picture->on_mouse = [this, picture](const paint_area::mouse_event& e) {
        // Positions are clamped before being kept, so start_ and end_ always lie within the
        // picture.
        const QPoint at = clamped(e.pos, picture_size);
        switch (e.kind) {
        case paint_area::mouse_kind::press:
            if (e.button != Qt::LeftButton) return;
            // Each left press starts a new selection and replaces any earlier one.
            start_ = end_ = at;
            // selected_ stays true after release, so the rectangle stays drawn and import can use
            // it; dragging_ lasts only until release.
            selected_ = dragging_ = true;
            break;
        case paint_area::mouse_kind::move:
            if (!dragging_) return;
            end_ = at;
            break;
        case paint_area::mouse_kind::release:
            if (!dragging_) return;
            end_ = at;
            dragging_ = false;
            break;
        // Other mouse events change nothing and do not repaint.
        default:
            return;
        }
        picture->update();
    };
    on_picked(IDC_CHOICE, [this] { OnCbnSelchangePicture(); });
    on_clicked(IDC_IMPORT, [this] { OnBnClickedImport(); });
}

CGCartoonDlg::~CGCartoonDlg() = default;

bool CGCartoonDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto* choice = item<framework::code_combo>(IDC_CHOICE);
    choice->remove_all();
    choice->fill_codes(0, static_cast<int>(nes::cg_pictures_t::picture_count) - 1);
    choice->select_code(0);
    // Called directly so that chosen_ and codes_ are loaded for picture 0 before the first paint.
    OnCbnSelchangePicture();
    return true;
}

void CGCartoonDlg::OnCbnSelchangePicture() {
    // A negative code is taken as picture 0.
    chosen_ = static_cast<std::size_t>(std::max(0, item<framework::code_combo>(IDC_CHOICE)->code(0)));
    codes_ = cg_.codes_of(chosen_);
    item(IDC_PICTURE)->update();
    item(IDC_TILES)->update();
}

std::optional<CGCartoonDlg::cell_rect> CGCartoonDlg::selected_cells() const {
    if (!selected_) return std::nullopt;
    const int x0 = std::min(start_.x(), end_.x()), x1 = std::max(start_.x(), end_.x());
    const int y0 = std::min(start_.y(), end_.y()), y1 = std::max(start_.y(), end_.y());
    // The origin cell rounds down and the extent rounds to the nearest cell. If cell were 16, a
    // drag from (20, 10) to (70, 45) would give row 0, column 1, rows (35 + 8) / 16 = 2 and
    // columns (50 + 8) / 16 = 3.
    cell_rect r{y0 / cell, x0 / cell, (y1 - y0 + cell / 2) / cell, (x1 - x0 + cell / 2) / cell};
    // Columns stop at the screen's edge and at most_columns, which keeps the width at no more than
    // 248 pixels.
    r.columns = std::min({r.columns, screen_columns - r.column, most_columns});
    r.rows = std::min(r.rows, screen_rows - r.row);
    // A drag shorter than half a cell in either direction selects nothing.
    if (r.columns < 1 || r.rows < 1) return std::nullopt;
    return r;
}

void CGCartoonDlg::clear_selection() {
    selected_ = dragging_ = false;
    // Resetting both points along with the flags means no stale rectangle can come back.
    start_ = end_ = QPoint();
    item(IDC_PICTURE)->update();
}

void CGCartoonDlg::OnBnClickedImport() {
    const std::optional<cell_rect> cells = selected_cells();
    if (!cells) return;
    const auto row = static_cast<std::size_t>(cells->row), column = static_cast<std::size_t>(cells->column);
    const auto rows = static_cast<std::size_t>(cells->rows), columns = static_cast<std::size_t>(cells->columns);
    // Refused before the chooser opens, so nothing is shown that "应用" would not keep.
    const nes::cg_pictures_t::import_check check = cg_.check_import(chosen_, row, column, rows, columns);
    if (check != nes::cg_pictures_t::import_check::fits) {
        // Any failed check other than room_unfillable shows the too-large message.
        const bool unfillable = check == nes::cg_pictures_t::import_check::room_unfillable;
        framework::ui().message(this,
                                QString::fromUtf8(unfillable ? res::cg_import_room_unfillable : res::cg_import_too_large));
        clear_selection();
        return;
    }
    // The import asks for a picture of exactly the selection's size, 8 pixels per cell.
    const int w = cells->columns * 8, h = cells->rows * 8;
    nes::picture_t picture;
    const framework::import_result got =
        import_picture(picture, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h));
    // Only a failed import is reported; a cancelled one just clears the selection as well.
    if (got == framework::import_result::failed) framework::ui().message(this, QStringLiteral("导入图像失败"));
    if (got != framework::import_result::imported) {
        clear_selection();
        return;
    }
    // The pixels become indices into tile_colors, which is what import_tiles stores.
    const std::vector<std::uint8_t> pixels = quantize_picture(picture, tile_colors(), w, h);
    cg_.import_tiles(chosen_, row, column, rows, columns, pixels);
    // codes_ is reloaded because the import can change which codes the picture uses.
    codes_ = cg_.codes_of(chosen_);
    clear_selection();
    item(IDC_TILES)->update();
}

void CGCartoonDlg::OnOK() {
    // A failed save keeps the dialog open and reuses the too-large message.
    if (!cg_.save()) {
        framework::ui().message(this, QString::fromUtf8(res::cg_import_too_large));
        return;
    }
    EndDialog(IDOK);
}

void CGCartoonDlg::paint_picture(QPainter& p) const {
    QImage img(screen_columns * 8, screen_rows * 8, QImage::Format_RGB32);
    img.fill(Qt::black);
    const nes::cg_picture_t& pic = cg_.picture(chosen_);
    int k = 0;
    // k counts every row even when a row has no tiles, so a missing row stays black instead of
    // moving later rows up.
    for (std::uint16_t address : nes::cg_pictures_t::rows()) {
        const auto it = pic.screen_tiles.find(address);
        if (it != pic.screen_tiles.end())
            for (std::size_t i = 0; i < it->second.size(); ++i)
                put_tile(img, static_cast<int>(i) * 8, k * 8, *it->second[i], picture_colors());
        ++k;
    }
    p.drawImage(QRect(QPoint(0, 0), picture_size), img);
    // The dashed rectangle shows the raw drag in pixels, not the cells it is rounded to.
    if (selected_) {
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        const QPoint a(std::min(start_.x(), end_.x()), std::min(start_.y(), end_.y()));
        const QPoint b(std::max(start_.x(), end_.x()), std::max(start_.y(), end_.y()));
        p.drawRect(QRect(a, b));
    }
}

void CGCartoonDlg::paint_tiles(QPainter& p) const {
    QImage img(16 * 8, 8 * 8, QImage::Format_RGB32);
    img.fill(Qt::black);
    const nes::map_chip_t& set = *cg_.picture(chosen_).tilesets;
    for (int c = 0; c < 128; ++c) {
        const auto code = static_cast<std::uint8_t>(0x80 + c);
        // Only codes in codes_ are drawn; code 0x80 + c sits at column c % 16, row c / 16, so 0x93
        // is at column 3, row 1.
        if (codes_.count(code)) put_tile(img, (c % 16) * 8, (c / 16) * 8, *set.get(code), tile_colors());
    }
    p.drawImage(QRect(QPoint(0, 0), tiles_size), img);
}
