#include "text/extend_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/name_failure.h"
#include "text/name_encoding.h"
#include "text/terrain_ext_names.h"
#include "text/text_codec.h"
#include "text/weapon_ext_names.h"

using framework::IDOK;

ExtendDlg::ExtendDlg(int mode, nes::rom_t& image, nes::text_codec_t& codec, nes::glyph_font_t& talk_font,
                     QWidget* parent)
    : dialog(template_number, QStringLiteral("Dialog"), parent),
      mode_(mode),
      rom_(image),
      codec_(codec),
      talk_font_(talk_font),
      preview_(codec, talk_font) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("名称："), this), 0, 0);
    grid->addWidget(add_combo(IDC_FIELD), 0, 1);
    grid->addWidget(add_edit(IDC_NAME), 1, 0, 1, 2);
    grid->addWidget(preview_.create(*this, IDC_PREVIEW), 2, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(add_button(IDOK, QStringLiteral("应用")), 3, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);

    on_picked(IDC_FIELD, [this] { OnCbnSelchangeField(); });
    // The preview encodes as a dry run, which changes nothing, so any change
    // of the box may drive it (the box is never filled by the program).
    connect(item<QLineEdit>(IDC_NAME), &QLineEdit::textChanged, this, [this] { preview_.show_typed(typed_name()); });
}

ExtendDlg::~ExtendDlg() = default;

std::unique_ptr<nes::fixed_name_table_t> ExtendDlg::read_table() const {
    if (weapons()) return std::make_unique<nes::weapon_ext_names_t>(rom_);
    return std::make_unique<nes::terrain_ext_names_t>(rom_);
}

bool ExtendDlg::OnInitDialog() {
    dialog::OnInitDialog();
    setWindowTitle(weapons() ? QStringLiteral("武器扩展") : QStringLiteral("地形扩展"));
    const auto table = read_table();
    auto* fields = item<framework::code_combo>(IDC_FIELD);
    fields->remove_all();
    fields->fill_codes(0, static_cast<int>(table->field_count()) - 1);
    fields->select_code(0);
    preview_.show(table->get(0));
    return true;
}

std::string ExtendDlg::typed_name() const { return item<QLineEdit>(IDC_NAME)->text().toUtf8().toStdString(); }

void ExtendDlg::OnCbnSelchangeField() {
    const int index = item<framework::code_combo>(IDC_FIELD)->code();
    if (index < 0) return;
    preview_.show(read_table()->get(static_cast<std::uint8_t>(index)));
}

void ExtendDlg::OnOK() {
    const int index = item<framework::code_combo>(IDC_FIELD)->code();
    if (index < 0) return;
    const auto table = read_table();
    const nes::talk_name_result_t result = nes::encode_talk_name(typed_name(), codec_, talk_font_);
    // On failure the field keeps its name and the user may type another.
    if (framework::show_name_failure(this, result)) return;
    // Everything that may be refused is checked before anything is written.
    if (result.drew_glyphs) rom_.require(0, talk_font_.layout.end(), "talk font");
    const auto field = static_cast<std::uint8_t>(index);
    table->set(field, result.codes);  // an empty box clears the field
    table->save_field(field);
    // The new codes reach the character tables at the next save of the image;
    // their glyphs must be in the image by then too.
    if (result.drew_glyphs) nes::glyph_font_t::save(rom_, talk_font_, talk_font_.layout);
    EndDialog(IDOK);
}
