#include "records/box_products_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "core/name_tables.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/list_pair.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "records/box_product_info_dlg.h"
#include "records/goods_table.h"
#include "res/strings.h"

namespace {

constexpr int IDC_MEMBERS = 1016;
constexpr int IDC_CANDIDATES = 1017;
constexpr int IDC_MAP_IN = 1053;
constexpr int IDC_MAP_OUT = 1056;
constexpr int IDC_MAP = 1068;
constexpr int IDC_LIST = 1002;
constexpr int IDC_REMAIN = 1083;
constexpr int IDC_ADD = 1054;
constexpr int IDC_DELETE = 1055;
constexpr int IDC_SHOW = 1058;
constexpr int IDC_APPLY = 1057;

QString map_text(std::uint8_t map) {
    const std::string_view name = nes::find_map_name(map);
    return framework::hex2_name(map, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace

BoxProductsDlg::BoxProductsDlg(const treasure_map_t& map, QWidget* parent)
    : dialog(template_number, QStringLiteral("宝箱宝物"), parent), map_(map), table_(map.rom),
      goods_(nes::goods_table_t(map.rom).goods) {
    auto* grid = new QGridLayout(this);
    auto* maps = new QGroupBox(QStringLiteral("宝箱所在地图"), this);
    auto* mg = new QGridLayout(maps);
    // Sorted by their "%02X" texts, so both lists keep code order.
    auto* members = add_list(IDC_MEMBERS, true);
    auto* candidates = add_list(IDC_CANDIDATES, true);
    auto* in = add_button(IDC_MAP_IN, QStringLiteral("<<"));
    auto* out = add_button(IDC_MAP_OUT, QStringLiteral(">>"));
    mg->addWidget(members, 0, 0, 4, 1);
    mg->addWidget(in, 1, 1);
    mg->addWidget(out, 2, 1);
    mg->addWidget(candidates, 0, 2, 4, 1);
    grid->addWidget(maps, 0, 0, 1, 2);

    auto* pick = new QGridLayout;
    pick->addWidget(new QLabel(QStringLiteral("地图编号:")), 0, 0);
    pick->addWidget(add_combo(IDC_MAP), 0, 1);
    pick->setColumnStretch(1, 1);
    grid->addLayout(pick, 1, 0);
    auto* list = add_report(IDC_LIST);
    list->set_columns({{QStringLiteral("序号"), 50}, {QStringLiteral("坐标"), 100}, {QStringLiteral("物品"), 180}});
    list->setMinimumSize(350, 240);
    grid->addWidget(list, 2, 0, 6, 1);
    grid->addWidget(add_static(IDC_REMAIN, QStringLiteral("剩余个数：")), 2, 1);
    grid->addWidget(add_button(IDC_ADD, QStringLiteral("增加物品")), 3, 1);
    grid->addWidget(add_button(IDC_DELETE, QStringLiteral("删除物品")), 4, 1);
    grid->addWidget(add_button(IDC_SHOW, QStringLiteral("查看分布")), 5, 1);
    auto* apply = add_button(IDC_APPLY, QStringLiteral("应用"));
    apply->setDefault(true);
    grid->addWidget(apply, 7, 1);
    grid->setRowStretch(6, 1);

    maps_ = new framework::list_pair(members, candidates, out, in,
                                     static_cast<int>(nes::box_goods_table_t::map_slot_count),
                                     QStringLiteral("不能再添加宝箱地图编号"), this);
    connect(maps_, &framework::list_pair::changed, this, [this] { OnMapsChanged(); });
    on_picked(IDC_MAP, [this] { list_chests(); });
    on_clicked(IDC_ADD, [this] { OnBnClickedAdd(); });
    on_clicked(IDC_DELETE, [this] { OnBnClickedDelete(); });
    on_clicked(IDC_SHOW, [this] { OnBnClickedShow(); });
    on_clicked(IDC_APPLY, [this] { OnBnClickedApply(); });
    connect(list, &framework::report_list::row_double_clicked, this, [this](int key) { edit(key); });
}

bool BoxProductsDlg::OnInitDialog() {
    dialog::OnInitDialog();
    maps_->clear();
    for (const auto& [map, chests] : table_.chests)
        if (!nes::map_names.contains(map)) maps_->add_member(map, map_text(map));
    nes::for_each_map_name([this](std::uint8_t map, std::string_view) {
        if (table_.chests.contains(map)) maps_->add_member(map, map_text(map));
        else maps_->add_candidate(map, map_text(map));
    });
    refill_maps();
    return true;
}

int BoxProductsDlg::chosen_map() const { return item<framework::code_combo>(IDC_MAP)->code(); }

void BoxProductsDlg::refill_maps() {
    auto* combo = item<framework::code_combo>(IDC_MAP);
    combo->remove_all();
    for (const auto& [map, chests] : table_.chests) combo->add_item(map_text(map), map);
    if (!table_.chests.empty()) combo->select_code(table_.chests.begin()->first);
    list_chests();
}

void BoxProductsDlg::list_chests() {
    auto* list = item<framework::report_list>(IDC_LIST);
    list->remove_all();
    const int map = chosen_map();
    if (map < 0) return;
    const auto& chests = table_.chests[static_cast<std::uint8_t>(map)];
    for (std::size_t i = 0; i < chests.size(); ++i)
        list->add_row(static_cast<int>(i), {framework::hex2(static_cast<long long>(i)), place_coord_text(chests[i].coord),
                                            goods_name_or_code(goods_, map_.codec, chests[i].item)});
    const auto left = static_cast<int>(nes::box_goods_table_t::max_chests) - static_cast<int>(table_.chest_count());
    item<QLabel>(IDC_REMAIN)->setText(QString::asprintf("剩余个数: %d", left));
}

void BoxProductsDlg::OnMapsChanged() {
    const std::vector<int> members = maps_->member_codes();
    std::vector<std::uint8_t> gone;
    for (const auto& [map, chests] : table_.chests)
        if (std::find(members.begin(), members.end(), map) == members.end()) gone.push_back(map);
    // ">>" drops the map's chests without asking.
    for (std::uint8_t map : gone) table_.remove_map(map);
    for (int map : members) table_.add_map(static_cast<std::uint8_t>(map));
    changed_ = true;
    refill_maps();
}

void BoxProductsDlg::OnBnClickedAdd() {
    const int map = chosen_map();
    if (map < 0) return;
    if (table_.chest_count() >= nes::box_goods_table_t::max_chests) {
        framework::ui().message(this, QString::fromUtf8(res::too_many_chests));
        return;
    }
    auto place = BoxProductInfoDlg::edit(map_, static_cast<std::uint8_t>(map), {}, this);
    if (!place) return;
    table_.chests[static_cast<std::uint8_t>(map)].push_back(*place);
    changed_ = true;
    list_chests();
}

void BoxProductsDlg::edit(int index) {
    const int map = chosen_map();
    if (map < 0) return;
    auto& chests = table_.chests[static_cast<std::uint8_t>(map)];
    if (index < 0 || static_cast<std::size_t>(index) >= chests.size()) return;
    auto place = BoxProductInfoDlg::edit(map_, static_cast<std::uint8_t>(map), chests[static_cast<std::size_t>(index)], this);
    if (!place) return;
    chests[static_cast<std::size_t>(index)] = *place;
    changed_ = true;
    list_chests();
}

void BoxProductsDlg::OnBnClickedDelete() {
    const int map = chosen_map();
    const int index = item<framework::report_list>(IDC_LIST)->selected_key();
    if (map < 0 || index < 0) return;
    table_.remove_chest(static_cast<std::uint8_t>(map), static_cast<std::size_t>(index));
    changed_ = true;
    list_chests();
}

void BoxProductsDlg::OnBnClickedShow() {
    const int map = chosen_map();
    if (map < 0) return;
    const auto m = static_cast<std::uint8_t>(map);
    std::vector<map_marker_t> markers;
    for (const nes::goods_place_t& c : table_.chests[m])
        markers.push_back({m, goods_name_or_code(goods_, map_.codec, c.item), c.coord});
    map_.pick(this, m, std::move(markers));
}

void BoxProductsDlg::OnBnClickedApply() {
    if (changed_ && !table_.save()) {
        framework::ui().message(this, QString::fromUtf8(res::too_many_chests));
        return;
    }
    EndDialog(IDOK);
}
