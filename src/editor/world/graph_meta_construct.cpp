/*
 * Builds and runs the graphic composer window: a palette grid, a chip sheet, a part sheet and an
 * element sheet, all backed by one meta_construct_t model that the dialog edits in place. Combo
 * picks and clicks on the sheets write into the model, then rebuild part_images_, a cache holding
 * one rendered QImage per part, and repaint the sheets. The element sheet draws only from that
 * cache, so any edit that can change how a part looks must call rebuild_parts before the element
 * area repaints. Apply calls the model's apply and, when a map editor window was given, posts it a
 * rebuild request.
 */
#include "world/graph_meta_construct.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/picture_quantize.h"
#include "framework/code_combo.h"
#include "framework/colors.h"
#include "framework/nes_color_button.h"
#include "framework/paint_area.h"
#include "framework/paint_tiles.h"
#include "framework/picture_io.h"
#include "framework/post.h"
#include "world/map_graph_dlg.h"

using framework::code_combo;
using framework::paint_area;

namespace {

// Ids of the four chip drop-downs of a part; index k here is the corner k that show_part fills
// from part.chips[k] and that set_part_chip writes.
constexpr int part_chip_ids[] = {GraphMetaConstruct::IDC_PART_TOP_LEFT, GraphMetaConstruct::IDC_PART_TOP_RIGHT,
                                 GraphMetaConstruct::IDC_PART_BOTTOM_LEFT, GraphMetaConstruct::IDC_PART_BOTTOM_RIGHT};
// The element corner ids are consecutive from IDC_ELEMENT_TOP_LEFT; index k is corner k of an
// element, and paint_elements draws it at column k&1, row k/2.
constexpr int element_part_ids[] = {GraphMetaConstruct::IDC_ELEMENT_TOP_LEFT, GraphMetaConstruct::IDC_ELEMENT_TOP_LEFT + 1,
                                    GraphMetaConstruct::IDC_ELEMENT_TOP_LEFT + 2, GraphMetaConstruct::IDC_ELEMENT_TOP_LEFT + 3};
constexpr int chip_count = static_cast<int>(nes::meta_construct_t::chip_count);
// Chip codes start at first_code, so chip cell 5 is shown in the code field as first_code + 5 in
// hex.
constexpr int first_code = nes::meta_construct_t::first_code;

// Two upper-case hex digits of the low byte, zero-padded: 10 gives "0A", and 300 keeps only 44 and
// gives "2C".
QString hex2(int value) { return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QChar('0')).toUpper(); }

// The red frame around a selected cell, one pixel outside its top-left corner.
void frame(QPainter& p, const GraphMetaConstruct::cell_grid& grid, int cell) {
    const QPoint at = grid.origin(cell);
    p.setPen(QColor(255, 0, 0));
    p.setBrush(Qt::NoBrush);
    // With an 18-pixel pitch and a cell origin at x 18, the frame runs from x 17 to 34, around the
    // tile drawn at 18.
    p.drawRect(at.x() - 1, at.y() - 1, grid.pitch - 1, grid.pitch - 1);
}

// Two-by-two drop-down lists for the four corners of a part or an element.
QGridLayout* corners(framework::dialog& d, const int (&ids)[4]) {
    auto* grid = new QGridLayout;
    // Corner k goes to grid row k/2 and column k%2, so corners 0 and 1 make the top row and 2 and
    // 3 the bottom.
    for (int k = 0; k < 4; ++k) grid->addWidget(d.add_combo(ids[k]), k / 2, k % 2);
    return grid;
}

} // namespace

std::optional<int> GraphMetaConstruct::cell_grid::hit(QPoint p) const {
    // Negative coordinates are refused first, because integer division would round them toward
    // zero and report cell 0.
    if (p.x() < 0 || p.y() < 0) return std::nullopt;
    // Cells are numbered row by row: in part_grid (pitch 18, 20 columns) the point (40, 20) gives
    // column 2, row 1, cell 22.
    const int column = p.x() / pitch, row = p.y() / pitch;
    if (column >= columns || row >= rows) return std::nullopt;
    const int cell = row * columns + column;
    // The last row can be part empty: part_grid has 13 rows of 20, 260 places for 256 parts, so
    // its last four places give nothing.
    if (cell >= count) return std::nullopt;
    return cell;
}

// Only lays out the four groups and wires each control to the model; the combo lists and the first
// display are filled in OnInitDialog.
GraphMetaConstruct::GraphMetaConstruct(nes::map_graphics_t& root, nes::palette_store_t& palettes,
                                       std::uint8_t chip_bank, std::uint8_t group, std::uint8_t palette_set,
                                       MapGraphDlg* window)
    : dialog(IDD, QStringLiteral("组成元素"), window), model_(root, palettes, chip_bank, group, palette_set),
      window_(window) {
    // A fixed light grey background filled by the widget itself, whatever the application palette
    // is.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    top->addLayout(left);

    // 调色盘: the palette set, then palettes A to D as rows of colour buttons.
    auto* colors = new QGroupBox(QStringLiteral("调色盘"));
    auto* color_grid = new QGridLayout(colors);
    color_grid->addWidget(add_combo(IDC_PALETTE_SET), 0, 0, 1, 5);
    const char* rows[] = {"A:", "B:", "C:", "D:"};
    for (int p = 0; p < 4; ++p) {
        color_grid->addWidget(new QLabel(QString::fromUtf8(rows[p])), p + 1, 0);
        for (int c = 0; c < 4; ++c) {
            const int k = 4 * p + c;
            // Colour buttons take ids IDC_FIRST_COLOR + 4p + c, which is also the index k into
            // model_.indices; show_colors reads back with the same numbering.
            auto* button = add(IDC_FIRST_COLOR + k, new framework::nes_color_button(this));
            color_grid->addWidget(button, p + 1, c + 1);
            // A picked colour goes straight into the model's index array, and the part cache is
            // rebuilt before the repaint, as after every change that can alter the parts.
            connect(button, &framework::nes_color_button::index_picked, this, [this, k](int index) {
                model_.indices[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(index);
                rebuild_parts();
                redraw();
            });
        }
    }
    left->addWidget(colors);

    // 芯片: the chip bank and its 128 chips.
    auto* chips = new QGroupBox(QStringLiteral("芯片"));
    auto* chip_box = new QGridLayout(chips);
    chip_box->addWidget(add_combo(IDC_CHIP_BANK), 0, 0);
    chip_box->addWidget(add_edit(IDC_CHIP_CODE), 0, 1);
    chip_box->addWidget(new QLabel(QStringLiteral("(8*8)")), 0, 2);
    // The chip area is 16 columns of 18 pixels by 8 rows: 288 by 144 pixels.
    paint_area* chip_area = add_paint_area(IDC_CHIPS, QSize(chip_grid.width(), chip_grid.height()));
    chip_box->addWidget(chip_area, 1, 0, 1, 4);
    chip_box->addWidget(add_button(IDC_IMPORT, QStringLiteral("导入")), 2, 0);
    chip_box->addWidget(add_button(IDC_EXPORT, QStringLiteral("导出")), 2, 1);
    left->addWidget(chips);
    left->addStretch(1);

    // 零件: the group and its 256 parts.
    auto* parts = new QGroupBox(QStringLiteral("零件"));
    auto* part_box = new QGridLayout(parts);
    part_box->addWidget(add_combo(IDC_GROUP), 0, 0);
    part_box->addWidget(add_edit(IDC_PART), 0, 1, Qt::AlignLeft);
    part_box->addWidget(new QLabel(QStringLiteral("组合：")), 1, 0);
    part_box->addLayout(corners(*this, part_chip_ids), 1, 1, Qt::AlignLeft);
    part_box->addWidget(new QLabel(QStringLiteral("属性：")), 2, 0);
    part_box->addWidget(add_combo(IDC_TYPE), 2, 1, Qt::AlignLeft);
    part_box->addWidget(new QLabel(QStringLiteral("调色盘：")), 3, 0);
    part_box->addWidget(add_combo(IDC_PALETTE), 3, 1, Qt::AlignLeft);
    // The part area is 20 columns by 13 rows at 18 pixels: 360 by 234 pixels.
    paint_area* part_area = add_paint_area(IDC_PARTS, QSize(part_grid.width(), part_grid.height()));
    part_box->addWidget(part_area, 4, 0, 1, 3);
    part_box->setColumnStretch(2, 1);
    part_box->setRowStretch(5, 1);
    top->addWidget(parts);

    // 图元: one element bank of the group.
    auto* right = new QGridLayout;
    right->addWidget(new QLabel(QStringLiteral("图元:")), 0, 0);
    right->addWidget(add_combo(IDC_ELEMENT_BANK), 0, 1);
    right->addWidget(add_edit(IDC_ELEMENT), 0, 2);
    right->addWidget(new QLabel(QStringLiteral("组合：")), 1, 0);
    right->addLayout(corners(*this, element_part_ids), 1, 1, 1, 2);
    // The element area is 16 by 16 cells of 33 pixels: 528 pixels square.
    paint_area* element_area = add_paint_area(IDC_ELEMENTS, QSize(element_grid.width(), element_grid.height()));
    right->addWidget(element_area, 2, 0, 1, 4);
    right->addWidget(add_button(IDC_APPLY, QStringLiteral("应用")), 3, 3, Qt::AlignRight);
    right->setColumnStretch(3, 1);
    top->addLayout(right);

    // These three fields only echo the selection on each sheet; the mouse handlers set their text.
    for (int id : {IDC_CHIP_CODE, IDC_PART, IDC_ELEMENT}) {
        item<QLineEdit>(id)->setReadOnly(true);
        item<QLineEdit>(id)->setMaximumWidth(48);
    }

    chip_area->on_paint = [this](QPainter& p) { paint_chips(p); };
    part_area->on_paint = [this](QPainter& p) { paint_parts(p); };
    element_area->on_paint = [this](QPainter& p) { paint_elements(p); };
    // A press selects a chip; a double click selects it and then opens the import for that chip.
    chip_area->on_mouse = [this](const paint_area::mouse_event& e) {
        if (e.button != Qt::LeftButton) return;
        if (e.kind == paint_area::mouse_kind::press) on_chips_mouse(e.pos, false);
        else if (e.kind == paint_area::mouse_kind::double_click) on_chips_mouse(e.pos, true);
    };
    part_area->on_mouse = [this](const paint_area::mouse_event& e) {
        if (e.kind == paint_area::mouse_kind::press && e.button == Qt::LeftButton) on_parts_mouse(e.pos);
    };
    element_area->on_mouse = [this](const paint_area::mouse_event& e) {
        if (e.kind == paint_area::mouse_kind::press && e.button == Qt::LeftButton) on_elements_mouse(e.pos);
    };

    // Changing any of the three banks reloads the model from all three combos together, then
    // refreshes every view.
    for (int id : {IDC_CHIP_BANK, IDC_GROUP, IDC_ELEMENT_BANK}) on_picked(id, [this] { reload(); });
    // A new palette set reloads the sixteen colours, pushes them to the buttons and re-renders the
    // parts that use them.
    on_picked(IDC_PALETTE_SET, [this] {
        model_.load_colors(static_cast<std::uint8_t>(item<code_combo>(IDC_PALETTE_SET)->code(0)));
        show_colors();
        rebuild_parts();
        redraw();
    });
    // Type and palette picks change the part selected on the sheet; part_changed repaints the part
    // and element sheets but not the chips.
    on_picked(IDC_TYPE, [this] {
        model_.set_part_type(static_cast<std::uint8_t>(part_), static_cast<std::uint8_t>(item<code_combo>(IDC_TYPE)->code(0)));
        part_changed();
    });
    on_picked(IDC_PALETTE, [this] {
        model_.set_part_palette(static_cast<std::uint8_t>(part_),
                                static_cast<std::uint8_t>(item<code_combo>(IDC_PALETTE)->code(0)));
        part_changed();
    });
    for (std::size_t k = 0; k < 4; ++k) {
        on_picked(part_chip_ids[k], [this, k] {
            const int code = item<code_combo>(part_chip_ids[k])->code();
            // A negative code is skipped rather than cast to a byte, leaving the part as it was.
            if (code < 0) return;
            model_.set_part_chip(static_cast<std::uint8_t>(part_), k, static_cast<std::uint8_t>(code));
            part_changed();
        });
        on_picked(element_part_ids[k], [this, k] {
            const int code = item<code_combo>(element_part_ids[k])->code();
            if (code < 0) return;
            // An element corner is written straight into the model; the parts themselves do not
            // change, so only the element area repaints.
            model_.elements[static_cast<std::size_t>(element_)][k] = static_cast<std::uint8_t>(code);
            item<paint_area>(IDC_ELEMENTS)->update();
        });
    }
    on_clicked(IDC_IMPORT, [this] { OnBnClickedImport(); });
    on_clicked(IDC_EXPORT, [this] { OnBnClickedExport(); });
    on_clicked(IDC_APPLY, [this] { OnBnClickedApply(); });
}

bool GraphMetaConstruct::OnInitDialog() {
    dialog::OnInitDialog();
    // Palette sets run from 0x00 to 0xBF, chip banks to 0x14, groups to 0x0A and element banks to
    // 0x01.
    item<code_combo>(IDC_PALETTE_SET)->fill_codes(0x00, 0xBF);
    item<code_combo>(IDC_CHIP_BANK)->fill_codes(0x00, 0x14);
    item<code_combo>(IDC_GROUP)->fill_codes(0x00, 0x0A);
    item<code_combo>(IDC_ELEMENT_BANK)->fill_codes(0x00, 0x01);
    // The palette set, chip bank and group open on the values the dialog was created with; the
    // element bank always opens on 0.
    item<code_combo>(IDC_PALETTE_SET)->show_value(model_.opening_palette_set);
    item<code_combo>(IDC_CHIP_BANK)->show_value(model_.opening_chip_bank);
    item<code_combo>(IDC_GROUP)->show_value(model_.opening_group);
    item<code_combo>(IDC_ELEMENT_BANK)->select_code(0);

    const char* types[] = {"可移动", "可移动", "可跳转", "禁止"};
    const char* palettes[] = {"A", "B", "C", "D"};
    // Both lists carry codes 0 to 3, the same two-bit values show_part selects from a part's type
    // and attribute.
    for (int i = 0; i < 4; ++i) {
        item<code_combo>(IDC_TYPE)->add_item(QString::fromUtf8(types[i]), i);
        item<code_combo>(IDC_PALETTE)->add_item(QString::fromUtf8(palettes[i]), i);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        // Part corners may name only chips 0x80 to 0xFF, while element corners may name any of the
        // 256 parts.
        item<code_combo>(part_chip_ids[k])->fill_codes(0x80, 0xFF);
        item<code_combo>(element_part_ids[k])->fill_codes(0x00, 0xFF);
    }

    // The combos and buttons are filled from the model before the part cache is built and the
    // sheets are drawn.
    show_colors();
    show_part();
    show_element();
    rebuild_parts();
    redraw();
    // The code of the selected chip, as a click on it shows it.
    item<QLineEdit>(IDC_CHIP_CODE)->setText(hex2(first_code + chip_));
    item<QLineEdit>(IDC_PART)->setText(hex2(part_));
    item<QLineEdit>(IDC_ELEMENT)->setText(hex2(element_));
    return true;
}

// ---------------------------------------------------------------- showing

void GraphMetaConstruct::reload() {
    // Each combo falls back to the model's current value when it gives no code, so an empty pick
    // keeps what is loaded.
    model_.reload(static_cast<std::uint8_t>(item<code_combo>(IDC_CHIP_BANK)->code(model_.chip_bank)),
                  static_cast<std::uint8_t>(item<code_combo>(IDC_GROUP)->code(model_.group)),
                  static_cast<std::uint8_t>(item<code_combo>(IDC_ELEMENT_BANK)->code(model_.element_bank)));
    show_part();
    show_element();
    rebuild_parts();
    redraw();
}

void GraphMetaConstruct::show_part() {
    const auto& part = model_.parts[static_cast<std::size_t>(part_)];
    for (std::size_t k = 0; k < 4; ++k) item<code_combo>(part_chip_ids[k])->show_value(part.chips[k]);
    // Only the two low bits pick the list entry: a type of 6 shows as entry 2.
    item<code_combo>(IDC_TYPE)->select_code(part.type & 3);
    item<code_combo>(IDC_PALETTE)->select_code(part.attribute & 3);
}

void GraphMetaConstruct::show_element() {
    const auto& element = model_.elements[static_cast<std::size_t>(element_)];
    for (std::size_t k = 0; k < 4; ++k)
        item<code_combo>(element_part_ids[k])->select_code(element[k]);
}

void GraphMetaConstruct::show_colors() {
    for (int k = 0; k < 16; ++k)
        item<framework::nes_color_button>(IDC_FIRST_COLOR + k)->set_index(model_.indices[static_cast<std::size_t>(k)]);
}

void GraphMetaConstruct::rebuild_parts() {
    // The cache is cleared and rebuilt in full, one image per part the model renders, in part
    // order.
    part_images_.clear();
    for (const auto& picture : model_.render_parts()) part_images_.push_back(framework::to_qimage(*picture));
}

void GraphMetaConstruct::part_changed() {
    // Chips are untouched by a part edit, so the chip area is not repainted here.
    rebuild_parts();
    item<paint_area>(IDC_PARTS)->update();
    item<paint_area>(IDC_ELEMENTS)->update();
}

void GraphMetaConstruct::redraw() {
    for (int id : {IDC_CHIPS, IDC_PARTS, IDC_ELEMENTS}) item<paint_area>(id)->update();
}

// ---------------------------------------------------------------- mouse

void GraphMetaConstruct::on_chips_mouse(QPoint p, bool double_click) {
    const auto cell = chip_grid.hit(p);
    // Clicks between or beyond the cells change nothing.
    if (!cell) return;
    chip_ = *cell;
    item<QLineEdit>(IDC_CHIP_CODE)->setText(hex2(first_code + chip_));
    item<paint_area>(IDC_CHIPS)->update();
    // The import then goes into the chip that was just selected.
    if (double_click) OnBnClickedImport();
}

void GraphMetaConstruct::on_parts_mouse(QPoint p) {
    const auto cell = part_grid.hit(p);
    if (!cell) return;
    part_ = *cell;
    // The combos of the newly selected part are loaded before its code is shown.
    show_part();
    item<QLineEdit>(IDC_PART)->setText(hex2(part_));
    item<paint_area>(IDC_PARTS)->update();
}

void GraphMetaConstruct::on_elements_mouse(QPoint p) {
    const auto cell = element_grid.hit(p);
    if (!cell) return;
    element_ = *cell;
    show_element();
    item<QLineEdit>(IDC_ELEMENT)->setText(hex2(element_));
    item<paint_area>(IDC_ELEMENTS)->update();
}

// ---------------------------------------------------------------- painting

void GraphMetaConstruct::paint_chips(QPainter& p) const {
    p.fillRect(0, 0, chip_grid.width(), chip_grid.height(), Qt::black);
    // Every chip is drawn with palette A, at scale 2, into its cell of the grid.
    const auto colors = model_.palette_a();
    for (int i = 0; i < chip_count; ++i) {
        const QPoint at = chip_grid.origin(i);
        framework::paint_tile(p, model_.chip(static_cast<std::size_t>(i)), at.x(), at.y(), 2, colors);
    }
    // The selection frame is drawn last so that it stays on top of the tiles.
    frame(p, chip_grid, chip_);
}

void GraphMetaConstruct::paint_parts(QPainter& p) const {
    p.fillRect(0, 0, part_grid.width(), part_grid.height(), Qt::black);
    // How many parts are drawn follows the cache, so an empty cache leaves a black sheet with only
    // the frame.
    for (int i = 0; i < static_cast<int>(part_images_.size()); ++i)
        p.drawImage(part_grid.origin(i), part_images_[static_cast<std::size_t>(i)]);
    frame(p, part_grid, part_);
}

void GraphMetaConstruct::paint_elements(QPainter& p) const {
    p.fillRect(0, 0, element_grid.width(), element_grid.height(), Qt::black);
    // Elements are drawn only when the cache holds one image per part, because each corner indexes
    // the cache by its part code.
    if (part_images_.size() == model_.parts.size())
        for (int i = 0; i < element_grid.count; ++i) {
            const QPoint at = element_grid.origin(i);
            const auto& element = model_.elements[static_cast<std::size_t>(i)];
            for (int k = 0; k < 4; ++k)
                p.drawImage(at + QPoint((k & 1) * 16, (k / 2) * 16), part_images_[element[static_cast<std::size_t>(k)]]);
        }
    frame(p, element_grid, element_);
}

// ---------------------------------------------------------------- buttons

void GraphMetaConstruct::OnBnClickedImport() {
    nes::picture_t picture;
    // The imported picture is taken as 8 by 8 pixels, the size of one chip.
    const framework::import_result got = framework::import_picture(picture, 8, 8);
    if (got == framework::import_result::failed) framework::ui().message(this, QStringLiteral("导入图像失败"));
    // Only a completed import goes on; a failure shows a message first, and any other result
    // returns without one.
    if (got != framework::import_result::imported) return;
    // The picture is reduced to palette A, the palette the chip sheet is drawn with, and stored in
    // the selected chip.
    model_.set_chip(static_cast<std::size_t>(chip_), nes::quantize_picture(picture, model_.palette_a(), 8, 8));
    rebuild_parts();
    redraw();
}

void GraphMetaConstruct::OnBnClickedExport() {
    nes::picture_t picture(8, 8);
    // The selected chip is drawn with palette A into an 8 by 8 picture, the same colours the sheet
    // shows.
    framework::put_tile(picture, model_.chip(static_cast<std::size_t>(chip_)), 0, 0, model_.palette_a());
    if (!framework::export_picture(picture)) framework::ui().message(this, QStringLiteral("导出图像文件失败！"));
}

void GraphMetaConstruct::OnBnClickedApply() {
    model_.apply();
    // Without a map editor window, apply still happens but nothing is asked to redraw.
    if (!window_) return;
    // The request is computed now and captured by value, so the posted call does not read the
    // model later.
    const std::uint32_t request = model_.rebuild_request();
    framework::post(window_, [w = window_, request] { w->UM_MAP_REBUILD(request); });
}
