/*
 * Edits the level and price of each map's training hall. The report lists one row per hall, keyed
 * by map number. Selecting a row loads its values into the level combo and price box, and edits
 * there write into halls_ and refresh the row at once. halls_ is reread from the image in
 * OnInitDialog. The apply button runs OnOK, which saves every hall and closes.
 */
#include "records/practice_dlg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "world/map_row_text.h"

namespace {
// Prices are stored in 16 bits.
constexpr long long max_price = 0xFFFF;
}

PracticeDlg::PracticeDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("训练所"), parent), halls_(image) {
    auto* top = new QVBoxLayout(this);
    auto* maps = add_report(IDC_MAPS);
    maps->set_columns({{QStringLiteral("地图编号"), 130}, {QStringLiteral("等级"), 100}, {QStringLiteral("金钱"), 100}});
    maps->setMinimumSize(350, 320);
    top->addWidget(maps);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("等级："), add_combo(IDC_LEVEL));
    form->addRow(QStringLiteral("金钱："), add_digits_edit(IDC_PRICE));
    top->addLayout(form);
    top->addWidget(add_button(IDC_APPLY, QStringLiteral("应用")), 0, Qt::AlignRight);

    connect(maps, &framework::report_list::selection_changed, this, [this](int map) { show_map(map); });
    on_picked(IDC_LEVEL, [this] { OnCbnSelchangeLevel(); });
    on_edited(IDC_PRICE, [this] { OnEnChangePrice(); });
    on_clicked(IDC_APPLY, [this] { OnOK(); });
}

bool PracticeDlg::OnInitDialog() {
    // Rereads the table from the image it was built on, so the dialog starts from what the image
    // holds.
    halls_ = nes::practice_table_t(*halls_.rom);
    auto* level = item<framework::code_combo>(IDC_LEVEL);
    // Every level from 0 to 255 is offered, the full range of the byte field.
    level->fill_numbers(0, 255);
    auto* maps = item<framework::report_list>(IDC_MAPS);
    for (const auto& [map, hall] : halls_.halls) {
        // Only the map column is set here, and write_row fills the level and price.
        maps->add_row(map, {map_row_text(map), {}, {}});
        write_row(map);
    }
    maps->select_first_row();
    return dialog::OnInitDialog();
}

void PracticeDlg::write_row(int map) {
    auto* maps = item<framework::report_list>(IDC_MAPS);
    // at() throws for a map with no hall, and every caller passes a key taken from the report
    // rows.
    const nes::practice_t& hall = halls_.halls.at(static_cast<std::uint8_t>(map));
    const int row = maps->row_of(map);
    maps->set_cell(row, 1, QString::number(hall.level));
    maps->set_cell(row, 2, QString::number(hall.price));
}

void PracticeDlg::show_map(int map) {
    // A negative key means no row is selected.
    if (map < 0) return;
    const nes::practice_t& hall = halls_.halls.at(static_cast<std::uint8_t>(map));
    item<framework::code_combo>(IDC_LEVEL)->select_code(hall.level);
    item<QLineEdit>(IDC_PRICE)->setText(QString::number(hall.price));
}

void PracticeDlg::OnCbnSelchangeLevel() {
    const int map = item<framework::report_list>(IDC_MAPS)->selected_key();
    const int level = item<framework::code_combo>(IDC_LEVEL)->code();
    // With no selected row or no picked level, the hall stays unchanged.
    if (map < 0 || level < 0) return;
    halls_.halls.at(static_cast<std::uint8_t>(map)).level = static_cast<std::uint8_t>(level);
    write_row(map);
}

void PracticeDlg::OnEnChangePrice() {
    const int map = item<framework::report_list>(IDC_MAPS)->selected_key();
    if (map < 0) return;
    // While the user types, only a valid price is taken; the row keeps
    // showing what is stored.
    const auto price = framework::parse_integer(item<QLineEdit>(IDC_PRICE)->text());
    if (!price || *price < 0 || *price > max_price) return;
    halls_.halls.at(static_cast<std::uint8_t>(map)).price = static_cast<std::uint16_t>(*price);
    write_row(map);
}

void PracticeDlg::OnOK() {
    // A price box that holds something other than a valid price refuses the
    // apply, as a field of the dialog would; a valid one is stored, however
    // it was set.
    const int map = item<framework::report_list>(IDC_MAPS)->selected_key();
    // An empty price box is skipped and the stored price kept. Otherwise an invalid price cancels
    // the apply.
    if (map >= 0 && !item<QLineEdit>(IDC_PRICE)->text().isEmpty()) {
        const std::optional<long long> price = checked_number(IDC_PRICE, 0, max_price);
        if (!price) return;
        halls_.halls.at(static_cast<std::uint8_t>(map)).price = static_cast<std::uint16_t>(*price);
    }
    halls_.save();
    EndDialog(IDOK);
}
