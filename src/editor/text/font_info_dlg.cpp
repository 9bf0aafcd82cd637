/*
 * Runs the glyph dialog, with a 30 x 30 preview on the left and a character field plus import,
 * export and OK buttons on the right. The shown glyph_ comes from one of three places: a typed
 * character drawn at the chosen size, a 16 x 16 picture reduced to ink and paper, or the glyph the
 * dialog opened with. character_ and imported_ record which one gave it, so an edit that draws
 * nothing falls back to the imported picture before the original. Every change repaints the
 * preview through paint_preview.
 */
#include "text/font_info_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "core/picture_quantize.h"
#include "framework/paint_area.h"
#include "framework/picture_io.h"
#include "text/font_glyph_drawing.h"
#include "text/pc_glyph_source.h"

namespace {

// The preview is 30 pixels wide: a 7-pixel black border, then the 16-pixel glyph, then 7 more
// pixels (7 + 16 + 7 = 30).
constexpr int preview_size = 30;
constexpr int preview_inset = 7;
// These colours make up the four-entry palette that an imported picture is quantized against.
constexpr nes::colorref black = nes::rgb(0, 0, 0);
constexpr nes::colorref white = nes::rgb(255, 255, 255);

} // namespace

FontInfoDlg::FontInfoDlg(const font_side& side, nes::glyph_t glyph, QWidget* parent)
    : dialog(IDD, QStringLiteral("修改字模"), parent), side_(side), original_(glyph), glyph_(std::move(glyph)) {
    auto* page = new QHBoxLayout(this);
    preview_ = add_paint_area(IDC_PREVIEW, QSize(preview_size, preview_size));
    preview_->on_paint = [this](QPainter& p) { paint_preview(p); };
    page->addWidget(preview_, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    auto* text_row = new QHBoxLayout;
    text_row->addWidget(new QLabel(QStringLiteral("输入汉字："), this));
    text_row->addWidget(add_edit(IDC_TEXT));
    right->addLayout(text_row);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_button(IDC_IMPORT, QStringLiteral("导入字模")));
    buttons->addWidget(add_button(IDC_EXPORT, QStringLiteral("导出字模")));
    buttons->addWidget(add_button(framework::IDOK, QStringLiteral("确定")));
    right->addLayout(buttons);
    page->addLayout(right);

    on_edited(IDC_TEXT, [this] { OnEnChangeText(); });
    on_clicked(IDC_IMPORT, [this] { OnBnClickedImport(); });
    on_clicked(IDC_EXPORT, [this] { OnBnClickedExport(); });
}

bool FontInfoDlg::OnInitDialog() {
    dialog::OnInitDialog();
    const nes::pc_glyph_source_t& source = nes::pc_glyph_source();
    // Only the HZK16 files can be missing; the system font always answers.
    if (source.use_hzk && !source.hzk_file_open()) {
        framework::ui().message(this, QStringLiteral("打开HZK16字库文件失败, 不能输入汉字进行转换"));
        // Only the field is disabled, so import, export and OK still work without the HZK16 files.
        enable(IDC_TEXT, false);
    }
    return true;
}

void FontInfoDlg::paint_preview(QPainter& p) const {
    p.fillRect(0, 0, preview_size, preview_size, Qt::black);
    p.setPen(Qt::white);
    // Pixel i goes to column i % 16 and row i / 16, offset by the inset; for example pixel 37
    // lands at (7 + 5, 7 + 2).
    for (std::size_t i = 0; i < glyph_.size() && i < nes::glyph_pixels; ++i)
        if (glyph_[i])
            p.drawPoint(preview_inset + static_cast<int>(i % 16), preview_inset + static_cast<int>(i / 16));
}

void FontInfoDlg::OnEnChangeText() {
    const std::string text = item<QLineEdit>(IDC_TEXT)->text().toStdString();
    // Only one character that the tables can hold may give the glyph, and
    // only when the source really drew it; anything else shows again what OK
    // would keep, so the mapping never takes a text that drew nothing.
    nes::pc_glyph_t drawn;
    if (side_.is_single_char(text)) drawn = draw_sized_glyph(text);
    if (drawn.drawn) {
        glyph_ = drawn.pixels;
        character_ = text;
        imported_ = false;
    } else {
        character_.clear();
        // An imported picture stays shown when the text later stops drawing; only a glyph drawn
        // from a character falls back to original_.
        if (!imported_) glyph_ = original_;
    }
    preview_->update();
}

void FontInfoDlg::OnBnClickedImport() {
    nes::picture_t picture;
    // A cancelled chooser or an unreadable file keeps what is shown.
    if (!framework::import_picture_or_tell(this, picture, 16, 16)) return;
    // The picture is cut to 16 x 16 pixel values against the black-and-white palette.
    glyph_ = nes::quantize_picture(picture, {black, white, black, white}, 16, 16);
    imported_ = true;
    // An imported glyph belongs to no character, so character() reports empty and OK maps nothing.
    character_.clear();
    preview_->update();
}

void FontInfoDlg::OnBnClickedExport() {
    // The export writes the glyph as a 16 x 16 white-on-black picture; only a failed export is
    // reported.
    if (!framework::export_picture(glyph_picture(glyph_)))
        framework::ui().message(this, QStringLiteral("导出字模失败"));
}
