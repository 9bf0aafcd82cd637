/*
 * Opens the fusion and minor-soldier editors modally; the two fusion dialogs read the hero table,
 * which is ensured first.
 */
#include "mainwnd/hero_side_openers.h"

#include "document/document.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/hero_general_calc_dlg.h"
#include "records/hero_general_dlg.h"
#include "records/other_hero_dlg.h"

void open_hero_general(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_heroes();
    HeroGeneralDlg dlg(*doc.rom, *doc.text_codec, *doc.heroes, &window);
    dlg.DoModal();
}

void open_hero_general_calc(CZorvanDlg& window) {
    document_t& doc = window.document();
    doc.ensure_heroes();
    HeroGeneralCalcDlg dlg(*doc.rom, *doc.text_codec, *doc.heroes, &window);
    dlg.DoModal();
}

void open_other_hero(CZorvanDlg& window) {
    // The minor-soldier dialog takes only the image, so no document table is ensured for it.
    OtherHeroDlg dlg(*window.document().rom, &window);
    dlg.DoModal();
}
