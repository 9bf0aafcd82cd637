/*
 * Lays out the font editor window, paints the shown bank's glyphs and routes user actions to the
 * font_editor it owns. The bank list, the search box, the redraw button and grid clicks each call
 * one editor method and then repaint the grid, which reads the bank and the selection back from
 * the editor. A double-click on a held glyph opens FontInfoDlg and passes its result to
 * apply_edit. OK saves the font into the image and only then closes.
 */
#include "text/font_editor_dlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/image_error.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/paint_area.h"
#include "res/strings.h"
#include "text/font_info_dlg.h"
#include "text/glyph_font.h"
#include "text/pc_glyph_source.h"
#include "text/text_codec.h"

namespace {

// Background colour of the whole dialog, set through its palette.
const QColor around(240, 240, 240);
// In a 24-pixel cell the 16 ink pixels start 5 in and cover 5 to 20. The red frame is drawn from 2
// as a 22-pixel outline covering 2 to 23, so it encloses the ink with a two-pixel gap on each side
// and stays inside its cell.
constexpr int ink_inset = 5;
constexpr int frame_inset = 2;
constexpr int frame_size = 22;

} // namespace

FontEditorDlg::FontEditorDlg(const font_side& side, nes::rom_t& image, nes::glyph_font_t& font,
                             nes::text_codec_t& codec, QWidget* parent)
    : dialog(side.is_talk() ? IDD_TALK : IDD_FIGHT,
             side.is_talk() ? QStringLiteral("字库信息") : QStringLiteral("战斗名字信息"), parent),
      rom_(image), font_(font), editor_(side, font, codec) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, around);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* page = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* bank_row = new QHBoxLayout;
    bank_row->addWidget(new QLabel(QStringLiteral("选择字段:"), this));
    banks_ = add_combo(IDC_BANK);
    bank_row->addWidget(banks_);
    bank_row->addStretch(1);
    left->addLayout(bank_row);
    // Exactly the cells of the grid, so that no point of it lies outside them.
    grid_ = add_paint_area(IDC_GRID, QSize(columns * cell, side.rows() * cell));
    grid_->on_paint = [this](QPainter& p) { paint_grid(p); };
    // Only left presses select, and a left double-click also opens the one-glyph dialog; other
    // buttons and other mouse kinds are ignored.
    grid_->on_mouse = [this](const framework::paint_area::mouse_event& e) {
        if (e.button != Qt::LeftButton) return;
        if (e.kind == framework::paint_area::mouse_kind::press) on_grid_mouse(e.pos, false);
        else if (e.kind == framework::paint_area::mouse_kind::double_click) on_grid_mouse(e.pos, true);
    };
    left->addWidget(grid_);
    left->addStretch(1);
    page->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("搜索汉字："), this));
    right->addWidget(add_edit(IDC_TEXT));
    right->addWidget(add_check(IDC_ADD_NEW, QStringLiteral("当搜索汉字不\n存在时即写入\n字模")));
    right->addWidget(add_button(IDC_REDRAW, QStringLiteral("批量替换")));
    right->addStretch(1);
    right->addWidget(new QLabel(QStringLiteral("提示：双击汉字可更改"), this));
    right->addWidget(add_button(framework::IDOK, QStringLiteral("确定")));
    page->addLayout(right);

    on_picked(IDC_BANK, [this] { OnCbnSelchangeBank(); });
    on_edited(IDC_TEXT, [this] { OnEnChangeText(); });
    on_clicked(IDC_REDRAW, [this] { OnBnClickedRedraw(); });
}

bool FontEditorDlg::OnInitDialog() {
    dialog::OnInitDialog();
    const font_side& side = editor_.side();
    banks_->remove_all();
    for (int bank = 0; bank < side.bank_count(); ++bank)
        banks_->add_item(QString::fromStdString(side.bank_label(bank)), bank);
    // The list and the editor both start on bank 0, so the first paint matches the list.
    banks_->select_code(0);
    editor_.show_bank(0);
    // Adding unknown characters on search is on by default.
    item<QCheckBox>(IDC_ADD_NEW)->setChecked(true);

    const nes::pc_glyph_source_t& source = nes::pc_glyph_source();
    // Only the HZK16 files can be missing; the system font always answers.
    if (source.use_hzk && !source.hzk_file_open())
        framework::ui().message(this, QStringLiteral("字体文件不存在，请另外选择字体"));
    return true;
}

void FontEditorDlg::OnCbnSelchangeBank() {
    const int bank = banks_->code();
    if (bank < 0) return;
    editor_.show_bank(bank);
    grid_->update();
}

void FontEditorDlg::OnEnChangeText() {
    const std::string text = item<QLineEdit>(IDC_TEXT)->text().toStdString();
    const auto result = editor_.search(text, item<QCheckBox>(IDC_ADD_NEW)->isChecked());
    // For the found, located, added and not_drawn results, the list follows the bank the search
    // moved to.
    if (result == font_editor::search_result::ignored) return;
    if (result == font_editor::search_result::no_room) {
        framework::ui().message(this, QStringLiteral("可用地址空间不足，不能扩充，请选择修改"));
        return;
    }
    banks_->select_code(editor_.bank());
    grid_->update();
}

void FontEditorDlg::OnBnClickedRedraw() {
    editor_.redraw_bank([this] {
        // The user watches the bank being redrawn glyph by glyph.
        grid_->repaint();
        // Paint events run between glyphs, while user input waits until the redraw ends.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    grid_->update();
}

int FontEditorDlg::glyph_at(QPoint pos) const {
    if (!grid_->rect().contains(pos)) return -1;
    // For example, point (50, 30) lies in row 30 / 24 = 1 and column 50 / 24 = 2, which is glyph 1
    // * 16 + 2 = 18. The grid's exact size keeps the column below 16.
    return (pos.y() / cell) * columns + pos.x() / cell;
}

void FontEditorDlg::on_grid_mouse(QPoint pos, bool double_click) {
    const int glyph = glyph_at(pos);
    // Only glyphs the bank holds have a code that draws them.
    if (!editor_.select(glyph)) return;
    grid_->update();
    if (double_click) edit_glyph(glyph);
}

void FontEditorDlg::edit_glyph(int glyph) {
    FontInfoDlg dlg(editor_.side(), editor_.glyph(glyph), this);
    // A cancelled dialog changes nothing. apply_edit may still refuse the result, and the grid is
    // repainted either way.
    if (dlg.DoModal() != IDOK) return;
    editor_.apply_edit(glyph, {dlg.glyph(), dlg.character(), dlg.imported()});
    grid_->update();
}

void FontEditorDlg::paint_grid(QPainter& p) const {
    p.fillRect(grid_->rect(), Qt::black);
    p.setPen(Qt::white);
    for (int g = 0; g < editor_.side().rows() * columns; ++g) {
        const nes::glyph_t glyph = editor_.glyph(g);
        // Glyph pixels run row by row, 16 to a row, so pixel i sits at column i % 16 and row i /
        // 16 of its cell's ink area.
        const int left = (g % columns) * cell + ink_inset;
        const int top = (g / columns) * cell + ink_inset;
        for (std::size_t i = 0; i < glyph.size(); ++i)
            if (glyph[i]) p.drawPoint(left + static_cast<int>(i % 16), top + static_cast<int>(i / 16));
    }
    const int s = editor_.selected();
    p.setPen(QColor(255, 0, 0));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline of a w x h rectangle covers w + 1 by h + 1 pixels.
    p.drawRect((s % columns) * cell + frame_inset, (s / columns) * cell + frame_inset, frame_size - 1,
               frame_size - 1);
}

void FontEditorDlg::OnOK() {
    try {
        // When the image is too short for the layout, the message is shown and the dialog stays
        // open with its edits still in the font.
        nes::glyph_font_t::save(rom_, font_, editor_.side().layout());
    } catch (const nes::image_error&) {
        framework::ui().message(this, QString::fromUtf8(res::image_too_short));
        return;
    }
    EndDialog(IDOK);
}
