/*
 * Lists every map in the hotel table with its price rate. Selecting a row shows that rate in the
 * combo, and picking a rate writes it into hotels_.rates and that row's cell. The image is written
 * only by OnOK.
 */
#include "records/hotel_dlg.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/code_combo.h"
#include "framework/report_list.h"
#include "world/map_row_text.h"

HotelDlg::HotelDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("宿信息"), parent), hotels_(image) {
    auto* top = new QVBoxLayout(this);
    auto* maps = add_report(IDC_MAPS);
    maps->set_columns({{QStringLiteral("地图编号"), 150}, {QStringLiteral("倍率"), 50}});
    maps->setMinimumSize(220, 320);
    top->addWidget(maps);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("价格倍率："), add_combo(IDC_RATE));
    top->addLayout(form);
    top->addWidget(add_button(IDC_APPLY, QStringLiteral("应用")), 0, Qt::AlignRight);

    connect(maps, &framework::report_list::selection_changed, this, [this](int map) {
        // The keys come from hotels_.rates through add_row, so at() finds them.
        if (map >= 0) item<framework::code_combo>(IDC_RATE)->select_code(hotels_.rates.at(static_cast<std::uint8_t>(map)));
    });
    on_picked(IDC_RATE, [this] { OnCbnSelchangeRate(); });
    on_clicked(IDC_APPLY, [this] { OnOK(); });
}

bool HotelDlg::OnInitDialog() {
    // The table is read again from the image each time the dialog is initialised.
    hotels_ = nes::hotel_table_t(*hotels_.rom);
    auto* rate = item<framework::code_combo>(IDC_RATE);
    // 0 to 255 covers every value the one-byte rate can hold.
    rate->fill_numbers(0, 255);
    auto* maps = item<framework::report_list>(IDC_MAPS);
    for (const auto& [map, r] : hotels_.rates) maps->add_row(map, {map_row_text(map), QString::number(r)});
    return dialog::OnInitDialog();
}

void HotelDlg::OnCbnSelchangeRate() {
    auto* maps = item<framework::report_list>(IDC_MAPS);
    const int map = maps->selected_key();
    const int rate = item<framework::code_combo>(IDC_RATE)->code();
    // A rate picked with no row selected changes nothing.
    if (map < 0 || rate < 0) return;
    hotels_.rates.at(static_cast<std::uint8_t>(map)) = static_cast<std::uint8_t>(rate);
    // Only the changed cell is updated, so the selection is kept.
    maps->set_cell(maps->row_of(map), 1, QString::number(rate));
}

void HotelDlg::OnOK() {
    // Saves every rate, changed or not, and then closes the dialog.
    hotels_.save();
    EndDialog(IDOK);
}
