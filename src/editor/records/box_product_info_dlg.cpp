/*
 * Edits one treasure box: which item it holds and where it lies. edit() runs the dialog on a copy
 * of a place and returns the changed place on OK, or nothing otherwise. The item combo lists goods
 * read from the map's image. The coordinate box is read-only and gets its text either from the
 * place or from a point picked on the map. OK reads both back; when the coordinate text cannot be
 * parsed, the old coordinate is kept.
 */
#include "records/box_product_info_dlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "records/goods_table.h"

namespace {

constexpr int IDC_ITEM = 1008;
constexpr int IDC_COORD = 1003;
constexpr int IDC_PICK = 1053;

} // namespace

BoxProductInfoDlg::BoxProductInfoDlg(const treasure_map_t& map, std::uint8_t preset_map, QWidget* parent)
    : dialog(template_number, QStringLiteral("宝箱宝物信息"), parent), map_(map), preset_map_(preset_map),
      goods_(nes::goods_table_t(map.rom).goods) {
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("物品："), add_combo(IDC_ITEM));
    auto* coord = add_edit(IDC_COORD);
    coord->setReadOnly(true);
    auto* row = new QHBoxLayout;
    row->addWidget(coord);
    row->addWidget(add_button(IDC_PICK, QStringLiteral("从地图选择")));
    form->addRow(QStringLiteral("坐标："), row);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    form->addRow(ok);
    on_clicked(IDC_PICK, [this] { OnBnClickedPick(); });
}

std::optional<nes::goods_place_t> BoxProductInfoDlg::edit(const treasure_map_t& map, std::uint8_t preset_map,
                                                          const nes::goods_place_t& place, QWidget* parent) {
    BoxProductInfoDlg info(map, preset_map, parent);
    // place must be set before DoModal, because OnInitDialog shows it.
    info.place = place;
    if (info.DoModal() != IDOK) return std::nullopt;
    return info.place;
}

bool BoxProductInfoDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto* items = item<framework::code_combo>(IDC_ITEM);
    fill_goods_combo(items, goods_, map_.codec);
    // An id no item has stays as it is unless the user picks another.
    items->show_value(place.item);
    item<QLineEdit>(IDC_COORD)->setText(place_coord_text(place.coord));
    return true;
}

void BoxProductInfoDlg::OnBnClickedPick() {
    // Coordinate text that cannot be parsed falls back to the stored coordinate.
    const nes::map_coord_t at = parse_place_coord(item<QLineEdit>(IDC_COORD)->text()).value_or(place.coord);
    // place.item is passed as the value to use when the combo gives no code.
    const int id = item<framework::code_combo>(IDC_ITEM)->code(place.item);
    // The map gets one marker at the current coordinate, labelled with the item's name or, when no
    // goods entry has that id, its code. If nothing is picked, the box keeps its text.
    auto picked = map_.pick(this, preset_map_, {{255, goods_name_or_code(goods_, map_.codec, id), at}});
    if (picked) item<QLineEdit>(IDC_COORD)->setText(place_coord_text(picked->coord));
}

void BoxProductInfoDlg::OnOK() {
    place.coord = parse_place_coord(item<QLineEdit>(IDC_COORD)->text()).value_or(place.coord);
    // The code is narrowed to one byte, the width of the stored item id.
    place.item = static_cast<std::uint8_t>(item<framework::code_combo>(IDC_ITEM)->code(place.item));
    EndDialog(IDOK);
}
