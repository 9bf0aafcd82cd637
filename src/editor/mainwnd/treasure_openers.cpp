#include "mainwnd/treasure_openers.h"

#include "document/document.h"
#include "mainwnd/image_dialog.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/box_products_dlg.h"
#include "records/drop_treasure_dlg.h"
#include "records/hide_product_dlg.h"
#include "records/treasure_ratio_dlg.h"

void open_hide_product(CZorvanDlg& window) { run_with_map<HideProductDlg>(window); }
void open_box_products(CZorvanDlg& window) { run_with_map<BoxProductsDlg>(window); }

void open_drop_treasure(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_goods();
    DropTreasureDlg dlg(*doc.rom, *doc.text_codec, doc.goods->goods, &window);
    dlg.DoModal();
}

void open_treasure_ratio(CZorvanDlg& window) {
    TreasureRatioDlg dlg(*window.document().rom, &window);
    dlg.DoModal();
}
