/*
 * Edits the shop product sets and, for one kind of shop, which set each map's shop sells. The
 * constructor reads the goods, set and map tables from the image and builds the widgets, and
 * OnInitDialog fills the set rows, the set-number combo and the map rows. Choosing a set fills its
 * member and candidate lists, and the two buttons change the set in the shop table and redraw its
 * row. Choosing a map shows its set number in the combo, and picking a number writes it into the
 * map table and that map's row. OK saves the sets only when one changed, and then the map table.
 */
#include "records/shop_products_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/list_text.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "framework/services.h"
#include "records/goods_table.h"
#include "records/shop_map_table.h"
#include "records/shop_table.h"
#include "res/strings.h"
#include "world/map_row_text.h"

ShopProductsDlg::ShopProductsDlg(nes::rom_t& image, const nes::text_codec_t& codec, int mode, QWidget* parent)
    : dialog(template_number, QStringLiteral("商店物品信息"), parent), rom_(image), codec_(codec), mode_(mode) {
    goods_ = nes::make_goods_table(rom_);
    shops_ = nes::make_shop_table(rom_);
    // Mode 0 edits the weapon-shop map table; any other mode edits the item-shop one.
    maps_ = mode_ == 0 ? nes::make_weapon_shop_map_table(rom_) : nes::make_item_shop_map_table(rom_);

    auto* top = new QVBoxLayout(this);
    auto* sets = add_report(IDC_SETS);
    sets->set_columns({{QStringLiteral("编号"), 50}, {QStringLiteral("物品"), 450}});
    sets->setMinimumSize(520, 200);
    top->addWidget(sets);

    auto* pair = new QHBoxLayout;
    auto* members = add_list(IDC_MEMBERS, true);
    auto* candidates = add_list(IDC_CANDIDATES, true);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    // The members list sits left of the buttons and the candidates list right of them, so ">>"
    // takes an item out of the set and "<<" puts one in.
    buttons->addWidget(add_button(IDC_REMOVE, QStringLiteral(">>")));
    buttons->addWidget(add_button(IDC_ADD, QStringLiteral("<<")));
    buttons->addStretch();
    pair->addWidget(members);
    pair->addLayout(buttons);
    pair->addWidget(candidates);
    top->addLayout(pair);

    top->addWidget(add_static(IDC_KIND, mode_ == 0 ? QStringLiteral("武器店:") : QStringLiteral("道具店:")));
    auto* maps = add_report(IDC_MAPS);
    maps->set_columns({{QStringLiteral("地图编号"), 130}, {QStringLiteral("编号"), 50}, {QStringLiteral("物品"), 330}});
    maps->setMinimumHeight(200);
    top->addWidget(maps);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("编号：")));
    bottom->addWidget(add_combo(IDC_SET_NUMBER));
    bottom->addStretch();
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    bottom->addWidget(ok);
    top->addLayout(bottom);

    // A key below zero means nothing is selected; the handlers return early on it.
    connect(sets, &framework::report_list::selection_changed, this, [this](int set) { fill_set_items(set); });
    connect(maps, &framework::report_list::selection_changed, this, [this](int map) { show_map(map); });
    on_clicked(IDC_REMOVE, [this] { OnBnClickedRemove(); });
    on_clicked(IDC_ADD, [this] { OnBnClickedAdd(); });
    on_picked(IDC_SET_NUMBER, [this] { OnCbnSelchangeSetNumber(); });
}

ShopProductsDlg::~ShopProductsDlg() = default;

QString ShopProductsDlg::item_text(int id) const {
    const auto it = goods_->goods.find(static_cast<std::uint8_t>(id));
    // An id missing from the goods table shows as bare hex, so a set holding an unknown id still
    // lists it.
    if (it == goods_->goods.end()) return framework::hex2(id);
    return framework::hex2_name(id, framework::game_text(codec_, it->second.name));
}

QString ShopProductsDlg::set_text(int set) const {
    // A number that names no set has no items; looking it up creates nothing.
    const auto it = shops_->sets.find(static_cast<std::uint8_t>(set));
    if (set < 0 || it == shops_->sets.end()) return {};
    QString text;
    // Each id becomes "[text] " in the set's own order, so a set of two items reads "[a] [b] "
    // with a trailing space.
    for (std::uint8_t id : it->second) text += QStringLiteral("[%1] ").arg(item_text(id));
    return text;
}

bool ShopProductsDlg::OnInitDialog() {
    auto* sets = item<framework::report_list>(IDC_SETS);
    // Rows are keyed by set number, 0 to set_count - 1, which is what refresh_set later finds
    // through row_of.
    for (int k = 0; k < int(nes::shop_table_t::set_count); ++k) sets->add_row(k, {framework::hex2(k), set_text(k)});
    item<framework::code_combo>(IDC_SET_NUMBER)->fill_codes(0, int(nes::shop_table_t::set_count) - 1);
    auto* maps = item<framework::report_list>(IDC_MAPS);
    // Each row is added with empty cells first, because write_map_row looks its row up by key and
    // fills the number and items.
    for (const auto& [map, set] : maps_->shops) {
        maps->add_row(map, {map_row_text(map), {}, {}});
        write_map_row(map);
    }
    return dialog::OnInitDialog();
}

void ShopProductsDlg::fill_set_items(int set) {
    auto* members = item<QListWidget>(IDC_MEMBERS);
    auto* candidates = item<QListWidget>(IDC_CANDIDATES);
    members->clear();
    candidates->clear();
    if (set < 0) return;
    // Uses at(), so the selected key must name an existing set; the keys come from the rows added
    // in OnInitDialog.
    const auto& held = shops_->sets.at(static_cast<std::uint8_t>(set));
    auto add = [this](QListWidget* list, int id) {
        auto* entry = new QListWidgetItem(item_text(id));
        entry->setData(Qt::UserRole, id);
        list->addItem(entry);
    };
    // Each entry keeps its id under Qt::UserRole, so the buttons read the id back rather than
    // parse the shown text.
    for (std::uint8_t id : held) add(members, id);
    // Items without a price are not for sale.
    for (const auto& [id, g] : goods_->goods)
        if (g.price != 0 && !held.contains(id)) add(candidates, id);
}

void ShopProductsDlg::refresh_set(int set) {
    // Set before the lists are redrawn, so that OK repacks and saves the sets.
    sets_changed_ = true;
    fill_set_items(set);
    auto* sets = item<framework::report_list>(IDC_SETS);
    // Column 1 holds the items; the same text goes to any map row only when that row is rewritten.
    sets->set_cell(sets->row_of(set), 1, set_text(set));
}

void ShopProductsDlg::OnBnClickedRemove() {
    const int set = item<framework::report_list>(IDC_SETS)->selected_key();
    QListWidgetItem* chosen = item<QListWidget>(IDC_MEMBERS)->currentItem();
    if (set < 0 || !chosen) return;
    shops_->erase(static_cast<std::uint8_t>(set), static_cast<std::uint8_t>(chosen->data(Qt::UserRole).toInt()));
    refresh_set(set);
}

void ShopProductsDlg::OnBnClickedAdd() {
    const int set = item<framework::report_list>(IDC_SETS)->selected_key();
    QListWidgetItem* chosen = item<QListWidget>(IDC_CANDIDATES)->currentItem();
    if (set < 0 || !chosen) return;
    // Only adding is checked, against the item total of all sets together, because removing can
    // only lower it.
    if (shops_->item_total() >= nes::shop_table_t::max_items) {
        framework::ui().message(this, framework::qs(res::shop_items_full));
        return;
    }
    shops_->insert(static_cast<std::uint8_t>(set), static_cast<std::uint8_t>(chosen->data(Qt::UserRole).toInt()));
    refresh_set(set);
}

void ShopProductsDlg::write_map_row(int map) {
    auto* maps = item<framework::report_list>(IDC_MAPS);
    // Uses at(): every map row was created from this same table, so a row's key is always present.
    const int set = maps_->shops.at(static_cast<std::uint8_t>(map));
    const int row = maps->row_of(map);
    maps->set_cell(row, 1, framework::hex2(set));
    // set_text gives an empty string for a byte that names no set, so such a map shows its number
    // and an empty items cell.
    maps->set_cell(row, 2, set_text(set));
}

void ShopProductsDlg::show_map(int map) {
    if (map < 0) return;
    // A byte that names no set shows as a placeholder and is kept.
    item<framework::code_combo>(IDC_SET_NUMBER)->show_value(maps_->shops.at(static_cast<std::uint8_t>(map)));
}

void ShopProductsDlg::OnCbnSelchangeSetNumber() {
    const int map = item<framework::report_list>(IDC_MAPS)->selected_key();
    const int set = item<framework::code_combo>(IDC_SET_NUMBER)->code();
    // A negative map key or code means nothing is selected or picked; nothing is stored then.
    if (map < 0 || set < 0) return;
    maps_->shops[static_cast<std::uint8_t>(map)] = static_cast<std::uint8_t>(set);
    // Only the map row changes here; the set rows show no map data.
    write_map_row(map);
}

void ShopProductsDlg::OnOK() {
    // A failed repack keeps the dialog open, and because it returns first, the map table is not
    // written either.
    if (sets_changed_ && !shops_->save()) {
        framework::ui().message(this, framework::qs(res::shop_items_full));
        return;
    }
    // The map table is written on every OK, whether or not a map was changed.
    maps_->save();
    EndDialog(IDOK);
}
