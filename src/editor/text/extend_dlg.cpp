#include "text/extend_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/name_failure.h"
#include "framework/paint_area.h"
#include "framework/paint_glyphs.h"
#include "text/name_encoding.h"
#include "text/talk_text_glyphs.h"
#include "text/terrain_ext_names.h"
#include "text/text_codec.h"
#include "text/weapon_ext_names.h"

using framework::IDOK;

namespace {
// Room for ten glyphs in a row, with the painter's margins.
constexpr QSize preview_size(5 + 16 * 10 + 5, 2 + 16 + 2);
} // namespace

ExtendDlg::ExtendDlg(int mode, nes::rom_t& image, nes::text_codec_t& codec, nes::glyph_font_t& talk_font,
                     QWidget* parent)
    : dialog(template_number, QStringLiteral("Dialog"), parent),
      mode_(mode),
      image_(image),
      codec_(codec),
      talk_font_(talk_font) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("名称："), this), 0, 0);
    grid->addWidget(add_combo(IDC_FIELD), 0, 1);
    grid->addWidget(add_edit(IDC_NAME), 1, 0, 1, 2);
    framework::paint_area* area = add_paint_area(IDC_PREVIEW, preview_size);
    grid->addWidget(area, 2, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(add_button(IDOK, QStringLiteral("应用")), 3, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);

    area->on_paint = [this, area](QPainter& p) {
        p.fillRect(area->rect(), Qt::black);
        nes::paint_glyphs(p, glyphs_, area->rect());
    };
    on_picked(IDC_FIELD, [this] { OnCbnSelchangeField(); });
    // The preview encodes as a dry run, which changes nothing, so any change
    // of the box may drive it (the box is never filled by the program).
    connect(item<QLineEdit>(IDC_NAME), &QLineEdit::textChanged, this, [this] { OnEnChangeName(); });
}

ExtendDlg::~ExtendDlg() = default;

std::unique_ptr<nes::fixed_name_table_t> ExtendDlg::read_table() const {
    if (weapons()) return std::make_unique<nes::weapon_ext_names_t>(image_);
    return std::make_unique<nes::terrain_ext_names_t>(image_);
}

bool ExtendDlg::OnInitDialog() {
    dialog::OnInitDialog();
    setWindowTitle(weapons() ? QStringLiteral("武器扩展") : QStringLiteral("地形扩展"));
    const auto table = read_table();
    auto* fields = item<framework::code_combo>(IDC_FIELD);
    fields->remove_all();
    fields->fill_codes(0, static_cast<int>(table->field_count()) - 1);
    fields->select_code(0);
    show_preview(nes::talk_text_glyphs(table->get(0), talk_font_));
    return true;
}

void ExtendDlg::show_preview(std::vector<nes::glyph_t> glyphs) {
    glyphs_ = std::move(glyphs);
    item(IDC_PREVIEW)->update();
}

std::string ExtendDlg::typed_name() const { return item<QLineEdit>(IDC_NAME)->text().toUtf8().toStdString(); }

void ExtendDlg::OnCbnSelchangeField() {
    const int index = item<framework::code_combo>(IDC_FIELD)->code();
    if (index < 0) return;
    show_preview(nes::talk_text_glyphs(read_table()->get(static_cast<std::uint8_t>(index)), talk_font_));
}

void ExtendDlg::OnEnChangeName() {
    // A dry run: typing gives no codes, draws no glyphs and shows no message.
    const nes::talk_name_result_t result = nes::preview_talk_name(typed_name(), codec_, talk_font_);
    if (result.codes.empty()) return;  // ASCII only, nothing typed, or not encodable
    std::vector<nes::glyph_t> glyphs = nes::talk_text_glyphs(result.codes, talk_font_);
    // A character that would get a new code has no glyph in the font yet
    // (its slot holds whatever the image had there): leave its place blank.
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        if (codec_.decode({result.codes[i]}).empty()) glyphs[i].clear();
    show_preview(std::move(glyphs));
}

void ExtendDlg::OnOK() {
    const int index = item<framework::code_combo>(IDC_FIELD)->code();
    if (index < 0) return;
    const auto table = read_table();
    const nes::talk_name_result_t result = nes::encode_talk_name(typed_name(), codec_, talk_font_);
    // On failure the field keeps its name and the user may type another.
    if (framework::show_name_failure(this, result)) return;
    // Everything that may be refused is checked before anything is written.
    if (result.drew_glyphs) image_.require(0, talk_font_.layout.end(), "talk font");
    const auto field = static_cast<std::uint8_t>(index);
    table->set(field, result.codes);  // an empty box clears the field
    table->save_field(field);
    // The new codes reach the character tables at the next save of the image;
    // their glyphs must be in the image by then too.
    if (result.drew_glyphs) nes::glyph_font_t::save(image_, talk_font_, talk_font_.layout);
    EndDialog(IDOK);
}
