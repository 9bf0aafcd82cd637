#include "core/name_tables.h"
#include "framework/report_list.h"
#include "mainwnd/list_text.h"
#include "mainwnd/zorvan_dlg.h"

using mainwnd::game_text;

std::vector<std::string> CZorvanDlg::goods_names() const {
    std::vector<std::string> names;
    if (!document_->goods) return names;
    for (const auto& [id, goods] : *document_->goods) names.push_back(document_->text_codec->decode(goods.name));
    return names;
}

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

// The item editor joins the program with its dialog; until then a
// double-click opens nothing.
void CZorvanDlg::OnNMDblclkGoodsList(int) {}
