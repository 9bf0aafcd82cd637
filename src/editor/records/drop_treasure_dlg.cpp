#include "records/drop_treasure_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "framework/report_list.h"

namespace {

constexpr int IDC_LIST = 1002;

} // namespace

DropTreasureDlg::DropTreasureDlg(nes::rom_t& image, const nes::text_codec_t& codec, const goods_map_t& goods,
                                 QWidget* parent)
    : dialog(template_number, QStringLiteral("掉宝流派信息"), parent), codec_(codec), goods_(goods), table_(image) {
    auto* grid = new QGridLayout(this);
    auto* list = add_report(IDC_LIST);
    list->set_columns({{QStringLiteral("序号"), 50}, {QStringLiteral("掉落物品"), 300}});
    list->setMinimumSize(370, 320);
    grid->addWidget(list, 0, 0, 8, 1);
    for (int j = 0; j < 6; ++j) {
        grid->addWidget(new QLabel(QString::asprintf("物品%d：", j + 1)), j, 1);
        grid->addWidget(add_combo(item_lists[j]), j, 2);
        on_picked(item_lists[j], [this] { OnCbnSelchangeItem(); });
    }
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    grid->addWidget(ok, 7, 2);
    grid->setRowStretch(6, 1);
    // The keyboard moves the selection as the mouse does.
    connect(list, &framework::report_list::selection_changed, this, [this](int key) { show_school(key); });
}

bool DropTreasureDlg::OnInitDialog() {
    dialog::OnInitDialog();
    for (int id : item_lists) fill_goods_combo(item<framework::code_combo>(id), goods_, codec_);
    auto* list = item<framework::report_list>(IDC_LIST);
    list->remove_all();
    for (std::size_t i = 0; i < table_.schools.size(); ++i)
        list->add_row(static_cast<int>(i), {framework::hex2(static_cast<long long>(i)), row_text(table_.schools[i])});
    return true;
}

QString DropTreasureDlg::row_text(const nes::drop_school_table_t::school_t& school) const {
    QString text;
    for (std::uint8_t id : school) {
        // An id no item has shows as its code.
        const QString name = goods_.contains(id) ? goods_name(goods_, codec_, id) : framework::hex2(id);
        text += QStringLiteral("[") + name + QStringLiteral("] ");
    }
    return text;
}

void DropTreasureDlg::show_school(int school) {
    if (school < 0 || static_cast<std::size_t>(school) >= table_.schools.size()) return;
    const auto& items = table_.schools[static_cast<std::size_t>(school)];
    for (int j = 0; j < 6; ++j) item<framework::code_combo>(item_lists[j])->show_value(items[static_cast<std::size_t>(j)]);
}

void DropTreasureDlg::OnCbnSelchangeItem() {
    auto* list = item<framework::report_list>(IDC_LIST);
    const int school = list->selected_key();
    if (school < 0 || static_cast<std::size_t>(school) >= table_.schools.size()) return;
    auto& items = table_.schools[static_cast<std::size_t>(school)];
    for (int j = 0; j < 6; ++j) {
        auto* combo = item<framework::code_combo>(item_lists[j]);
        // A list still showing an id no item has keeps that id.
        if (combo->placeholder_selected()) continue;
        const int code = combo->code();
        if (code >= 0) items[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(code);
    }
    list->set_cell(list->row_of(school), 1, row_text(items));
}

void DropTreasureDlg::OnOK() {
    table_.save();
    EndDialog(IDOK);
}
