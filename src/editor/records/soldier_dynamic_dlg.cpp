/*
 * Edits the level-up troop increases: one row per key, with one byte per level band, plus a 16-bit
 * base per key. Selecting a row stores its key in key_, sets the band combo to band 0, shows that
 * band's value, and loads the base into its box. Picking a band only shows the stored value;
 * picking a value writes it into the table and its cell; typing the base stores it once it parses
 * in range. OK checks the box through UpdateData and saves the table.
 */
#include "records/soldier_dynamic_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/number_text.h"
#include "framework/report_list.h"

namespace {

constexpr int list_id = 1002;
constexpr int band_id = 1008;
constexpr int value_id = 1009;
constexpr int base_id = 1003;
constexpr int all_id = 1053;
constexpr std::size_t bands = nes::dynamic_soldier_table_t::bands;

// Band b covers levels 10b to 10b + 9, so band 3 is named "30~39".
QString band_name(std::size_t b) { return QString::asprintf("%d~%d", int(10 * b), int(10 * b + 9)); }

} // namespace

SoldierDynamicDlg::SoldierDynamicDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("升级兵力信息"), parent), table_(nes::make_dynamic_soldier_table(image)) {
    auto* grid = new QGridLayout(this);
    auto* list = add_report(list_id);
    // Column 0 is the key, and band b sits in column b + 1, which set_band_cell relies on.
    std::vector<framework::report_list::column> columns{{QStringLiteral("序号"), 50}};
    for (std::size_t b = 0; b < bands; ++b) columns.push_back({band_name(b), 50});
    list->set_columns(columns);
    list->setMinimumSize(580, 320);
    grid->addWidget(list, 0, 0, 1, 7);
    grid->addWidget(new QLabel(QStringLiteral("等级：")), 1, 0);
    grid->addWidget(add_combo(band_id), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("升级兵力：")), 1, 2);
    grid->addWidget(add_combo(value_id), 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("基础兵力：")), 1, 4);
    grid->addWidget(add_digits_edit(base_id), 1, 5);
    grid->addWidget(add_button(all_id, QStringLiteral("一键255")), 2, 0);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    grid->addWidget(ok, 2, 6);

    connect(list, &framework::report_list::selection_changed, this, [this](int key) { OnSelectionChanged(key); });
    on_picked(band_id, [this] { OnCbnSelchangeBand(); });
    on_picked(value_id, [this] { OnCbnSelchangeValue(); });
    on_edited(base_id, [this] { OnEnChangeBase(); });
    on_clicked(all_id, [this] { OnBnClickedAll255(); });
}

bool SoldierDynamicDlg::OnInitDialog() {
    auto* list = item<framework::report_list>(list_id);
    // Cleared first, so running the init again does not add the rows twice.
    list->remove_all();
    for (const auto& [key, row] : table_->increases) {
        QStringList cells{QString::asprintf("%02X", key)};
        for (std::uint8_t v : row) cells << QString::number(v);
        list->add_row(key, cells);
    }
    auto* band = item<framework::code_combo>(band_id);
    auto* value = item<framework::code_combo>(value_id);
    band->remove_all();
    value->remove_all();
    for (std::size_t b = 0; b < bands; ++b) band->add_item(band_name(b), int(b));
    // Values 0 to 255 cover every byte a band entry can hold.
    value->fill_numbers(0, 255);
    return dialog::OnInitDialog();
}

void SoldierDynamicDlg::DoDataExchange(framework::data_exchange& dx) {
    if (key_ < 0) return;
    // Saving only checks the box: the base was stored as the user typed.
    std::uint16_t base = table_->bases.at(key_);
    dx.word(base_id, base);
}

void SoldierDynamicDlg::OnSelectionChanged(int key) {
    // The key is stored even when it is negative, so that every other handler sees no selection
    // and does nothing.
    key_ = key;
    if (key < 0) return;
    // Each new row starts at band 0, so the value combo shows that row's first band.
    item<framework::code_combo>(band_id)->select_code(0);
    item<framework::code_combo>(value_id)->select_code(table_->increases.at(key)[0]);
    // The false argument loads the table's base into the box.
    framework::data_exchange dx(*this, false);
    DoDataExchange(dx);
}

void SoldierDynamicDlg::OnCbnSelchangeBand() {
    const int b = item<framework::code_combo>(band_id)->code();
    if (key_ < 0 || b < 0) return;
    // Only shows the value; changing the band never writes to the table.
    item<framework::code_combo>(value_id)->select_code(table_->increases.at(key_)[std::size_t(b)]);
}

void SoldierDynamicDlg::OnCbnSelchangeValue() {
    const int b = item<framework::code_combo>(band_id)->code();
    const int v = item<framework::code_combo>(value_id)->code();
    if (key_ < 0 || b < 0 || v < 0) return;
    // Stored at once; OK only writes the table into the image.
    table_->increases.at(key_)[std::size_t(b)] = static_cast<std::uint8_t>(v);
    set_band_cell(key_, std::size_t(b));
}

void SoldierDynamicDlg::OnEnChangeBase() {
    if (key_ < 0) return;
    const std::optional<long long> v = framework::parse_integer(item<QLineEdit>(base_id)->text());
    // Unparsable or out-of-range text, such as "70000", leaves the stored base as it was;
    // UpdateData in OK then reports the box.
    if (v && *v >= 0 && *v <= 0xFFFF) table_->bases.at(key_) = static_cast<std::uint16_t>(*v);
}

void SoldierDynamicDlg::OnBnClickedAll255() {
    // Sets every band of every row to 255 and redraws each cell; the bases are left alone.
    for (auto& [key, row] : table_->increases) {
        row.fill(255);
        for (std::size_t b = 0; b < bands; ++b) set_band_cell(key, b);
    }
}

void SoldierDynamicDlg::set_band_cell(int key, std::size_t band) {
    auto* list = item<framework::report_list>(list_id);
    list->set_cell(list->row_of(key), int(band) + 1, QString::number(table_->increases.at(key)[band]));
}

void SoldierDynamicDlg::OnOK() {
    // A box that fails its check keeps the dialog open and writes nothing.
    if (!UpdateData(true)) return;
    table_->save();
    EndDialog(IDOK);
}
