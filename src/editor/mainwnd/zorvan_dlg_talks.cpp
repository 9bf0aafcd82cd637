#include "framework/report_list.h"
#include "mainwnd/list_text.h"
#include "mainwnd/zorvan_dlg.h"
#include "text/talk_dlg.h"
#include "text/talk_texts.h"

using mainwnd::game_text;

// The list fills once its table is part of the program.
void CZorvanDlg::FillTalkList() {}

void CZorvanDlg::OnNMDblclkTalkList(int key) {
    if (!document_->has_image() || key < 0 || key >= nes::talk_texts_t::key_count) return;
    document_->ensure_talks();
    nes::talk_texts_t& talks = *document_->talks;
    CTalkDlg dlg(*document_->rom, *document_->text_codec, *document_->talk_font, talks, key >> 8, key & 0xFF, this);
    // The dialog saved the bank itself; the window only shows the new text.
    if (dlg.DoModal() != IDOK) return;
    // Every text sharing the storage now holds the same text.
    auto* list = lists_[2];
    for (const std::uint16_t sharer : talks.sharers(static_cast<std::uint16_t>(key))) {
        const int row = list->row_of(sharer);
        if (row >= 0) list->set_cell(row, 1, game_text(*document_->text_codec, talks.text(sharer)));
    }
}
