/*
 * Opens the shop, practice and hotel editors as modal dialogs. These dialogs are given the image,
 * and the shop dialog also gets the text codec; none of them needs a document member read first.
 */
#include "mainwnd/shop_openers.h"

#include "document/document.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/hotel_dlg.h"
#include "records/practice_dlg.h"
#include "records/shop_products_dlg.h"

namespace {

// `mode` selects which shops the dialog edits. The public openers pass 0 for the weapon shops and
// 1 for the item shops.
void open_shops(CZorvanDlg& window, int mode) {
    document_t& doc = window.document();
    ShopProductsDlg dlg(*doc.rom, *doc.text_codec, mode, &window);
    dlg.DoModal();
}

} // namespace

void open_weapon_shops(CZorvanDlg& window) { open_shops(window, 0); }
void open_item_shops(CZorvanDlg& window) { open_shops(window, 1); }

void open_practice(CZorvanDlg& window) {
    PracticeDlg dlg(*window.document().rom, &window);
    dlg.DoModal();
}

void open_hotel(CZorvanDlg& window) {
    HotelDlg dlg(*window.document().rom, &window);
    dlg.DoModal();
}
