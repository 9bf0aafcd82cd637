/*
 * Opens the treasure editors of the 宝物 menu as modal dialogs. The hidden-item and treasure-box
 * dialogs receive the map models assembled by a local helper. The drop dialog needs the goods
 * records, which are read first if they are missing. The ratio dialog takes only the image.
 */
#include "mainwnd/treasure_openers.h"

#include "document/document.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/box_products_dlg.h"
#include "records/drop_treasure_dlg.h"
#include "records/hide_product_dlg.h"
#include "records/treasure_ratio_dlg.h"

namespace {

// The models the place picker builds the map editor from.
treasure_map_t map_models(document_t& doc) {
    // Each member is read here if it has not been read yet. This way the references and the talks
    // pointer in the returned value point at live document members, which outlast the dialog.
    doc.ensure_palettes();
    doc.ensure_map_layouts();
    doc.ensure_talks();
    return {*doc.rom, *doc.text_codec, doc.talks.get(), *doc.talk_font, *doc.palettes, *doc.map_layouts};
}

template <class Dlg>
void run_with_map(CZorvanDlg& window) {
    // The models are built from the window's document just before the dialog, and are passed into
    // the dialog's constructor.
    Dlg dlg(map_models(window.document()), &window);
    dlg.DoModal();
}

} // namespace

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
