/*
 * Opens the item side-table editors modally, each after making sure the document table it lists
 * from exists.
 */
#include "mainwnd/goods_side_openers.h"

#include "document/document.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/goods_other_dlg.h"
#include "records/goods_recorver_dlg.h"
#include "records/goods_books_dlg.h"
#include "records/goods_table.h"
#include "records/goods_weapon_dlg.h"
#include "records/plot_table.h"

void open_goods_recorver(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_goods();
    GoodsRecorverDlg dlg(*doc.rom, &window);
    dlg.DoModal();
}

void open_goods_weapon(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_goods();
    // The weapon and other dialogs get the item list of the goods table, so ensure_goods must come
    // first.
    GoodsWeaponDlg dlg(*doc.rom, *doc.text_codec, doc.goods->goods, &window);
    dlg.DoModal();
}

void open_goods_special(CZorvanDlg& window) {
    document_t& doc = window.document();
    // The special dialog lists from the plot records instead, so only the plot table is ensured.
    doc.ensure_plots();
    GoodsSpecialDlg dlg(*doc.rom, *doc.text_codec, doc.plots->records, &window);
    dlg.DoModal();
}

void open_goods_other(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_goods();
    GoodsOtherDlg dlg(*doc.rom, *doc.text_codec, doc.goods->goods, &window);
    dlg.DoModal();
}
