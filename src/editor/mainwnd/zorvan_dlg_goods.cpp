/*
 * Fills the second list with one row per goods item, gives the search the decoded goods names, and
 * edits one item on a double-click. The double-click handler loads the goods table and keeps a
 * copy of the chosen item. It then runs the item dialog, passing a check of whether a new name
 * fits the table's storage for that id, and saves the whole table. If the save fails, the copy is
 * put back and a message is shown; otherwise only that item's row is redrawn through goods_row.
 */
#include "core/name_tables.h"
#include "framework/report_list.h"
#include "framework/services.h"
#include "framework/list_text.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/props_info_dlg.h"
#include "res/strings.h"

using framework::game_text;
using framework::qs;

// Returns an empty list when no goods table is loaded; otherwise the names follow the table's own
// iteration order.
std::vector<std::string> CZorvanDlg::goods_names() const {
    std::vector<std::string> names;
    if (!document_->goods) return names;
    for (const auto& [id, goods] : *document_->goods) names.push_back(document_->text_codec->decode(goods.name));
    return names;
}

// Reads the loaded table, so the goods must already be loaded. The cells are the id in hex, name,
// type name, power and price; id 10 shows as "0A".
QStringList CZorvanDlg::goods_row(std::uint8_t id) const {
    const nes::goods_t& goods = (*document_->goods)[id];
    const std::string_view kind = nes::get_goods_type_name(goods.type);
    return {QString::asprintf("%02X", id), game_text(*document_->text_codec, goods.name),
            QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())), QString::number(goods.power),
            QString::number(goods.price)};
}

void CZorvanDlg::FillGoodsList() {
    auto* list = lists_[1];
    list->remove_all();
    guarded([this, list] {
        document_->ensure_goods();
        for (const auto& [id, goods] : *document_->goods) list->add_row(id, goods_row(id));
    });
}

std::optional<std::uint32_t> CZorvanDlg::FindNextGoods() { return search_.find_next_entry(goods_names()); }

void CZorvanDlg::OnNMDblclkGoodsList(int key) {
    // No image, or a key outside 0 to item_count - 1, leaves the table and list untouched.
    if (!document_->has_image() || key < 0 || key >= static_cast<int>(nes::goods_table_t::item_count)) return;
    document_->ensure_goods();
    nes::goods_table_t& table = *document_->goods;
    const auto id = static_cast<std::uint8_t>(key);
    const nes::goods_t before = table[id];
    CPropsInfoDlg dlg(*document_->rom, table[id], *document_->text_codec, *document_->talk_font,
                      [&table, id](const nes::game_text_t& name) { return table.room_for(id, name); }, this);
    if (dlg.DoModal() != IDOK) return;
    // The dialog refused whatever would not fit; should the save refuse all
    // the same, the item goes back to what the image and its row still hold.
    if (!table.save()) {
        table[id] = before;
        framework::ui().message(this, qs(res::goods_records_do_not_fit));
        return;
    }
    auto* list = lists_[1];
    const int row = list->row_of(key);
    if (row < 0) return;
    const QStringList cells = goods_row(id);
    // Column 0, the hex id, never changes, so only the name, type, power and price cells are
    // rewritten.
    for (int column = 1; column <= 4; ++column) list->set_cell(row, column, cells[column]);
}
