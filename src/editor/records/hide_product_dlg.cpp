/*
 * Edits the hidden treasure table on a copy, table_, that the constructor reads from the image.
 * After each add, edit or delete, refill rebuilds the list from table_, using each entry's index
 * as its row key. Places are entered through BoxProductInfoDlg::edit. "查看分布" shows all entries as
 * markers on the map picker, and only OnOK saves the table.
 */
#include "records/hide_product_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/rom.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "records/box_product_info_dlg.h"
#include "records/goods_table.h"

namespace {

// These are control ids used with add_report, add_button, add_static and item().
constexpr int IDC_LIST = 1002;
constexpr int IDC_REMAIN = 1127;
constexpr int IDC_ADD = 1058;
constexpr int IDC_DELETE = 1061;
constexpr int IDC_SHOW = 1059;
// Hidden places carry no map: the picker starts on map 0 and draws the
// markers on every map.
constexpr std::uint8_t preset_map = 0;
constexpr std::uint8_t every_map = 255;

} // namespace

HideProductDlg::HideProductDlg(const treasure_map_t& map, QWidget* parent)
    : dialog(template_number, QStringLiteral("隐藏宝物"), parent), map_(map), table_(map.rom),
      goods_(nes::goods_table_t(map.rom).goods) {
    auto* grid = new QGridLayout(this);
    auto* list = add_report(IDC_LIST);
    list->set_columns({{QStringLiteral("序号"), 50}, {QStringLiteral("坐标"), 100}, {QStringLiteral("物品"), 150}});
    list->setMinimumSize(330, 300);
    grid->addWidget(list, 0, 0, 6, 1);
    grid->addWidget(add_static(IDC_REMAIN, QStringLiteral("剩余个数：")), 0, 1);
    grid->addWidget(add_button(IDC_ADD, QStringLiteral("添加物品")), 1, 1);
    grid->addWidget(add_button(IDC_DELETE, QStringLiteral("删除物品")), 2, 1);
    grid->addWidget(add_button(IDC_SHOW, QStringLiteral("查看分布")), 3, 1);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    grid->addWidget(ok, 5, 1);
    grid->setRowStretch(4, 1);

    on_clicked(IDC_ADD, [this] { OnBnClickedAdd(); });
    on_clicked(IDC_DELETE, [this] { OnBnClickedDelete(); });
    on_clicked(IDC_SHOW, [this] { OnBnClickedShow(); });
    // The double-click key is the entry index that refill gave the row.
    connect(list, &framework::report_list::row_double_clicked, this, [this](int key) { edit(key); });
}

bool HideProductDlg::OnInitDialog() {
    dialog::OnInitDialog();
    refill();
    return true;
}

void HideProductDlg::refill() {
    auto* list = item<framework::report_list>(IDC_LIST);
    list->remove_all();
    // The row key is the position in entries, and edit and OnBnClickedDelete use it directly as
    // that index.
    for (std::size_t i = 0; i < table_.entries.size(); ++i) {
        const nes::goods_place_t& e = table_.entries[i];
        list->add_row(static_cast<int>(i), {framework::hex2(static_cast<long long>(i)), place_coord_text(e.coord),
                                            goods_name_or_code(goods_, map_.codec, e.item)});
    }
    // Remaining slots: slot_count minus the entries in use. For example, 5 entries in 20 slots
    // shows 15.
    const auto left = static_cast<int>(nes::hidden_goods_table_t::slot_count - table_.entries.size());
    item<QLabel>(IDC_REMAIN)->setText(QString::asprintf("剩余个数: %d", left));
}

void HideProductDlg::OnBnClickedAdd() {
    // When table_.full() is true, Add does nothing and no dialog opens.
    if (table_.full()) return;
    auto place = BoxProductInfoDlg::edit(map_, preset_map, {}, this);
    // With no place returned, the table is left unchanged.
    if (!place) return;
    table_.entries.push_back(*place);
    refill();
}

void HideProductDlg::edit(int index) {
    // Keys outside entries are ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= table_.entries.size()) return;
    auto& entry = table_.entries[static_cast<std::size_t>(index)];
    auto place = BoxProductInfoDlg::edit(map_, preset_map, entry, this);
    if (!place) return;
    entry = *place;
    refill();
}

void HideProductDlg::OnBnClickedDelete() {
    const int index = item<framework::report_list>(IDC_LIST)->selected_key();
    if (index < 0 || static_cast<std::size_t>(index) >= table_.entries.size()) return;
    // Later entries shift down one place, and refill renumbers the row keys to match.
    table_.entries.erase(table_.entries.begin() + index);
    refill();
}

void HideProductDlg::OnBnClickedShow() {
    std::vector<map_marker_t> markers;
    for (const nes::goods_place_t& e : table_.entries)
        markers.push_back({every_map, goods_name_or_code(goods_, map_.codec, e.item), e.coord});
    map_.pick(this, preset_map, std::move(markers));
}

void HideProductDlg::OnOK() {
    // This is the only place the table is written; closing any other way leaves the image as it
    // was.
    table_.save();
    EndDialog(IDOK);
}
