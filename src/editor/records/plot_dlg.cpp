/*
 * Edits one plot record through member copies. OnInitDialog loads the name into its box and
 * preview, and copies the other fields into members that DoDataExchange ties to the controls.
 * Typing in the name box refreshes the preview. OK checks the numbers first, then has the name
 * encoded and checked for room. Only when both pass does it write everything into the record.
 */
#include "records/plot_dlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "records/plot.h"
#include "records/plot_room_messages.h"

using framework::IDOK;

// name_ gets the fit check and plot_room_messages; preview_ gets only the codec and the talk font.
PlotDlg::PlotDlg(nes::text_codec_t& codec, nes::glyph_font_t& talk_font, nes::plot_t& record,
                 name_fit_check names_fit, QWidget* parent)
    : dialog(template_number, QStringLiteral("计策信息"), parent),
      record_(record),
      name_(codec, talk_font, std::move(names_fit), plot_room_messages),
      preview_(codec, talk_font) {
    auto* grid = new QGridLayout(this);
    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    grid->addWidget(label("名称："), 0, 0);
    grid->addWidget(add_edit(IDC_NAME), 0, 1, 1, 3);
    grid->addWidget(preview_.create(*this, IDC_PREVIEW), 1, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(label("类型："), 2, 0);
    grid->addWidget(add_combo(IDC_TYPE), 2, 1);
    grid->addWidget(label("等级："), 2, 2);
    grid->addWidget(add_combo(IDC_LEVEL), 2, 3);
    grid->addWidget(label("我方SP:"), 3, 0);
    grid->addWidget(add_digits_edit(IDC_OUR_SP), 3, 1);
    grid->addWidget(label("敌方SP:"), 3, 2);
    grid->addWidget(add_digits_edit(IDC_ENEMY_SP), 3, 3);
    grid->addWidget(label("我方选择目标："), 4, 0);
    grid->addWidget(add_combo(IDC_OUR_TARGET), 4, 1);
    grid->addWidget(label("敌方选择目标："), 4, 2);
    grid->addWidget(add_combo(IDC_ENEMY_TARGET), 4, 3);
    QCheckBox* always = add_check(IDC_ALWAYS_SUCCESS, QStringLiteral("必定成功："));
    always->setLayoutDirection(Qt::RightToLeft);  // the text on the left of the box
    grid->addWidget(always, 5, 0, 1, 2, Qt::AlignRight);  // left, the layout being mirrored
    QPushButton* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    grid->addWidget(ok, 5, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // The box is filled by the program; only the user's typing previews.
    on_edited(IDC_NAME, [this] { OnEnChangeName(); });
}

PlotDlg::~PlotDlg() = default;

bool PlotDlg::OnInitDialog() {
    // The name box and preview show the stored name before any typing.
    name_.fill(item<QLineEdit>(IDC_NAME), record_.name);
    preview_.show(record_.name);

    auto* types = item<framework::code_combo>(IDC_TYPE);
    auto* levels = item<framework::code_combo>(IDC_LEVEL);
    auto* ours = item<framework::code_combo>(IDC_OUR_TARGET);
    auto* theirs = item<framework::code_combo>(IDC_ENEMY_TARGET);
    // Clearing first keeps the lists from growing if the dialog is initialised again.
    for (auto* c : {types, levels, ours, theirs}) c->remove_all();
    types->fill_names(nes::plot_type_names);
    // Levels offer every byte value.
    levels->fill_numbers(0, 255);
    ours->fill_names(nes::side_names);
    theirs->fill_names(nes::side_names);

    // Copied first, because these members, not the record, are what DoDataExchange exchanges.
    type_ = record_.type;
    level_ = record_.level;
    our_sp_ = record_.our_sp;
    enemy_sp_ = record_.enemy_sp;
    our_target_ = record_.our_target;
    enemy_target_ = record_.enemy_target;
    always_success_ = record_.always_success;
    // A type or target that no item names shows as its raw value and stays.
    return dialog::OnInitDialog();
}

void PlotDlg::DoDataExchange(framework::data_exchange& dx) {
    // Type, level and the targets travel as item data of their lists; the SP boxes travel as
    // bytes.
    dx.combo_data(IDC_TYPE, type_);
    dx.combo_data(IDC_LEVEL, level_);
    dx.byte(IDC_OUR_SP, our_sp_);
    dx.byte(IDC_ENEMY_SP, enemy_sp_);
    dx.check(IDC_ALWAYS_SUCCESS, always_success_);
    dx.combo_data(IDC_OUR_TARGET, our_target_);
    dx.combo_data(IDC_ENEMY_TARGET, enemy_target_);
}

// Previews the typed text, not the stored name.
void PlotDlg::OnEnChangeName() { preview_.show_typed(name_.typed()); }

void PlotDlg::OnOK() {
    if (!UpdateData(true)) return;  // the range message was shown
    // Checked after the numbers, so a bad number ends OK before the name is encoded and any glyphs
    // are drawn.
    std::optional<nes::game_text_t> name = name_.applied(this);
    if (!name) return;  // the message was shown
    // The record is written only after both checks, so a cancelled or failed OK leaves it
    // unchanged.
    record_.name = std::move(*name);
    record_.type = type_;
    record_.level = level_;
    record_.our_sp = our_sp_;
    record_.always_success = always_success_;
    record_.enemy_sp = enemy_sp_;
    record_.our_target = our_target_;
    record_.enemy_target = enemy_target_;
    EndDialog(IDOK);
}
