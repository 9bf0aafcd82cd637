#include "story/init_product_dlg.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "framework/up_down.h"
#include "records/goods_table.h"

namespace {

constexpr int IDC_LIST = 1002;
constexpr int IDC_APPLY = 1053;
constexpr int item_ids[] = {1008, 1009, 1010, 1011, 1012, 1013};
constexpr int count_ids[] = {1003, 1004, 1005, 1006, 1007, 1014};
constexpr int spin_ids[] = {1017, 1018, 1019, 1020, 1021, 1022};
// The last set holds one item: its other controls are shown but disabled.
constexpr int single_item_row = 6;
constexpr std::size_t pairs = nes::init_goods_table_t::pair_count;

} // namespace

InitProductDlg::InitProductDlg(nes::rom_t& image, nes::text_codec_t& codec, QWidget* parent)
    : dialog(template_number, QStringLiteral("初始物品信息"), parent), codec_(codec),
      table_(nes::make_init_goods_table(image)), goods_(nes::goods_table_t(image).goods) {
    auto* grid = new QGridLayout(this);
    auto* list = add_report(IDC_LIST);
    list->set_columns({{QStringLiteral("物品"), 400}});
    list->setMinimumSize(420, 200);
    grid->addWidget(list, 0, 0, 1, 4);
    for (std::size_t j = 0; j < pairs; ++j) {
        const int r = 1 + static_cast<int>(j % 3);
        const int c = 2 * static_cast<int>(j / 3);
        grid->addWidget(add_combo(item_ids[j]), r, c);
        const framework::spin_edit count = add_spin_edit(count_ids[j], spin_ids[j], 1, 9);
        count.edit->setMaximumWidth(48);
        grid->addWidget(count.row, r, c + 1);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(add_button(IDC_APPLY, QStringLiteral("应用")), 4, 3);

    connect(list, &framework::report_list::selection_changed, this, [this](int key) { show_set(key); });
    for (std::size_t j = 0; j < pairs; ++j) {
        on_picked(item_ids[j], [this] {
            take_row();
            item<framework::report_list>(IDC_LIST)->set_cell(current_, 0, row_text(table_->rows.at(current_)));
        });
        on_edited(count_ids[j], [this] { take_row(); });
    }
    on_clicked(IDC_APPLY, [this] { OnApply(); });
}

QString InitProductDlg::row_text(const nes::init_goods_table_t::row_t& row) const {
    QString text;
    for (const auto& pair : row)
        if (goods_.contains(pair.item)) text += goods_name(goods_, codec_, pair.item) + QLatin1Char(' ');
    return text;
}

bool InitProductDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto* list = item<framework::report_list>(IDC_LIST);
    list->remove_all();
    for (std::size_t r = 0; r < table_->rows.size(); ++r) list->add_row(static_cast<int>(r), {row_text(table_->rows[r])});
    for (int id : item_ids) fill_goods_combo(item<framework::code_combo>(id), goods_, codec_);
    list->select_row(0);
    show_set(0);
    return true;
}

void InitProductDlg::show_set(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= table_->rows.size()) return;
    current_ = row;
    const auto& pairs_of_row = table_->rows[static_cast<std::size_t>(row)];
    for (std::size_t j = 0; j < pairs; ++j) {
        const bool on = j == 0 || row != single_item_row;
        enable(item_ids[j], on);
        enable(count_ids[j], on);
        enable(spin_ids[j], on);
        // An item no list entry names shows as its code and stays unless picked.
        item<framework::code_combo>(item_ids[j])->show_value(pairs_of_row[j].item);
        item<QLineEdit>(count_ids[j])->setText(QString::number(pairs_of_row[j].count));
        // A count outside the steps keeps its text until the user steps it.
        item<framework::up_down>(spin_ids[j])->set_pos(pairs_of_row[j].count);
    }
}

void InitProductDlg::take_row() {
    auto row = table_->rows.at(static_cast<std::size_t>(current_));
    for (std::size_t j = 0; j < pairs; ++j) {
        row[j].item = static_cast<std::uint8_t>(item<framework::code_combo>(item_ids[j])->code(row[j].item));
        // While the user types, only a valid count is taken; "应用" refuses the rest.
        const auto count = framework::parse_integer(item<QLineEdit>(count_ids[j])->text());
        if (count && *count >= 0 && *count <= 0xFF) row[j].count = static_cast<std::uint8_t>(*count);
    }
    table_->set_row(static_cast<std::size_t>(current_), row);
}

void InitProductDlg::OnApply() {
    for (int id : count_ids)
        if (!checked_number(id, 0, 0xFF)) return;
    take_row();
    table_->save();
    EndDialog(IDOK);
}

// Enter is the default OK of the window: it closes and saves nothing.
void InitProductDlg::OnOK() { EndDialog(IDOK); }
