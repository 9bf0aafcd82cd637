/*
 * Edits a level table whose values each pack an attack and a defence byte. The list has one row
 * per level, keyed by the level number. Selecting a row copies both halves into the boxes. Each
 * keystroke that parses as a byte is packed back into table_ and into the row's cell at once. OK
 * reads both boxes again with a range check, stores them for the selected level, saves the whole
 * table and closes.
 */
#include "records/other_hero_dlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/number_text.h"
#include "framework/report_list.h"

namespace {
// Upper bound for both boxes in OK, the same 0-255 range that typing keeps.
constexpr long long max_byte = 0xFF;
using table_t = nes::minor_soldier_table_t;
}

OtherHeroDlg::OtherHeroDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("杂鱼信息"), parent), table_(image) {
    auto* top = new QVBoxLayout(this);
    auto* list = add_report(IDC_LEVELS);
    list->set_columns({{QStringLiteral("等级"), 50}, {QStringLiteral("攻击力"), 100}, {QStringLiteral("防御力"), 100}});
    list->setMinimumSize(270, 320);
    top->addWidget(list);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("攻击："), add_edit(IDC_ATTACK));
    form->addRow(QStringLiteral("防御："), add_edit(IDC_DEFENCE));
    top->addLayout(form);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    top->addWidget(ok, 0, Qt::AlignRight);

    connect(list, &framework::report_list::selection_changed, this, [this](int level) { show_level(level); });
    on_edited(IDC_ATTACK, [this] { OnEnChange(true); });
    on_edited(IDC_DEFENCE, [this] { OnEnChange(false); });
}

bool OtherHeroDlg::OnInitDialog() {
    auto* list = item<framework::report_list>(IDC_LEVELS);
    for (const auto& [level, value] : table_.values)
        list->add_row(level, {framework::hex2(level), QString::number(table_t::attack(value)),
                              QString::number(table_t::defence(value))});
    list->select_first_row();
    return dialog::OnInitDialog();
}

void OtherHeroDlg::show_level(int level) {
    // A negative key means no row is selected.
    if (level < 0) return;
    const std::uint16_t value = table_.values.at(static_cast<std::uint8_t>(level));
    item<QLineEdit>(IDC_ATTACK)->setText(QString::number(table_t::attack(value)));
    item<QLineEdit>(IDC_DEFENCE)->setText(QString::number(table_t::defence(value)));
}

void OtherHeroDlg::OnEnChange(bool attack) {
    auto* list = item<framework::report_list>(IDC_LEVELS);
    const int level = list->selected_key();
    if (level < 0) return;
    // While the user types, only a value 0-255 is taken; the apply button
    // reports the rest.
    const auto typed = framework::parse_byte(item<QLineEdit>(attack ? IDC_ATTACK : IDC_DEFENCE)->text());
    if (!typed) return;
    // Only the typed half changes and the other is taken from the stored value. For example,
    // typing 40 in the attack box of a level with defence 12 stores value_of(40, 12).
    std::uint16_t& value = table_.values.at(static_cast<std::uint8_t>(level));
    value = attack ? table_t::value_of(*typed, table_t::defence(value))
                   : table_t::value_of(table_t::attack(value), *typed);
    // Row keys are levels, so row_of finds the row and the column constant picks the cell.
    list->set_cell(list->row_of(level), attack ? COL_ATTACK : COL_DEFENCE, QString::number(*typed));
}

void OtherHeroDlg::OnOK() {
    // With no row selected, OK skips the boxes and only saves.
    if (const int level = item<framework::report_list>(IDC_LEVELS)->selected_key(); level >= 0) {
        // The boxes count as they stand, not only as far as key presses
        // stored them: a value set in any other way is applied too. Boxes
        // left as they were shown give the level its own value back.
        const auto attack = checked_number(IDC_ATTACK, 0, max_byte);
        // An empty result ends OK with the table unsaved and the dialog still open.
        if (!attack) return;
        const auto defence = checked_number(IDC_DEFENCE, 0, max_byte);
        if (!defence) return;
        table_.values.at(static_cast<std::uint8_t>(level)) =
            table_t::value_of(static_cast<std::uint8_t>(*attack), static_cast<std::uint8_t>(*defence));
    }
    // Writes every level, including those changed by typing while other rows were selected.
    table_.save();
    EndDialog(IDOK);
}
