#include "framework/report_list.h"
#include "mainwnd/list_text.h"
#include "mainwnd/zorvan_dlg.h"

using mainwnd::game_text;

std::vector<std::string> CZorvanDlg::talk_texts() const {
    std::vector<std::string> texts;
    if (!document_->talks) return texts;
    texts.reserve(nes::talk_texts_t::key_count);
    for (int key = 0; key < nes::talk_texts_t::key_count; ++key)
        texts.push_back(document_->text_codec->decode(document_->talks->text(static_cast<std::uint16_t>(key))));
    return texts;
}

QStringList CZorvanDlg::talk_row(std::uint16_t key) const {
    return {QString::asprintf("%02X %02X", key >> 8, key & 0xFF),
            game_text(*document_->text_codec, document_->talks->text(key))};
}

void CZorvanDlg::FillTalkList() {
    auto* list = lists_[2];
    list->remove_all();
    guarded([this, list] {
        document_->ensure_talks();
        for (int key = 0; key < nes::talk_texts_t::key_count; ++key)
            list->add_row(key, talk_row(static_cast<std::uint16_t>(key)));
    });
}

// Rows are in key order, so the entry found is also the row.
std::optional<std::uint32_t> CZorvanDlg::FindNextTalk() {
    if (!document_->talks) return std::nullopt;
    return search_.find_next_text(talk_texts());
}

// The dialogue editor joins the program with its own issue; until then a
// double-click opens nothing.
void CZorvanDlg::OnNMDblclkTalkList(int) {}
