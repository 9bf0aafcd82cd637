/*
 * A list of keyed numbers with a single value box, driven entirely by a binding that the derived
 * dialog must hand to bind() before OnInitDialog runs. Selecting a row loads its value into the
 * box. Typing a value in range stores it in the model and its cell. OK checks the box again and
 * calls the binding's save.
 */
#include "records/soldier_value_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/data_exchange.h"
#include "framework/number_text.h"
#include "framework/report_list.h"

namespace {

constexpr int list_id = 1002;
constexpr int value_id = 1003;

} // namespace

SoldierValueDlg::SoldierValueDlg(const layout_t& layout, QWidget* parent)
    : dialog(layout.template_id, layout.caption, parent) {
    auto* grid = new QGridLayout(this);
    auto* list = add_report(list_id);
    list->set_columns({{layout.key_header, 50}, {layout.value_header, 100}});
    list->setMinimumHeight(300);
    grid->addWidget(list, 0, 0, 1, 3);
    grid->addWidget(new QLabel(layout.label), 1, 0);
    grid->addWidget(add_digits_edit(value_id), 1, 1);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    grid->addWidget(ok, 1, 2);

    connect(list, &framework::report_list::selection_changed, this, [this](int key) { OnSelectionChanged(key); });
    on_edited(value_id, [this] { OnEnChangeValue(); });
}

bool SoldierValueDlg::OnInitDialog() {
    auto* list = item<framework::report_list>(list_id);
    list->remove_all();
    // Rows appear in the binding's order, each showing its first cell and the current value in
    // decimal.
    for (const auto& [key, first] : binding_.rows) list->add_row(key, {first, QString::number(binding_.value(key))});
    list->select_first_row();
    return dialog::OnInitDialog();
}

void SoldierValueDlg::DoDataExchange(framework::data_exchange& dx) {
    if (key_ < 0) return;
    // Typed values are stored as they come; saving stores the box too, so
    // that a value set without key presses is not lost. A box still showing
    // what was loaded gives the value back unchanged.
    long long shown = binding_.value(key_);
    // The box is checked against 0 to the binding's max.
    dx.number(value_id, shown, 0, binding_.max);
    // The value is written back only on a save that passed the check; loading just fills the box.
    if (dx.saving() && !dx.failed()) binding_.value(key_) = static_cast<std::uint32_t>(shown);
}

void SoldierValueDlg::OnSelectionChanged(int key) {
    key_ = key;
    if (key < 0) return;
    framework::data_exchange dx(*this, false);
    DoDataExchange(dx);
}

void SoldierValueDlg::OnEnChangeValue() {
    if (key_ < 0) return;
    const std::optional<long long> v = framework::parse_integer(item<QLineEdit>(value_id)->text());
    // Text outside 0 to max is ignored: with max 65535, typing "70000" leaves both the value and
    // the cell unchanged.
    if (!v || *v < 0 || *v > binding_.max) return;
    binding_.value(key_) = static_cast<std::uint32_t>(*v);
    auto* list = item<framework::report_list>(list_id);
    list->set_cell(list->row_of(key_), 1, QString::number(*v));
}

void SoldierValueDlg::OnOK() {
    if (!UpdateData(true)) return;
    binding_.save();
    EndDialog(IDOK);
}
