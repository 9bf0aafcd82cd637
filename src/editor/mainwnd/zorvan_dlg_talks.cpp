/*
 * Shows every talk text in the third list, one row per 16-bit key, gives the search the decoded
 * texts, and opens the talk editor on a double-click. The row keys are the talk keys themselves,
 * so the list, the search and the editor all use the same number. Once the editor returns OK, the
 * handler rewrites the text cell of each key that shares storage with the edited one.
 */
#include "core/hex_text.h"
#include "framework/report_list.h"
#include "framework/list_text.h"
#include "mainwnd/zorvan_dlg.h"
#include "text/talk_dlg.h"
#include "text/talk_texts.h"

using framework::game_text;

// Returns an empty list when no talks are loaded. Otherwise it holds one entry per key from 0 to
// key_count - 1, and each entry's index equals its key.
std::vector<std::string> CZorvanDlg::talk_texts() const {
    std::vector<std::string> texts;
    if (!document_->talks) return texts;
    texts.reserve(nes::talk_texts_t::key_count);
    for (int key = 0; key < nes::talk_texts_t::key_count; ++key)
        texts.push_back(document_->text_codec->decode(document_->talks->text(static_cast<std::uint16_t>(key))));
    return texts;
}

QStringList CZorvanDlg::talk_row(std::uint16_t key) const {
    // The key shows as its high byte and its low byte in hex, separated by a space. Each shift
    // brings the wanted four bits to the bottom, so key 0x1A2B reads "1A 2B".
    const char number[] = {nes::hex_digit(key >> 12u), nes::hex_digit(key >> 8u), ' ', nes::hex_digit(key >> 4u),
                           nes::hex_digit(key)};
    return {QString::fromLatin1(number, sizeof number),
            game_text(*document_->text_codec, document_->talks->text(key))};
}

void CZorvanDlg::FillTalkList() {
    auto* list = lists_[2];
    list->remove_all();
    guarded([this, list] {
        document_->ensure_talks();
        // Each row's key is the talk key, which row_of and the double-click handler rely on.
        list->add_rows(nes::talk_texts_t::key_count, [this](int key) {
            return framework::report_list::row{key, talk_row(static_cast<std::uint16_t>(key))};
        });
    });
}

// Rows are in key order, so the entry found is also the row.
std::optional<std::uint32_t> CZorvanDlg::FindNextTalk() {
    if (!document_->talks) return std::nullopt;
    return search_.find_next_text(talk_texts());
}

void CZorvanDlg::OnNMDblclkTalkList(int key) {
    // No image, or a key outside 0 to key_count - 1, does nothing.
    if (!document_->has_image() || key < 0 || key >= nes::talk_texts_t::key_count) return;
    document_->ensure_talks();
    nes::talk_texts_t& talks = *document_->talks;
    // The key is split into its high and low byte for the dialog, so key 0x0305 opens 3 and 5.
    CTalkDlg dlg(*document_->rom, *document_->text_codec, *document_->talk_font, talks, key >> 8, key & 0xFF, this);
    // The dialog saved the bank itself; the window only shows the new text.
    if (dlg.DoModal() != IDOK) return;
    // Every text sharing the storage now holds the same text.
    auto* list = lists_[2];
    for (const std::uint16_t sharer : talks.sharers(static_cast<std::uint16_t>(key))) {
        const int row = list->row_of(sharer);
        // Only column 1, the text, changes; a sharer with no row in the list is skipped.
        if (row >= 0) list->set_cell(row, 1, talk_row(sharer)[1]);
    }
}
