/*
 * Opens the map music, starting state, starting items, revive point and story switch dialogs, each
 * as a modal dialog. Map music goes through run_on_image, and the revive and story switch dialogs
 * go through run_with_map. The starting state also needs the general records, and the starting
 * items take the image and the codec directly.
 */
#include "mainwnd/start_openers.h"

#include "document/document.h"
#include "mainwnd/image_dialog.h"
#include "mainwnd/zorvan_dlg.h"
#include "story/init_product_dlg.h"
#include "story/init_status_dlg.h"
#include "story/plot_jump_dlg.h"
#include "story/restart_info_dlg.h"
#include "world/map_music_dlg.h"

void open_map_music(CZorvanDlg& window) { run_on_image<MapMusicDlg>(window); }

void open_init_status(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_heroes();
    // The general records are ensured before the dialog is constructed, because the dialog is
    // given the document's hero table directly.
    InitStatusDlg dlg(document_map_models(doc), *doc.heroes, &window);
    dlg.DoModal();
}

void open_restart_info(CZorvanDlg& window) { run_with_map<RestartInfoDlg>(window); }
void open_plot_jump(CZorvanDlg& window) { run_with_map<PlotJumpDlg>(window); }

void open_init_product(CZorvanDlg& window) {
    document_t& doc = window.document();
    InitProductDlg dlg(*doc.rom, *doc.text_codec, &window);
    dlg.DoModal();
}
